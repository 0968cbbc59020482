/*
 * Turns a clip into a byte stream: a tag, kind and version, the clip's name and timing, then each
 * mesh's id, key count and keys. WritePiv checks names, counts and frames before it writes, while
 * WriteKey checks the converted values as it goes. The bytes gather in a local vector and reach
 * `out` only at the end, so a key refused midway leaves the caller's data alone.
 */
#include "content/formats/PivWriter.h"

#include "content/formats/ClipChecks.h"
#include "content/formats/FieldWriter.h"
#include "content/formats/FixedConversion.h"

namespace {

constexpr char kTag[] = "pivot";
constexpr std::uint8_t kKindPivot = 4;
constexpr std::int16_t kVersion = 1;
constexpr std::size_t kMaxMeshes = 65535;
// The key count is written as a signed 16-bit field, the mesh count as an unsigned one, hence the
// different limits.
constexpr std::size_t kMaxKeys = 32767;
constexpr double kTurnUnitsPerDegree = 65536.0 / 360.0;
constexpr double kScaleUnits = 255.0;

bool WriteKey(FieldWriter& w, const PivKey& key, int meshId, std::string& error) {
    w.I32(key.frame);
    for (double c : key.translation) {
        const auto f = ToFixed(c);
        if (!f) return Refuse(error, "mesh %d: translation %g lies beyond the 16.16 range", meshId, c);
        w.I32(*f);
    }
    for (double d : key.rotationDegrees) {
        // 90 degrees becomes 16384 and -180 becomes -32768; 180 would be 32768 and is refused.
        const auto turn = ToScaledInteger(d, kTurnUnitsPerDegree, INT16_MIN, INT16_MAX);
        if (!turn) return Refuse(error, "mesh %d: angle %g is outside [-180, 180)", meshId, d);
        w.I16(static_cast<std::int16_t>(*turn));
    }
    for (double s : key.scale) {
        // 1.0 is stored as 255 and 128 as 32640; 129 would need 32895 and is refused.
        const auto stored = ToScaledInteger(s, kScaleUnits, INT16_MIN, INT16_MAX);
        if (!stored)
            return Refuse(error, "mesh %d: scale %g is beyond what 255ths in 16 bits hold", meshId, s);
        w.I16(static_cast<std::int16_t>(*stored));
    }
    return true;
}

}  // namespace

bool WritePiv(const PivClip& clip, std::vector<std::uint8_t>& out, std::string& error) {
    if (!clip_checks::Name(clip.name, "clip name", error)) return false;
    if (!clip_checks::Timing(clip.fps, clip.frameCount, error)) return false;
    if (clip.meshes.size() > kMaxMeshes)
        return Refuse(error, "%zu meshes; at most 65535 fit", clip.meshes.size());
    for (const PivMesh& mesh : clip.meshes) {
        if (mesh.meshId < INT16_MIN || mesh.meshId > INT16_MAX)
            return Refuse(error, "mesh id %d is not 16-bit", mesh.meshId);
        if (mesh.keys.size() > kMaxKeys)
            return Refuse(error, "mesh %d has more than 32767 keys", mesh.meshId);
        if (!clip_checks::Frames(mesh.keys, 0, INT32_MAX, "pivot mesh", error)) return false;
    }
    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    // Written as a length byte of 5 and five characters, without a terminating zero.
    w.Str(kTag);
    w.U8(kKindPivot);
    w.I16(kVersion);
    w.Str(clip.name);
    w.U8(static_cast<std::uint8_t>(clip.fps));
    w.U16(static_cast<std::uint16_t>(clip.frameCount));
    w.U16(static_cast<std::uint16_t>(clip.meshes.size()));
    for (const PivMesh& mesh : clip.meshes) {
        w.I16(static_cast<std::int16_t>(mesh.meshId));
        w.I16(static_cast<std::int16_t>(mesh.keys.size()));
        for (const PivKey& key : mesh.keys) {
            if (!WriteKey(w, key, mesh.meshId, error)) return false;
        }
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}
