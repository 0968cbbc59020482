// The match set-up pages drawn by the library on Mesa through its real entry points with the
// generated content: quick match, pass-and-play and the cup reached by touches alone up to their
// requests for the match, with screenshots on the way. With ORV_SCREENSHOT_DIR set the screenshots
// go there, else to the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/menus/Menu.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

fs::path ShotPath(const char* name) {
    const char* dir = std::getenv("ORV_SCREENSHOT_DIR");
    return (dir != nullptr ? fs::path(dir) : fs::current_path()) / name;
}

constexpr ScreenPoint kQuickMatch{77, 118};
constexpr ScreenPoint kPassAndPlay{295, 118};
constexpr ScreenPoint kCup{404, 118};
constexpr ScreenPoint kSelect{455, 300};
constexpr ScreenPoint kNextVenue{288, 252};
constexpr ScreenPoint kNextFormat{56, 252};
constexpr ScreenPoint kReplaysSwitch{190, 298};
/// Enough frames for a button's bounce, its blink and the slide after it.
constexpr int kChoiceFrames = 60;

class SetUpScreens : public ::testing::Test {
protected:
    void Start() {
        ASSERT_FALSE(ContentFolder::FromEnvironment().empty()) << "ORV_CONTENT_DIR is not set";
        RigOptions options;
        options.draw = true;
        options.seed = 5;
        rig = std::make_unique<Rig>(options);
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(150);
        ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    }
    void Shot(const char* name) { ASSERT_TRUE(rig->Screenshot(ShotPath(name))); }

    [[nodiscard]] Game& TheGame() const {
        return *instance_registry::Find(rig->handle())->getPCFramework()->game;
    }
    [[nodiscard]] CMenu& Menu() const { return static_cast<CMenu&>(*TheGame().moduleHandler->currentModule); }
    [[nodiscard]] ICommonModuleDataBase& Data() const { return *TheGame().moduleHandler->commonData; }
    [[nodiscard]] bool MatchRequested() const {
        return Menu().switchPending != 0 && Menu().requestedModule == 1;
    }

    void TearDown() override {
        if (rig != nullptr) {
            EXPECT_EQ(rig->uncleanCalls(), 0);
            rig->Free();
        }
    }

    std::unique_ptr<Rig> rig;
};

TEST_F(SetUpScreens, AQuickTestIsChosenAndStartedByTouchesAlone) {
    Start();
    rig->Tap(kQuickMatch);
    rig->Frame(20);
    Shot("teams_slide_in.png");
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    Shot("teams_quick.png");
    // A drag on the user's carousel, held mid-way.
    rig->Down({180, 80});
    rig->Frame(1);
    rig->Move({150, 82});
    rig->Frame(1);
    rig->Move({120, 82});
    rig->Frame(1);
    Shot("teams_dragging.png");
    rig->Up({120, 82});
    rig->Frame(30);
    rig->Tap(kNextFormat);
    rig->Frame(20);
    rig->Tap(kNextVenue);
    rig->Frame(20);
    rig->Tap(kReplaysSwitch);
    rig->Frame(10);
    Shot("teams_quick_test.png");
    EXPECT_EQ(Data().limitedOvers, 0);
    EXPECT_EQ(Data().stadium, 1);
    EXPECT_EQ(Data().replaysOff, 1);
    rig->Tap(kSelect);
    rig->Frame(16);
    Shot("teams_slide_to_loading.png");
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().quickMatch, 1);
    EXPECT_EQ(Data().testMatch, 1);
    EXPECT_NE(Data().battingTeam, 0) << "the drag moved the user's team on";
}

TEST_F(SetUpScreens, PassAndPlayShowsBothPlayersAndStarts) {
    Start();
    rig->Tap(kPassAndPlay);
    rig->Frame(kChoiceFrames + 20);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    Shot("teams_pass_and_play.png");
    rig->Tap(kSelect);
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().passAndPlay, 1);
}

TEST_F(SetUpScreens, TheCupGoesThroughItsStandingsIntoItsFirstGame) {
    Start();
    rig->Tap(kCup);
    rig->Frame(kChoiceFrames + 20);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    Shot("teams_cup.png");
    rig->Tap(kSelect);
    rig->Frame(24);
    Shot("cup_slide_to_standings.png");
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    Shot("cup_standings.png");
    rig->Tap(kSelect);
    rig->Frame(20);
    Shot("cup_slide_to_match.png");
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupGroupStage, 1);
    EXPECT_EQ(Data().overs, 5);
}

}  // namespace
