// The tutorial selection page, entered from the main menu's tutorial icon: the chosen button bounces,
// blinks and then asks for the match module with that tutorial; Back returns to the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/shell/CommonModuleDataBase.h"
#include "tests/menus/MenuRig.h"

namespace {

// Plays touches on the tutorial page and reads the outcome from the menu's state, the shared data
// and the game object. Open() walks from the main menu to the page, Gesture() sends one touch with
// a tick between its events, and TicksUntilMatch() then runs the game until a module switch is
// pending. The large-layout and hints tests request the page directly instead, because they check
// its drawing and its entry and need no touch on the icon.
constexpr int kIconX = 124;  // The main menu's tutorial icon.
constexpr int kIconY = 270;
constexpr std::pair<int, int> kBatting{156, 175};
constexpr std::pair<int, int> kBowling{324, 175};
constexpr std::pair<int, int> kOffButtons{240, 60};
constexpr std::pair<int, int> kBackArrow{20, 300};

class TutorialPage : public MenuTest {
protected:
    // A failed ASSERT_EQ in here leaves Open() alone; the calling test runs on, so its later
    // failures may merely follow from being on the wrong page.
    void Open() {
        ToMainMenu();
        Tap(kIconX, kIconY);
        FinishSlide();
        Ticks(1);
        ASSERT_EQ(Menu().pages.currentPage, kPageTutorialSelection);
    }
    /// A press at `from`, a move to `to` when it differs, and the release there.
    void Gesture(std::pair<int, int> from, std::pair<int, int> to) {
        // Each event gets a tick of its own, because a press and a release in one tick are no tap,
        // as MainMenuTest shows. A plain tap takes two ticks here, a drag three.
        Down(from.first, from.second);
        Ticks(1);
        if (from != to) {
            Move(to.first, to.second);
            Ticks(1);
        }
        Up(to.first, to.second);
        Ticks(1);
    }
    /// Ticks until the match module is asked for; the ticks it took, or -1.
    int TicksUntilMatch(int limit = 80) {
        // The flag is read before each tick, so a switch already pending gives 0. With a limit of
        // 80 the loop reads it after 0 to 79 ticks, and the return line reads it once more after
        // the 80th.
        for (int i = 0; i < limit; ++i) {
            if (Menu().switchPending != 0) {
                return i;
            }
            Ticks(1);
        }
        return Menu().switchPending != 0 ? limit : -1;
    }
};

// Press and release are kept apart so that a drag can show which of them decides: the third row
// presses batting, releases on bowling and expects 0 and 1.
struct Choice {
    const char* name;
    std::pair<int, int> press;
    std::pair<int, int> release;
    std::uint8_t batting;
    std::uint8_t bowling;
};

class TutorialChoice : public TutorialPage, public ::testing::WithParamInterface<Choice> {};

TEST_P(TutorialChoice, TheReleasedButtonStartsItsTutorialAfterItsBounceAndBlink) {
    const Choice& c = GetParam();
    Open();
    // The tap's release comes while the bounce still runs: it is kept until the bounce ends.
    Gesture(c.press, c.release);
    EXPECT_NE(Menu().bounce.buttonAnimRunning, 0);
    const int wait = TicksUntilMatch();
    // The ticks spent inside Gesture() are not part of this count, so it is checked as a lower
    // bound and not as an exact length.
    ASSERT_GE(wait, 11) << "the choice acts only after the bounce and 11 frames of blink";
    EXPECT_EQ(Menu().requestedModule, 1);
    EXPECT_EQ(Data().battingTutorialRequest, c.batting);
    EXPECT_EQ(Data().bowlingTutorialRequest, c.bowling);
    EXPECT_EQ(Data().resumeFlag2, 0);
    EXPECT_EQ(game->updateSuspended, 1) << "the loading screen slides in";
    EXPECT_EQ(game->slideFromCode, 14);
}

INSTANTIATE_TEST_SUITE_P(
    , TutorialChoice,
    ::testing::Values(Choice{"Batting", kBatting, kBatting, 1, 0},
                      Choice{"Bowling", kBowling, kBowling, 0, 1},
                      Choice{"PressedBattingReleasedOnBowling", kBatting, kBowling, 0, 1}),
    [](const ::testing::TestParamInfo<Choice>& param) { return std::string(param.param.name); });

TEST_F(TutorialPage, AReleaseOffBothButtonsCancelsOnceTheBounceEnds) {
    Open();
    Gesture(kBatting, kOffButtons);
    // Here -1 means that 80 further ticks went by without a pending switch, far more than a valid
    // choice is given to blink.
    EXPECT_EQ(TicksUntilMatch(), -1);
    EXPECT_EQ(Data().battingTutorialRequest, 0);
    EXPECT_EQ(Data().bowlingTutorialRequest, 0);
    EXPECT_EQ(Menu().mainMenu.buttonReleased, 0);
    EXPECT_EQ(Menu().bounce.pressedButton, -1);
    // The page still answers.
    Gesture(kBowling, kBowling);
    EXPECT_GE(TicksUntilMatch(), 11);
    EXPECT_EQ(Data().bowlingTutorialRequest, 1);
}

TEST_F(TutorialPage, TheBackArrowReturnsToTheMainMenuUnlessTheSeriesPageIsAsked) {
    Open();
    // With seriesPageRequest set, the tap must leave the page in place even after 30 ticks.
    // Clearing the flag and repeating the tap shows that the flag was what held the arrow back.
    Data().seriesPageRequest = 1;
    Tap(kBackArrow.first, kBackArrow.second);
    Ticks(30);
    EXPECT_EQ(Menu().pages.currentPage, kPageTutorialSelection);

    Data().seriesPageRequest = 0;
    Tap(kBackArrow.first, kBackArrow.second);
    Ticks(10);
    FinishSlide();
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
    EXPECT_EQ(Menu().switchPending, 0);
}

TEST_F(TutorialPage, TheLargeLayoutDrawsAndTouchesItsOwnButtons) {
    ToMainMenu();
    // Layout 0 is the large one. It is set after ToMainMenu(), and the page is requested by its
    // id, since kIconX and kIconY are positions of the small layout.
    engine.layout = 0;
    Menu().pages.Request(kPageTutorialSelection);
    Ticks(1);
    // The first log is thrown away so that the second holds the cuts of one settled frame, without
    // those of the tick that entered the page.
    TakeCuts();
    Ticks(1);
    const CutLog cuts = TakeCuts();
    for (const Cut& expected : {Cut{"common_trans_02.png", 112, 137, 11, 11, 934, 596, 800, 495},
                                Cut{"all_parts.png", 300, 315, 478, 470, 171, 199, 136, 159},
                                Cut{"all_parts.png", 591, 315, 307, 470, 171, 199, 136, 159}}) {
        EXPECT_NE(std::find(cuts.begin(), cuts.end(), expected), cuts.end()) << expected;
    }
    // The bowling button's box is x 602 to 792, y 316 to 492 in large-layout pixels.
    Down(700, 400);
    Ticks(1);
    EXPECT_EQ(Menu().bounce.pressedButton, 1);
    EXPECT_EQ(Menu().bounce.buttonAnimWidth, 171);
    EXPECT_EQ(Menu().bounce.buttonAnimHeight, 221);
}

TEST_F(TutorialPage, TheEntryTicksTheHintsOnlyWhenEveryHintAndTutorialIsOn) {
    struct Case {
        const char* tutorials;
        const char* hints;
        std::uint8_t tick;
    };
    ToMainMenu();
    for (const Case& c :
         {Case{"battingtutorial 1\r\nbowlingtutorial 1\r\n@", "noball 1\r\ntakerun 1\r\nfacebook 1\r\n@", 1},
          Case{"battingtutorial 1\r\nbowlingtutorial 0\r\n@", "noball 1\r\ntakerun 1\r\nfacebook 1\r\n@", 0},
          Case{"battingtutorial 1\r\nbowlingtutorial 1\r\n@", "noball 1\r\ntakerun 0\r\nfacebook 1\r\n@",
               0}}) {
        SCOPED_TRACE(c.hints);
        // Both files must be in place before the request, as the page's entry reads them. The row
        // expecting 1 comes first, so the 0 of the second row has to replace a 1 and can't be a
        // leftover start value.
        Put("tutorial.txt", c.tutorials);
        Put("tickselection.txt", c.hints);
        Menu().pages.Request(kPageTutorialSelection);
        Ticks(1);
        EXPECT_EQ(Menu().tutorialPage.hintsTick, c.tick);
    }
}

}  // namespace
