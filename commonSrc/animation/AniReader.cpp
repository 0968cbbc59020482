/*
 * Parses a vertex animation file image into per-mesh tracks. The header's flags say which of the
 * texture, colour and position sections follow, and one templated path reads them all, with small
 * overloads picking the entry size, the value layout and the track slot for each value type. A map
 * from mesh id to entry index is shared by the sections, so that later ones can add tracks to
 * entries made earlier. Within a record the sets are read before the key lists, because keys are
 * checked against the number of sets.
 */
#include "commonSrc/animation/AniReader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <unordered_map>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/FieldReads.h"
#include "commonSrc/animation/FileRefusal.h"

namespace {

// Shortest record: mesh id, a name of at least one byte, the set count and the key list count.
// Like the sizes below, it bounds a count before the loop or allocation that relies on it.
constexpr std::size_t kRecordHeaderBytes = 2 + 1 + 2 + 1;
constexpr std::size_t kSetHeaderBytes = 2 + 2;
constexpr std::size_t kKeyListHeaderBytes = 1 + 1 + 2;
// Frame, set number and the one-byte interpolate flag.
constexpr std::size_t kKeyBytes = 2 + 2 + 1;

// Each kind's value as stored after a vertex index.
constexpr std::size_t EntryBytes(const VertexUV*) { return 2 + 2 * 1; }
// The pointer parameter is never read; its type alone selects the overload. Each size must agree
// with the bytes the matching ReadValue takes, plus 2 for the vertex index, or the bounds check in
// ReadSets goes wrong.
constexpr std::size_t EntryBytes(const VertexColour*) { return 2 + 4 * 1; }
constexpr std::size_t EntryBytes(const Vector3*) { return 2 + 3 * 4; }

void ReadValue(ByteReader& in, VertexUV& value) {
    value.u = field::U8(in);
    value.v = field::U8(in);
}
void ReadValue(ByteReader& in, VertexColour& value) {
    value.r = field::U8(in);
    value.g = field::U8(in);
    value.b = field::U8(in);
    value.a = field::U8(in);
}
void ReadValue(ByteReader& in, Vector3& value) {
    value.x = field::I32(in);
    value.y = field::I32(in);
    value.z = field::I32(in);
}

// Selects the member by value type, as EntryBytes does, so ReadSection can fill any of the three
// tracks with the same code.
std::unique_ptr<UVAnimTrack>& TrackSlot(AniMeshTracks& mesh, const VertexUV*) { return mesh.texCoords; }
std::unique_ptr<RGBAnimTrack>& TrackSlot(AniMeshTracks& mesh, const VertexColour*) { return mesh.colours; }
std::unique_ptr<PositionAnimTrack>& TrackSlot(AniMeshTracks& mesh, const Vector3*) { return mesh.positions; }

// The first entry made for each mesh id of the file. Any number of distinct ids is held (every id
// a record can name), each looked up at once.
using FirstEntries = std::unordered_map<std::int16_t, std::size_t>;

// Where a section's record goes: the texture section always opens a new entry; the others reuse
// the first entry made for the mesh id, or open one.
AniMeshTracks& EntryFor(AniFile& out, FirstEntries& firstEntries, std::int16_t meshId, bool alwaysNew) {
    if (!alwaysNew) {
        const auto found = firstEntries.find(meshId);
        if (found != firstEntries.end()) return out.meshes[found->second];
    }
    // The size before the append is the new entry's index. try_emplace leaves an id already
    // present alone, so the first entry stays the one found: texture records for meshes 5, 7 and 5
    // open entries 0, 1 and 2, and a colour record for mesh 5 then joins entry 0.
    firstEntries.try_emplace(meshId, out.meshes.size());
    // Appending may move the entries, so a reference returned earlier is no longer valid after
    // this. That is why the map holds indices and ReadSection asks for the entry anew for each
    // record.
    AniMeshTracks& made = out.meshes.emplace_back();
    made.meshId = meshId;
    return made;
}

template <typename Value>
bool ReadSets(ByteReader& in, VertexAnimTrack<Value>& track, const char* where, std::string& error) {
    const std::int16_t setCount = field::I16(in);
    if (!in.Ok()) return Refuse(error, "%s is cut short", where);
    // Refused before the cast to size_t, which would turn -1 into an enormous count.
    if (setCount < 0) return Refuse(error, "%s has %d sets", where, setCount);
    if (!field::CanHold(in, static_cast<std::size_t>(setCount), kSetHeaderBytes))
        return Refuse(error, "%s: %d sets run past the end", where, setCount);
    track.sets.resize(static_cast<std::size_t>(setCount));
    for (VertexAnimSet<Value>& set : track.sets) {
        set.setNumber = field::I16(in);
        const std::int16_t entries = field::I16(in);
        if (!in.Ok()) return Refuse(error, "%s: a set is cut short", where);
        if (entries < 0) return Refuse(error, "%s: a set has %d entries", where, entries);
        if (!field::CanHold(in, static_cast<std::size_t>(entries),
                            EntryBytes(static_cast<const Value*>(nullptr))))
            return Refuse(error, "%s: %d set entries run past the end", where, entries);
        // The two arrays run in parallel: values[e] belongs to the vertex named by vertices[e].
        set.vertices.resize(static_cast<std::size_t>(entries));
        set.values.resize(static_cast<std::size_t>(entries));
        for (std::size_t e = 0; e < set.vertices.size(); ++e) {
            set.vertices[e] = field::I16(in);
            ReadValue(in, set.values[e]);
            // Parsing knows no mesh, so an index is not compared with a vertex count here.
            if (set.vertices[e] < 0) return Refuse(error, "%s: vertex index %d", where, set.vertices[e]);
        }
    }
    return true;
}

// Needs `track.sets` already filled, since each key's set number is checked against its size.
template <typename Value>
bool ReadKeyLists(ByteReader& in, VertexAnimTrack<Value>& track, const char* where, std::string& error) {
    track.keyListCount = field::U8(in);
    if (!in.Ok()) return Refuse(error, "%s is cut short", where);
    if (!field::CanHold(in, track.keyListCount, kKeyListHeaderBytes))
        return Refuse(error, "%s: %u key lists run past the end", where, track.keyListCount);
    for (std::uint8_t list = 0; list < track.keyListCount; ++list) {
        field::U8(in);   // not used
        field::Str(in);  // the list's name, not kept
        const std::int16_t keys = field::I16(in);
        if (!in.Ok()) return Refuse(error, "%s: key list %u is cut short", where, list);
        if (keys < 0) return Refuse(error, "%s: key list %u has %d keys", where, list, keys);
        if (!field::CanHold(in, static_cast<std::size_t>(keys), kKeyBytes))
            return Refuse(error, "%s: %d keys run past the end", where, keys);
        // Each list replaces the keys of the one before it.
        const auto count = static_cast<std::size_t>(keys);
        // frameCount is not reset along with the keys, so it covers every list read: if an earlier
        // list ends at frame 40 and the last at 25, it stays at 41 or more.
        track.frames.assign(count, 0);
        track.setNumbers.assign(count, 0);
        track.interpolate.assign(count, 0);
        for (std::size_t k = 0; k < count; ++k) {
            track.frames[k] = field::I16(in);
            track.setNumbers[k] = field::I16(in);
            track.interpolate[k] = field::U8(in);
            // The number is compared with how many sets there are, not with their setNumber
            // fields. Both ends are accepted: with 3 sets, 0 to 3 pass and 4 is refused.
            if (track.setNumbers[k] < 0 ||
                static_cast<std::size_t>(track.setNumbers[k]) > track.sets.size()) {
                return Refuse(error, "%s: a key names set %d of %zu", where, track.setNumbers[k],
                              track.sets.size());
            }
            if (k > 0 && track.frames[k] < track.frames[k - 1])
                return Refuse(error, "%s: key frames go backwards", where);
            // Frames count from 0, so a key at frame 25 needs a count of at least 26.
            track.frameCount = std::max(track.frameCount, std::int32_t{track.frames[k]} + 1);
        }
        // The last key has no later key to blend towards. The guard is needed because back() on an
        // empty list is undefined.
        if (count > 0) track.interpolate.back() = 0;
    }
    return true;
}

template <typename Value>
bool ReadSection(ByteReader& in, AniFile& out, FirstEntries& firstEntries, VertexSection section,
                 const char* what, std::string& error) {
    const std::int16_t meshCount = field::I16(in);
    if (!in.Ok()) return Refuse(error, "the %s section is cut short", what);
    if (meshCount < 0) return Refuse(error, "the %s section has %d meshes", what, meshCount);
    if (!field::CanHold(in, static_cast<std::size_t>(meshCount), kRecordHeaderBytes))
        return Refuse(error, "the %s section's %d meshes run past the end", what, meshCount);
    for (std::int16_t m = 0; m < meshCount; ++m) {
        const std::int16_t meshId = field::I16(in);
        AniMeshTracks& entry = EntryFor(out, firstEntries, meshId, section == kVertexSectionTexCoords);
        // Added to the bits already there, as an entry may have gained a track from an earlier
        // section.
        entry.sectionFlags = static_cast<std::uint16_t>(entry.sectionFlags | section);
        auto& slot = TrackSlot(entry, static_cast<const Value*>(nullptr));
        // A second colour or position record for the same mesh id lands in the same entry and
        // replaces the earlier track. Repeated texture records each have their own entry, so they
        // don't.
        slot = std::make_unique<VertexAnimTrack<Value>>();
        field::Str(in);  // the track's name, not kept
        // Names the section and mesh in messages from the two readers below, for example "colour
        // mesh 12".
        std::array<char, 64> where{};
        std::snprintf(where.data(), where.size(), "%s mesh %d", what, meshId);
        if (!ReadSets(in, *slot, where.data(), error) || !ReadKeyLists(in, *slot, where.data(), error))
            return false;
    }
    return true;
}

}  // namespace

