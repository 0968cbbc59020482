// The menu module as the game runs it: its entry, the loading page and the main menu's picture.

#include <gtest/gtest.h>

#include <algorithm>

#include "commonSrc/core/InputManager.h"
#include "game/menus/widgets/Selector.h"
#include "game/menus/widgets/TeamFlagScroller.h"
#include "game/menus/widgets/Toggle.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/menus/MenuRig.h"

namespace {

// Compares every field of the cut, image name included, but ignores draw order and whatever else
// was drawn, so a test can name just the pieces it cares about.
bool Drew(const CutLog& cuts, const Cut& cut) {
    return std::find(cuts.begin(), cuts.end(), cut) != cuts.end();
}

TEST_F(MenuTest, TheTitleStaysThreeSecondsPastTheLoadingThenTheMainMenuOpens) {
    Start();
    EXPECT_EQ(Menu().pages.currentPage, kPageLoading);
    int frames = 0;
    // The cap of 50 frames turns a loader that never finishes into a failed assertion below
    // instead of an endless loop.
    while (Data().loadingManager->progressPercent != 100 && frames < 50) {
        Ticks(1);
        ++frames;
    }
    ASSERT_EQ(Data().loadingManager->progressPercent, 100);
    // The loading page leaves the loader alone from here on: its steps would set the set-up
    // widgets' teams back every frame.
    Data().chosenTeam1 = 7;
    // 187 ticks of 16 ms stop 8 ms short of the three seconds. The two ticks after them bring the
    // total to 3024 ms, so the page must change within that narrow window.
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
        // Emptying the log before each tick means that, when the loop ends, it holds only the
        // draws of the tick that switched to the main menu.
        TakeCuts();
        Ticks(1, 100);
    }
    EXPECT_EQ(Data().startupPending, 0) << "the first frame moved the start-up state on";
    EXPECT_EQ(Data().mainMenuReady, 1);
    EXPECT_TRUE(TakeCuts().empty());
    Ticks(1);
    const CutLog cuts = TakeCuts();
    // The last four numbers are the source size and then the drawn size: 480 x 320 of the
    // background is stretched to 482 x 322, while the sound button further down keeps its 34 x 47.
    EXPECT_TRUE(Drew(cuts, {"background.tga", 0, 0, 0, 0, 480, 320, 482, 322}));
    EXPECT_TRUE(Drew(cuts, {"all_parts.png", 33, 60, 111, 81, 110, 143, 88, 116}));
    EXPECT_TRUE(Drew(cuts, {"all_parts.png", 251, 60, 331, 81, 110, 143, 88, 116}));
    EXPECT_TRUE(Drew(cuts, {"solstar_menu.png", 360, 60, 0, 0, 108, 143, 88, 116}));
    EXPECT_TRUE(Drew(cuts, {"all_parts.png", 366, 253, 396, 464, 34, 47, 34, 47}))
        << "sound on, without a file";
    EXPECT_EQ(game->allowExit, 1);
}

}  // namespace

