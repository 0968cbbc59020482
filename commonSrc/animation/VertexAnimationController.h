#pragma once
// A vertex animation (.ani): per-vertex texture coordinates, colours or positions.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "commonSrc/animation/AnimationController.h"
#include "commonSrc/animation/VertexAnimTrack.h"

/// The vertex tracks of one mesh id. Reading a file is done by a controller of its own, which makes
/// one controller per mesh id and hands them to the manager through `TakeMeshControllers`; the
/// reader itself keeps no tracks. Vertex animations play by frame in every mode: in time mode the
/// frame does not move, so the mesh keeps showing the frame it is on.
class VertexAnimationController final : public AnimationController {
public:
    explicit VertexAnimationController(Engine* owner = nullptr);
    ~VertexAnimationController() override;

    using AnimationController::Update;

    /// Reads a .ani file (see `ReadAni`) into one new controller per mesh id, carrying this
    /// controller's name and id. Returns 1, or 0 with `loadError` set and none made.
    std::int32_t LoadAnimation(std::span<const std::uint8_t> file) override;
    /// The end of the animation by frame, the length being the position track's, else the colour
    /// track's, else the texture track's. Returns 1.
    std::int32_t UpdateState(Mesh* mesh, MeshAnimationState* state, std::int32_t frameMs) override;
    /// For each track, texture coordinates, colours, then positions: the loaded values are copied
    /// into the render buffer and the frame's sets written over them.
    std::int32_t Update(Mesh* mesh, MeshAnimationState* state) override;
    std::vector<std::unique_ptr<AnimationController>> TakeMeshControllers() override;

    std::unique_ptr<PositionAnimTrack> positionTrack;
    std::unique_ptr<UVAnimTrack> texCoordTrack;
    std::unique_ptr<RGBAnimTrack> colourTrack;

private:
    std::vector<std::unique_ptr<AnimationController>> made_;
};
