#pragma once
// The vertex animation file (.ani) reader. Parsing only: no engine, mesh or GL is needed.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/animation/VertexAnimTrack.h"

/// The tracks of one mesh id in a vertex file; a track is null where the file has none for it.
struct AniMeshTracks {
    std::int16_t meshId = 0;
    std::uint16_t sectionFlags = 0;  ///< `VertexSection` bits of the tracks present.
    std::unique_ptr<UVAnimTrack> texCoords;
    std::unique_ptr<RGBAnimTrack> colours;
    std::unique_ptr<PositionAnimTrack> positions;
};

/// Everything a .ani file holds, parsed, in order of first appearance: every record of the texture
/// section opens an entry of its own; a colour or position record joins the first entry of its mesh
/// id, or opens one. Any number of distinct mesh ids is held. Of a record's key lists only the last
/// is kept, its last key not fading.
struct AniFile {
    std::uint8_t kind = 0;
    std::uint8_t fps = 0;
    std::uint16_t sectionFlags = 0;
    std::vector<AniMeshTracks> meshes;
};

/// Parses a .ani file image. Returns true with `out` filled; false with a one-line reason in `error`
/// for a truncated file, a kind byte other than vertex, a negative count or vertex index, a key
/// naming a set the record does not have, or key frames that go backwards.
[[nodiscard]] bool ReadAni(std::span<const std::uint8_t> file, AniFile& out, std::string& error);
