#pragma once
// The fourteen teams of the game, by id.

#include <cstdint>
#include <optional>

/// Team ids: alphabetical, the same in the team carousels, the flag atlas, the cup and every table
/// kept by team.
enum Team : std::int32_t {
    kTeamAustralia = 0,
    kTeamBangladesh = 1,
    kTeamCanada = 2,
    kTeamEngland = 3,
    kTeamIndia = 4,
    kTeamIreland = 5,
    kTeamKenya = 6,
    kTeamNetherland = 7,
    kTeamNewZealand = 8,
    kTeamPakistan = 9,
    kTeamSouthAfrica = 10,
    kTeamSriLanka = 11,
    kTeamWestIndies = 12,
    kTeamZimbabwe = 13,
};

/// The number of teams; ids run from 0 to kTeamCount - 1.
inline constexpr std::int32_t kTeamCount = 14;

/// Whether `team` is a team id.
[[nodiscard]] constexpr bool IsTeamId(std::int32_t team) { return team >= 0 && team < kTeamCount; }

/// `team` as an index into a table kept by team, or none when it is no team id (such as the -1 of
/// "no team chosen yet").
[[nodiscard]] constexpr std::optional<std::size_t> TeamIndex(std::int32_t team) {
    if (!IsTeamId(team)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(team);
}

/// The team's short name for the score bar ("AUS", "BAN", ...); "" for an id that is no team.
[[nodiscard]] const char* ShortTeamName(std::int32_t team);
