#pragma once
// The constant tables of the fourteen sides: names, venues, rosters, bowlers and player properties.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/scoring/InningData.h"

inline constexpr std::size_t kTableTeams = 14;
inline constexpr std::size_t kVenues = 6;

/// Bytes of one player's properties: byte 0 is 1 for a right-handed batsman, 0 for a left-handed
/// one; byte 3 his skin tone (`player_figures::SkinTone`, his side's); byte 4 his batting rating
/// (10, 20, 25 or 30); bytes 1 and 2 are not read.
inline constexpr std::size_t kPlayerPropertyBytes = 5;
inline constexpr std::size_t kHandednessByte = 0;
inline constexpr std::size_t kSkinToneByte = 3;
inline constexpr std::size_t kRatingByte = 4;

/// One player's properties.
using PlayerPropertyRecord = std::array<std::uint8_t, kPlayerPropertyBytes>;
/// The properties of every player by team id and roster position.
using PlayerPropertyTable = std::array<std::array<PlayerPropertyRecord, kBattingSlots>, kTableTeams>;

/// The upper-case full team names by team id.
extern const std::array<const char*, kTableTeams> TeamNameTable;
/// The venue names by stadium id.
extern const std::array<const char*, kVenues> VenueNameTable;
/// The players' display names by team id and roster position; a captain's name ends in "(C)", the
/// wicket-keeper's in "(W)".
extern const std::array<std::array<const char*, kBattingSlots>, kTableTeams> RosterNameTable;
/// Each side's ten bowlers by bowler index: the roster without the wicket-keeper, tail first.
extern const std::array<std::array<const char*, kBowlersPerSide>, kTableTeams> BowlerNameTable;

/// The players' properties as the game starts with them.
extern const PlayerPropertyTable PlayerPropertiesTemplate;

/// The players' properties for the match in progress, read by the simulation throughout a match.
/// The scorecard's constructor fills it from the template; the batsman choice swaps players'
/// handedness and rating within it. One table for the whole program.
[[nodiscard]] PlayerPropertyTable& PlayerProperties();

/// Copies the template into `PlayerProperties()`, undoing every swap.
void ResetPlayerProperties();

/// The one rule that ties the properties to an innings: `PlayerProperties()` is read by batting slot,
/// and slot i of `team` carries the handedness and rating of the roster player that `battingOrder`
/// puts in it (the other bytes stay with the slot, as the batsman choice leaves them); every other
/// side gets its template values. A position outside the roster keeps the slot's own template entry.
/// Nothing happens for an id that is no team.
void RebuildPlayerProperties(std::int32_t team, const std::array<std::uint8_t, kBattingSlots>& battingOrder);

/// Whether the player of `team` at roster position `slot` bats left-handed; false for an id outside
/// the tables.
[[nodiscard]] bool IsLeftHanded(std::int32_t team, std::int32_t slot);
