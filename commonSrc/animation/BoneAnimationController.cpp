/*
 * Fills a controller from a parsed .a3d file and, on each update, turns a state's position into
 * bone matrices. `UpdateState` first lets `PreUpdateState` finish or wrap the position, then
 * raises events through `CheckEvents`, then evaluates the tracks into `scratch` and multiplies
 * each result onto its parent bone. The tracks, `scratch` and `eventFired` belong to the
 * controller, so the meshes that play it share them, while the position lives in the state.
 */
#include "commonSrc/animation/BoneAnimationController.h"

#include <utility>

#include "commonSrc/animation/AffineMath.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/core/LogManager.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/MeshAnimationState.h"

BoneAnimationController::BoneAnimationController(Engine* owner) : AnimationController(owner) {}

BoneAnimationController::~BoneAnimationController() = default;

// Parses into a local first, so a refused file changes nothing but `loadError`.
std::int32_t BoneAnimationController::LoadAnimation(std::span<const std::uint8_t> file) {
    A3dFile parsed;
    if (!ReadA3d(file, parsed, loadError)) return 0;
    loadError.clear();
    if (engine != nullptr && engine->logManager != nullptr) {
        engine->logManager->Log(parsed.name);
        engine->logManager->Log('\n');
    }
    kind = parsed.kind;
    meshId = 0;
    fps = parsed.fps;
    frameCount = parsed.frameCount;
    duration = parsed.durationMs;
    LOGD("Ntracks= %d \n", static_cast<int>(parsed.tracks.size()));
    tracks = std::move(parsed.tracks);
    // One invalid entry per track, so no rest transform from an earlier load is taken for a
    // current one.
    restCache_.assign(tracks.size(), RestCache{});
    LOGD("nTags= %d \n", static_cast<int>(parsed.tags.size()));
    tags = std::move(parsed.tags);
    // Without this a second load would raise the old tags' events as well.
    events.clear();
    for (const BoneTag& tag : tags) {
        auto event = std::make_unique<BoneAnimationEvent>();
        event->SetFrameNumber(static_cast<std::int32_t>(tag.frame));
        event->SetData(tag.name);
        AddEvent(std::move(event));
    }
    return 1;
}

std::int32_t BoneAnimationController::AddEvent(std::unique_ptr<AnimationEvent> event) {
    events.push_back(std::move(event));
    return 1;
}

// 600 ms into 30 frames lasting 1200 ms is 600 × 30 / 1200 = frame 15. At the full duration the
// result equals `frameCount`, one past the last frame.
std::uint32_t BoneAnimationController::FrameAtTime(const MeshAnimationState& state) const {
    if (duration == 0) return 0;
    return (static_cast<std::uint32_t>(state.accumulatedMs) * frameCount) / duration;
}

std::int32_t BoneAnimationController::PreUpdateState(MeshAnimationState* state) {
    if (state->paused) return 1;
    // A time or frame below 0 would compare as unsigned and jump to the end: hold the start.
    if (state->accumulatedMs < 0) state->accumulatedMs = 0;
    if (state->currentFrame < 0) state->currentFrame = 0;
    if (state->mode == kAnimationModeTime) {
        // A finished state that does not loop is put back at the end on each call, so the test
        // below marks it finished again.
        if (state->finished && !state->loop) state->accumulatedMs = static_cast<std::int32_t>(duration);
        state->finished = false;
        if (static_cast<std::uint32_t>(state->accumulatedMs) >= duration) {
            state->finished = true;
            if (state->loop) {
                // The wrap drops the overshoot: 1250 ms into a 1199 ms animation restarts at 0,
                // not 51. `finished` stays true for this call and is cleared by the next.
                state->accumulatedMs = 0;
                state->blend.remainingFrames = 0;
            }
        }
    } else {
        if (state->finished && !state->loop) state->currentFrame = frameCount;
        state->finished = false;
        if (state->currentFrame >= frameCount) {
            state->finished = true;
            if (state->loop) {
                state->currentFrame = 0;
                state->blend.remainingFrames = 0;
            }
        }
    }
    return 0;
}

std::int32_t BoneAnimationController::CheckEvents(MeshAnimationState* state) {
    const std::int64_t current = state->mode == kAnimationModeTime ? std::int64_t{FrameAtTime(*state)}
                                                                   : std::int64_t{state->currentFrame};
    for (const auto& event : events) {
        if (event == nullptr) continue;
        bool fire = false;
        if (state->mode == kAnimationModeFrames) {
            // Needs the exact frame: one that is stepped over raises nothing, and a state resting
            // on it raises it at each call.
            fire = event->frameNumber == current;
        } else if (state->mode == kAnimationModeTime) {
            // In time-based play only one event fires per start of the animation.
            fire = event->frameNumber < current && !eventFired;
            // Set before any handler is looked for, so an event without a handler also uses up the
            // one firing.
            if (fire) eventFired = true;
        } else {
            fire = true;
        }
        if (!fire) continue;
        for (const AnimationEventHandler& handler : eventHandlers) {
            if (handler.name != event->event.data) continue;
            if (handler.callback != nullptr) handler.callback(handler.context, event->event);
            break;
        }
    }
    return 1;
}

std::int32_t BoneAnimationController::UpdateState(Mesh* mesh, MeshAnimationState* state,
                                                  std::int32_t frameMs) {
    if (state == nullptr) return 1;
    // The blend path returns before the end-of-animation and event steps below.
    if (state->blend.mode != 0) {
        UpdateStateWithBlending(mesh, state, frameMs);
        return 1;
    }
    if (PreUpdateState(state) != 0) return 1;
    CheckEvents(state);
    state->frameCount = frameCount;
    state->frameRate = fps;
    const std::span<Bone* const> bones = state->bones;
    const auto ms = static_cast<std::uint32_t>(state->accumulatedMs);
    const std::uint32_t frameAtTime = BoneAnimationTrack::FrameAt(ms, duration, frameCount);
    // Parents come first, so a parent's matrix is already this frame's when its child reads it.
    for (BoneAnimationTrack& track : tracks) {
        if (state->mode == kAnimationModeTime) {
            track.AdvanceFrameAt(scratch, frameAtTime, ms, frameCount, fps);
        } else {
            track.AdvanceFrame(scratch, static_cast<std::uint32_t>(state->currentFrame), frameCount);
        }
        // Tested after the track has advanced, so a bone the mesh lacks does not stop the track's
        // own evaluation.
        if (track.boneId >= bones.size() || bones[track.boneId] == nullptr) continue;
        Bone& bone = *bones[track.boneId];
        // The bone hangs from its parent's pose, the root from the identity.
        static const Matrix kIdentity{};
        MultiplyInto(bone.localMatrix, bone.parent != nullptr ? bone.parent->localMatrix : kIdentity,
                     scratch);
    }
    return 1;
}
