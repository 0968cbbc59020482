// The fielders' appeal on the match module loaded on a fake engine, whose content has none of the
// scene clips or camera paths unless a test registers one.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/match/GamePlayModule.h"
#include "game/scenes/AppealDecisions.h"
#include "game/scenes/CutScenePage.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/Bowling.h"
#include "tests/match/MatchFixture.h"
#include "tests/scenes/ScorecardLog.h"

namespace {

TEST(AppealSignal, ANoBallIsCalledWhateverTheLbwCheckFound) {
    struct Case {
        bool noBall;
        bool lbwOut;
        bool oneDay;
        std::uint8_t signal;
    };
    // The umpire's rule as the laws put it: a no-ball cannot be out LBW.
    const Case cases[] = {
        {false, true, false, kSignalOut},     {false, true, true, kSignalOut},
        {false, false, false, kSignalNotOut}, {false, false, true, kSignalNotOut},
        {true, true, true, kSignalNoBall},    {true, false, true, kSignalNoBall},
        {true, true, false, kSignalFreeHit},  {true, false, false, kSignalFreeHit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppealSignal(c.noBall, c.lbwOut, c.oneDay), c.signal)
            << "no-ball " << c.noBall << " lbw out " << c.lbwOut << " one-day " << c.oneDay;
    }
}

class AppealScene : public MatchTest {
protected:
    void SetUp() override {
        Start();
        Data().battingTeam = 4;
        Data().bowlingTeam = 0;
        Data().nonStriker = 1;
        LoadMatch();
        ASSERT_EQ(Match().LoadCharacters(), 1);
        Match().statePending = 0;
    }
    void Appeal(bool noBall, bool lbwOut, bool oneDay) {
        Data().oneDayMode = oneDay ? 1 : 0;
        ASSERT_NE(Match().bowling, nullptr);
        Match().bowling->noBall = noBall;
        Match().delivery.lbwOut = lbwOut ? 1 : 0;
        Match().delivery.lbwAppeal = 1;
        Match().SetNewState(STATE_APPEAL, 0);
    }
    /// Runs the match's own frames until it has left the appeal and the umpire's signal for one of
    /// the states of `onward`; the states it passed through.
    std::set<std::int32_t> RunUntil(const std::set<std::int32_t>& onward, int limit = 400) {
        std::set<std::int32_t> seen;
        for (int frame = 0; frame < limit; ++frame) {
            Frames(1);
            seen.insert(Match().currentState);
            if (onward.contains(Match().currentState)) {
                break;
            }
        }
        return seen;
    }
};

TEST_F(AppealScene, AnAppealWithoutItsClipEndsAtOnceWithTheUmpiresSignal) {
    CutScenePage page(Match());
    Appeal(false, true, false);
    Match().currentState = STATE_APPEAL;
    Match().stateFirstEntry[STATE_APPEAL] = 1;
    Match().statePending = 0;
    Match().sceneTime = 500;
    engine.frameDeltaMs = kFrameMs;
    page.Update();
    EXPECT_NE(Match().statePending, 0);
    EXPECT_EQ(Match().requestedState, STATE_UMPIRE_SIGNAL);
    EXPECT_EQ(Match().umpireSignal, kSignalOut);
    EXPECT_EQ(Match().sceneTime, 0);
}

TEST_F(AppealScene, FromTheAppealTheMatchMovesOnToTheNextBallOrTheWicket) {
    struct Case {
        const char* name;
        bool noBall;
        bool lbwOut;
        bool oneDay;
        std::int32_t onward;
    };
    const Case cases[] = {
        {"out", false, true, false, STATE_BATSMAN_WALK_OFF},
        {"not out", false, false, false, STATE_NEXT_BALL},
        {"a free hit after a no-ball", true, true, false, STATE_NEXT_BALL},
    };
    for (const Case& c : cases) {
        SetUp();
        Appeal(c.noBall, c.lbwOut, c.oneDay);
        const std::set<std::int32_t> seen = RunUntil({c.onward});
        EXPECT_TRUE(seen.contains(STATE_APPEAL)) << c.name;
        EXPECT_TRUE(seen.contains(STATE_UMPIRE_SIGNAL)) << c.name;
        EXPECT_EQ(Match().currentState, c.onward) << c.name;
    }
}

TEST_F(AppealScene, AOneDayNoBallAppealLeavesTheAppealAndTheUmpire) {
    Appeal(true, true, true);
    const std::set<std::int32_t> seen = RunUntil({STATE_NEXT_BALL, STATE_REPLAY});
    EXPECT_TRUE(seen.contains(STATE_UMPIRE_SIGNAL));
    EXPECT_NE(Match().currentState, STATE_APPEAL);
    EXPECT_NE(Match().currentState, STATE_UMPIRE_SIGNAL);
    EXPECT_EQ(Match().umpireSignal, kSignalNoBall);
}

TEST_F(AppealScene, BrokenStumpsLetPlayGoOnForThreeSecondsThenSetUpTheNextBall) {
    CutScenePage page(Match());
    Match().currentState = STATE_STUMPS_BROKEN;
    Match().stateFirstEntry[STATE_STUMPS_BROKEN] = 1;
    Match().statePending = 0;
    const std::int32_t view = Data().cameraManager->currentView;
    engine.frameDeltaMs = 100;
    for (int frame = 1; frame <= 30; ++frame) {
        page.Update();
        ASSERT_EQ(Match().statePending, 0) << "after " << frame * 100 << " ms";
    }
    EXPECT_EQ(Data().cameraManager->currentView, view);  // the camera of play stays
    page.Update();
    EXPECT_NE(Match().statePending, 0);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
}

}  // namespace
