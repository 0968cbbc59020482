/*
 * Evaluates a camera path at one position, giving a view matrix and a field of view. Both GetFrame
 * forms end in Evaluate, which looks up the key in force in each list, weighs it against the next
 * key and blends the two. The cursors remember the last keys found, so forward playback need not
 * search from the start.
 */
#include "commonSrc/animation/CameraAnimationTrack.h"

#include <algorithm>

#include "commonSrc/animation/AnimationDuration.h"
#include "commonSrc/animation/BoneAnimationTrack.h"
#include "commonSrc/animation/ViewRotation.h"

namespace {

// Lookup deduces its key type from a span, and template deduction does not convert a vector, so
// the span is built here.
template <typename Key>
std::span<const Key> Keys(const std::vector<Key>& keys) {
    return {keys.data(), keys.size()};
}

Quaternion ToQuaternion(const QuaternionKeyFrame& key) {
    return Quaternion::FromComponents(key.x, key.y, key.z, key.w);
}

// a + (b - a)·w, the product a 16.16 multiply.
Fixed Toward(Fixed a, Fixed b, Fixed w) { return WrapAdd(a, FixedMul(WrapSub(b, a), w)); }

}  // namespace

// Gives the stored key without blending. It shares its cursor with Evaluate, so an updating call
// moves where the next search starts but not what that search finds.
bool CameraAnimationTrack::GetRotationKeyFrame(std::uint32_t frame, QuaternionKeyFrame& key, bool update) {
    const std::size_t c = rotationCursor.Lookup(Keys(rotationKeys), frame, update);
    if (c == KeyCursor<std::uint32_t>::kNoKey) return false;
    key = rotationKeys[c];
    return true;
}

bool CameraAnimationTrack::GetTranslationKeyFrame(std::uint32_t frame, Vector3& translation, bool update) {
    const std::size_t c = translationCursor.Lookup(Keys(translationKeys), frame, update);
    if (c == KeyCursor<std::uint32_t>::kNoKey) return false;
    translation = {translationKeys[c].x, translationKeys[c].y, translationKeys[c].z};
    return true;
}

bool CameraAnimationTrack::GetFovKeyFrame(std::uint32_t frame, FOVKeyFrame& key, bool update) {
    const std::size_t c = fovCursor.Lookup(Keys(fovKeys), frame, update);
    if (c == KeyCursor<std::uint32_t>::kNoKey) return false;
    key = fovKeys[c];
    return true;
}

template <typename KeyTime>
void CameraAnimationTrack::Evaluate(Matrix& out, Fixed& fov, std::int64_t position, std::uint32_t frame,
                                    KeyTime keyTime) {
    // Where the position stands between key c and the next of a list. Of two keys at the same time
    // the later one counts outright (a 16.16 multiply by 1.0 would drop a bit).
    struct Step {
        Fixed weight = 0;
        bool later = false;
    };
    // Key c + 1 must exist, so callers check for it first; a last key has no successor and simply
    // holds. The test against t0 keeps the first of two equal keys in force while the position is
    // before both.
    const auto stepAfter = [&](const auto& keys, std::size_t c) {
        const std::int64_t t0 = keyTime(keys[c].frame);
        const std::int64_t t1 = keyTime(keys[c + 1].frame);
        return Step{KeyWeight(position, t0, t1), t0 == t1 && position >= t0};
    };
    Quaternion rotation;
    const std::size_t r = rotationCursor.Lookup(Keys(rotationKeys), frame, true);
    if (r != KeyCursor<std::uint32_t>::kNoKey) {
        rotation = ToQuaternion(rotationKeys[r]);
        if (r + 1 < rotationKeys.size()) {
            const Step step = stepAfter(rotationKeys, r);
            // Nlerp takes the share of the first key, the reverse of Toward: a quarter of the way
            // along passes 0.75.
            rotation.Nlerp(ToQuaternion(rotationKeys[r]), ToQuaternion(rotationKeys[r + 1]),
                           WrapSub(kFixedOne, step.weight));
        }
    }
    // Runs without rotation keys too, so nothing from the previous update stays in the matrix. The
    // translation has to be set after it.
    CreateMatrixFromQuaternion(rotation, out.m);

    const std::size_t t = translationCursor.Lookup(Keys(translationKeys), frame, true);
    if (t != KeyCursor<std::uint32_t>::kNoKey) {
        const VectorKeyFrame* a = &translationKeys[t];
        Vector3 at{a->x, a->y, a->z};
        if (t + 1 < translationKeys.size()) {
            const VectorKeyFrame& b = translationKeys[t + 1];
            // Between x = 2.0 and x = 6.0, a weight of 0.25 gives 2.0 + 4.0 × 0.25 = 3.0.
            const Step step = stepAfter(translationKeys, t);
            at = step.later ? Vector3{b.x, b.y, b.z}
                            : Vector3{Toward(a->x, b.x, step.weight), Toward(a->y, b.y, step.weight),
                                      Toward(a->z, b.z, step.weight)};
        }
        out.SetTranslation(at.x, at.y, at.z);
    }

    const std::size_t f = fovCursor.Lookup(Keys(fovKeys), frame, true);
    if (f != KeyCursor<std::uint32_t>::kNoKey) {
        fov = fovKeys[f].fov;
        if (f + 1 < fovKeys.size()) {
            const Step step = stepAfter(fovKeys, f);
            fov = step.later ? fovKeys[f + 1].fov : Toward(fovKeys[f].fov, fovKeys[f + 1].fov, step.weight);
        }
    }
}

void CameraAnimationTrack::GetFrame(Matrix& out, Fixed& fov, std::int32_t ms, std::int32_t frameCount,
                                    std::int32_t duration, std::int32_t fps) {
    const std::int64_t time = std::max(ms, 0);
    // At 500 ms of a 2000 ms path with 60 frames this is frame 15. It only selects the keys; the
    // blend uses the ms, so the view also moves within a frame. The product needs 64 bits, and a
    // duration of 0 or less gives frame 0 instead of a division by zero.
    const std::int64_t frame = duration > 0 ? (time * frameCount) / duration : 0;
    const auto rate = static_cast<std::uint32_t>(std::max(fps, 0));
    Evaluate(out, fov, time, static_cast<std::uint32_t>(std::clamp<std::int64_t>(frame, 0, UINT32_MAX)),
             [rate](std::uint16_t keyFrame) { return KeyTimeMs(keyFrame, rate); });
}

void CameraAnimationTrack::GetFrame(Matrix& out, Fixed& fov, std::int32_t frame,
                                    std::int32_t /*frameCount*/) {
    // Position and keys are both in frames here, so frame 15 lies halfway between keys at 10 and
    // 20.
    const std::int64_t at = std::max(frame, 0);
    Evaluate(out, fov, at, static_cast<std::uint32_t>(at),
             [](std::uint16_t keyFrame) { return std::int64_t{keyFrame}; });
}
