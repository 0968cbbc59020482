// One delivery batted by touch on the rig, drawn by the library on Mesa with the generated content:
// the bowler's run-up, the ball on its way, the swipe that plays the shot and the ball in the
// field. With ORV_SCREENSHOT_DIR set the screenshots go there, else to the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "game/simulation/UserBatting.h"
#include "tests/match/DrawnMatchTest.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

class PlayScreens : public DrawnMatchTest {
protected:
    /// Frames until `done` holds, at most `limit`; whether it held.
    template <typename Done>
    bool RunUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            rig->Frame(1);
        }
        return done();
    }
    void Shot(const std::string& name) { ASSERT_TRUE(rig->Screenshot(ShotPath(name))); }
};

TEST_F(PlayScreens, ABattedDeliveryFromTheRunUpToTheField) {
    ASSERT_NO_FATAL_FAILURE(StartQuickMatch());
    ASSERT_TRUE(RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 3000))
        << "state " << Match().currentState;
    ASSERT_EQ(Match().userSideBowling, 0);

    rig->Frame(5);
    Shot("play_next_ball.png");
    rig->Tap({240, 160});
    ASSERT_TRUE(RunUntil([&] { return Match().currentState == STATE_RUN_UP; }, 100));
    rig->Frame(30);
    Shot("play_run_up.png");
    ASSERT_TRUE(RunUntil([&] { return Match().currentState == STATE_BALL_DELIVERED; }, 600));
    rig->Frame(2);
    Shot("play_release.png");
    // The swipe down the screen drives the ball back past the bowler once the needle has run a while.
    auto& batsman = static_cast<UserBatting&>(*Match().userBatting);
    ASSERT_TRUE(RunUntil([&] { return batsman.timingNeedle >= 13 * kFixedOne; }, 200));
    rig->Down({240, 150});
    rig->Frame(1);
    rig->Move({240, 200});
    rig->Frame(1);
    rig->Move({240, 250});
    rig->Frame(6);
    rig->Up({240, 250});
    Shot("play_shot.png");
    EXPECT_FALSE(batsman.shotName.empty()) << "the swipe chose a shot";
    EXPECT_EQ(batsman.timingClass, 3)
        << "the shot was timed where the needle stood: " << batsman.timingNeedle / 65536.0;
    // The delivery ends, on the bat or past it, and the game goes on to the next.
    ASSERT_TRUE(RunUntil([&] { return Match().currentState != STATE_BALL_DELIVERED; }, 300));
    rig->Frame(1);
    Shot("play_after_the_shot.png");
    if (Match().currentState == STATE_BALL_IN_PLAY) {
        // A new player's first chance of a run stops play on the take-run tip until its Continue.
        ASSERT_TRUE(RunUntil([&] { return Data().takeRunTipShowing != 0; }, 20));
        rig->Frame(2);
        Shot("play_take_run_tip.png");
        rig->Tap({396, 274});
        EXPECT_TRUE(RunUntil([&] { return Data().takeRunTipShowing == 0; }, 60));
        rig->Frame(40);
        Shot("play_in_the_field.png");
    }
    EXPECT_TRUE(RunUntil([&] { return Match().currentState == STATE_NEXT_BALL; }, 3000))
        << "state " << Match().currentState;
}

}  // namespace
