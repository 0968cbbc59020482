/*
 * Turns a clip of per-vertex animation into the bytes of a .ani file. WriteAni first runs
 * CheckSection over the three track lists, which hands the tracks to CheckTrack, so that counts,
 * ids, vertices and keys fit their 16-bit fields before WriteSection casts them. The vertex values
 * are tested later, by WriteValue while it writes. Since writing can therefore still fail, the
 * bytes gather in a local buffer that is appended to the caller's vector at the very end.
 */
#include "content/formats/AniWriter.h"

#include <algorithm>
#include <set>

#include "content/formats/ClipChecks.h"
#include "content/formats/FieldWriter.h"
#include "content/formats/FixedConversion.h"

namespace {

constexpr char kTag[] = "ani";
constexpr std::uint8_t kKindVertex = 2;
constexpr std::int16_t kVersion = 1;
// Counts are written as signed 16-bit numbers, and 32767 is the largest of those.
constexpr std::size_t kMaxCount = 32767;
constexpr int kMaxVertex = 32767;
// The reader's frame count is the highest key frame + 1, a 16-bit number.
constexpr int kMaxFrame = 32766;
constexpr double kByteUnits = 255.0;
// Bits of the mask in the file head: a clip with texture coordinates and positions gets 1 | 4 = 5.
constexpr std::uint16_t kSectionTexCoords = 1;
constexpr std::uint16_t kSectionColours = 2;
constexpr std::uint16_t kSectionPositions = 4;

// Stores each value as one byte in 255ths, so 1.0 becomes 255. When a value is refused, the ones
// before it are already in `w`, so the caller must drop that buffer.
bool WriteBytes(FieldWriter& w, const double* values, std::size_t count, int meshId, std::string& error) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto stored = ToScaledInteger(values[i], kByteUnits, 0, 255);
        if (!stored) return Refuse(error, "mesh %d: value %g is outside 0..1", meshId, values[i]);
        w.U8(static_cast<std::uint8_t>(*stored));
    }
    return true;
}

// WriteSection picks among these overloads by its entry type; a new kind of entry needs one of its
// own, declared above that template.
bool WriteValue(FieldWriter& w, const AniTexCoordEntry& e, int meshId, std::string& error) {
    return WriteBytes(w, e.uv.data(), e.uv.size(), meshId, error);
}
bool WriteValue(FieldWriter& w, const AniColourEntry& e, int meshId, std::string& error) {
    return WriteBytes(w, e.rgba.data(), e.rgba.size(), meshId, error);
}
bool WriteValue(FieldWriter& w, const AniPositionEntry& e, int meshId, std::string& error) {
    for (double c : e.position) {
        const auto f = ToFixed(c);
        if (!f) return Refuse(error, "mesh %d: position %g lies beyond the 16.16 range", meshId, c);
        w.I32(*f);
    }
    return true;
}

template <typename Entry>
bool CheckTrack(const AniTrack<Entry>& track, std::string& error) {
    const int id = track.meshId;
    // WriteSection narrows the id to 16 bits, where 65537 would silently become 1.
    if (id < INT16_MIN || id > INT16_MAX) return Refuse(error, "mesh id %d is not 16-bit", id);
    if (!clip_checks::Name(track.name, "track name", error)) return false;
    if (track.sets.size() > kMaxCount || track.keys.size() > kMaxCount)
        return Refuse(error, "mesh %d has more than 32767 sets or keys", id);
    for (const auto& set : track.sets) {
        if (set.size() > kMaxCount) return Refuse(error, "mesh %d: a set has more than 32767 entries", id);
        for (const Entry& entry : set) {
            if (entry.vertex < 0 || entry.vertex > kMaxVertex)
                return Refuse(error, "mesh %d: vertex %d is outside 0..32767", id, entry.vertex);
        }
    }
    // LastFrame and the fade check below read only the last key, which is the highest one because
    // frames must rise.
    if (!clip_checks::Frames(track.keys, 0, kMaxFrame, "vertex track", error)) return false;
    for (const AniKey& key : track.keys) {
        // Sets count from 1 and 0 shows none, so a track with 2 sets accepts 0, 1 and 2: the size
        // itself is a valid number.
        if (key.set < 0 || static_cast<std::size_t>(key.set) > track.sets.size())
            return Refuse(error, "mesh %d: a key shows set %d of %zu", id, key.set, track.sets.size());
    }
    if (!track.keys.empty() && track.keys.back().interpolate)
        return Refuse(error, "mesh %d: the last key has nothing to fade towards", id);
    return true;
}

