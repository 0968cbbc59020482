/*
 * Parses a bone animation file image front to back: header, track records, tags, then an optional
 * quaternion block. Counts that size a list are checked against the bytes left before the list is
 * allocated, and the reader's Ok state catches fields that run past the end. The quaternion block
 * rewrites tracks already read, so it can only come after them, and the keys are timed last of
 * all. A refusal puts its reason in `error` and ends the parse with false.
 */
#include "commonSrc/animation/A3dReader.h"

#include "commonSrc/animation/AnimationDuration.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/FieldReads.h"
#include "commonSrc/animation/FileRefusal.h"

namespace {

// Bytes of the shortest records, to bound counts before allocating.
constexpr std::size_t kEmptyTrackBytes = 2 + 3 * 2;
// A 16-bit frame and three 16-bit components make 8 bytes, so 80 bytes left can hold at most 10
// Euler keys.
constexpr std::size_t kEulerKeyBytes = 2 + 3 * 2;
constexpr std::size_t kVectorKeyBytes = 2 + 3 * 4;
constexpr std::size_t kScaleKeyBytes = 2 + 3 * 2;
constexpr std::size_t kQuaternionKeyBytes = 5 * sizeof(std::int16_t);
// A 32-bit frame and a name that takes at least one byte.
constexpr std::size_t kEmptyTagBytes = 4 + 1;
constexpr std::size_t kBlockEntryBytes = 2 + 2;
// Quaternion components are 1.15 in the file.
constexpr int kQuaternionShift = 1;

template <typename Key>
bool FramesInOrder(const std::vector<Key>& keys) {
    // Equal neighbours pass, so two keys may share a frame. An empty or one-key list passes
    // because the loop never runs.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].frame < keys[i - 1].frame) return false;
    }
    return true;
}

Fixed Doubled(std::int16_t component) {
    // Shifting the sign-extended bit pattern keeps the sign: -16384, which is -0.5 in 1.15,
    // becomes -32768, which is -0.5 in 16.16.
    return static_cast<Fixed>(static_cast<std::uint32_t>(std::int32_t{component}) << kQuaternionShift);
}

// Reads the bone id and three key lists, each led by its own count. `track.index` must be set
// beforehand, because the messages name the track by it.
bool ReadTrack(ByteReader& in, BoneAnimationTrack& track, std::string& error) {
    track.boneId = field::U16(in);
    const std::uint16_t rotations = field::U16(in);
    if (!field::CanHold(in, rotations, kEulerKeyBytes))
        return Refuse(error, "track %u: %u rotation keys run past the end", track.index, rotations);
    track.eulerKeys.resize(rotations);
    for (EulerKeyFrame& key : track.eulerKeys) {
        key.frame = field::U16(in);
        key.x = field::I16(in);
        key.y = field::I16(in);
        key.z = field::I16(in);
    }
    const std::uint16_t translations = field::U16(in);
    if (!field::CanHold(in, translations, kVectorKeyBytes))
        return Refuse(error, "track %u: %u translation keys run past the end", track.index, translations);
    track.translationKeys.resize(translations);
    for (VectorKeyFrame& key : track.translationKeys) {
        key.frame = field::U16(in);
        key.x = field::I32(in);
        key.y = field::I32(in);
        key.z = field::I32(in);
    }
    const std::uint16_t scales = field::U16(in);
    if (!field::CanHold(in, scales, kScaleKeyBytes))
        return Refuse(error, "track %u: %u scale keys run past the end", track.index, scales);
    track.scaleKeys.resize(scales);
    for (VectorKeyFrame& key : track.scaleKeys) {
        key.frame = field::U16(in);
        // Scales share VectorKeyFrame with translations but take only 16 bits each in the file, so
        // they are converted here.
        key.x = field::I16(in) * kScaleToFixed;
        key.y = field::I16(in) * kScaleToFixed;
        key.z = field::I16(in) * kScaleToFixed;
    }
    // Checked before the frame order, so a truncated track is reported as cut short rather than as
    // having keys out of order.
    if (!in.Ok()) return Refuse(error, "track %u is cut short", track.index);
    if (!FramesInOrder(track.eulerKeys) || !FramesInOrder(track.translationKeys) ||
        !FramesInOrder(track.scaleKeys))
        return Refuse(error, "track %u: key frames go backwards", track.index);
    return true;
}

