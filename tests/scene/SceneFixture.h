#pragma once
// An engine with resource archives served from memory and no GL: enough to load models, coupler
// files and animations.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/ResourceManager.h"
#include "content/formats/BvcWriter.h"
#include "content/formats/M3dWriter.h"
#include "tests/render/MemoryArchiveHost.h"

/// A skinned figure of `bones` bones in a chain along +y (bone i at height i) and one vertex per
/// bone, each bound to its own bone and, half and half, to the next one.
M3dModel ChainFigure(int bones);
/// The coupler file binding each vertex of ChainFigure(bones) to its bone and the one below.
BvcMesh ChainCoupler(int bones);

std::vector<std::uint8_t> M3dBytes(const M3dModel& model);
std::vector<std::uint8_t> BvcBytes(const BvcMesh& mesh, int boneCount);

class SceneFixture : public ::testing::Test {
protected:
    static constexpr const char* kArchive = "scene.dat";

    SceneFixture();
    ~SceneFixture() override;

    /// Serves `entries` as the archive "scene.dat" and registers it.
    void UseArchive(const std::vector<StoredEntry>& entries);

    MemoryArchiveHost host;
    Engine engine;
    std::unique_ptr<ResourceManager> resources;
};
