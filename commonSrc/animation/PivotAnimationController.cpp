/*
 * Loads a pivot animation into one controller per mesh and plays such a controller on a mesh's
 * state. Loading parses the file and keeps the new controllers in `made_` until
 * `TakeMeshControllers` moves them out. In play, `UpdateState` handles the end and the wrap, and
 * `Update` lets the track write the pivot for the state's position.
 */
#include "commonSrc/animation/PivotAnimationController.h"

#include <utility>

#include "commonSrc/animation/PivReader.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/scene/MeshAnimationState.h"

PivotAnimationController::PivotAnimationController(Engine* owner) : AnimationController(owner) {}

PivotAnimationController::~PivotAnimationController() = default;

std::int32_t PivotAnimationController::LoadAnimation(std::span<const std::uint8_t> file) {
    LOGD("PivotAnimationController::LoadAnimation start");
    PivFile parsed;
    // Emptied before the parse, so a failed load leaves no controllers from an earlier one.
    made_.clear();
    if (!ReadPiv(file, parsed, loadError)) return 0;
    loadError.clear();
    LOGD("Reading Pivot anim: %s", name.c_str());
    LOGD("AnimType: %d   Version: %d", parsed.kind, parsed.version);
    LOGD("Animation Name: %s", parsed.name.c_str());
    LOGD("Animation FPS: %d", parsed.fps);
    LOGD("Total Meshes: %d", static_cast<int>(parsed.meshes.size()));
    kind = parsed.kind;
    for (PivMeshRecord& record : parsed.meshes) {
        auto controller = std::make_unique<PivotAnimationController>(engine);
        controller->kind = kind;
        controller->name = name;
        controller->id = id;
        controller->sectionFlags = sectionFlags;
        controller->duration = static_cast<std::int32_t>(parsed.durationMs);
        controller->frameRate = parsed.fps;
        controller->meshId = record.meshId;
        // The keys are moved, not copied; `parsed` is local and its records are not read again.
        controller->track = std::make_unique<PivotAnimTrack>(std::move(record.track));
        made_.push_back(std::move(controller));
    }
    return 1;
}

// Leaves `made_` empty, so a second call without another load returns nothing.
std::vector<std::unique_ptr<AnimationController>> PivotAnimationController::TakeMeshControllers() {
    return std::exchange(made_, {});
}

std::int32_t PivotAnimationController::UpdateState(Mesh* /*mesh*/, MeshAnimationState* state,
                                                   std::int32_t /*frameMs*/) {
    if (state == nullptr || state->paused) return 0;
    if (state->finished && !state->loop) return 1;
    // Cleared on each pass, so a looping state shows `finished` only after the update in which it
    // wrapped.
    state->finished = false;
    if (track != nullptr) state->frameCount = track->frameCount;
    if (state->mode == kAnimationModeTime) {
        if (state->accumulatedMs >= duration) {
            state->finished = true;
            // Restarts at 0 and drops the overshoot: with a duration of 1000, a state at 1016 ms
            // goes to 0, not 16.
            if (state->loop) state->accumulatedMs = 0;
        }
    } else if (state->currentFrame >= state->frameCount) {
        state->finished = true;
        // With 30 frames, 0 to 29 play on and reaching 30 wraps to 0.
        if (state->loop) state->currentFrame = 0;
    }
    return 1;
}

std::int32_t PivotAnimationController::Update(Mesh* /*mesh*/, MeshAnimationState* state) {
    if (state == nullptr || track == nullptr) return 1;
    if (state->mode == kAnimationModeFrames) {
        track->AdvanceFrame(state);
    } else {
        track->AdvanceFrame(state, duration, frameRate);
    }
    return 1;
}
