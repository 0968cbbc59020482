#pragma once
// The 21 field placings: where fielders 0 to 9 stand, and the placing's name.

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::int32_t kFieldPresetCount = 21;
inline constexpr std::int32_t kFieldPresetValues = 22;
/// The preset that the arrows skip; a ball that names it plays preset 18.
inline constexpr std::int32_t kSkippedPreset = 17;
/// The preset placed for an index outside the table.
inline constexpr std::int32_t kFallbackPreset = 8;

/// A preset row: 11 pairs (a, b) in whole metres; pair k is spot k at x = b, z = -a. Pairs 0..8 are
/// fielders' spots, 9 the spot beside the bowler's end, 10 the keeper's (not used for placing).
using FieldPresetRow = std::array<std::int32_t, kFieldPresetValues>;

/// The row of a preset; an index outside 0..20 gives the fallback preset's row.
[[nodiscard]] const FieldPresetRow& FieldPresetTable(std::int32_t preset);
/// The placing's display name; the fallback's for an index outside the table.
[[nodiscard]] std::string_view FieldPresetName(std::int32_t preset);