bool ReadAni(std::span<const std::uint8_t> file, AniFile& out, std::string& error) {
    ByteReader in(file);
    // Drops whatever an earlier parse left in `out`, since the sections only append entries to it.
    out = {};
    field::Str(in);  // the tag, which the manager has already looked at
    out.kind = field::U8(in);
    field::I16(in);  // version, any value
    field::Str(in);  // the animation's internal name, not kept
    out.fps = field::U8(in);
    out.sectionFlags = static_cast<std::uint16_t>(field::I16(in));
    field::I16(in);  // frame count, not used: each track has its own
    if (!in.Ok()) return Refuse(error, "the header is cut short");
    if (out.kind != kAnimationVertex) return Refuse(error, "kind %u is not a vertex animation", out.kind);
    // Lives for the whole file, not one section, so that colour and position records can find
    // entries opened by texture records.
    FirstEntries firstEntries;
    // Sections carry no marker of their own, so they must be read in this fixed order; a skipped
    // or swapped one would make the next be read from the wrong bytes. Bits other than these three
    // stay in `out.sectionFlags` but read nothing.
    if ((out.sectionFlags & kVertexSectionTexCoords) != 0 &&
        !ReadSection<VertexUV>(in, out, firstEntries, kVertexSectionTexCoords, "texture", error))
        return false;
    if ((out.sectionFlags & kVertexSectionColours) != 0 &&
        !ReadSection<VertexColour>(in, out, firstEntries, kVertexSectionColours, "colour", error))
        return false;
    if ((out.sectionFlags & kVertexSectionPositions) != 0 &&
        !ReadSection<Vector3>(in, out, firstEntries, kVertexSectionPositions, "position", error))
        return false;
    return true;
}
