// The pages that no button of the menus leads to, entered by a page change as the menu makes one: the
// help page, the option pages, the sound question, the match description and the social match page;
// and the menu's writer of the hint settings file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "game/menus/RulesText.h"
#include "game/shell/CommonModuleDataBase.h"
#include "tests/menus/MenuRig.h"

namespace {

class MenuPage : public MenuTest {
protected:
    /// Runs the game to the main menu and changes to `page` there.
    void Enter(std::uint8_t page) {
        ToMainMenu();
        Menu().pages.Request(page);
        Ticks(1);
        ASSERT_EQ(Menu().pages.currentPage, page);
    }
};

// The help page.

TEST_F(MenuPage, HelpReleasesOverOptionsSwitchTheMusicAndOverRulesOpenThem) {
    struct Case {
        int x, y;
        bool soundToggles;
        bool rulesOpen;
    };
    // On the small layout the two boxes overlap for y 192 to 223.
    for (const Case& c : {Case{300, 150, true, false}, Case{300, 200, true, true},
                          Case{300, 250, false, true}, Case{480, 250, false, false}}) {
        SCOPED_TRACE(c.y);
        Enter(kPageGameModes);
        Data().soundOn = 1;
        Tap(c.x, c.y);
        EXPECT_EQ(Data().soundOn, c.soundToggles ? 0 : 1);
        EXPECT_EQ(Get("sound.txt").has_value(), c.soundToggles);
        EXPECT_EQ(Menu().help.rulesShown, c.rulesOpen ? 1 : 0);
        EXPECT_EQ(Menu().pages.currentPage, kPageGameModes) << "OPTIONS opens no page";
        Menu().pages.Request(kPageMainMenu);
        Ticks(1);
        std::filesystem::remove(folder.path() / "sound.txt");
    }
}

TEST_F(MenuPage, HelpOpenRulesHoldTheBackBoxUntilTheyAreClosed) {
    Enter(kPageGameModes);
    Tap(300, 250);
    ASSERT_EQ(Menu().help.rulesShown, 1);
    EXPECT_EQ(Menu().help.ruleY, 250) << "the small layout's table starts low";
    Tap(30, 300);  // the close box: the rules close, nothing else
    EXPECT_EQ(Menu().help.rulesShown, 0);
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageGameModes);
    Tap(30, 300);  // now the same box is Back
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
}

TEST_F(MenuPage, HelpTutorialLeadsToTheTutorialsAsAOneDayChoice) {
    Enter(kPageGameModes);
    Data().quickMatch = 1;
    Tap(260, 100);
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageTutorialSelection);
    EXPECT_EQ(Data().oneDayMode, 1);
    EXPECT_EQ(Data().quickMatch, 0);
}

TEST_F(MenuPage, TheRulesRollAStepEveryThirdFrameUnlessHeldAndCloseOnceRolledOut) {
    Enter(kPageGameModes);
    CMenu& menu = Menu();
    menu.InitialiseRuleText();
    menu.help.rulesShown = 1;
    ASSERT_EQ(menu.help.ruleY, 82);
    for (int i = 0; i < 3; ++i) {
        menu.RenderTestMatchRules();
    }
    EXPECT_EQ(menu.help.ruleY, 81);
    Down(200, 200);
    for (int i = 0; i < 30; ++i) {
        menu.RenderTestMatchRules();
    }
    EXPECT_EQ(menu.help.ruleY, 81) << "a finger holds the text";
    Up(200, 200);
    int frames = 0;
    while (menu.help.rulesShown != 0 && frames < 2000) {
        menu.RenderTestMatchRules();
        ++frames;
    }
    // From 81 to below -195 is 277 steps: the first at once (the held frames counted on), then one
    // every third frame.
    EXPECT_EQ(frames, 1 + 276 * 3);
    EXPECT_EQ(menu.help.ruleY, -196);
}

