/*
 * Looks up the bowling arm and style of a bowler from a constant grid of fourteen teams by ten
 * bowlers. BowlerStyleOf does the range check and the read, and BowlerStyleCode goes through it,
 * so both treat a bad index the same way. Nothing here changes at run time.
 */
#include "game/simulation/BowlerStyleTable.h"

namespace {

using TeamBowlers = std::array<BowlerStyle, kBowlersPerTeam>;

constexpr BowlerStyle L(std::uint8_t style) { return {kLeftArm, style}; }
constexpr BowlerStyle R(std::uint8_t style) { return {kRightArm, style}; }

// One copy shared by every reader: team x bowler.
constexpr std::array<TeamBowlers, kTeamCount> kBowlerStyleTable{{
    {L(0), R(6), L(6), R(5), R(5), R(1), L(5), R(6), L(3), R(6)},
    {L(5), R(6), R(6), L(4), R(5), L(5), L(6), R(4), R(5), L(5)},
    {L(5), R(6), R(6), L(4), R(5), L(5), L(6), R(4), R(5), L(5)},
    {R(1), R(1), R(5), R(6), R(1), R(5), R(1), R(1), L(1), L(3)},
    {R(6), L(6), R(6), R(5), R(5), R(5), L(4), R(5), L(4), R(1)},
    {L(4), R(5), R(6), R(6), R(5), R(6), R(6), R(5), R(5), R(5)},
    {R(6), R(6), R(5), R(5), R(6), R(6), R(6), R(6), R(6), R(4)},
    {R(6), R(5), R(6), L(5), L(6), R(6), R(5), R(6), R(6), R(6)},
    {R(0), R(5), L(5), R(0), L(0), R(5), L(6), R(5), R(5), R(6)},
    {R(0), R(6), L(6), R(6), R(4), R(5), L(5), L(4), R(4), R(4)},
    {R(0), R(6), L(6), R(6), R(4), R(5), L(5), L(4), R(4), R(4)},
    {R(0), R(6), R(5), R(5), R(5), R(5), R(6), R(5), L(4), R(6)},
    {R(0), R(6), R(6), R(6), R(5), R(6), R(5), L(4), R(6), L(6)},
    {R(6), R(6), R(5), L(6), L(5), R(4), R(6), R(5), R(6), R(6)},
}};

}  // namespace

BowlerStyle BowlerStyleOf(std::int32_t team, std::int32_t bowler) {
    // Tested before the casts, since a negative index would become a huge unsigned one. The empty
    // braces take the struct's defaults, right arm and fast.
    if (team < 0 || team >= kTeamCount || bowler < 0 || bowler >= kBowlersPerTeam) return {};
    // Team 0, bowler 8 reads L(3): left arm, style 3, which IsSpinStyle counts as spin.
    return kBowlerStyleTable[static_cast<std::size_t>(team)][static_cast<std::size_t>(bowler)];
}

std::int32_t BowlerStyleCode(std::int32_t team, std::int32_t bowler) {
    return BowlerStyleOf(team, bowler).style;
}
