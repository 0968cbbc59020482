#pragma once
// The keys of one bone in a bone animation, and the bone's transform at a frame or a time.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "commonSrc/animation/KeyFrames.h"
#include "commonSrc/animation/KeyLookup.h"
#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Quaternion.h"
#include "commonSrc/math/Vector3.h"

/// A bone's key values at one moment. Lists without keys leave the starting values: no rotation,
/// translation 0, scale 1.0.
struct BoneKeyValues {
    bool quaternion = false;  ///< The rotation is `rotation`, else `euler`.
    Quaternion rotation;
    Vector3 euler;  ///< 16.16 degrees about x, y, z.
    Vector3 translation;
    Vector3 scale{kFixedOne, kFixedOne, kFixedOne};
};

/// One animated bone. A track has quaternion rotation keys or Euler ones, never both (a track may
/// have neither). Key frames never decrease within a list; where two keys share a frame the later
/// one is in force. The cursors only speed up forward playback: results do not depend on them.
///
/// Times are in ms; `duration` and `frameCount` are the animation's, never 0.
class BoneAnimationTrack {
public:
    [[nodiscard]] bool HasQuaternionKeys() const { return !quaternionKeys.empty(); }
    [[nodiscard]] std::size_t RotationKeyCount() const {
        return HasQuaternionKeys() ? quaternionKeys.size() : eulerKeys.size();
    }
    /// The scale keys, which a caller may rewrite in place (values only: frames keep their times).
    [[nodiscard]] std::span<VectorKeyFrame> GetScalingFrameList() { return scaleKeys; }

    // Key lookups at a frame (see `KeyCursor`): with `update` the list's cursor moves to the key in
    // force, else the cursor's key is given. An empty list writes nothing.
    void GetRotationKeyFrame(std::uint32_t frame, Vector3& degrees, bool update);
    void GetRotationKeyFrame(std::uint32_t frame, Quaternion& rotation, bool update);
    void GetTranslationKeyFrame(std::uint32_t frame, Vector3& translation, bool update);
    void GetScalingKeyFrame(std::uint32_t frame, Vector3& scale, bool update);
    /// Scale, translation and rotation in force at a frame, looked up in that order.
    void GetKeyFrames(std::uint32_t frame, BoneKeyValues& values, bool update);

    /// The bone's transform at a frame: the keys in force, no interpolation.
    void AdvanceFrame(Matrix& out, std::uint32_t frame, std::uint32_t frameCount);
    /// The bone's transform at a time: rotation and translation interpolated between the keys
    /// around it (scale is the key in force); from the last frame on, the frame form.
    void AdvanceFrame(Matrix& out, std::uint32_t ms, std::uint32_t duration, std::uint32_t frameCount,
                      std::uint32_t fps);
    /// The interpolated values at a time, scale included, without building a matrix; from the last
    /// frame on, the keys at the cursors.
    void GetFrames(BoneKeyValues& values, std::uint32_t ms, std::uint32_t duration, std::uint32_t frameCount,
                   std::uint32_t fps);
    /// The transform of the first keys: rotation and translation, no scale.
    void GetInitialTransform(Matrix& out) const;
    /// The values `GetInitialTransform` builds from: the first rotation key (quaternion, or Euler
    /// with a 0 after it; kind marked in the last slot) and the first translation key.
    [[nodiscard]] std::array<Fixed, 8> FirstKeyValues() const;

    /// The transform of key values: rotation, translation, then scaled by (sx, sy, sz).
    static void BuildMatrix(Matrix& out, const BoneKeyValues& values);
    /// The time form at a frame already worked out from the time (`FrameAt`), for callers that pose
    /// many tracks at one time.
    void AdvanceFrameAt(Matrix& out, std::uint32_t frame, std::uint32_t ms, std::uint32_t frameCount,
                        std::uint32_t fps);
    /// Works out each key's time in ms at `fps` once, so that playback need not divide per key.
    /// The reader does it; a track without it works the times out as it goes.
    void TimeKeys(std::uint32_t fps);
    /// The frame a time falls on: ms × frame count / duration in 32 bits (0 for a duration of 0).
    [[nodiscard]] static std::uint32_t FrameAt(std::uint32_t ms, std::uint32_t duration,
                                               std::uint32_t frameCount);

    std::uint16_t index = 0;   ///< Position of the track in its file.
    std::uint16_t boneId = 0;  ///< Position of the bone in the animated mesh's bone list.
    std::vector<QuaternionKeyFrame> quaternionKeys;
    std::vector<EulerKeyFrame> eulerKeys;
    std::vector<VectorKeyFrame> translationKeys;
    std::vector<VectorKeyFrame> scaleKeys;  ///< Already 16.16.
    KeyCursor<std::uint16_t> rotationCursor;
    KeyCursor<std::uint16_t> translationCursor;
    KeyCursor<std::uint16_t> scaleCursor;

    /// Each key's time in ms (frame × 1000 / fps, truncated), list by list, from `TimeKeys`.
    struct KeyTimes {
        std::uint32_t fps = 0;
        std::vector<std::uint32_t> rotation;
        std::vector<std::uint32_t> translation;
        std::vector<std::uint32_t> scale;
    } keyTimes;

private:
    /// A list's worked-out times, or none when they were worked out at another rate.
    [[nodiscard]] std::span<const std::uint32_t> Times(const std::vector<std::uint32_t>& times,
                                                       std::uint32_t fps) const;
};

/// The 16.16 weight of `ms` between keys standing at `startMs` and `endMs`: ((ms - start) << 16) /
/// (end - start) in unsigned 32-bit arithmetic. Before the first key it is 0 (the first key holds);
/// for keys at the same time it is 1.0 (the later key).
[[nodiscard]] Fixed KeyWeight(std::int64_t ms, std::int64_t startMs, std::int64_t endMs);
