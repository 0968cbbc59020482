#pragma once
// The cup's constant tables: the teams' strength and groups, the group fixtures in the order they
// are played, each team's schedule in them and the quarter-final draw.

#include <array>
#include <cstdint>

#include "game/shell/TeamId.h"

namespace cup {

inline constexpr std::int32_t kGroups = 2;
inline constexpr std::int32_t kGroupSize = 7;
inline constexpr std::int32_t kGroupGames = 6;  ///< Each team's games in its group.
inline constexpr std::int32_t kFixtureCount = 42;
/// The first four of a group go through to the quarter-finals.
inline constexpr std::int32_t kQualifiers = 4;

/// Strength rank by team id, 1 the strongest.
inline constexpr std::array<std::int32_t, kTeamCount> kTeamStrength{2,  9, 14, 5, 1, 12, 13,
                                                                    11, 7, 6,  3, 4, 8,  10};
/// Group (0 or 1) by team id.
inline constexpr std::array<std::int32_t, kTeamCount> kTeamGroup{0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0, 1, 0};
/// The members of each group, in the order the cup file keeps them.
inline constexpr std::array<std::array<std::uint8_t, kGroupSize>, kGroups> kGroupMembers{{
    {0, 9, 8, 11, 13, 2, 6},
    {4, 10, 3, 12, 1, 5, 7},
}};

struct Fixture {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
};

/// The group games of both groups, interleaved, in the order they are played.
inline constexpr std::array<Fixture, kFixtureCount> kGroupFixtures{{
    {1, 4},  {6, 8},  {11, 2}, {0, 13},  {3, 7},  {6, 9},  {10, 12}, {0, 8},  {1, 5},  {11, 9}, {4, 3},
    {2, 13}, {7, 12}, {11, 6}, {3, 5},   {7, 10}, {2, 9},  {8, 13},  {1, 12}, {11, 0}, {3, 10}, {4, 5},
    {2, 6},  {8, 9},  {4, 7},  {11, 13}, {5, 12}, {1, 3},  {4, 10},  {2, 8},  {0, 6},  {1, 7},  {9, 13},
    {5, 10}, {0, 2},  {3, 12}, {5, 7},   {8, 11}, {1, 10}, {0, 9},   {6, 13}, {4, 12},
}};

using Schedule = std::array<std::int32_t, kGroupGames>;

/// Team `team`'s six fixtures, as indexes into `kGroupFixtures` in playing order.
[[nodiscard]] constexpr Schedule ScheduleOf(std::int32_t team) {
    Schedule schedule{};
    std::size_t next = 0;
    for (std::int32_t i = 0; i < kFixtureCount && next < schedule.size(); ++i) {
        const Fixture& f = kGroupFixtures[static_cast<std::size_t>(i)];
        if (f.a == team || f.b == team) {
            schedule[next++] = i;
        }
    }
    return schedule;
}

/// The orders in which the four quarter-final opponents are dealt (values 1 to 4).
inline constexpr std::array<std::array<std::int32_t, 4>, 6> kQuarterFinalOrders{{
    {1, 2, 3, 4},
    {1, 2, 4, 3},
    {1, 3, 2, 4},
    {1, 3, 4, 2},
    {1, 4, 3, 2},
    {1, 4, 2, 3},
}};

/// The four quarter-final opponents (dealt as 1 to 4) of a user in group 0 and in group 1.
inline constexpr std::array<std::array<std::uint8_t, 4>, kGroups> kQuarterFinalOpponents{{
    {kTeamIndia, kTeamSouthAfrica, kTeamEngland, kTeamWestIndies},
    {kTeamAustralia, kTeamPakistan, kTeamNewZealand, kTeamSriLanka},
}};

/// The group of `team`; group 0 for an id that is no team.
[[nodiscard]] constexpr std::int32_t GroupOf(std::int32_t team) {
    return IsTeamId(team) ? kTeamGroup[static_cast<std::size_t>(team)] : 0;
}

}  // namespace cup