// Entries match tracks by position, not by bone id: entry 0 rewrites track 0, including its bone
// id. With 3 entries for 5 tracks, the last two keep their Euler keys.
bool ReadQuaternionBlock(ByteReader& in, A3dFile& out, std::string& error) {
    const std::uint16_t entries = field::U16(in);
    if (!in.Ok()) return Refuse(error, "the quaternion block is cut short");
    if (entries > out.tracks.size())
        return Refuse(error, "%u quaternion entries for %zu tracks", entries, out.tracks.size());
    for (std::uint16_t i = 0; i < entries; ++i) {
        if (!field::CanHold(in, 1, kBlockEntryBytes))
            return Refuse(error, "quaternion entry %u is cut short", i);
        BoneAnimationTrack& track = out.tracks[i];
        track.boneId = field::U16(in);
        const std::uint16_t count = field::U16(in);
        if (!field::CanHold(in, count, kQuaternionKeyBytes))
            return Refuse(error, "quaternion entry %u: %u keys run past the end", i, count);
        // The Euler keys go even when the entry has 0 quaternion keys. Clearing alone would keep
        // the capacity, hence the request to shrink.
        track.eulerKeys.clear();
        track.eulerKeys.shrink_to_fit();
        track.quaternionKeys.assign(count, QuaternionKeyFrame{});
        for (QuaternionKeyFrame& key : track.quaternionKeys) {
            key.frame = field::U16(in);
            key.x = Doubled(field::I16(in));
            key.y = Doubled(field::I16(in));
            key.z = Doubled(field::I16(in));
            key.w = Doubled(field::I16(in));
        }
        if (!FramesInOrder(track.quaternionKeys))
            return Refuse(error, "quaternion entry %u: key frames go backwards", i);
    }
    // Set only once every entry has been accepted; a block with 0 entries sets it too.
    out.hasQuaternionBlock = true;
    return true;
}

}  // namespace

bool ReadA3d(std::span<const std::uint8_t> file, A3dFile& out, std::string& error) {
    ByteReader in(file);
    out = {};
    field::Str(in);  // the tag, which the manager has already looked at
    out.kind = field::U8(in);
    field::I16(in);  // version, any value
    out.name = field::Str(in);
    out.fps = field::U8(in);
    out.frameCount = field::U16(in);
    const std::uint16_t trackCount = field::U16(in);
    // One check covers all the header reads, and it comes before the values are judged so that a
    // short file gets the right reason.
    if (!in.Ok()) return Refuse(error, "the header is cut short");
    if (out.kind != kAnimationBone) return Refuse(error, "kind %u is not a bone animation", out.kind);
    if (out.fps == 0) return Refuse(error, "the frame rate is 0");
    if (out.frameCount == 0) return Refuse(error, "the frame count is 0");
    out.durationMs = ClipDurationMs(out.frameCount, out.fps);
    if (out.durationMs == 0)
        return Refuse(error, "%u frames at %u fps come to 0 ms", out.frameCount, out.fps);
    if (!field::CanHold(in, trackCount, kEmptyTrackBytes))
        return Refuse(error, "%u tracks run past the end", trackCount);
    out.tracks.resize(trackCount);
    for (std::uint16_t i = 0; i < trackCount; ++i) {
        out.tracks[i].index = i;
        if (!ReadTrack(in, out.tracks[i], error)) return false;
    }
    // This count is 32 bits wide, so the check matters most here: with 100 bytes left, more than
    // 20 tags are refused before the resize.
    const std::uint32_t tagCount = field::U32(in);
    if (!field::CanHold(in, tagCount, kEmptyTagBytes))
        return Refuse(error, "%u tags run past the end", tagCount);
    out.tags.resize(tagCount);
    for (BoneTag& tag : out.tags) {
        tag.frame = field::U32(in);
        tag.name = field::Str(in);
    }
    // The count check allowed for the shortest names only; longer ones can still run past the end,
    // which shows up here.
    if (!in.Ok()) return Refuse(error, "the tags are cut short");
    // Nothing in the header announces the block; bytes left after the tags are taken as its start,
    // so a single stray byte makes the file fail as cut short.
    if (in.Remaining() > 0 && !ReadQuaternionBlock(in, out, error)) return false;
    // This has to follow the quaternion block, which replaces rotation keys; timing the tracks as
    // they are read would miss the new keys.
    for (BoneAnimationTrack& track : out.tracks)
        track.TimeKeys(out.fps);
    return true;
}
