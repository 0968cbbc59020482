// The menus drawn by the library on Mesa through its real entry points, with the generated content:
// each mode reached by touches alone up to its request for the match module, and screenshots of the
// screens on the way. With ORV_SCREENSHOT_DIR set the screenshots go there, else to the working
// folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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
constexpr ScreenPoint kPowerPlay{186, 118};
constexpr ScreenPoint kPassAndPlay{295, 118};
constexpr ScreenPoint kCup{404, 118};
constexpr ScreenPoint kStoreIcon{252, 270};
constexpr ScreenPoint kTutorialIcon{124, 270};
constexpr ScreenPoint kResume{86, 267};
constexpr ScreenPoint kNo{400, 270};
constexpr ScreenPoint kPromptBack{20, 300};
/// Enough frames for a button's bounce, its blink and the slide after it.
constexpr int kChoiceFrames = 60;

class MenuScreens : public ::testing::Test {
protected:
    /// Starts the library with `saves` written into its save folder first, and runs it to the main
    /// menu, with a screenshot of its loading page on the way.
    void Start(std::initializer_list<std::pair<const char*, const char*>> saves = {}) {
        ASSERT_FALSE(ContentFolder::FromEnvironment().empty()) << "ORV_CONTENT_DIR is not set";
        RigOptions options;
        options.draw = true;
        options.seed = 11;
        rig = std::make_unique<Rig>(options);
        for (const auto& [name, text] : saves) {
            std::ofstream(rig->host().saves().folder() / name, std::ios::binary) << text;
        }
        ASSERT_TRUE(rig->Start()) << rig->error();
        rig->Frame(10);
        ASSERT_TRUE(rig->Screenshot(ShotPath("menu_loading.png")));
        // The title picture stays three seconds past the loading.
        rig->Frame(140);
        ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    }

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

TEST_F(MenuScreens, PowerPlayReachesItsMatchByTouchesAlone) {
    Start();
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_main.png")));
    // A finger held on a button: it bounces over the menu.
    rig->Down(kPowerPlay);
    rig->Frame(2);
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_main_pressed.png")));
    rig->Up(kPowerPlay);
    rig->Frame(20);
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_slide_to_loading.png")));
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().powerPlayMode, 1);
    EXPECT_EQ(Data().overs, 5);
    EXPECT_EQ(Data().stadium, 3);
    EXPECT_EQ(Data().difficulty, 2);
    EXPECT_NE(Data().battingTeam, Data().bowlingTeam);
}

TEST_F(MenuScreens, TheBottomRowAndTheLinkConfirmation) {
    Start();
    rig->Down(kTutorialIcon);
    rig->Frame(1);
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_main_highlight.png")));
    rig->Move({240, 200});
    rig->Up({240, 200});
    rig->Frame(2);

    rig->Tap(kStoreIcon);
    rig->Frame(14);
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_link_slide.png")));
    rig->Frame(30);
    ASSERT_TRUE(Menu().mainMenu.LinkConfirmOpen());
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_link_confirm.png")));
    rig->Tap(kNo);
    rig->Frame(kChoiceFrames);
    EXPECT_FALSE(Menu().mainMenu.LinkConfirmOpen());
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
}

TEST_F(MenuScreens, ASavedQuickMatchIsResumedThroughItsPrompt) {
    Start({{"quickonedaymatchdata.txt", "teamscore 120\r\n@"}});
    rig->Tap(kQuickMatch);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Data().resumeChoice, 1);
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_saved_match.png")));
    EXPECT_EQ(TheGame().allowExit, 0);
    rig->Tap(kResume);
    rig->Frame(12);
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_saved_match_slide.png")));
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().quickMatch, 1);
    EXPECT_EQ(Data().resumeFlag2, 1);
}

TEST_F(MenuScreens, ASavedPassAndPlayTestIsResumedAsATest) {
    Start({{"lastplayedpassnplaymatch.txt",
            "lastplayedquickmatch\r\nOneDay\r\nlastplayedpassnplaymatch\r\nTest\r\n@"},
           {"passnplaymatch.txt", "teamscore 120\r\n@"}});
    rig->Tap(kPassAndPlay);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Data().resumeChoice, 1);
    rig->Tap(kResume);
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().passAndPlay, 1);
    EXPECT_EQ(Data().testMatch, 1);
    EXPECT_EQ(Data().limitedOvers, 0);
    EXPECT_EQ(Data().resumeFlag2, 1);
}

TEST_F(MenuScreens, ACupWithoutAStageStartsAgainFromItsTeams) {
    Start({{"scoredata.txt", "matchcount 0\r\n@"}});
    rig->Tap(kCup);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Data().resumeChoice, 1);
    rig->Tap(kResume);
    rig->Frame(14);
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_cup_to_teams_slide.png")));
    rig->Frame(kChoiceFrames);
    EXPECT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    EXPECT_EQ(Data().cupMode, 1);
    EXPECT_FALSE(MatchRequested());
}

TEST_F(MenuScreens, BackingOutOfThePromptShowsTheMenuAgain) {
    Start({{"quickonedaymatchdata.txt", "teamscore 120\r\n@"}});
    rig->Tap(kQuickMatch);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Data().resumeChoice, 1);
    rig->Tap(kPromptBack);
    rig->Frame(12);
    ASSERT_TRUE(rig->Screenshot(ShotPath("menu_saved_match_back.png")));
    rig->Frame(kChoiceFrames);
    EXPECT_EQ(Data().resumeChoice, 0);
    EXPECT_EQ(Data().resumeFlag2, 0);
    EXPECT_EQ(TheGame().allowExit, 1);
}

TEST_F(MenuScreens, AGameCreatedAgainInTheProcessShowsItsPagesOnBlack) {
    // The sound question draws no picture of its own: its ground is the clear colour. The second
    // game skips the title frames, which are drawn once per process.
    const auto groundOfTheSoundQuestion = [&](const char* shot) {
        Start();
        Menu().pages.Request(kPageSoundQuestion);
        rig->Frame(3);
        EXPECT_EQ(Menu().pages.currentPage, kPageSoundQuestion);
        ASSERT_TRUE(rig->Screenshot(ShotPath(shot)));
        const RgbImage frame = rig->Capture();
        for (const ScreenPoint point : {ScreenPoint{40, 280}, ScreenPoint{240, 200}, ScreenPoint{440, 40}}) {
            const RgbImage::Rgb pixel = frame.At(rig->SurfaceX(point.x), rig->SurfaceY(point.y));
            EXPECT_EQ(pixel, (RgbImage::Rgb{0, 0, 0})) << shot << " at " << point.x << ", " << point.y;
        }
        rig->Free();
        rig.reset();
    };
    groundOfTheSoundQuestion("menu_sound_question_first_game.png");
    EXPECT_GE(launchCounter, kTitleFrames);
    groundOfTheSoundQuestion("menu_sound_question_second_game.png");
}

}  // namespace
