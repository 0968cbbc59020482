// Which Back and Select arrows a page draws while neither is pressed, and the plain key boxes at the
// foot of the set-up pages.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/assets/SpriteRects.h"
#include "tests/menus/MenuRig.h"

namespace {

namespace sprites = menu_sprites;

class SelectBack : public MenuTest {
protected:
    /// The arrows that the page's drawing cuts from the sheet: Back, Select.
    std::pair<bool, bool> ArrowsDrawn() {
        TakeCuts();
        Menu().RenderSelectBackButtonAnimation();
        const CutLog cuts = TakeCuts();
        const auto cut = [&](const SpriteRect& r) {
            return std::any_of(cuts.begin(), cuts.end(), [&](const Cut& c) {
                return c.sx == r.x && c.sy == r.y && c.sw == r.width && c.sh == r.height;
            });
        };
        return {cut(sprites::kBackArrow), cut(sprites::kSelectArrow)};
    }
};

TEST_F(SelectBack, ACupStagesResultScreenShowsOnlySelectAndOnlyAfterAWin) {
    ToMainMenu();
    struct Case {
        std::uint8_t page;
        std::uint8_t result;  ///< resultScreenShown (finalResultScreenShown on the final)
        std::uint8_t won;     ///< the stage's win mark
        std::pair<bool, bool> drawn;
    };
    for (const Case& c :
         {Case{kPageCupGroupStandings, 0, 0, {true, true}},
          Case{kPageCupGroupStandings, 1, 0, {false, false}},
          Case{kPageCupGroupStandings, 1, 1, {false, true}}, Case{kPageCupQuarterFinal, 1, 1, {false, true}},
          Case{kPageCupSemiFinal, 1, 0, {false, false}}, Case{kPageCupFinal, 1, 1, {false, false}},
          Case{kPageCupFinal, 0, 0, {true, true}}, Case{kPageTeamSelection, 1, 1, {true, true}},
          Case{kPageCredits, 1, 1, {true, false}}}) {
        SCOPED_TRACE(int{c.page} * 100 + c.result * 10 + c.won);
        CMenu& menu = Menu();
        menu.pages.currentPage = c.page;
        menu.selectBack.selectBackPressed = -1;
        menu.cupStandings = {};
        menu.cupStandings.resultScreenShown = c.page == kPageCupFinal ? 0 : c.result;
        menu.cupStandings.finalResultScreenShown = c.page == kPageCupFinal ? c.result : 0;
        menu.cupStandings.groupQualified = c.won;
        menu.cupStandings.quarterFinalPassed = c.won;
        menu.cupStandings.semiFinalPassed = c.won;
        EXPECT_EQ(ArrowsDrawn(), c.drawn);
    }
    Menu().pages.currentPage = kPageMainMenu;
}

TEST_F(SelectBack, TheKeyBoxesPressBackOrContinueAndNothingBetweenThem) {
    ToMainMenu();
    Data().quickMatch = 1;
    Menu().pages.Request(kPageMatchDescription);
    Ticks(1);
    Tap(200, 300);  // between the boxes (0..110 and 364..474)
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageMatchDescription);
    EXPECT_EQ(Menu().switchPending, 0);
    Tap(50, 300);  // Back
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageTeamSelection);
}

}  // namespace