TEST(RulesText, EachLayoutsTableHasItsShapeAndHeadings) {
    struct Case {
        std::span<const std::string_view> table;
        std::size_t longest;
        std::array<std::size_t, 4> headings;
    };
    for (const Case& c :
         {Case{kRulesTextLarge, 74, {0, 16, 25, 34}}, Case{kRulesTextSmall, 63, {0, 18, 28, 37}},
          Case{kRulesTextHighDensity, 74, {0, 16, 25, 34}}}) {
        std::size_t longest = 0;
        for (const std::string_view line : c.table) {
            longest = std::max(longest, line.size());
        }
        EXPECT_EQ(longest, c.longest);
        EXPECT_TRUE(c.table.back().empty());
        const std::array<std::string_view, 4> names{"PLAYING TIME", "ORDER OF PLAY", "END OF AN INNING",
                                                    "END OF THE GAME"};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(c.table[c.headings[i]], names[i]);
            if (i > 0) {
                EXPECT_TRUE(c.table[c.headings[i] - 1].empty());
            }
        }
        // The last section lists the endings.
        std::size_t endings = 0;
        for (std::size_t i = c.headings[3]; i < c.table.size(); ++i) {
            endings += c.table[i].starts_with("- ") ? 1 : 0;
        }
        EXPECT_GE(endings, 4U);
    }
    std::size_t differing = 0;
    for (std::size_t i = 0; i < kLargeRulesRows; ++i) {
        differing += kRulesTextLarge[i] != kRulesTextHighDensity[i] ? 1 : 0;
    }
    EXPECT_EQ(differing, 4U);
}

// The option pages: their rows lie in large-layout pixels, beyond the small screen's touches.

TEST_F(MenuPage, NewOptionsToggleTheReleasedRowOnceWhateverTheFingerDoesAfter) {
    Enter(kPageNewOptions);
    Tap(650, 170);  // row 0, auto run
    Ticks(5);
    EXPECT_EQ(Data().autoRun, 1);
    // A drag over the rows selects them but toggles nothing.
    Down(650, 300);
    Ticks(1);
    for (int y = 300; y < 520; y += 20) {
        Move(650, y);
        Ticks(1);
    }
    Up(200, 160);
    Ticks(3);
    EXPECT_EQ(Data().autoRun, 1);
    EXPECT_EQ(Data().autoLoft, 0);
    Tap(650, 170);
    Ticks(3);
    EXPECT_EQ(Data().autoRun, 0) << "a second release on the same row toggles it again";
    Tap(650, 500);  // the sound row, saved
    EXPECT_EQ(Data().soundOn, 0);
    EXPECT_EQ(Get("sound.txt"), std::optional<std::string>("soundon 0\r\n@"));
}

TEST_F(MenuPage, OptionsReleaseInTheOverlapOfTwoRowsTogglesBoth) {
    Enter(kPageOptions);
    Data().soundOn = 1;
    Data().achievementsOption = 1;
    // Rows 2 and 3 both hold y 466 to 554 (150 x 220 boxes 132 apart).
    Tap(600, 500);
    EXPECT_EQ(Data().achievementsOption, 0);
    EXPECT_EQ(Data().soundOn, 0);
    EXPECT_EQ(Get("sound.txt"), std::optional<std::string>("soundon 0\r\n@"));
    EXPECT_STREQ(Menu().texts.optionItemText[2].data(), "achievement off");
    Tap(100, 700);  // Back, large-layout pixels
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
}

// The sound question.

TEST_F(MenuPage, TheSoundAnswerIsSavedAndTheMainMenuFollowsAfterHalfASecond) {
    struct Case {
        int x, y;
        bool answered;
    };
    for (const Case& c :
         {Case{200, 250, true}, Case{100, 250, false}, Case{200, 205, false}, Case{480, 250, false}}) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        Enter(kPageSoundQuestion);
        Data().soundOn = 1;
        Tap(c.x, c.y);
        EXPECT_EQ(Data().soundOn, c.answered ? 0 : 1);
        EXPECT_EQ(Data().touchToContinue, c.answered ? 1 : 0);
        if (c.answered) {
            EXPECT_EQ(Get("sound.txt"), std::optional<std::string>("soundon 0\r\n@"));
            // The tap's release frame counted 16 ms; 500 in all are not yet enough, 501 are.
            Ticks(4, 100);
            Ticks(1, 84);
            EXPECT_EQ(Menu().pages.currentPage, kPageSoundQuestion);
            Ticks(1, 1);
            EXPECT_EQ(Menu().pages.pageChangePending, 1);
            Ticks(1);
            EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
        }
        Menu().pages.Request(kPageMainMenu);
        Data().touchToContinue = 0;
        Ticks(2);
        std::filesystem::remove(folder.path() / "sound.txt");
    }
}

