#pragma once
// An engine with resource archives served from memory and an animation manager, for the tests that
// load animations the way the game does.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/ResourceManager.h"
#include "content/formats/ArchiveWriter.h"
#include "tests/resource/MemoryArchiveHost.h"

class ArchiveFixture : public ::testing::Test {
protected:
    static constexpr const char* kArchive = "anim.dat";

    ArchiveFixture() {
        engine.resourceManager = &resources;
        engine.animationManager = &manager;
    }

    /// Serves the entries as one archive and registers it.
    void Serve(const std::vector<ArchiveEntry>& entries) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(BuildArchive(entries, bytes, error)) << error;
        host.AddArchive(kArchive, std::move(bytes));
        resources.AddDatFile(kArchive);
        resources.SetDatFile(kArchive);
    }

    /// Whether any entry of the archive still holds loaded bytes.
    [[nodiscard]] bool AnyEntryLoaded() const {
        for (const ResourceEntry& entry : resources.Entries(0)) {
            if (entry.loaded) return true;
        }
        return false;
    }

    MemoryArchiveHost host;
    ScopedHost installed{&host};
    Engine engine;
    ResourceManager resources{&engine};
    AnimationManager manager{&engine};
};
