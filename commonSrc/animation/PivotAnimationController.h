#pragma once
// A pivot animation (.piv): whole meshes moved, turned and scaled.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "commonSrc/animation/AnimationController.h"
#include "commonSrc/animation/PivotAnimTrack.h"

/// The pivot keys of one mesh id. Reading a file is done by a controller of its own, which makes
/// one controller per mesh record and hands them to the manager through `TakeMeshControllers`;
/// the reader itself keeps no track. Each update writes the mesh's pivot translation, rotation and
/// scale, which the renderer applies when it draws the mesh.
class PivotAnimationController final : public AnimationController {
public:
    explicit PivotAnimationController(Engine* owner = nullptr);
    ~PivotAnimationController() override;

    using AnimationController::Update;

    /// Reads a .piv file (see `ReadPiv`) into one new controller per mesh record, carrying this
    /// controller's name and id. Returns 1, or 0 with `loadError` set and none made.
    std::int32_t LoadAnimation(std::span<const std::uint8_t> file) override;
    /// The end of the animation: 0 for a paused state (untouched), else 1 after finishing or
    /// wrapping it.
    std::int32_t UpdateState(Mesh* mesh, MeshAnimationState* state, std::int32_t frameMs) override;
    /// Writes the pivot outputs for the state's frame (mode 0) or time (other modes).
    std::int32_t Update(Mesh* mesh, MeshAnimationState* state) override;
    std::vector<std::unique_ptr<AnimationController>> TakeMeshControllers() override;

    std::uint8_t frameRate = 0;
    std::int32_t duration = 0;  ///< ms.
    std::unique_ptr<PivotAnimTrack> track;

private:
    std::vector<std::unique_ptr<AnimationController>> made_;
};
