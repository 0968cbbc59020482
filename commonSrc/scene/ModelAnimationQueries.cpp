// The model's accessors for the current animation of one kind on one mesh or on every mesh.

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/scene/Model.h"

namespace {

// Reads and changes the playback state that a mesh holds for its current vertex, pivot or bone
// animation. Each path ends in CurrentState, which picks the state by kind; the methods that take
// a mesh index get there through StateOf, while those without one loop over meshes_. A missing
// mesh or state is an ordinary case: getters answer with a neutral value and setters leave it
// alone. The state is shared and edited in place, and nothing here changes which animation is
// current.
constexpr std::int64_t kMsPerSecond = 1000;

// A state exists when the current index names one of the mesh's states.
MeshAnimationState* CurrentState(const Mesh& mesh, std::int32_t kind) {
    // Any kind other than vertex or pivot falls through to the bone index, so an unknown kind is
    // treated as bone rather than rejected.
    const std::int32_t index = kind == kAnimationVertex  ? mesh.currentVertex
                               : kind == kAnimationPivot ? mesh.currentPivot
                                                         : mesh.currentBone;
    const auto states = mesh.animationStates();
    if (index < 0 || static_cast<std::size_t>(index) >= states.size()) return nullptr;
    return states[static_cast<std::size_t>(index)].get();
}

}  // namespace

// Const on the model does not extend to the state: the pointer is borrowed and writable, and the
// setters below write through it. Null covers both a missing mesh and a mesh with no current
// animation of this kind.
MeshAnimationState* Model::StateOf(std::int32_t kind, std::int32_t meshIndex) const {
    const Mesh* mesh = GetMesh(meshIndex);
    return mesh != nullptr ? CurrentState(*mesh, kind) : nullptr;
}

std::int32_t Model::GetTotalTime(std::int32_t kind, std::int32_t meshIndex) const {
    const MeshAnimationState* state = StateOf(kind, meshIndex);
    // A zero rate must be caught before the division below.
    if (state == nullptr || state->frameRate == 0) return 0;
    // The quotient is a 16.16 number of seconds; its product with 1000 is taken in 32 bits.
    const auto seconds =
        static_cast<std::int32_t>((std::int64_t{state->frameCount} * 65536) / state->frameRate);
    // The shift drops the 16 fraction bits and leaves whole milliseconds. 30 frames at rate 15
    // give 131072 (2.0 s), times 1000 is 131072000, shifted 2000; 10 frames at rate 30 give 21845
    // and then 333. The product fits in 32 bits for 32 s but no longer for 33 s.
    return WrapMul(seconds, static_cast<std::int32_t>(kMsPerSecond)) >> 16;
}

// Reads the bone state whatever kind is asked for, and so does GetCurrentAccumTime, which forwards
// here. SetCurrentAccumTime, in contrast, writes to the state of the kind it is given.
std::int32_t Model::GetAccumTime(std::int32_t /*kind*/, std::int32_t meshIndex) const {
    const MeshAnimationState* state = StateOf(kAnimationBone, meshIndex);
    return state != nullptr ? state->accumulatedMs : 0;
}

std::int32_t Model::GetCurrentAccumTime(std::int32_t kind, std::int32_t meshIndex) const {
    return GetAccumTime(kind, meshIndex);
}

std::int32_t Model::GetCurrentAnimId(std::int32_t kind, std::int32_t meshIndex) const {
    const MeshAnimationState* state = StateOf(kind, meshIndex);
    return state != nullptr ? state->animationId : -1;
}

// False also when there is no state, so a caller cannot tell "still playing" from "nothing to
// play" by this alone.
bool Model::IsAnimOver(std::int32_t kind, std::int32_t meshIndex) const {
    const MeshAnimationState* state = StateOf(kind, meshIndex);
    return state != nullptr && state->finished;
}

std::int32_t Model::GetTotalFrames(std::int32_t kind, std::int32_t meshIndex) const {
    const MeshAnimationState* state = StateOf(kind, meshIndex);
    return state != nullptr ? state->frameCount : 0;
}

