/*
 * Evaluates one bone's key lists at a frame or a time and builds the bone's 16.16 matrix from
 * them. A cursor finds the key in force in each list; frame-based calls use that key as it is, and
 * time-based calls mix it with the next one by the weight from `KeyWeight`. The results gather in
 * a `BoneKeyValues`, which `BuildMatrix` composes. Key times may be worked out beforehand by
 * `TimeKeys`; without them they are computed during interpolation.
 */
#include "commonSrc/animation/BoneAnimationTrack.h"

#include "commonSrc/animation/AffineMath.h"
#include "commonSrc/animation/AnimationDuration.h"
#include "commonSrc/animation/InterpolateAngle.h"

namespace {

// A borrowed view, valid only while the vector is not resized.
template <typename Key>
std::span<const Key> Keys(const std::vector<Key>& keys) {
    return {keys.data(), keys.size()};
}

// A plain integer multiplication, not `FixedMul`: the factor is a whole number of units, so no
// shift follows.
Vector3 EulerDegrees(const EulerKeyFrame& key) {
    return {key.x * kTurnToDegrees, key.y * kTurnToDegrees, key.z * kTurnToDegrees};
}

Quaternion ToQuaternion(const QuaternionKeyFrame& key) {
    return Quaternion::FromComponents(key.x, key.y, key.z, key.w);
}

Vector3 ToVector(const VectorKeyFrame& key) { return {key.x, key.y, key.z}; }

// (1 - w)·a + w·b per component, each product a 16.16 multiply.
Vector3 Mix(const Vector3& a, const Vector3& b, Fixed w) {
    // A weight of 0x4000 leaves 0xC000 for `rest`, giving 0.75·a + 0.25·b.
    const Fixed rest = WrapSub(kFixedOne, w);
    const auto mix = [&](Fixed p, Fixed q) { return WrapAdd(FixedMul(rest, p), FixedMul(w, q)); };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z)};
}

// From the last frame on there is nothing to interpolate towards.
bool AtLastFrame(std::uint32_t frame, std::uint32_t frameCount) {
    // The zero test must come first, since 0 - 1 would wrap to the largest unsigned value. With 30
    // frames, frame 29 and later ones count as last.
    return frameCount == 0 || frame >= frameCount - 1;
}

// The weight of one moment between two key times, kept for the next list of the same track: a
// bone's rotation and translation keys usually stand at the same frames.
class WeightBetweenKeys {
public:
    // Bound to a single moment, so each evaluation makes its own.
    explicit WeightBetweenKeys(std::uint32_t ms) : ms_(ms) {}
    Fixed At(std::int64_t start, std::int64_t end) {
        // The stored times start at -1, which no key time equals, so the first call computes a
        // weight. Later lists with the same pair of times skip the division.
        if (start != start_ || end != end_) {
            start_ = start;
            end_ = end;
            weight_ = KeyWeight(ms_, start, end);
        }
        return weight_;
    }

private:
    std::uint32_t ms_ = 0;
    std::int64_t start_ = -1;
    std::int64_t end_ = -1;
    Fixed weight_ = 0;
};

// Interpolates one list at a time, leaving `out` alone for an empty list. `value` reads a key,
// `blend` mixes two values by a weight; `times` are the keys' times when worked out beforehand.
template <typename Key, typename Value, typename Read, typename Blend>
void Interpolate(std::span<const Key> keys, std::span<const std::uint32_t> times,
                 KeyCursor<std::uint16_t>& cursor, std::uint32_t frame, WeightBetweenKeys& weight,
                 std::uint32_t ms, std::uint32_t fps, Value& out, Read value, Blend blend) {
    // The key is chosen by frame, but the weight below comes from milliseconds; the two are
    // rounded separately, and `KeyWeight` gives 0 for a time short of the chosen key.
    const std::size_t c = cursor.Lookup(keys, frame, true);
    // The caller's value then stands, so `out` must already hold a usable default.
    if (c == KeyCursor<std::uint16_t>::kNoKey) return;
    // The last key has no successor and is held unchanged.
    if (c + 1 < keys.size()) {
        // Prepared times count only when there is one per key; an empty span leads to `KeyTimeMs`
        // instead. At 25 fps, keys on frames 10 and 20 stand at 400 and 800 ms, so 500 ms gives a
        // weight of 0.25.
        const bool timed = times.size() == keys.size();
        const std::int64_t start = timed ? times[c] : KeyTimeMs(keys[c].frame, fps);
        const std::int64_t end = timed ? times[c + 1] : KeyTimeMs(keys[c + 1].frame, fps);
        // Of two keys at one time the later counts outright: a blend by 1.0 would drop a bit.
        out = start == end && ms >= start ? value(keys[c + 1])
                                          : blend(value(keys[c]), value(keys[c + 1]), weight.At(start, end));
    } else {
        out = value(keys[c]);
    }
}

