#pragma once
// The keys of a camera path: view rotations, view translations and fields of view.

#include <cstdint>
#include <span>
#include <vector>

#include "commonSrc/animation/KeyFrames.h"
#include "commonSrc/animation/KeyLookup.h"
#include "commonSrc/math/Matrix.h"

/// A camera path's keys, each list with frames that do not decrease. The rotation keys give the
/// camera's orientation, the translation keys the eye-space position of the world origin (the view
/// matrix's translation), the field-of-view keys 16.16 degrees.
class CameraAnimationTrack {
public:
    // Key lookups at a frame, as the bone tracks do them (see `KeyCursor`). An empty list writes
    // nothing and gives false.
    bool GetRotationKeyFrame(std::uint32_t frame, QuaternionKeyFrame& key, bool update);
    bool GetTranslationKeyFrame(std::uint32_t frame, Vector3& translation, bool update);
    bool GetFovKeyFrame(std::uint32_t frame, FOVKeyFrame& key, bool update);

    /// The view matrix and field of view at a time in ms, for a path of `frameCount` frames lasting
    /// `duration` ms at `fps`: each list interpolated between the keys around the time (rotations
    /// blended component by component, not renormalised). Before the first key the first key
    /// holds; of two keys at the same time the later one counts. Lists without keys leave the
    /// identity rotation, zero translation and `fov` as it was.
    void GetFrame(Matrix& out, Fixed& fov, std::int32_t ms, std::int32_t frameCount, std::int32_t duration,
                  std::int32_t fps);
    /// The same at a frame, with the key frames in place of key times.
    void GetFrame(Matrix& out, Fixed& fov, std::int32_t frame, std::int32_t frameCount);

    std::uint16_t reserved = 0;
    std::vector<QuaternionKeyFrame> rotationKeys;
    std::vector<VectorKeyFrame> translationKeys;
    std::vector<FOVKeyFrame> fovKeys;
    KeyCursor<std::uint32_t> rotationCursor;
    KeyCursor<std::uint32_t> translationCursor;
    KeyCursor<std::uint32_t> fovCursor;

private:
    /// Both forms: `position` is the time (or frame) and `keyTime` turns a key's frame into the same
    /// units; `frame` is where the keys are looked up.
    template <typename KeyTime>
    void Evaluate(Matrix& out, Fixed& fov, std::int64_t position, std::uint32_t frame, KeyTime keyTime);
};