std::int32_t Model::GetCurrentFrameNumber(std::int32_t kind, std::int32_t meshIndex) const {
    const MeshAnimationState* state = StateOf(kind, meshIndex);
    return state != nullptr ? state->currentFrame : 0;
}

// The view borrows the state's name and must not be kept beyond the state or a change of its name.
std::string_view Model::GetCurrentAnimName(std::int32_t kind, std::int32_t meshIndex) const {
    const MeshAnimationState* state = StateOf(kind, meshIndex);
    return state != nullptr ? std::string_view(state->name) : std::string_view();
}

// Returns 1 even when no state was found; the result does not show whether anything changed.
std::int32_t Model::SetLooping(std::int32_t kind, std::int32_t meshIndex, bool loop) {
    if (MeshAnimationState* state = StateOf(kind, meshIndex)) state->loop = loop;
    return 1;
}

std::int32_t Model::ToggleLooping(std::int32_t kind, std::int32_t meshIndex) {
    if (MeshAnimationState* state = StateOf(kind, meshIndex)) state->loop = !state->loop;
    return 1;
}

std::int32_t Model::Pause(std::int32_t kind, std::int32_t meshIndex) {
    if (MeshAnimationState* state = StateOf(kind, meshIndex)) state->paused = true;
    return 1;
}

std::int32_t Model::Resume(std::int32_t kind, std::int32_t meshIndex) {
    if (MeshAnimationState* state = StateOf(kind, meshIndex)) state->paused = false;
    return 1;
}

// Unlike the looping and pause calls, this one reports a missing state with 0. The frame is stored
// as given, without a check against frameCount.
std::int32_t Model::SetCurrentFrameNumber(std::int32_t kind, std::int32_t frame, std::int32_t meshIndex) {
    MeshAnimationState* state = StateOf(kind, meshIndex);
    if (state == nullptr) return 0;
    state->currentFrame = frame;
    return 1;
}

std::int32_t Model::AdvanceFrameNumber(std::int32_t kind, std::int32_t /*unusedCount*/,
                                       std::int32_t meshIndex) {
    MeshAnimationState* state = StateOf(kind, meshIndex);
    if (state == nullptr) return 0;
    // Moves one frame whatever count is passed, and does not turn back at frameCount. A paused
    // state keeps its frame, yet the call still returns 1.
    if (!state->paused) state->currentFrame = WrapAdd(state->currentFrame, 1);
    return 1;
}

std::int32_t Model::SetLooping(std::int32_t kind, bool loop) {
    for (const auto& mesh : meshes_) {
        if (MeshAnimationState* state = CurrentState(*mesh, kind)) state->loop = loop;
    }
    return 1;
}

// Each mesh flips its own flag, so meshes that differed before still differ afterwards.
std::int32_t Model::ToggleLooping(std::int32_t kind) {
    for (const auto& mesh : meshes_) {
        if (MeshAnimationState* state = CurrentState(*mesh, kind)) state->loop = !state->loop;
    }
    return 1;
}

// Sets the time alone; currentFrame and finished keep their values.
std::int32_t Model::SetCurrentAccumTime(std::int32_t kind, std::int32_t ms) {
    for (const auto& mesh : meshes_) {
        if (MeshAnimationState* state = CurrentState(*mesh, kind)) state->accumulatedMs = ms;
    }
    return 1;
}

std::int32_t Model::SetCurrentFrameNumber(std::int32_t kind, std::int32_t frame) {
    for (const auto& mesh : meshes_) {
        if (MeshAnimationState* state = CurrentState(*mesh, kind)) state->currentFrame = frame;
    }
    return 1;
}

std::int32_t Model::SetCurrentFrameNumber(std::int32_t kind, std::int32_t frame, std::string_view meshName) {
    for (const auto& mesh : meshes_) {
        if (mesh->name != meshName) continue;
        MeshAnimationState* state = CurrentState(*mesh, kind);
        // Stops at the first matching mesh without a state; matching meshes before it keep the new
        // frame. Otherwise all meshes of that name are set, and a name that matches none still
        // gives 1.
        if (state == nullptr) return 0;
        state->currentFrame = frame;
    }
    return 1;
}