namespace {

TEST_F(MenuTest, EveryEntryMakesItsContentAnewAndGivesTheOldBack) {
    ToMainMenu();
    // Taken as the baseline once the main menu is up. Equal counts later mean that each further
    // image made by an entry was matched by one given back.
    const int live = images.live;
    // These raw pointers are kept only to compare addresses. The entries below replace the
    // objects, so neither may be dereferenced afterwards.
    const Quad* overlay = Menu().content.overlayQuad.get();
    const CNewMenu* selector = Menu().content.venueMenu.get();
    // A return to the menus without the slide that releases their content.
    for (int i = 0; i < 3; ++i) {
        game->moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
    }
    EXPECT_EQ(images.live, live) << "the cup's picture of each entry replaces the last";
    EXPECT_NE(Menu().content.overlayQuad.get(), nullptr);
    EXPECT_NE(Menu().content.overlayQuad.get(), overlay);
    EXPECT_NE(Menu().content.venueMenu.get(), selector);
    // No tick has run since the last module change, so the entry itself must have put the menus
    // back on the loading page.
    EXPECT_EQ(Menu().pages.currentPage, kPageLoading);
}

TEST_F(MenuTest, EveryEntryStartsThePagesViewsAfreshWithTheHintTickSet) {
    ToMainMenu();
    // The reference is used on both sides of the module change, so the test relies on the re-entry
    // keeping the same CMenu object.
    CMenu& menu = Menu();
    // Each field gets a value different from the one a fresh entry gives it; otherwise the checks
    // below would pass without any reset. This one is checked only through the hint file written
    // at the end.
    menu.tutorialPage.hintsTick = 0;
    menu.facebook.showOwnTeam = 1;
    menu.facebook.sheetCounter = 2;
    menu.credits.creditsScrollY = -300;
    menu.credits.creditsFrameCount = 9;
    menu.matchDescription.stadiumIndex = 4;
    menu.help.rulesShown = 1;
    menu.optionPages.optionToggleArmed = 1;
    game->moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
    EXPECT_EQ(menu.facebook.showOwnTeam, 0);
    EXPECT_EQ(menu.facebook.sheetCounter, 0);
    EXPECT_EQ(menu.credits.creditsScrollY, 0);
    EXPECT_EQ(menu.credits.creditsFrameCount, 0);
    EXPECT_EQ(menu.matchDescription.stadiumIndex, 0);
    EXPECT_EQ(menu.help.rulesShown, 0);
    EXPECT_EQ(menu.optionPages.optionToggleArmed, 0);
    // The hint file's writer then keeps every hint on.
    menu.StartupScreensHandler();
    EXPECT_EQ(Get("tickselection.txt"), "noball 1\r\ntakerun 1\r\nfacebook 1\r\n@");
}

TEST_F(MenuTest, TheEntryMakesTheSelectorsAndTheLoadingTheScrollers) {
    ToMainMenu();
    const MenuContent& content = Menu().content;
    // The list holds the addresses of the owning pointers, because the owners themselves cannot be
    // copied into it. That is why each use dereferences once to reach the owner and again to reach
    // the widget.
    for (const auto* selector :
         {&content.teamMenu1, &content.formatMenu, &content.oversMenu, &content.venueMenu,
          &content.difficultyMenu, &content.teamMenu2, &content.oversPerDayMenu}) {
        ASSERT_NE(*selector, nullptr);
        EXPECT_NE((*selector)->frames(), nullptr);
    }
    ASSERT_NE(content.toggle1, nullptr);
    EXPECT_EQ(content.toggle1->boxX(), 162);
    EXPECT_EQ(content.toggle2->boxX(), 323);
    for (const auto& scroller : content.scrollers) {
        ASSERT_NE(scroller, nullptr);
    }
    EXPECT_STREQ(content.teamScroller1()->EntryText(0), "Sri Lanka");
    // The second team scroller opens on entry 3; the key test further down counts its steps from
    // there.
    EXPECT_EQ(content.teamScroller2()->currentEntry, 3);
    EXPECT_EQ(std::string(Menu().texts.menuItemText[0].data()), "NEW DELHI") << "the main menu keeps row 0";
    // The common data's own set-up widgets, made through the menus' maker.
    EXPECT_NE(Data().teamScroller, nullptr);
    EXPECT_NE(Data().scrollerButton2, nullptr);

    // Called directly, without leaving the module, so the content struct is still there to
    // inspect: the widgets it owned and the common data's own must all read as null afterwards.
    Data().loadingManager->ReleaseLoadingManager(kModuleMenu, &Menu());
    EXPECT_EQ(content.teamMenu1, nullptr);
    EXPECT_EQ(content.toggle2, nullptr);
    EXPECT_EQ(content.scrollers[4], nullptr);
    EXPECT_EQ(Data().teamScroller, nullptr);
}

TEST_F(MenuTest, PageIdsAreBounded) {
    // Walks the whole table: each page has all three functions set, except the unused page, which
    // has none of them. A page with only some of them set would fail here.
    for (std::uint8_t page = 0; page < kMenuPageCount; ++page) {
        const CMenu::Page& functions = CMenu::PageTable()[page];
        const bool expected = page != kPageUnused;
        EXPECT_EQ(functions.update != nullptr, expected) << int{page};
        EXPECT_EQ(functions.render != nullptr, expected) << int{page};
        EXPECT_EQ(functions.render2d != nullptr, expected) << int{page};
    }
    ToMainMenu();
    // An entry parameter that names no page marks nothing beyond the table.
    game->moduleHandler->ChangeModule(kModuleMenu, 255, nullptr);
    EXPECT_EQ(Menu().pages.currentPage, kPageLoading);
    Menu().pages.Request(kPageUnused);
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageUnused) << "page 20 has no functions and runs nothing";
    // Neither number is accepted as a page, so after two ticks the menus are still on the page
    // requested before.
    Menu().pages.Request(24);
    Menu().pages.Request(200);
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageUnused);
    // Writes the pending change straight into the fields, going around Request, so the place that
    // carries out the change has to refuse a bad number as well.
    Menu().pages.nextPage = 99;
    Menu().pages.pageChangePending = 1;
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageUnused);
}

