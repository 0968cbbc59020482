// The end of a match through the library's real entry points with the generated content: a won
// quick match shows its result screen, and Continue takes the game back to the main menu; a Test
// that runs out of days shows its summary and leaves the same way.
// With ORV_SCREENSHOT_DIR set the screenshots go there, else to the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/CameraPaths.h"
#include "tests/match/DrawnMatchTest.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

class MatchEndScreens : public DrawnMatchTest {
protected:
    template <typename Done>
    bool RunUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            rig->Frame(1);
        }
        return done();
    }

    /// Asks for the match set up in the common data and waits until it has loaded.
    void EnterMatch() {
        rig->Frame(8);
        Current().ChangeModuleReq(kModuleMatch, 0);
        rig->Frame(2);
        ASSERT_EQ(Current().GetSelfID(), kModuleMatch);
        ASSERT_TRUE(RunUntil(
            [&] { return Match().currentState != STATE_LOADING && Match().matchStats != nullptr; }, 400));
        rig->Frame(5);
    }

    /// Continue on the screen, then frames until the menus run again.
    void ContinueToTheMenus(ScreenPoint button) {
        rig->Tap(button);
        ASSERT_TRUE(RunUntil([&] { return Current().GetSelfID() == kModuleMenu; }, 200));
        ASSERT_TRUE(RunUntil([&] { return Data().mainMenuReady != 0; }, 2000));
        rig->Frame(10);
    }
};

TEST_F(MatchEndScreens, AWonQuickMatchShowsTheResultAndReturnsToTheMainMenu) {
    ICommonModuleDataBase& data = Data();
    data.quickMatch = 1;
    data.isLimitedOversMatch = 1;
    data.limitedOvers = 1;
    data.overs = 5;
    data.userTeam = kTeamSouthAfrica;
    data.battingTeam = kTeamSouthAfrica;
    data.bowlingTeam = kTeamNewZealand;
    EnterMatch();
    // The chase has just passed New Zealand's 187.
    MatchStatistics& stats = *Match().matchStats;
    stats.innings1->totalRuns = 187;
    stats.innings1->wicketsDown = 9;
    stats.innings1->oversPlayed = 5;
    stats.targetScore = 188;
    stats.inningsOver = 1;
    stats.teamScore = 190;
    stats.currentInnings = stats.innings2.get();
    stats.innings2->totalRuns = 190;
    stats.innings2->wicketsDown = 4;
    stats.innings2->oversPlayed = 4;
    stats.ballsBowled = 2;
    stats.resultCode = kResultUserWon;
    Match().SetNewState(STATE_MATCH_OVER, 0);
    ASSERT_TRUE(RunUntil([&] { return Match().currentState == STATE_MATCH_OVER; }, 10));
    // The result is saved behind a frame that says so.
    EXPECT_EQ(Match().matchEnd.saved, 1);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_end_saving.png")));
    rig->Frame(5);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_end_result.png")));
    // Continue puts the closing walk's path on the cinematic camera: the match has it registered.
    CinematicCamera* camera = data.cameraManager->cinematicCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->EnableAnimation(camera_paths::kWalkingEndOfMatch), 0);
    ContinueToTheMenus({400, 272});
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_end_main_menu.png")));
    EXPECT_EQ(data.runRateReported, 1);
}

TEST_F(MatchEndScreens, ATestThatRunsOutOfDaysIsDrawnUnderItsSummaryAndReturnsToTheMainMenu) {
    ICommonModuleDataBase& data = Data();
    data.quickMatch = 1;
    data.testMatch = 1;
    data.limitedOvers = 0;
    data.overs = 9;
    data.userTeam = kTeamEngland;
    data.battingTeam = kTeamEngland;
    data.bowlingTeam = kTeamAustralia;
    EnterMatch();
    // The fifth day's last over is done in the first innings: the rules leave no result.
    MatchStatistics& stats = *Match().matchStats;
    stats.testMatchStats.currentDay = 5;
    stats.currentInnings->totalRuns = 412;
    stats.resultCode = kResultPlayBegun;
    Match().SetNewState(STATE_WINNING_SCENE, 0);
    ASSERT_TRUE(RunUntil([&] { return Match().currentState == STATE_WINNING_SCENE; }, 10));
    rig->Frame(60);
    EXPECT_EQ(stats.resultCode, kResultLevel);
    ASSERT_TRUE(rig->Screenshot(ShotPath("match_end_test_summary.png")));
    ContinueToTheMenus({420, 290});
}

}  // namespace
