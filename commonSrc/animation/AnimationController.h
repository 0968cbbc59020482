#pragma once
// The common base of the four animation controllers: the keys of one animation file and how to
// apply them.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationEvent.h"

class Engine;
class Mesh;
class MeshAnimationState;

/// One animation's keys, shared by every mesh that plays it. A mesh animation's playing position
/// lives in each mesh's `MeshAnimationState`, so one controller drives any number of meshes at
/// different times; only the camera path keeps its position in its controller.
///
/// The animation manager owns every controller; meshes, models and cameras borrow them. The
/// per-frame operations allocate nothing and return 1 unless stated.
class AnimationController {
public:
    explicit AnimationController(Engine* owner = nullptr) : engine(owner) {}
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;
    virtual ~AnimationController();

    /// Reads an animation file image; the controller copies what it keeps. Returns 1 on success and
    /// 0, with the reason in `loadError`, for a file it refuses; a refused controller must not be
    /// used. The base reads nothing and returns 1.
    virtual std::int32_t LoadAnimation(std::span<const std::uint8_t> file);
    /// Advances a controller that carries its own playing position (the camera path).
    virtual std::int32_t Update(std::int32_t frameMs);
    /// Decides the end of the animation for a state (finish or loop) and, for bones, poses.
    virtual std::int32_t UpdateState(Mesh* mesh, MeshAnimationState* state, std::int32_t frameMs);
    /// Writes this frame's deformation of the mesh into the state's render buffer.
    virtual std::int32_t Update(Mesh* mesh, MeshAnimationState* state);
    /// Takes an event to raise at its frame; the base drops it.
    virtual std::int32_t AddEvent(std::unique_ptr<AnimationEvent> event);
    /// Moves a state on: in time mode by `step` ms, otherwise by one frame whatever `step` is; a
    /// paused state stays.
    virtual std::int32_t AdvanceFrameNumber(MeshAnimationState* state, std::int32_t step);

    /// Pivot and vertex files make one controller per animated mesh. After a successful
    /// `LoadAnimation` of such a file, the reading controller hands them over here (once); the
    /// others give none.
    virtual std::vector<std::unique_ptr<AnimationController>> TakeMeshControllers();
    /// Lets a time-based bone animation raise its one event again; the mesh calls it when it makes
    /// the animation current. Nothing for other kinds.
    virtual void RearmEventTrigger() {}

    Engine* engine = nullptr;        ///< Borrowed; may be null where nothing is logged.
    std::string name;                ///< The file name the manager finds the controller by.
    std::int32_t id = -1;            ///< The file's resource id, -1 when registered by name.
    std::uint8_t kind = 0;           ///< `AnimationType`.
    std::uint16_t sectionFlags = 0;  ///< `VertexSection` bits of a vertex controller; 0 elsewhere.
    std::int16_t meshId = -1;        ///< The mesh the tracks belong to; 0 for bones (every mesh).
    /// Handlers of the bone events, by name. Nothing in the game registers one.
    std::vector<AnimationEventHandler> eventHandlers;
    /// Why the last `LoadAnimation` refused its file; empty after a success.
    std::string loadError;
};