template <typename Entry>
bool CheckSection(const std::vector<AniTrack<Entry>>& tracks, const char* what, std::string& error) {
    if (tracks.size() > kMaxCount) return Refuse(error, "more than 32767 %s tracks", what);
    // Starts empty for each section, so one mesh may have both a texture and a position track, but
    // not two of the same kind.
    std::set<int> ids;
    for (const auto& track : tracks) {
        if (!ids.insert(track.meshId).second)
            return Refuse(error, "two %s tracks for mesh %d", what, track.meshId);
        if (!CheckTrack(track, error)) return false;
    }
    return true;
}

// Needs tracks that CheckSection has passed, as the narrowing casts here test nothing. It returns
// false only when WriteValue refuses a value.
template <typename Entry>
bool WriteSection(FieldWriter& w, const std::vector<AniTrack<Entry>>& tracks, std::string& error) {
    w.I16(static_cast<std::int16_t>(tracks.size()));
    for (const auto& track : tracks) {
        w.I16(static_cast<std::int16_t>(track.meshId));
        w.Str(track.name);
        w.I16(static_cast<std::int16_t>(track.sets.size()));
        for (std::size_t s = 0; s < track.sets.size(); ++s) {
            // The number written is the one AniKey::set uses, so the set at index 0 is stored as
            // 1.
            w.I16(static_cast<std::int16_t>(s + 1));
            w.I16(static_cast<std::int16_t>(track.sets[s].size()));
            for (const Entry& entry : track.sets[s]) {
                w.I16(static_cast<std::int16_t>(entry.vertex));
                if (!WriteValue(w, entry, track.meshId, error)) return false;
            }
        }
        // One key list, or none for a track without keys.
        w.U8(track.keys.empty() ? 0 : 1);
        // A track without keys ends with the 0 just written; its sets stay in the file, but no
        // name, key count or keys follow.
        if (track.keys.empty()) continue;
        w.U8(0);
        w.Str(track.name);
        w.I16(static_cast<std::int16_t>(track.keys.size()));
        for (const AniKey& key : track.keys) {
            w.I16(static_cast<std::int16_t>(key.frame));
            w.I16(static_cast<std::int16_t>(key.set));
            w.U8(key.interpolate ? 1 : 0);
        }
    }
    return true;
}

template <typename Entry>
int LastFrame(const std::vector<AniTrack<Entry>>& tracks) {
    // With no keys at all the result stays -1, which the + 1 in WriteAni turns into a length of 0
    // frames.
    int last = -1;
    for (const auto& track : tracks) {
        if (!track.keys.empty()) last = std::max(last, track.keys.back().frame);
    }
    return last;
}

}  // namespace

bool WriteAni(const AniClip& clip, std::vector<std::uint8_t>& out, std::string& error) {
    if (!clip_checks::Name(clip.name, "clip name", error)) return false;
    if (clip.fps < 1 || clip.fps > clip_checks::kMaxFps)
        return Refuse(error, "frame rate %d is outside 1..255", clip.fps);
    if (!CheckSection(clip.texCoords, "texture", error) || !CheckSection(clip.colours, "colour", error) ||
        !CheckSection(clip.positions, "position", error))
        return false;
    std::uint16_t sections = 0;
    if (!clip.texCoords.empty()) sections |= kSectionTexCoords;
    if (!clip.colours.empty()) sections |= kSectionColours;
    if (!clip.positions.empty()) sections |= kSectionPositions;
    // The longest section sets the length: last keys at 10 and 24 and a section without keys give
    // max(10, 24, -1) + 1 = 25.
    const int frameCount =
        std::max({LastFrame(clip.texCoords), LastFrame(clip.colours), LastFrame(clip.positions)}) + 1;

    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.Str(kTag);
    w.U8(kKindVertex);
    w.I16(kVersion);
    w.Str(clip.name);
    w.U8(static_cast<std::uint8_t>(clip.fps));
    w.I16(static_cast<std::int16_t>(sections));
    w.I16(static_cast<std::int16_t>(frameCount));
    // Mask and sections must agree: an empty list has no bit set and writes nothing, not even a
    // zero count. Sections follow in the order of their bits.
    if ((sections & kSectionTexCoords) != 0 && !WriteSection(w, clip.texCoords, error)) return false;
    if ((sections & kSectionColours) != 0 && !WriteSection(w, clip.colours, error)) return false;
    if ((sections & kSectionPositions) != 0 && !WriteSection(w, clip.positions, error)) return false;
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}
