// The menu pages drawn by the library on Mesa through its real entry points, with the generated
// content: both tutorials reached by touches alone, also after backing out of the other modes, and
// screenshots of the pages on the way. With ORV_SCREENSHOT_DIR set the screenshots go there, else to
// the working folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/menus/CreditsText.h"
#include "game/shell/GameFont.h"
#include "tests/menus/MenuScreenFixture.h"

namespace {

using namespace main_menu_points;

constexpr ScreenPoint kBackArrow{20, 300};
constexpr ScreenPoint kNo{400, 270};
constexpr ScreenPoint kBatting{156, 175};
constexpr ScreenPoint kBowling{324, 175};
/// Enough frames for a bounce, a blink and the slide after them.
constexpr int kChoiceFrames = 70;

class PageScreens : public MenuScreenFixture {
protected:
    PageScreens() : MenuScreenFixture(23) {}
    void Shot(const std::string& name) { ASSERT_TRUE(rig->Screenshot(ShotPath(name + ".png"))); }

    /// From the main menu, the tutorial icon and one of the two buttons, by touches.
    void ChooseTutorial(ScreenPoint button, bool batting) {
        rig->Tap(kTutorialIcon);
        rig->Frame(kChoiceFrames);
        ASSERT_EQ(Menu().pages.currentPage, kPageTutorialSelection);
        rig->Tap(button);
        rig->Frame(kChoiceFrames);
        EXPECT_TRUE(MatchRequested());
        EXPECT_EQ(Data().battingTutorialRequest, batting ? 1 : 0);
        EXPECT_EQ(Data().bowlingTutorialRequest, batting ? 0 : 1);
        EXPECT_EQ(Data().resumeFlag2, 0);
        // No mode chosen before is carried into the tutorial.
        EXPECT_EQ(Data().quickMatch, 0);
        EXPECT_EQ(Data().passAndPlay, 0);
        EXPECT_EQ(Data().powerPlayMode, 0);
        EXPECT_EQ(Data().cupMode, 0);
        EXPECT_EQ(Data().testSeriesMode, 0);
    }
};

TEST_F(PageScreens, TheTutorialPageAndItsSlidesReachTheBattingTutorial) {
    Start();
    rig->Tap(kTutorialIcon);
    rig->Frame(12);
    Shot("menu_tutorial_slide_in");
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageTutorialSelection);
    Shot("menu_tutorial");
    rig->Down(kBowling);
    // Two frames in, the bounce stands near its peak.
    rig->Frame(2);
    Shot("menu_tutorial_pressed");
    rig->Move({240, 60});
    rig->Up({240, 60});
    rig->Frame(kChoiceFrames);
    EXPECT_FALSE(MatchRequested());
    rig->Tap(kBatting);
    rig->Frame(22);
    Shot("menu_tutorial_slide_out");
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().battingTutorialRequest, 1);
    EXPECT_EQ(Data().bowlingTutorialRequest, 0);
}

TEST_F(PageScreens, BothTutorialsAreReachedAfterBackingOutOfTheOtherModes) {
    Start({{"quickonedaymatchdata.txt", "teamscore 120\r\n@"}});
    // Quick match with a saved match: its prompt, backed out of.
    rig->Tap(kQuickMatch);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Data().resumeChoice, 1);
    rig->Tap(kBackArrow);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Data().resumeChoice, 0);
    // Pass and play: its first page, backed out of.
    rig->Tap(kPassAndPlay);
    rig->Frame(kChoiceFrames);
    EXPECT_NE(Menu().pages.currentPage, kPageMainMenu);
    rig->Tap(kBackArrow);
    rig->Frame(kChoiceFrames);
    for (int i = 0; i < 3 && Menu().pages.currentPage != kPageMainMenu; ++i) {
        rig->Tap(kBackArrow);
        rig->Frame(kChoiceFrames);
    }
    ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    // The store link, declined.
    rig->Tap(kStoreIcon);
    rig->Frame(kChoiceFrames);
    rig->Tap(kNo);
    rig->Frame(kChoiceFrames);
    // The credits, left by Back.
    rig->Tap(kCreditsIcon);
    rig->Frame(kChoiceFrames);
    rig->Tap(kBackArrow);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    // The cup: its team selection, backed out of.
    rig->Tap(kCup);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    ASSERT_EQ(Data().cupMode, 1);
    rig->Tap(kBackArrow);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    ChooseTutorial(kBowling, false);
}

TEST_F(PageScreens, TheBattingTutorialAfterTheQuickMatchTeamsWereLeft) {
    Start();
    rig->Tap(kQuickMatch);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    rig->Tap(kBackArrow);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    EXPECT_EQ(Data().quickMatch, 0);
    ChooseTutorial(kBatting, true);
}

TEST_F(PageScreens, TheCreditsRollOverThePanelAndEveryLineFitsIt) {
    Start();
    rig->Tap(kCreditsIcon);
    rig->Frame(14);
    Shot("menu_credits_slide_in");
    rig->Frame(40);
    ASSERT_EQ(Menu().pages.currentPage, kPageCredits);
    Shot("menu_credits_top");
    rig->Frame(200);
    Shot("menu_credits_middle");
    rig->Frame(400);
    Shot("menu_credits_late");
    CFont* font = Data().GetFont(1);
    ASSERT_NE(font, nullptr);
    for (const std::string_view line : kCreditsText) {
        const std::string text(line);
        EXPECT_LE(CFont::GetWidthInPixel(font, text.c_str()), 440) << text;
    }
    rig->Tap(kBackArrow);
    rig->Frame(kChoiceFrames);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
}

TEST_F(PageScreens, TheSeriesResetConfirmationOverTheSeriesPage) {
    Start();
    Menu().series.seriesNextMatchScreen = 1;
    Menu().pages.Request(kPageTestSeriesStart);
    rig->Frame(3);
    ASSERT_EQ(Menu().pages.currentPage, kPageTestSeriesStart);
    rig->Tap({200, 280});  // the page's New Game
    rig->Frame(2);
    ASSERT_EQ(Menu().prompt.alertDialogOpen, 1);
    Shot("menu_series_reset");
    // No, above the page's New Game area (which a release inside opens the confirmation again).
    rig->Tap({150, 198});
    rig->Frame(2);
    EXPECT_EQ(Menu().prompt.alertDialogOpen, 0);
}

TEST_F(PageScreens, TheUnreachablePagesDrawAsTheyAreGiven) {
    Start();
    for (const auto& [page, name] :
         {std::pair{kPageSoundQuestion, "menu_sound_question"}, std::pair{kPageOptions, "menu_options"},
          std::pair{kPageNewOptions, "menu_new_options"}, std::pair{kPageFacebookMatch, "menu_social_match"},
          std::pair{kPageMatchDescription, "menu_match_description"},
          std::pair{kPageTestMatchDescription, "menu_test_match_description"}}) {
        Menu().pages.Request(page);
        rig->Frame(3);
        ASSERT_EQ(Menu().pages.currentPage, page);
        Shot(name);
    }
}

}  // namespace
