// Cross-fades from a mesh's bone animation into another one.

#include <algorithm>

#include "commonSrc/animation/AffineMath.h"
#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/animation/InterpolateAngle.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/MeshAnimationState.h"

namespace {

// The bone controller a blend fades into, found by the target state's animation id; an animation
// registered by name carries no id, so its resource name is tried next.
BoneAnimationController* TargetController(Engine* engine, const MeshAnimationState& target) {
    if (engine == nullptr || engine->animationManager == nullptr) return nullptr;
    const AnimationManager& manager = *engine->animationManager;
    AnimationController* found = manager.GetController(target.animationId);
    if (found == nullptr && engine->resourceManager != nullptr) {
        if (const char* name = engine->resourceManager->GetResName(target.animationId)) {
            found = manager.GetController(name);
        }
    }
    // The manager also holds other kinds of controller, so the kind has to be checked before the
    // downcast. A null result makes the caller drop the blend and play the state alone.
    if (found == nullptr || found->kind != kAnimationBone) return nullptr;
    return static_cast<BoneAnimationController*>(found);
}

// A track's key values at a state's position: interpolated in time mode before the last frame,
// else the keys in force at the frame.
BoneKeyValues ValuesAt(BoneAnimationTrack& track, const MeshAnimationState& state, std::uint32_t duration,
                       std::uint32_t frameCount, std::uint32_t fps) {
    BoneKeyValues values;
    if (state.mode != kAnimationModeFrames) {
        // A negative position counts as 0; cast to unsigned as it is, it would become a huge time.
        const auto ms = static_cast<std::uint32_t>(std::max(state.accumulatedMs, 0));
        // For 30 frames over 1000 ms, 500 ms falls on frame 15 and 970 ms on frame 29, the last,
        // which takes the keys in force instead of interpolating. A duration of 0 gives frame 0
        // and avoids the division.
        const std::uint32_t frame = duration == 0 ? 0 : (ms * frameCount) / duration;
        // `frameCount` is unsigned, so without the first test a count of 0 would wrap to the
        // largest value and send an empty clip into interpolation.
        if (frameCount > 0 && frame < frameCount - 1) {
            track.GetFrames(values, ms, duration, frameCount, fps);
        } else {
            track.GetKeyFrames(frame, values, true);
        }
    } else {
        track.GetKeyFrames(static_cast<std::uint32_t>(std::max(state.currentFrame, 0)), values, true);
    }
    return values;
}

// The 16.16 dot product of two quaternions. `Blend` uses only its sign, which is negative when the
// two lie in opposite halves of quaternion space.
Fixed Dot(const Quaternion& a, const Quaternion& b) {
    return WrapAdd(WrapAdd(FixedMul(a.x, b.x), FixedMul(a.y, b.y)),
                   WrapAdd(FixedMul(a.z, b.z), FixedMul(a.w, b.w)));
}

// (1 - w)·a + w·b per component.
Fixed Mix(Fixed a, Fixed b, Fixed w) { return WrapAdd(FixedMul(WrapSub(kFixedOne, w), a), FixedMul(w, b)); }

Vector3 Mix(const Vector3& a, const Vector3& b, Fixed w) {
    return {Mix(a.x, b.x, w), Mix(a.y, b.y, w), Mix(a.z, b.z, w)};
}

// Mixes two sets of key values, where `w` is the target's share: 0 gives the source, 1.0 the
// target. `target` is taken by value because its rotation may be negated here. Without target
// quaternions `out.rotation` keeps its starting value, and `out.quaternion` is left for the caller
// to set.
BoneKeyValues Blend(const BoneKeyValues& source, BoneKeyValues target, bool targetHasQuaternions, Fixed w) {
    BoneKeyValues out;
    out.translation = Mix(source.translation, target.translation, w);
    out.scale = Mix(source.scale, target.scale, w);
    if (targetHasQuaternions) {
        // The two rotations are blended along the shorter way round.
        if (Dot(source.rotation, target.rotation) < 0) {
            // q and -q are the same rotation, so flipping all four signs leaves the target pose
            // alone and only changes the path taken to it.
            target.rotation =
                Quaternion::FromComponents(WrapNeg(target.rotation.x), WrapNeg(target.rotation.y),
                                           WrapNeg(target.rotation.z), WrapNeg(target.rotation.w));
        }
        out.rotation = Quaternion::FromComponents(
            Mix(source.rotation.x, target.rotation.x, w), Mix(source.rotation.y, target.rotation.y, w),
            Mix(source.rotation.z, target.rotation.z, w), Mix(source.rotation.w, target.rotation.w, w));
    }
    out.euler = {InterpolateAngle(source.euler.x, target.euler.x, w),
                 InterpolateAngle(source.euler.y, target.euler.y, w),
                 InterpolateAngle(source.euler.z, target.euler.z, w)};
    return out;
}

}  // namespace

