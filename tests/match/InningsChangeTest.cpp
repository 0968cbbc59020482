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
#include "game/shell/Game.h"
#include "game/shell/ModuleId.h"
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

    /// A press on the summary's Continue and the frames its pulse takes, then the release.
    void PressContinue() {
        game->touchPhase = kTouchPhaseDown;
        game->touchPressed = 1;
        game->touchX = game->touchStartX = 400;
        game->touchY = game->touchStartY = 275;
        Frame();
        game->touchPressed = 0;
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
        game->touchPhase = kTouchPhaseUp;
        game->touchReleased = 1;
        Frame();
        game->touchReleased = 0;
    }

    /// One frame, keeping every state the match passes through in `history`.
    void Frame() {
        Frames(1);
        if (history.empty() || history.back() != Match().currentState) {
            history.push_back(Match().currentState);
        }
    }

    /// Frames until the match is in `state` (at most `limit`); the states it went through.
    std::vector<std::int32_t> RunUntil(std::int32_t state, int limit = 60) {
        history = {Match().currentState};
        for (int i = 0; i < limit && Match().currentState != state; ++i) {
            Frame();
        }
        return history;
    }

    std::vector<std::int32_t> history;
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

TEST_F(InningsChange, TheFirstInningsEndsOnTheSummarysContinueAndTheChaseWalksOut) {
    // The innings' scenes play whether or not the settings skip the optional ones.
    for (const std::uint8_t skipped : {0, 1}) {
        SCOPED_TRACE(skipped != 0 ? "cut scenes off" : "cut scenes on");
        SetUp();
        Data().cutScenesSkipped = skipped;
        Data().battingTeam = 4;
        Data().bowlingTeam = 9;
        Match().userSideBowling = 0;
        Stats().isUserBowling = 0;
        Match().LoadCharacters();
        Stats().teamScore = 37;
        Stats().oversBowled = Stats().OversSetting();
        Stats().overComplete = 1;
        Match().SetNewState(STATE_NEXT_BALL, 0);
        std::vector<std::int32_t> seen = RunUntil(STATE_INNINGS_OVER);
        ASSERT_EQ(Match().currentState, STATE_INNINGS_OVER) << Seen(seen);
        // The walk-out has no path in this content and ends at once; the summary then waits.
        Frames(40);
        EXPECT_EQ(Match().currentState, STATE_INNINGS_OVER);
        EXPECT_EQ(Data().battingTeam, 9);
        EXPECT_EQ(Data().bowlingTeam, 4);
        EXPECT_EQ(Match().userSideBowling, 1);
        EXPECT_EQ(Stats().isUserBowling, 1);
        EXPECT_EQ(Stats().targetScore, 38);

        history.clear();
        PressContinue();
        for (int i = 0; i < 60 && Match().currentState != STATE_SCOREBOARD; ++i) {
            Frame();
        }
        EXPECT_EQ(Match().currentState, STATE_SCOREBOARD) << Seen(history);
        EXPECT_EQ(history,
                  (std::vector<std::int32_t>{STATE_INNINGS_OVER, STATE_OPENERS_WALK_OUT, STATE_SCOREBOARD}));
        EXPECT_EQ(Match().switchPending, 0);
        EXPECT_EQ(Stats().currentInnings, Stats().innings2.get());
    }
}

TEST_F(InningsChange, APowerPlayInningsReturnsToTheMenus) {
    Data().powerPlayMode = 1;
    Data().battingTeam = 4;
    Data().bowlingTeam = 9;
    Match().SetNewState(STATE_INNINGS_OVER, 0);
    Frames(5);
    ASSERT_EQ(Match().currentState, STATE_INNINGS_OVER);
    PressContinue();
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Match().requestedModule, kModuleMenu);
    EXPECT_EQ(Data().battingTeam, 4);
}

}  // namespace
