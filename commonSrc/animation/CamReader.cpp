/*
 * Parses a camera path held in memory into a `CamFile`: a header, then rotation, translation and
 * field-of-view keys, from which the frame count and duration are worked out. One `ByteReader`
 * moves forward through the bytes, so reads must stay in file order, including those whose result
 * is dropped. Each list is sized by `ReadCount` before its loop fills it. A refusal leaves its
 * reason in `error`, and `out` may then be partly filled.
 */
#include "commonSrc/animation/CamReader.h"

#include "commonSrc/animation/AnimationDuration.h"
#include "commonSrc/animation/FieldReads.h"
#include "commonSrc/animation/FileRefusal.h"

namespace {

// Bytes per key in the file: a 2-byte frame, then the values, making 10, 14 and 6. They must match
// the reads in `ReadCam`.
constexpr std::size_t kRotationKeyBytes = 2 + 4 * 2;
constexpr std::size_t kTranslationKeyBytes = 2 + 3 * 4;
constexpr std::size_t kFovKeyBytes = 2 + 4;
// Quaternion components are 1.15 in the file.
constexpr int kQuaternionShift = 1;

// Turns 1.15 into 16.16: 16384 (0.5) becomes 32768. The shift is done unsigned so that negative
// components keep their bits.
Fixed Doubled(std::int16_t component) {
    return static_cast<Fixed>(static_cast<std::uint32_t>(std::int32_t{component}) << kQuaternionShift);
}

template <typename Key>
bool FramesInOrder(const std::vector<Key>& keys) {
    // Equal neighbours pass: 3, 3, 7 is in order, 3, 7, 5 is not.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].frame < keys[i - 1].frame) return false;
    }
    return true;
}

// Reads a key count and makes room for that many keys, refusing counts the file cannot hold.
template <typename Key>
bool ReadCount(ByteReader& in, std::vector<Key>& keys, std::size_t keyBytes, const char* what,
               std::string& error) {
    const std::uint16_t count = field::U16(in);
    if (!in.Ok()) return Refuse(error, "the %s keys are cut short", what);
    // Checked before the resize, so a false count allocates nothing.
    if (!field::CanHold(in, count, keyBytes))
        return Refuse(error, "%u %s keys run past the end", count, what);
    keys.resize(count);
    return true;
}

}  // namespace

bool ReadCam(std::span<const std::uint8_t> file, CamFile& out, std::string& error) {
    ByteReader in(file);
    out = {};
    field::Str(in);  // the tag, which the manager has already looked at
    field::I16(in);  // version
    field::Str(in);  // the path's internal name
    out.fps = field::U8(in);
    out.storedFrameCount = field::U16(in);
    field::U8(in);  // not used
    out.fileValue = field::I32(in);
    if (!in.Ok()) return Refuse(error, "the header is cut short");
    if (out.fps == 0) return Refuse(error, "the frame rate is 0");
    CameraAnimationTrack& track = out.track;

    if (!ReadCount(in, track.rotationKeys, kRotationKeyBytes, "rotation", error)) return false;
    for (QuaternionKeyFrame& key : track.rotationKeys) {
        key.frame = field::U16(in);
        key.x = Doubled(field::I16(in));
        key.y = Doubled(field::I16(in));
        key.z = Doubled(field::I16(in));
        key.w = Doubled(field::I16(in));
    }
    if (!ReadCount(in, track.translationKeys, kTranslationKeyBytes, "translation", error)) return false;
    for (VectorKeyFrame& key : track.translationKeys) {
        key.frame = field::U16(in);
        key.x = field::I32(in);
        key.y = field::I32(in);
        key.z = field::I32(in);
    }
    if (!ReadCount(in, track.fovKeys, kFovKeyBytes, "field-of-view", error)) return false;
    for (FOVKeyFrame& key : track.fovKeys) {
        key.frame = field::U16(in);
        key.fov = field::I32(in);
    }
    if (!in.Ok()) return Refuse(error, "the keys are cut short");
    if (!FramesInOrder(track.rotationKeys) || !FramesInOrder(track.translationKeys) ||
        !FramesInOrder(track.fovKeys))
        return Refuse(error, "key frames go backwards");

    // Relies on the order check above: the last translation key has the highest frame, so one at
    // frame 59 gives 60 frames. Rotation and field-of-view keys do not lengthen the path.
    out.frameCount = track.translationKeys.empty() ? 1 : std::int32_t{track.translationKeys.back().frame} + 1;
    out.durationMs = ClipDurationMs(static_cast<std::uint32_t>(out.frameCount), out.fps);
    if (out.durationMs == 0)
        return Refuse(error, "%d frames at %u fps come to 0 ms", out.frameCount, out.fps);
    return true;
}