// Poses the bones between this clip and the blend target's, returning 0 when there is no target.
// Mode 1 is a timed fade: the source stands still, the weight grows as the countdown runs, and at
// its end the mesh switches to the target clip. Other modes mix by the stored `blend.weight`.
std::int32_t BoneAnimationController::UpdateStateWithBlending(Mesh* mesh, MeshAnimationState* state,
                                                              std::int32_t frameMs) {
    MeshAnimationState* target = state->blendTarget;
    if (target == nullptr) return 0;
    BoneAnimationController* into = TargetController(engine, *target);
    if (into == nullptr) {
        // Nothing to fade into: the state plays on by itself.
        state->blend.mode = 0;
        return UpdateState(mesh, state, frameMs);
    }
    PreUpdateState(state);
    CheckEvents(state);
    into->PreUpdateState(target);
    into->CheckEvents(target);

    BlendParams& blend = state->blend;
    Fixed w = blend.weight;
    if (blend.mode == 1) {
        // The held position is written back after `PreUpdateState`, so whatever that call did to
        // it does not reach `ValuesAt`.
        state->currentFrame = blend.heldFrame;
        state->accumulatedMs = blend.heldMs;
        blend.remainingFrames = WrapSub(blend.remainingFrames, 1);
        blend.remainingMs = WrapSub(blend.remainingMs, frameMs);
        // Frames and milliseconds both count down whatever the state's mode, and the first to run
        // out ends the fade. One frame left ends it on this call, while exactly 0 ms left does not
        // and gives the target full weight.
        if (blend.remainingFrames <= 0 || blend.remainingMs < 0) {
            state->finished = true;
            blend.mode = 0;
            if (state->loop) {
                state->accumulatedMs = 0;
                state->currentFrame = 0;
            }
            if (mesh != nullptr) {
                // The clip faded into becomes the mesh's own: by its id when it was registered by
                // id, else by the file name it was registered under.
                if (into->id == target->animationId) {
                    mesh->EnableAnimation(target->animationId, true);
                } else {
                    mesh->EnableAnimation(into->name, true);
                }
                // This path returns before the bone loop. The start frame goes into the state the
                // mesh reports after the switch, not into `target`.
                if (MeshAnimationState* now = mesh->GetCurrentAnimationState(kAnimationBone)) {
                    now->currentFrame = blend.targetStartFrame;
                }
                mesh->Update(frameMs);
            }
            return 1;
        }
        const bool byTime = state->mode != kAnimationModeFrames;
        const std::int32_t remaining = byTime ? blend.remainingMs : blend.remainingFrames;
        const std::int32_t length = byTime ? blend.lengthMs : blend.lengthFrames;
        // With 100 ms left of 400, 100 × 65536 / 400 = 16384 and w = 49152, or 0.75 of the target.
        // The product needs 64 bits, since it passes the 32-bit range once 32768 or more remain. A
        // length of 0 goes straight to the target.
        w = length == 0
                ? kFixedOne
                : WrapSub(kFixedOne, static_cast<Fixed>((std::int64_t{remaining} * kFixedOne) / length));
    }

    state->frameCount = frameCount;
    state->frameRate = fps;
    // Tracks are paired by their position in the two lists, and the bone posed is the source
    // track's. Tracks past the shorter list leave their bones untouched here.
    const std::size_t shared = std::min(tracks.size(), into->tracks.size());
    for (std::size_t i = 0; i < shared; ++i) {
        BoneAnimationTrack& from = tracks[i];
        BoneAnimationTrack& to = into->tracks[i];
        const BoneKeyValues source = ValuesAt(from, *state, duration, frameCount, fps);
        const BoneKeyValues destination = ValuesAt(to, *target, into->duration, into->frameCount, into->fps);
        BoneKeyValues mixed = Blend(source, destination, to.HasQuaternionKeys(), w);
        // The mixed quaternion is used only when both tracks have one; otherwise the matrix is
        // built from the mixed Euler angles.
        mixed.quaternion = from.HasQuaternionKeys() && to.HasQuaternionKeys();
        BoneAnimationTrack::BuildMatrix(scratch, mixed);
        if (from.boneId >= state->bones.size() || state->bones[from.boneId] == nullptr) continue;
        Bone& bone = *state->bones[from.boneId];
        // The bone hangs from its parent's pose, the root from the identity.
        static const Matrix kIdentity{};
        // The parent's matrix is read as it stands now, so a parent's track must come before its
        // children's for them to follow this call's pose.
        MultiplyInto(bone.localMatrix, bone.parent != nullptr ? bone.parent->localMatrix : kIdentity,
                     scratch);
    }
    // The target was sampled above in its own mode; the source's mode applies to its sampling from
    // the next call on.
    target->mode = state->mode;
    if (blend.mode == 2) into->AdvanceFrameNumber(target, frameMs);
    return 1;
}
