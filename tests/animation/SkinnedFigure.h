#pragma once
// A small skinned mesh built in code: a three-bone arm (root, elbow, wrist; each hangs from the one
// before) with vertices bound to one or two bones, and the state that plays a bone clip on it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "tests/animation/PoseReference.h"

struct FigureVertex {
    pose_reference::Vec3 position;  ///< Metres, in the first bone's space.
    int firstBone = 0;
    int secondBone = -1;
    int weight = 65535;  ///< The first bone's share in 65536ths.
};

class SkinnedFigure {
public:
    /// The arm with the standard vertices, or with `vertices` and `boneCount` bones in a chain.
    SkinnedFigure();
    SkinnedFigure(std::vector<FigureVertex> vertices, int boneCount);

    /// Loads a clip's file; false when the controller refuses it.
    bool Play(const std::vector<std::uint8_t>& file, bool loop = true,
              std::int32_t mode = kAnimationModeTime);
    /// One frame as the mesh runs it: pose, skin, then move on by `frameMs`.
    void Frame(std::int32_t frameMs);

    /// The skinned position of vertex v, in metres.
    [[nodiscard]] pose_reference::Vec3 Position(std::size_t v) const;
    /// Bone positions in the chain, root -1.
    [[nodiscard]] const std::vector<int>& parents() const { return parents_; }
    [[nodiscard]] const std::vector<FigureVertex>& vertices() const { return vertices_; }

    Mesh mesh;
    MeshAnimationState state;
    BoneAnimationController controller;

private:
    std::vector<FigureVertex> vertices_;
    std::vector<int> parents_;
};