TEST_F(MenuTest, ASlideThatNoTransitionDescribesEndsAtOnce) {
    ToMainMenu();
    // Each pair is a direction and a from-code. The right flag is set to 1 minus the left one, so
    // exactly one direction is on: {1, 42} slides left from code 42, {0, 1} slides right from code
    // 1.
    for (const auto& [left, from] : {std::pair{1, 42}, std::pair{0, 1}, std::pair{0, 0}}) {
        game->slideLeft = static_cast<std::uint8_t>(left);
        game->slideRight = static_cast<std::uint8_t>(1 - left);
        game->slideFromCode = from;
        // This flag marks a slide as running, and FinishSlide in the rig waits on it. If an
        // undescribed slide left it set, the menus would stay suspended.
        game->updateSuspended = 1;
        Ticks(1);
        EXPECT_EQ(game->updateSuspended, 0) << left << " from " << from;
    }
    game->slideLeft = 0;
    game->slideRight = 0;
    game->updateSuspended = 1;
    Ticks(1);
    EXPECT_EQ(game->updateSuspended, 0) << "no direction";
}

TEST_F(MenuTest, AFinishedMatchRoutesTheMenusOnceTheyHaveLoaded) {
    ToMainMenu();
    struct Case {
        const char* request;
        // A pointer to member lets one loop raise, and later check, a different request flag of
        // the common data for each case.
        std::uint8_t ICommonModuleDataBase::*flag;
        bool finalWon;
        MenuPageId page;
    };
    const Case cases[] = {
        {"group game", &ICommonModuleDataBase::cupGroupStage, false, kPageCupGroupStandings},
        {"lost final", &ICommonModuleDataBase::cupFinal, false, kPageCupFinal},
        {"won final", &ICommonModuleDataBase::cupFinal, true, kPageMainMenu},
        {"tutorial", &ICommonModuleDataBase::battingTutorialRequest, false, kPageTutorialSelection},
        {"series Test", &ICommonModuleDataBase::seriesPageRequest, false, kPageTestSeriesStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Data().*c.flag = 1;
        Data().finalWon = c.finalWon ? 1 : 0;
        // Seeded with a non-zero count so that the won final can be seen to clear it.
        Data().cupMatchCount = 9;
        Data().cupGroup = 2;
        game->moduleHandler->ChangeModule(kModuleMenu, 1, nullptr);
        // Three ticks are only 48 ms, so a routed entry has to reach its page without the title's
        // three-second wait.
        Ticks(3);
        EXPECT_EQ(Menu().pages.currentPage, c.page);
        // The flag must be cleared by the routing. Left set, it would still be standing when the
        // next case raises its own.
        EXPECT_EQ(Data().*c.flag, 0) << "consumed";
        if (c.flag == &ICommonModuleDataBase::cupGroupStage) {
            // The standings page has run the set-up it was asked for.
            EXPECT_EQ(Menu().cup.groupPageSetUpPending, 0);
            EXPECT_EQ(Data().cupGroup, 2);
        }
        // A won final shares its request flag with a lost one; finalWon alone sends it to the main
        // menu instead of the final's page, and the cup's match count is cleared on the way.
        if (c.finalWon) {
            EXPECT_EQ(Data().cupMatchCount, 0);
            EXPECT_EQ(Data().finalWon, 0);
        }
        if (c.page == kPageTestSeriesStart) {
            EXPECT_EQ(Data().testSeriesMode, 1);
            EXPECT_EQ(Menu().series.seriesWelcomeScreen, 1) << "nothing played, nothing saved";
        }
    }
}

TEST_F(MenuTest, TeamFlagsAreCutFromTheirAtlasCells) {
    ToMainMenu();
    // In this layout the atlas has seven flags to a row, 73 apart across and 72 down, starting at
    // 1. Team 13 is column 6 of row 1: 1 + 6 * 73 = 439 and 1 + 72 = 73. Only a fullSize of 1
    // draws at source size; 0 and 2 both halve it, rounding down, so 72 x 71 becomes 36 x 35.
    const struct {
        int team{};
        int fullSize{};
        Cut cut;
    } cases[] = {
        {0, 1, {"flags.png", 10, 20, 1, 1, 72, 71, 72, 71}},
        {6, 1, {"flags.png", 10, 20, 439, 1, 72, 71, 72, 71}},
        {7, 0, {"flags.png", 10, 20, 1, 73, 72, 71, 36, 35}},
        {13, 2, {"flags.png", 10, 20, 439, 73, 72, 71, 36, 35}},
    };
    for (const auto& c : cases) {
        // The comparison below is against the whole log, so earlier draws have to be dropped
        // first.
        TakeCuts();
        Menu().RenderFlags(10, 20, c.team, c.fullSize);
        EXPECT_EQ(TakeCuts(), CutLog{c.cut}) << "team " << c.team;
    }
    // Layout 0 uses larger cells, four to a row and 119 apart both ways with no offset. Team 13 is
    // column 1 of row 3, hence 119 and 357, and its half size is 59 x 59.
    engine.layout = 0;
    Menu().RenderFlags(5, 6, 3, 1);
    Menu().RenderFlags(5, 6, 13, 0);
    EXPECT_EQ(TakeCuts(), (CutLog{{"flags.png", 5, 6, 357, 0, 119, 118, 119, 118},
                                  {"flags.png", 5, 6, 119, 357, 119, 118, 59, 59}}));
    // Teams run from 0 to 13. A number on either side of that range draws nothing at all.
    for (const int team : {-1, 14, 1000}) {
        Menu().RenderFlags(0, 0, team, 1);
    }
    EXPECT_TRUE(TakeCuts().empty());
}

TEST_F(MenuTest, TheScrollersTakeTheKeysOfTheirPage) {
    ToMainMenu();
    CMenu& menu = Menu();
    InputManager& input = *engine.inputManager;
    Scroller& user = *menu.content.teamScroller1();
    Scroller& opponent = *menu.content.teamScroller2();
    // One frame of the menus: the key held or not, the scrollers' update, every key let go.
    const auto frame = [&](std::uint32_t key, bool held) {
        if (held) {
            input.KeyDown(key, 0);
        }
        menu.UpdateScrollers();
        input.ResetKeys();
    };

    menu.pages.currentPage = kPageTeamSelection;
    // The page was set directly instead of being requested, so its reset is called by hand before
    // any key is tried.
    menu.ResetMenuPage();
    for (const std::uint32_t key : {22U, 23U, 24U, 25U}) {
        frame(key, false);  // every key seen up: armed
    }
    frame(24, true);
    EXPECT_EQ(user.currentEntry, 7) << "left steps the user's flag back, wrapping";
    // No update has seen the key up since the last press, so it is not armed again and the flag
    // stays put.
    frame(24, true);
    EXPECT_EQ(user.currentEntry, 7) << "a held key steps once";
    frame(23, true);
    EXPECT_EQ(opponent.currentEntry, 4) << "down steps the opponent's flag on";
    // With the opponent on 4, a step right from 3 would land on the same team, so it goes on to 5.
    user.currentEntry = 3;
    // A frame with the left key up arms it again for the press made on the other page below.
    frame(24, false);
    frame(25, true);
    EXPECT_EQ(user.currentEntry, 5) << "the user's flag steps past the opponent's";
    TakeCuts();
    menu.RenderScrollers();
    EXPECT_FALSE(TakeCuts().empty()) << "both team scrollers draw their flags";

    // Elsewhere only the scroller with the focus takes the keys.
    menu.pages.currentPage = kPageMatchSettings;
    menu.content.activeScrollerCount = 2;
    menu.content.scrollerState = 0;
    const std::int32_t before = opponent.currentEntry;
    frame(24, true);
    // From 5 the step back lands on 4 although the opponent is there too: on this page the
    // opponent's entry is not skipped.
    EXPECT_EQ(user.currentEntry, 4);
    EXPECT_EQ(opponent.currentEntry, before);
}

}  // namespace
