// The change of innings on the match loaded on a fake engine, whose content has no scene clips or
// camera paths, so that every scene ends on its first frame: the tenth wicket, the innings-over state
// and the next innings' walk-out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "tests/match/MatchFixture.h"

namespace {

class InningsChange : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        ASSERT_NE(Match().matchStats, nullptr);
        Data().isLimitedOversMatch = 1;
        Data().limitedOvers = 1;
        Data().testMatch = 0;
        Data().overs = 5;
        Data().striker = 0;
        Data().nonStriker = 1;
        Data().currentBowler = 0;
        Stats().InitialiseStats();
        Match().battingTutorialPending = 0;
        Match().bowlingTutorialPending = 0;
    }

    [[nodiscard]] MatchStatistics& Stats() const { return *Match().matchStats; }

    /// Frames until the match is in `state` (at most `limit`); the states it went through.
    std::vector<std::int32_t> RunUntil(std::int32_t state, int limit = 60) {
        std::vector<std::int32_t> seen{Match().currentState};
        for (int i = 0; i < limit && Match().currentState != state; ++i) {
            Frames(1);
            if (seen.back() != Match().currentState) {
                seen.push_back(Match().currentState);
            }
        }
        return seen;
    }
};

std::string Seen(const std::vector<std::int32_t>& states) {
    std::string text;
    for (const std::int32_t state : states) {
        text += std::to_string(state) + " ";
    }
    return text;
}

TEST_F(InningsChange, TheTenthWicketEndsTheInningsWithoutAWalkIn) {
    // Nine down; the striker is bowled and walks off.
    for (int wicket = 0; wicket < 9; ++wicket) {
        Stats().dismissedBatsman = static_cast<std::uint8_t>(Data().striker);
        Stats().UpdateDataAfterEveryBall(0, OutType::kBowled, false, false);
    }
    ASSERT_EQ(Stats().numWicketDown, 9);
    Match().delivery.ballToScore = 1;
    Match().outType = kOutBowled;
    Match().SetNewState(STATE_BATSMAN_WALK_OFF, 0);
    const std::vector<std::int32_t> seen = RunUntil(STATE_INNINGS_OVER);
    EXPECT_EQ(Stats().innings1->wicketsDown, 10U);
    EXPECT_EQ(Match().currentState, STATE_INNINGS_OVER) << Seen(seen);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), STATE_NEW_BATSMAN), 0) << Seen(seen);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), STATE_SCOREBOARD), 0) << Seen(seen);
}

}  // namespace
