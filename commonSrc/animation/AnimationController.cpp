/*
 * Gives the controller base its default behaviour: the virtual operations here do nothing and
 * report success, so a derived class overrides only what its kind needs. Moving a state's playing
 * position is the one operation with real work.
 */
#include "commonSrc/animation/AnimationController.h"

#include "commonSrc/scene/MeshAnimationState.h"

AnimationController::~AnimationController() { id = -1; }

std::int32_t AnimationController::LoadAnimation(std::span<const std::uint8_t> /*file*/) { return 1; }

std::int32_t AnimationController::Update(std::int32_t /*frameMs*/) { return 1; }

std::int32_t AnimationController::UpdateState(Mesh* /*mesh*/, MeshAnimationState* /*state*/,
                                              std::int32_t /*frameMs*/) {
    return 1;
}

std::int32_t AnimationController::Update(Mesh* /*mesh*/, MeshAnimationState* /*state*/) { return 1; }

std::int32_t AnimationController::AddEvent(std::unique_ptr<AnimationEvent> /*event*/) { return 1; }

std::int32_t AnimationController::AdvanceFrameNumber(MeshAnimationState* state, std::int32_t step) {
    // A null or paused state also returns 1, so the result doesn't tell whether anything moved.
    if (state == nullptr || state->paused) return 1;
    if (state->mode == kAnimationModeTime) {
        // With a step of 33, 100 ms becomes 133 here, while frame mode goes from frame 7 to 8.
        state->accumulatedMs = WrapAdd(state->accumulatedMs, step);
    } else {
        state->currentFrame = WrapAdd(state->currentFrame, 1);
    }
    return 1;
}

std::vector<std::unique_ptr<AnimationController>> AnimationController::TakeMeshControllers() { return {}; }