// The match description.

TEST_F(MenuPage, MatchDescriptionArrowsStopAtTheirEndsAndWriteTheSetUp) {
    Enter(kPageMatchDescription);
    EXPECT_EQ(Data().limitedOvers, 0);
    // The small layout's format and overs arrows share their boxes: right is one-day, 2 overs.
    Tap(420, 110);
    EXPECT_EQ(Data().limitedOvers, 1);
    EXPECT_EQ(Data().overs, 2);
    Tap(300, 110);
    EXPECT_EQ(Data().limitedOvers, 0);
    EXPECT_EQ(Data().overs, 9);
    for (int i = 0; i < 8; ++i) {
        Tap(420, 160);
    }
    EXPECT_EQ(Data().stadium, 5);
    Tap(300, 160);
    EXPECT_EQ(Data().stadium, 4);
    for (int i = 0; i < 4; ++i) {
        Tap(430, 210);
    }
    EXPECT_EQ(Data().difficulty, 2);
    // Continue without a saved match starts a Test.
    Data().quickMatch = 1;
    Tap(420, 300);
    EXPECT_EQ(Menu().switchPending, 1);
    EXPECT_EQ(Menu().requestedModule, 1);
    EXPECT_EQ(Data().testMatch, 1);
}

TEST_F(MenuPage, MatchDescriptionWithASavedMatchAsksFirst) {
    Put("testmatchdata.txt", "teamscore 120\r\n@");
    Enter(kPageMatchDescription);
    Data().quickMatch = 1;
    Tap(420, 300);
    EXPECT_EQ(Menu().switchPending, 0);
    ASSERT_EQ(Data().resumeChoice, 1);
    Tap(86, 267);  // RESUME: on this layout the prompt is not drawn, but it answers
    for (int i = 0; i < 40 && Menu().switchPending == 0; ++i) {
        Ticks(1);
    }
    EXPECT_EQ(Menu().switchPending, 1);
    EXPECT_EQ(Data().resumeFlag2, 1);
}

// The social match page.

TEST_F(MenuPage, SocialMatchStartsOnTheSecondContinueMoreThanBacks) {
    Enter(kPageFacebookMatch);
    const auto back = [&] { Tap(40, 300); };
    const auto next = [&] { Tap(500, 700); };  // large-layout pixels, beyond the small screen
    back();
    back();
    back();
    next();
    next();
    EXPECT_EQ(Menu().facebook.sheetCounter, -1);
    EXPECT_EQ(Menu().switchPending, 0);
    next();
    next();
    EXPECT_EQ(Menu().facebook.showOwnTeam, 0);
    next();
    EXPECT_EQ(Menu().switchPending, 1);
    EXPECT_EQ(Data().battingTeam, 0);
    EXPECT_EQ(Data().bowlingTeam, 4);
    EXPECT_EQ(Data().overs, 9);
}

// The hint settings file.

TEST_F(MenuPage, TheHintFileWriterStoresTheOneTickAsAllThreeHints) {
    ToMainMenu();
    for (const std::uint8_t tick : {1, 0}) {
        Menu().tutorialPage.hintsTick = tick;
        Menu().StartupScreensHandler();
        const char* v = tick != 0 ? "1" : "0";
        std::string expected;
        for (const char* hint : {"noball ", "takerun ", "facebook "}) {
            expected.append(hint).append(v).append("\r\n");
        }
        expected += "@";
        EXPECT_EQ(Get("tickselection.txt"), std::optional<std::string>(expected));
    }
    EXPECT_EQ(Menu().savedGameHandle, 0);
}

}  // namespace
