// The menus drawn by the library on Mesa through its real entry points, with the generated content:
// each mode reached by touches alone up to its request for the match module, and screenshots of the
// screens on the way. With ORV_SCREENSHOT_DIR set the screenshots go there, else to the working
// folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/menus/MenuScreenFixture.h"

namespace {

using namespace main_menu_points;

constexpr ScreenPoint kResume{86, 267};
constexpr ScreenPoint kNo{400, 270};
constexpr ScreenPoint kPromptBack{20, 300};
/// Enough frames for a button's bounce, its blink and the slide after it.
constexpr int kChoiceFrames = 60;

class MenuScreens : public MenuScreenFixture {
protected:
    MenuScreens() : MenuScreenFixture(11, "menu_loading.png") {}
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
