// The credits page, entered from the main menu's credits icon: the lines roll up three pixels a frame
// and stand still under a finger; the page goes back to the main menu once they have rolled out, or
// earlier through its Back arrow once the arrow's bounce has ended.

#include <gtest/gtest.h>

#include "game/menus/CreditsText.h"
#include "tests/menus/MenuRig.h"

namespace {

constexpr int kCreditsIconX = 326;
constexpr int kCreditsIconY = 270;

class CreditsPage : public MenuTest {
protected:
    void Open() {
        ToMainMenu();
        Tap(kCreditsIconX, kCreditsIconY);
        FinishSlide();
        Ticks(1);
        ASSERT_EQ(Menu().pages.currentPage, kPageCredits);
    }
    [[nodiscard]] int RollY() { return Menu().credits.creditsScrollY; }
};

TEST_F(CreditsPage, TheRollMovesThreePixelsAFrameAndStandsUnderAFinger) {
    Open();
    const int start = RollY();
    EXPECT_LE(start, 300);
    EXPECT_GE(start, 300 - 2 * 3);
    Ticks(10);
    EXPECT_EQ(RollY(), start - 30);
    Down(240, 160);
    Ticks(1);
    const int held = RollY();
    Ticks(50);
    EXPECT_EQ(RollY(), held);
    Move(250, 170);
    Ticks(20);
    EXPECT_EQ(RollY(), held);
    Up(250, 170);
    Ticks(5);
    EXPECT_EQ(RollY(), held - 15);
    EXPECT_EQ(Menu().pages.currentPage, kPageCredits);
}

TEST_F(CreditsPage, ThePageReturnsByItselfOnceTheLinesHaveRolledOut) {
    Open();
    int frames = 1;
    while (Menu().pages.currentPage == kPageCredits && game->updateSuspended == 0 && frames < 2000) {
        Ticks(1);
        ++frames;
    }
    // From 300 the first line passes -3062 on the 1121st rolled frame.
    EXPECT_NEAR(frames, 1121, 2);
    FinishSlide();
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
}

TEST_F(CreditsPage, TheLargeLayoutRollsFromFurtherDownAndLeavesLater) {
    ToMainMenu();
    engine.layout = 0;
    Menu().pages.Request(kPageCredits);
    Ticks(1);
    ASSERT_EQ(Menu().pages.currentPage, kPageCredits);
    EXPECT_EQ(RollY(), 700 - 3);
    int frames = 1;
    while (Menu().pages.currentPage == kPageCredits && game->updateSuspended == 0 && frames < 2000) {
        Ticks(1);
        ++frames;
    }
    // From 700 the first line passes -2800 on the 1167th rolled frame.
    EXPECT_NEAR(frames, 1167, 2);
}

TEST_F(CreditsPage, TheBackArrowReturnsOnceItsBounceHasEnded) {
    Open();
    Tap(20, 300);
    EXPECT_EQ(Menu().selectBack.selectBackReleased, 1);
    EXPECT_EQ(game->updateSuspended, 0) << "the arrow's bounce runs first";
    EXPECT_EQ(Menu().pages.currentPage, kPageCredits);
    Ticks(20);
    FinishSlide();
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);

    // Entering again starts the roll from the top.
    Tap(kCreditsIconX, kCreditsIconY);
    FinishSlide();
    Ticks(1);
    EXPECT_GE(RollY(), 300 - 2 * 3);
}

TEST(CreditsText, EveryLineFitsItsRowAndTheSectionsStandWhereTheRollExpects) {
    for (const std::string_view line : kCreditsText) {
        EXPECT_LE(line.size(), kCreditsLineLimit) << line;
    }
    EXPECT_FALSE(kCreditsText[0].empty());
    // Each section is a heading in capitals, its lines, then an empty row.
    for (const std::size_t heading :
         {6, 9, 12, 15, 18, 21, 24, 27, 30, 36, 39, 42, 46, 51, 54, 57, 60, 64, 67, 71, 74, 76, 79, 84}) {
        const std::string_view text = kCreditsText[heading];
        ASSERT_FALSE(text.empty()) << heading;
        EXPECT_EQ(text.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos) << text;
        EXPECT_TRUE(kCreditsText[heading - 1].empty()) << heading;
    }
    for (const std::size_t empty : {1, 3, 5, 85, 87, 88}) {
        EXPECT_TRUE(kCreditsText[empty].empty()) << empty;
    }
}

}  // namespace