// Entry i belongs to key i, the pairing `Interpolate` relies on.
template <typename Key>
std::vector<std::uint32_t> TimesOf(const std::vector<Key>& keys, std::uint32_t fps) {
    std::vector<std::uint32_t> times(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        times[i] = static_cast<std::uint32_t>(KeyTimeMs(keys[i].frame, fps));
    return times;
}

Vector3 BlendEuler(const Vector3& a, const Vector3& b, Fixed w) {
    return {InterpolateAngle(a.x, b.x, w), InterpolateAngle(a.y, b.y, w), InterpolateAngle(a.z, b.z, w)};
}

Quaternion BlendQuaternion(const Quaternion& a, const Quaternion& b, Fixed w) {
    return BlendQuaternions(a, b, w);
}

// The key readers and blends as objects, so that each list's interpolation inlines them.
constexpr auto kReadQuaternion = [](const QuaternionKeyFrame& key) { return ToQuaternion(key); };
constexpr auto kReadEuler = [](const EulerKeyFrame& key) { return EulerDegrees(key); };
constexpr auto kReadVector = [](const VectorKeyFrame& key) { return ToVector(key); };
constexpr auto kBlendQuaternion = [](const Quaternion& a, const Quaternion& b, Fixed w) {
    return BlendQuaternion(a, b, w);
};
constexpr auto kBlendEuler = [](const Vector3& a, const Vector3& b, Fixed w) { return BlendEuler(a, b, w); };
constexpr auto kMix = [](const Vector3& a, const Vector3& b, Fixed w) { return Mix(a, b, w); };

}  // namespace

// The fraction of the way from start to end in 16.16: 100 ms into a 400 ms gap is (100 << 16) /
// 400 = 16384, or 0.25. Nothing caps it, so a time past `endMs` gives more than `kFixedOne`.
Fixed KeyWeight(std::int64_t ms, std::int64_t startMs, std::int64_t endMs) {
    if (ms < startMs) return 0;
    // Keeps the division below from dividing by zero; at this point `ms` has reached the shared
    // time, so the later key counts in full.
    if (endMs == startMs) return kFixedOne;
    const auto elapsed = static_cast<std::uint32_t>(ms - startMs);
    const auto span = static_cast<std::uint32_t>(endMs - startMs);
    return static_cast<Fixed>(static_cast<std::uint32_t>(elapsed << 16) / span);
}

// With no Euler keys `degrees` keeps what the caller put there; the other getters treat their
// lists the same way.
void BoneAnimationTrack::GetRotationKeyFrame(std::uint32_t frame, Vector3& degrees, bool update) {
    const std::size_t c = rotationCursor.Lookup(Keys(eulerKeys), frame, update);
    if (c != KeyCursor<std::uint16_t>::kNoKey) degrees = EulerDegrees(eulerKeys[c]);
}

// Uses the same cursor as the Euler form, which works because the callers here pick one list per
// track by `HasQuaternionKeys`.
void BoneAnimationTrack::GetRotationKeyFrame(std::uint32_t frame, Quaternion& rotation, bool update) {
    const std::size_t c = rotationCursor.Lookup(Keys(quaternionKeys), frame, update);
    if (c != KeyCursor<std::uint16_t>::kNoKey) rotation = ToQuaternion(quaternionKeys[c]);
}

void BoneAnimationTrack::GetTranslationKeyFrame(std::uint32_t frame, Vector3& translation, bool update) {
    const std::size_t c = translationCursor.Lookup(Keys(translationKeys), frame, update);
    if (c != KeyCursor<std::uint16_t>::kNoKey) translation = ToVector(translationKeys[c]);
}

void BoneAnimationTrack::GetScalingKeyFrame(std::uint32_t frame, Vector3& scale, bool update) {
    const std::size_t c = scaleCursor.Lookup(Keys(scaleKeys), frame, update);
    if (c != KeyCursor<std::uint16_t>::kNoKey) scale = ToVector(scaleKeys[c]);
}

// Writes just one of `rotation` and `euler`; the `quaternion` flag tells `BuildMatrix` which to
// read.
void BoneAnimationTrack::GetKeyFrames(std::uint32_t frame, BoneKeyValues& values, bool update) {
    GetScalingKeyFrame(frame, values.scale, update);
    GetTranslationKeyFrame(frame, values.translation, update);
    values.quaternion = HasQuaternionKeys();
    if (values.quaternion) {
        GetRotationKeyFrame(frame, values.rotation, update);
    } else {
        GetRotationKeyFrame(frame, values.euler, update);
    }
}

