// The menu module as the game runs it: its entry, the loading page and the main menu's picture.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/LoadingManager.h"
#include "tests/menus/MenuRig.h"

namespace {

bool Drew(const CutLog& cuts, const Cut& cut) {
    return std::find(cuts.begin(), cuts.end(), cut) != cuts.end();
}

TEST_F(MenuTest, TheTitleStaysThreeSecondsPastTheLoadingThenTheMainMenuOpens) {
    Start();
    EXPECT_EQ(Menu().pages.currentPage, kPageLoading);
    int frames = 0;
    while (Data().loadingManager->progressPercent != 100 && frames < 50) {
        Ticks(1);
        ++frames;
    }
    ASSERT_EQ(Data().loadingManager->progressPercent, 100);
    // The loading page leaves the loader alone from here on: its steps would set the set-up
    // widgets' teams back every frame.
    Data().chosenTeam1 = 7;
    Ticks(187);  // 2992 ms.
    EXPECT_EQ(Menu().pages.currentPage, kPageLoading);
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
    EXPECT_EQ(Data().chosenTeam1, 7);
    EXPECT_EQ(game->titleShowing, 0) << "the main menu's entry frees the title";
    EXPECT_EQ(game->titleImage, nullptr);
}

TEST_F(MenuTest, TheMainMenuDrawsNothingOnItsFirstFrameThenItsPicture) {
    Start();
    while (Menu().pages.currentPage != kPageMainMenu) {
        TakeCuts();
        Ticks(1, 100);
    }
    EXPECT_EQ(Data().startupPending, 0) << "the first frame moved the start-up state on";
    EXPECT_EQ(Data().mainMenuReady, 1);
    EXPECT_TRUE(TakeCuts().empty());
    Ticks(1);
    const CutLog cuts = TakeCuts();
    EXPECT_TRUE(Drew(cuts, {"background.tga", 0, 0, 0, 0, 480, 320, 482, 322}));
    EXPECT_TRUE(Drew(cuts, {"all_parts.png", 33, 60, 111, 81, 110, 143, 88, 116}));
    EXPECT_TRUE(Drew(cuts, {"all_parts.png", 251, 60, 331, 81, 110, 143, 88, 116}));
    EXPECT_TRUE(Drew(cuts, {"solstar_menu.png", 360, 60, 0, 0, 108, 143, 88, 116}));
    EXPECT_TRUE(Drew(cuts, {"all_parts.png", 366, 253, 396, 464, 34, 47, 34, 47}))
        << "sound on, without a file";
    EXPECT_EQ(game->allowExit, 1);
}

}  // namespace
