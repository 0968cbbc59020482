/*
 * Checks a scorecard against itself: the same runs, balls and wickets are kept for the innings,
 * the batsmen and the bowlers, and the separate tallies have to agree. The two checks return an
 * empty string when all is well and otherwise a description of what disagrees, while DescribeCard
 * prints the raw figures without judging them. They only read the innings and share no state.
 */
#include "tests/autoplay/CardCheck.h"

#include <array>
#include <sstream>

#include "game/scoring/InningData.h"

namespace {

constexpr std::uint32_t kBallsPerOver = 6;

bool IsOut(const BatsmanStats& batsman) { return batsman.howOut != OutType::kNone; }

}  // namespace

// Every rule is tested even after one has failed, so a single result can list several
// disagreements, each ending in a semicolon.
std::string CheckCardSums(const InningData& innings) {
    std::uint64_t batsmenRuns = 0;
    std::uint64_t runOuts = 0;
    std::uint64_t outs = 0;
    for (const BatsmanStats& batsman : innings.batsmanStats) {
        batsmenRuns += batsman.runs;
        if (batsman.howOut == OutType::kRunOut) ++runOuts;
        if (IsOut(batsman)) ++outs;
    }
    std::uint64_t conceded = 0;
    std::uint64_t bowlersBalls = 0;
    std::uint64_t bowlersWickets = 0;
    for (const BowlerStats& bowler : innings.bowlerStats) {
        conceded += bowler.runsConceded;
        // Overs become balls before adding, since part overs do not add up as decimals: 2.0 and
        // 2.3 overs are 12 + 15 = 27 balls, which matches an innings at 4.3.
        bowlersBalls += std::uint64_t{bowler.overs} * kBallsPerOver + bowler.ballsThisOver;
        bowlersWickets += bowler.wickets;
    }
    const std::uint64_t legalBalls =
        std::uint64_t{innings.oversPlayed} * kBallsPerOver + innings.ballsThisOver;
    std::ostringstream wrong;
    if (innings.totalRuns != batsmenRuns + innings.extras) {
        wrong << "the total " << innings.totalRuns << " is not the batsmen's " << batsmenRuns
              << " plus extras " << innings.extras << "; ";
    }
    // With the check above, this means the bowlers' figures must carry all the extras: 40 off the
    // bat and 5 extras need 45 conceded.
    if (innings.totalRuns != conceded) {
        wrong << "the total " << innings.totalRuns << " is not the bowlers' runs conceded " << conceded
              << "; ";
    }
    if (legalBalls != bowlersBalls) {
        wrong << "the legal balls " << legalBalls << " are not the bowlers' balls " << bowlersBalls << "; ";
    }
    // A run-out counts for the innings but not for a bowler, so 5 down can be 4 bowlers' wickets
    // and 1 run-out.
    if (innings.wicketsDown != bowlersWickets + runOuts) {
        wrong << "the wickets " << innings.wicketsDown << " are not the bowlers' " << bowlersWickets
              << " plus run-outs " << runOuts << "; ";
    }
    if (innings.wicketsDown != outs) {
        wrong << "the wickets " << innings.wicketsDown << " are not the batsmen out " << outs << "; ";
    }
    std::array<bool, kBattingSlots> seen{};
    for (const std::uint8_t slot : innings.battingOrder) {
        // The range test comes first because `slot` indexes `seen`. With one entry for each slot,
        // no repeat also means that none is missing.
        if (slot >= kBattingSlots || seen[slot]) {
            wrong << "the batting order is not a permutation of the eleven slots; ";
            break;
        }
        seen[slot] = true;
    }
    return wrong.str();
}

std::string CheckBatsmenIn(const InningData& innings, std::int32_t striker, std::int32_t nonStriker) {
    const auto slots = static_cast<std::int32_t>(kBattingSlots);
    std::ostringstream wrong;
    // Returns at once, as a slot outside the range, such as -1, must not reach the array lookup
    // below.
    if (striker < 0 || striker >= slots || nonStriker < 0 || nonStriker >= slots) {
        wrong << "the batsmen " << striker << " and " << nonStriker << " are not batting slots";
        return wrong.str();
    }
    if (striker == nonStriker) wrong << "the striker and the non-striker are both slot " << striker << "; ";
    for (const std::int32_t slot : {striker, nonStriker}) {
        if (IsOut(innings.batsmanStats[static_cast<std::size_t>(slot)])) {
            wrong << "slot " << slot << " is at the crease but out; ";
        }
    }
    return wrong.str();
}

std::string DescribeCard(const InningData& innings) {
    std::ostringstream out;
    out << "total " << innings.totalRuns << "/" << innings.wicketsDown << ", overs " << innings.oversPlayed
        << "." << innings.ballsThisOver << ", deliveries " << innings.totalBallsBowled << ", extras "
        << innings.extras << "\n";
    for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
        const BatsmanStats& b = innings.batsmanStats[slot];
        // The bracketed figure is the batting order's entry at this same index; int{} makes it
        // print as a number, where a byte would print as a character.
        out << "  batsman " << slot << " (order " << int{innings.battingOrder[slot]} << "): " << b.runs
            << " off " << b.balls << ", 4s " << b.fours << ", 6s " << b.sixes << ", out "
            << static_cast<std::int32_t>(b.howOut) << "\n";
    }
    for (std::size_t index = 0; index < kBowlersPerSide; ++index) {
        const BowlerStats& b = innings.bowlerStats[index];
        out << "  bowler " << index << ": " << b.overs << "." << b.ballsThisOver << " overs, "
            << b.runsConceded << " runs, " << b.wickets << " wickets, " << b.extras << " extras\n";
    }
    return out.str();
}