// Composes scale first, then rotation, then translation, as a point meets them. Each entry of
// `out` is written, so it may hold an earlier bone's matrix.
void BoneAnimationTrack::BuildMatrix(Matrix& out, const BoneKeyValues& values) {
    if (values.quaternion) {
        // The rotation fills the 3×3 part; the rest is the identity's.
        SetQuaternionRotation(out, values.rotation);
        // The rotation setter leaves these entries alone, and a reused matrix would carry old
        // values into them.
        out.m[3] = 0;
        out.m[7] = 0;
        out.m[11] = 0;
        out.m[15] = kFixedOne;
    } else {
        out.MakeIdentity();
        out.SetRotation(values.euler.x, values.euler.y, values.euler.z);
    }
    // Set before the scaling loop on purpose: the fourth column's factor is 1.0, so the
    // translation is not scaled but does lose its lowest bit there, 5 becoming 4.
    out.m[12] = values.translation.x;
    out.m[13] = values.translation.y;
    out.m[14] = values.translation.z;
    // out × diag(sx, sy, sz, 1.0): each column by its factor. The 16.16 multiply by 1.0, which every
    // unscaled column and the fourth column go through, drops the lowest bit, as the full product
    // would; that case is the common one and is done as the bit operation it comes to.
    const Fixed factors[4] = {values.scale.x, values.scale.y, values.scale.z, kFixedOne};
    // Lets the common case skip a comparison per entry; a column whose own factor is 1.0 takes the
    // same short way in a scaled matrix.
    const bool unscaled =
        values.scale.x == kFixedOne && values.scale.y == kFixedOne && values.scale.z == kFixedOne;
    for (int column = 0; column < 4; ++column) {
        const Fixed factor = factors[column];
        for (int row = 0; row < 4; ++row) {
            Fixed& entry = out[4 * column + row];
            // Clearing the bit rounds downwards for negative entries too: -1 becomes -2 and
            // 0x10001 becomes 0x10000.
            entry = unscaled || factor == kFixedOne ? entry & ~1 : FixedMul(entry, factor);
        }
    }
}

// Takes the keys in force without mixing. A list with no keys contributes the defaults of
// `BoneKeyValues`.
void BoneAnimationTrack::AdvanceFrame(Matrix& out, std::uint32_t frame, std::uint32_t /*frameCount*/) {
    BoneKeyValues values;
    GetKeyFrames(frame, values, true);
    BuildMatrix(out, values);
}

// For 30 frames in 1199 ms, 1180 ms gives 35400 / 1199 = 29, and 1199 ms gives 30, which
// `AtLastFrame` also takes as the end. A zero duration stays on frame 0.
std::uint32_t BoneAnimationTrack::FrameAt(std::uint32_t ms, std::uint32_t duration,
                                          std::uint32_t frameCount) {
    return duration == 0 ? 0 : (ms * frameCount) / duration;
}

// Call this again after changing a key's frame: `Interpolate` compares only the rate and the
// number of keys, so moved keys would go on using their old times. The rotation times belong to
// whichever rotation list is in use.
void BoneAnimationTrack::TimeKeys(std::uint32_t fps) {
    keyTimes.fps = fps;
    keyTimes.rotation = HasQuaternionKeys() ? TimesOf(quaternionKeys, fps) : TimesOf(eulerKeys, fps);
    keyTimes.translation = TimesOf(translationKeys, fps);
    keyTimes.scale = TimesOf(scaleKeys, fps);
}

// An empty result is no error; `Interpolate` then computes the two times it needs at the rate
// asked for.
std::span<const std::uint32_t> BoneAnimationTrack::Times(const std::vector<std::uint32_t>& times,
                                                         std::uint32_t fps) const {
    // Times worked out at another rate do not count.
    if (keyTimes.fps != fps) return {};
    return {times.data(), times.size()};
}

// For a caller with a single track. `BoneAnimationController::UpdateState` works the frame out
// once and calls `AdvanceFrameAt` for each track.
void BoneAnimationTrack::AdvanceFrame(Matrix& out, std::uint32_t ms, std::uint32_t duration,
                                      std::uint32_t frameCount, std::uint32_t fps) {
    AdvanceFrameAt(out, FrameAt(ms, duration, frameCount), ms, frameCount, fps);
}

