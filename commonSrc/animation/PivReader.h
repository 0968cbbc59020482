#pragma once
// The pivot animation file (.piv) reader. Parsing only: no engine, mesh or GL is needed.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/animation/PivotAnimTrack.h"

/// The keys of one mesh in a pivot file.
struct PivMeshRecord {
    std::int16_t meshId = 0;
    PivotAnimTrack track;
};

/// Everything a .piv file holds, parsed: rotations already in 16.16 degrees, scales in 16.16.
struct PivFile {
    std::uint8_t kind = 0;
    std::int16_t version = 0;  ///< Any value; only logged.
    std::string name;          ///< The animation's internal name; only logged.
    std::uint8_t fps = 0;
    std::uint16_t frameCount = 0;
    std::uint32_t durationMs = 0;
    std::vector<PivMeshRecord> meshes;  ///< File order.
};

/// Parses a .piv file image. Returns true with `out` filled; false with a one-line reason in `error`
/// for a truncated file, a kind byte other than pivot, a frame rate of 0, a negative key count or
/// key frames that go backwards. A mesh record without keys is kept and animates nothing.
[[nodiscard]] bool ReadPiv(std::span<const std::uint8_t> file, PivFile& out, std::string& error);
