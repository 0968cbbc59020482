/*
 * Works out a mesh's pivot from its keys and writes it through the state's output pointers. One
 * `AdvanceFrame` goes by the state's frame number, the other by its accumulated milliseconds; both
 * look for neighbouring keys i and j = i + 1, turn the place between them into a 16.16 fraction
 * and blend, or write a single key where there is nothing to blend. The key count comes from
 * `frames` alone, so the other three arrays must be as long.
 */
#include "commonSrc/animation/PivotAnimTrack.h"

#include <algorithm>

#include "commonSrc/animation/AnimationDuration.h"
#include "commonSrc/animation/InterpolateAngle.h"
#include "commonSrc/scene/MeshAnimationState.h"

namespace {

// a + (b - a)·t per component, the product a 16.16 multiply.
Vector3 Lerp(const Vector3& a, const Vector3& b, Fixed t) {
    const auto lerp = [t](Fixed p, Fixed q) { return WrapAdd(p, FixedMul(WrapSub(q, p), t)); };
    return {lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.z, b.z)};
}

Vector3 TurnBetween(const Vector3& a, const Vector3& b, Fixed t) {
    return {InterpolateAngle(a.x, b.x, t), InterpolateAngle(a.y, b.y, t), InterpolateAngle(a.z, b.z, t)};
}

// A null output is skipped, so a state may take only some of the three parts.
void Write(MeshAnimationState& state, const Vector3& translation, const Vector3& rotation,
           const Vector3& scale) {
    if (state.pivotTranslation != nullptr) *state.pivotTranslation = translation;
    if (state.pivotRotation != nullptr) *state.pivotRotation = rotation;
    if (state.pivotScale != nullptr) *state.pivotScale = scale;
}

}  // namespace

void PivotAnimTrack::WriteKey(MeshAnimationState& state, std::size_t i) const {
    Write(state, translations[i], rotations[i], scales[i]);
}

std::int32_t PivotAnimTrack::AdvanceFrame(MeshAnimationState* state) const {
    const std::size_t n = KeyCount();
    if (state == nullptr || n == 0) return 1;
    const std::int64_t c = state->currentFrame;
    if (c <= frames[0]) {
        WriteKey(*state, 0);
        return 1;
    }
    // Finds the first key at or after c. With keys at 0, 10, 20 and c = 15, j is 2, i is 1 and t
    // is (5 << 16) / 10 = 32768, halfway; c = 10 gives j = 1 and t = 65536, which is key 1 itself.
    std::size_t j = 1;
    while (j < n && frames[j] < c)
        ++j;
    if (j == n) {
        WriteKey(*state, n - 1);
        return 1;
    }
    const std::size_t i = j - 1;
    // frames[i] < c <= frames[j], so the span is never 0.
    const auto t = static_cast<Fixed>(((c - frames[i]) << 16) / (std::int64_t{frames[j]} - frames[i]));
    Write(*state, Lerp(translations[i], translations[j], t), Lerp(rotations[i], rotations[j], t),
          Lerp(scales[i], scales[j], t));
    return 1;
}

std::int32_t PivotAnimTrack::AdvanceFrame(MeshAnimationState* state, std::int32_t duration,
                                          std::int32_t fps) const {
    const std::size_t n = KeyCount();
    if (state == nullptr || n == 0) return 1;
    const std::int64_t a = state->accumulatedMs;
    if (a <= 0) {
        WriteKey(*state, 0);
        return 1;
    }
    // Also takes a duration of 0 or less, since a is above 0 here, so the division by `duration`
    // further down has a positive divisor.
    if (a >= duration) {
        // Key F - 1 is the last key of a track with a key on every frame.
        const std::int64_t last =
            std::clamp<std::int64_t>(std::int64_t{frameCount} - 1, 0, static_cast<std::int64_t>(n) - 1);
        WriteKey(*state, static_cast<std::size_t>(last));
        return 1;
    }
    // The frame is rounded down: 500 ms of 1000 with 30 frames is frame 15. It only picks the
    // keys; the blend itself uses milliseconds.
    const std::int64_t f = (a * frameCount) / duration;
    // Unlike the frame version this steps past keys equal to f, so of several keys on one frame
    // the last becomes key i.
    std::size_t j = 1;
    while (j < n && frames[j] <= f)
        ++j;
    if (j >= n) {
        WriteKey(*state, n - 1);
        return 1;
    }
    const std::size_t i = j - 1;
    if (fps <= 0) {
        WriteKey(*state, i);
        return 1;
    }
    // Both key times are rounded down to whole milliseconds: at 30 fps, frame 10 stands at 333 ms.
    const std::int64_t ti = std::int64_t{frames[i]} * kMillisecondsPerSecond / fps;
    const std::int64_t tj = std::int64_t{frames[j]} * kMillisecondsPerSecond / fps;
    // Before key i's time (only possible ahead of the first key) key i holds.
    if (ti == tj || a < ti) {
        WriteKey(*state, i);
        return 1;
    }
    // With keys at 0 and 333 ms, a = 111 gives u = (111 << 16) / 333 = 21845, a third of the way.
    const auto u = static_cast<Fixed>(((a - ti) << 16) / (tj - ti));
    Write(*state, Lerp(translations[i], translations[j], u), TurnBetween(rotations[i], rotations[j], u),
          Lerp(scales[i], scales[j], u));
    return 1;
}