void BoneAnimationTrack::AdvanceFrameAt(Matrix& out, std::uint32_t frame, std::uint32_t ms,
                                        std::uint32_t frameCount, std::uint32_t fps) {
    // From here on the pose is that of the keys in force, with the milliseconds ignored.
    if (AtLastFrame(frame, frameCount)) {
        AdvanceFrame(out, frame, frameCount);
        return;
    }
    BoneKeyValues values;
    // Shared by the lists below, so rotation and translation keys at the same times cost one
    // division.
    WeightBetweenKeys weight(ms);
    values.quaternion = HasQuaternionKeys();
    if (values.quaternion) {
        Interpolate(Keys(quaternionKeys), Times(keyTimes.rotation, fps), rotationCursor, frame, weight, ms,
                    fps, values.rotation, kReadQuaternion, kBlendQuaternion);
    } else {
        Interpolate(Keys(eulerKeys), Times(keyTimes.rotation, fps), rotationCursor, frame, weight, ms, fps,
                    values.euler, kReadEuler, kBlendEuler);
    }
    Interpolate(Keys(translationKeys), Times(keyTimes.translation, fps), translationCursor, frame, weight, ms,
                fps, values.translation, kReadVector, kMix);
    // Scale is not interpolated here: the key in force is used.
    GetScalingKeyFrame(frame, values.scale, true);
    BuildMatrix(out, values);
}

// Gives the separate values instead of a matrix, and unlike `AdvanceFrameAt` it interpolates the
// scale as well. An empty list leaves the caller's entry in `values` untouched.
void BoneAnimationTrack::GetFrames(BoneKeyValues& values, std::uint32_t ms, std::uint32_t duration,
                                   std::uint32_t frameCount, std::uint32_t fps) {
    const std::uint32_t frame = FrameAt(ms, duration, frameCount);
    if (AtLastFrame(frame, frameCount)) {
        GetKeyFrames(frame, values, false);
        return;
    }
    WeightBetweenKeys weight(ms);
    values.quaternion = HasQuaternionKeys();
    if (values.quaternion) {
        Interpolate(Keys(quaternionKeys), Times(keyTimes.rotation, fps), rotationCursor, frame, weight, ms,
                    fps, values.rotation, kReadQuaternion, kBlendQuaternion);
    } else {
        Interpolate(Keys(eulerKeys), Times(keyTimes.rotation, fps), rotationCursor, frame, weight, ms, fps,
                    values.euler, kReadEuler, kBlendEuler);
    }
    Interpolate(Keys(translationKeys), Times(keyTimes.translation, fps), translationCursor, frame, weight, ms,
                fps, values.translation, kReadVector, kMix);
    // Goes through the same `weight`, so scale keys standing at the translation keys' times reuse
    // its result.
    Interpolate(Keys(scaleKeys), Times(keyTimes.scale, fps), scaleCursor, frame, weight, ms, fps,
                values.scale, kReadVector, kMix);
}

// Reads the first keys directly, without moving a cursor, so it can be called in the middle of
// playback. Scale keys are left out: the result is rotation and translation alone.
void BoneAnimationTrack::GetInitialTransform(Matrix& out) const {
    BoneKeyValues values;
    values.quaternion = HasQuaternionKeys();
    if (values.quaternion) {
        values.rotation = ToQuaternion(quaternionKeys.front());
    } else if (!eulerKeys.empty()) {
        values.euler = EulerDegrees(eulerKeys.front());
    }
    if (!translationKeys.empty()) values.translation = ToVector(translationKeys.front());
    out.MakeIdentity();
    if (values.quaternion) {
        out.SetRotation(&values.rotation);
    } else {
        out.SetRotation(values.euler.x, values.euler.y, values.euler.z);
    }
    out.SetTranslation(values.translation.x, values.translation.y, values.translation.z);
    // Fixes the last row at 0, 0, 0, 1.0, whatever the setters above left in it.
    out[3] = 0;
    out[7] = 0;
    out[11] = 0;
    out[15] = kFixedOne;
}

// A compact record of what `GetInitialTransform` depends on, in raw key units. Slots 0 to 3 hold
// the rotation, 4 to 6 the translation, and slot 7 the kind: 1 for quaternion, 2 for Euler, 0 for
// no rotation keys. Without slot 7, a quaternion with w = 0 and an Euler key with the same x, y
// and z would look equal.
std::array<Fixed, 8> BoneAnimationTrack::FirstKeyValues() const {
    std::array<Fixed, 8> values{};
    if (HasQuaternionKeys()) {
        const QuaternionKeyFrame& q = quaternionKeys.front();
        values = {q.x, q.y, q.z, q.w, 0, 0, 0, 1};
    } else if (!eulerKeys.empty()) {
        const EulerKeyFrame& e = eulerKeys.front();
        values = {e.x, e.y, e.z, 0, 0, 0, 0, 2};
    }
    // Has to follow the rotation, whose assignment overwrites all eight slots.
    if (!translationKeys.empty()) {
        const VectorKeyFrame& t = translationKeys.front();
        values[4] = t.x;
        values[5] = t.y;
        values[6] = t.z;
    }
    return values;
}
