/*
 * Parses the bytes of a pivot animation into one key track per mesh record. The header is read
 * field by field and checked once at its end; the records then follow in file order, with each
 * count checked against the bytes left before an array is sized from it. The first refusal ends
 * the parse with its reason in `error`, and `out` may by then hold part of the file, so it is
 * meaningful only after a true return.
 */
#include "commonSrc/animation/PivReader.h"

#include "commonSrc/animation/AnimationDuration.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/FieldReads.h"
#include "commonSrc/animation/FileRefusal.h"
#include "commonSrc/animation/KeyFrames.h"

namespace {

// Mesh id and key count: the smallest a record can be, as one without keys is just these 4 bytes.
constexpr std::size_t kRecordHeaderBytes = 2 + 2;
// Frame, translation, rotation and scale: 4 + 12 + 6 + 6 = 28 bytes, so a record of 3 keys needs
// 84 after its header. This sum must change together with the reads in `ReadRecord`.
constexpr std::size_t kKeyBytes = 4 + 3 * 4 + 3 * 2 + 3 * 2;

Vector3 ReadTurns(ByteReader& in) {
    const Fixed x = field::I16(in) * kTurnToDegrees;
    const Fixed y = field::I16(in) * kTurnToDegrees;
    const Fixed z = field::I16(in) * kTurnToDegrees;
    return {x, y, z};
}

Vector3 ReadScale(ByteReader& in) {
    const Fixed x = field::I16(in) * kScaleToFixed;
    const Fixed y = field::I16(in) * kScaleToFixed;
    const Fixed z = field::I16(in) * kScaleToFixed;
    return {x, y, z};
}

// A key's fields lie side by side in the file but are spread here over four arrays of equal
// length, which the track indexes with one key number.
bool ReadRecord(ByteReader& in, std::size_t index, std::uint16_t frameCount, PivMeshRecord& record,
                std::string& error) {
    record.meshId = field::I16(in);
    const std::int16_t keys = field::I16(in);
    if (!in.Ok()) return Refuse(error, "mesh record %zu is cut short", index);
    // Refused before the cast to an unsigned size, where -1 would become a huge count.
    if (keys < 0) return Refuse(error, "mesh record %zu has %d keys", index, keys);
    if (!field::CanHold(in, static_cast<std::size_t>(keys), kKeyBytes))
        return Refuse(error, "mesh record %zu: %d keys run past the end", index, keys);
    PivotAnimTrack& track = record.track;
    track.frameCount = frameCount;
    const auto count = static_cast<std::size_t>(keys);
    track.frames.resize(count);
    track.translations.resize(count);
    track.rotations.resize(count);
    track.scales.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        track.frames[k] = field::I32(in);
        const Fixed x = field::I32(in);
        const Fixed y = field::I32(in);
        const Fixed z = field::I32(in);
        track.translations[k] = {x, y, z};
        track.rotations[k] = ReadTurns(in);
        track.scales[k] = ReadScale(in);
        // Equal frames pass and only a step back is refused: 0, 5, 5 loads, 0, 5, 4 does not. The
        // key searches in `PivotAnimTrack` rely on this order.
        if (k > 0 && track.frames[k] < track.frames[k - 1])
            return Refuse(error, "mesh record %zu: key frames go backwards", index);
    }
    return true;
}

}  // namespace

bool ReadPiv(std::span<const std::uint8_t> file, PivFile& out, std::string& error) {
    ByteReader in(file);
    // Clears what an earlier parse left, so a reused `out` does not mix two files.
    out = {};
    field::Str(in);  // the tag, which the manager has already looked at
    out.kind = field::U8(in);
    out.version = field::I16(in);
    out.name = field::Str(in);
    out.fps = field::U8(in);
    out.frameCount = field::U16(in);
    const std::uint16_t meshCount = field::U16(in);
    if (!in.Ok()) return Refuse(error, "the header is cut short");
    if (out.kind != kAnimationPivot) return Refuse(error, "kind %u is not a pivot animation", out.kind);
    if (out.fps == 0) return Refuse(error, "the frame rate is 0");
    out.durationMs = ClipDurationMs(out.frameCount, out.fps);
    // Tests only the least the records can take, 40 bytes for 10 meshes, to bound the resize;
    // `ReadRecord` checks the keys of each one.
    if (!field::CanHold(in, meshCount, kRecordHeaderBytes))
        return Refuse(error, "%u mesh records run past the end", meshCount);
    out.meshes.resize(meshCount);
    for (std::size_t i = 0; i < out.meshes.size(); ++i) {
        if (!ReadRecord(in, i, out.frameCount, out.meshes[i], error)) return false;
    }
    return true;
}
