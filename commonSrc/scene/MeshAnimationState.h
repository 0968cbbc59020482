#pragma once
// The playing position of one animation on one mesh.

#include <cstdint>
#include <span>
#include <string>

#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Vector3.h"
#include "commonSrc/scene/BlendParams.h"

class Bone;
class VertexBuffer;
struct SkinVertex;
struct CouplerVertex;

/// The playback modes of a state.
enum AnimationMode : std::int32_t {
    kAnimationModeFrames = 0,  ///< The current frame steps by one per update (any value but 1).
    kAnimationModeTime = 1,    ///< Time accumulates in ms and controllers evaluate at that time.
};

/// Where one animation stands on one mesh. The mesh owns its states; an animation controller
/// (owned by the animation manager) reads and writes them. The buffers, tables, bones and pivot
/// outputs are borrowed from the mesh, which refreshes them before every controller call.
class MeshAnimationState {
public:
    std::int32_t frameRate = 0;      ///< Frames per second; written by the bone controller.
    std::int32_t accumulatedMs = 0;  ///< Milliseconds played, in time mode.
    std::int32_t frameCount = 0;     ///< Length in frames; written by the controller.
    std::int32_t currentFrame = 0;   ///< Frame stepping, and vertex animations in every mode.
    std::int32_t animationId = -1;   ///< Resource id of the animation file.
    std::int32_t kind = 0;           ///< Animation kind code (1 bone, 2 vertex, 4 pivot).
    std::int32_t vertexCount = 0;    ///< The mesh's vertex count.
    bool active = false;             ///< Current and playing.
    bool loop = false;               ///< Restart at the end.
    bool paused = false;             ///< Neither posed nor advanced.
    bool finished = false;           ///< Reached its end (for one update at each wrap of a loop).
    std::int32_t mode = kAnimationModeTime;
    std::string name;  ///< Animation file name (or the mesh name for states made by id).

    VertexBuffer* renderBuffer = nullptr;         ///< Where this frame's deformation goes.
    const VertexBuffer* sourceBuffer = nullptr;   ///< The undeformed data.
    Matrix matrix;                                ///< The mesh's local matrix, refreshed each update.
    std::span<const SkinVertex> skinTable;        ///< Empty when the mesh has none.
    std::span<const CouplerVertex> couplerTable;  ///< Empty when the mesh has none.
    std::span<Bone* const> bones;                 ///< The mesh's bones, root first.
    Vector3* pivotTranslation = nullptr;          ///< The mesh's pivot outputs.
    Vector3* pivotRotation = nullptr;
    Vector3* pivotScale = nullptr;

    BlendParams blend;                          ///< A running cross-fade when `blend.mode` != 0.
    MeshAnimationState* blendTarget = nullptr;  ///< The state being faded in; borrowed from the mesh.
};
