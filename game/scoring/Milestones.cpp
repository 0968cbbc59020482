/*
 * Finds the next batting milestone to celebrate by walking a fixed list of batsman and threshold
 * pairs over the two batsmen's records in the current innings. A flag in the batsman's record, set
 * as the milestone is returned, keeps it from being returned again, so a call changes state and
 * its result must not be dropped.
 */
#include "game/scoring/Milestones.h"

#include <array>

#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

enum class Crease : std::uint8_t { kStriker, kNonStriker };

struct MilestoneCheck {
    Crease who;
    std::size_t milestone;  // Index into kMilestoneRuns.
};

// The order in which the two batsmen's milestones are looked at; the first that applies is taken.
constexpr std::array<MilestoneCheck, 12> kOrder{{
    {Crease::kStriker, 0},
    {Crease::kNonStriker, 0},
    {Crease::kNonStriker, 1},
    {Crease::kStriker, 1},
    {Crease::kNonStriker, 2},
    {Crease::kStriker, 2},
    {Crease::kNonStriker, 3},
    {Crease::kStriker, 3},
    {Crease::kStriker, 4},
    {Crease::kNonStriker, 4},
    {Crease::kStriker, 5},
    {Crease::kNonStriker, 5},
}};

void CountCareerMilestone(UserStatistics& career, std::size_t milestone) {
    // One index serves both this array and `kMilestoneRuns`, so the counters must stand in the
    // same order as the thresholds.
    std::array<std::int32_t*, kMilestoneRuns.size()> counters{&career.fiftys,    &career.hundreds,
                                                              &career.oneFiftys, &career.twoHundreds,
                                                              &career.twoFiftys, &career.threeHundreds};
    ++*counters[milestone];
}

}  // namespace

std::optional<Milestone> CheckBatsmanMilestone(MatchStatistics& stats, bool userSideBats) {
    if (stats.commonData == nullptr) {
        return std::nullopt;
    }
    // With the striker on 102, the non-striker on 51 and no flags set, three successive calls give
    // the striker's 50, the non-striker's 50 and the striker's 100.
    for (const MilestoneCheck& check : kOrder) {
        BatsmanStats* batsman =
            check.who == Crease::kStriker ? stats.StrikerRecord() : stats.NonStrikerRecord();
        if (batsman == nullptr) {
            continue;
        }
        std::uint8_t& flag = batsman->milestoneFlags[kFirstMilestoneFlag + check.milestone];
        if (batsman->runs < kMilestoneRuns[check.milestone] || flag != 0) {
            continue;
        }
        // Set whichever side bats; only the career counter depends on `userSideBats`.
        flag = 1;
        if (userSideBats) {
            CountCareerMilestone(stats.commonData->userStatistics, check.milestone);
        }
        const std::int8_t id =
            check.who == Crease::kStriker ? stats.commonData->striker : stats.commonData->nonStriker;
        return Milestone{id, kMilestoneRuns[check.milestone]};
    }
    return std::nullopt;
}
