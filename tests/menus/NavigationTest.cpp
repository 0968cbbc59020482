// The menu's continue and back dispatchers called as the pages call them, and the main menu's
// bounce drawing: what each page's choice writes into the common data and where it leads.

#include <gtest/gtest.h>

#include <string>

#include "commonSrc/core/InputManager.h"
#include "game/menus/MenuKeys.h"
#include "tests/menus/MenuRig.h"

namespace {

// Puts the menu on a page by hand, presses a key, calls the continue or back dispatcher directly
// and reads back what it decided. A decision shows up either as a page change
// (`pageChangePending`, `nextPage`) or as a module request (`switchPending`, `requestedModule`),
// next to the match settings copied into the common data. The dispatchers are called outside the
// page's own update, so a request stays there to be read, and loops clear the request fields
// between cases. Several tests build on values left by their earlier steps, so the order of the
// blocks inside a test matters.
class NavigationTest : public MenuTest {
protected:
    void SetUp() override { ToMainMenu(); }

    /// Puts the menu on `page` as its entry would, without running the page.
    void OnPage(std::uint8_t page) {
        // The page number is written directly instead of being requested, so no page change is
        // left pending to confuse the checks on what the dispatcher asks for.
        Menu().pages.currentPage = page;
        Menu().ResetMenuPage();
    }
    /// What a page does to go on: arms the tap, presses the continue key and dispatches.
    void Continue(unsigned char target) {
        // Both halves are needed: with `tapped` at 0 the dispatcher ignores a pressed key, and
        // with the key up it merely re-arms its latch.
        game->tapped = 1;
        engine.inputManager->KeyDown(kMenuKeyContinue, 0);
        Menu().UpdateContinueKey(target);
    }
    void Back(unsigned char target) {
        engine.inputManager->KeyDown(kMenuKeyBack, 0);
        // Armed by hand for each press. A further `UpdateBackKey` without this step is expected to
        // do nothing, which is how the held key is tested below.
        Data().stateBytes[StateByte::kBackKeyArmed] = 1;
        Menu().UpdateBackKey(target);
    }
};

TEST_F(NavigationTest, TheContinueKeyActsOnlyWhenPressedWithAnArmedTap) {
    // 7 is a marker: re-arming writes 1, so a 7 that survives shows the call left the latch alone.
    Data().stateBytes[StateByte::kContinueLatch] = 7;
    game->tapped = 0;
    engine.inputManager->KeyDown(kMenuKeyContinue, 0);
    Menu().UpdateContinueKey(kPageCredits);
    EXPECT_EQ(Menu().pages.pageChangePending, 0);
    EXPECT_EQ(Data().stateBytes[StateByte::kContinueLatch], 7) << "the latch is not touched";

    // Lifts the key pressed above. Otherwise the next call would find a pressed key together with
    // an armed tap and go to the credits page.
    engine.inputManager->ResetKeys();
    game->tapped = 1;
    Menu().UpdateContinueKey(kPageCredits);
    EXPECT_EQ(Data().stateBytes[StateByte::kContinueLatch], 1) << "a key that is up re-arms";
    EXPECT_EQ(Menu().pages.pageChangePending, 0);
}

TEST_F(NavigationTest, ATargetOfOneHundredAsksForTheMatchFromAnyPage) {
    for (const std::uint8_t page :
         {kPageMatchSettings, kPageCupGroupStandings, kPageCupFinal, kPageFacebookMatch,
          kPageTutorialSelection, kPageTestMatchDescription, kPageCupQuarterFinal}) {
        // Cleared for every page, since the request left by the previous page would satisfy the
        // checks below by itself.
        Menu().switchPending = 0;
        Menu().requestedModule = 0;
        OnPage(page);
        Continue(kTargetMatch);
        EXPECT_EQ(Menu().switchPending, 1) << int{page};
        EXPECT_EQ(Menu().requestedModule, 1) << int{page};
        EXPECT_EQ(Menu().pages.pageChangePending, 0) << int{page};
    }
}

TEST_F(NavigationTest, PagesCopyTheirChoicesIntoTheMatchSetUp) {
    OnPage(kPageMatchSettings);
    Menu().list.settingsVenueIndex = 4;
    // An index into the overs choices, not a number of overs: index 2 becomes 15. The venue and
    // difficulty indices are copied unchanged.
    Menu().list.settingsOversIndex = 2;
    Menu().list.settingsDifficultyIndex = 1;
    Continue(kTargetMatch);
    EXPECT_EQ(Data().stadium, 4);
    EXPECT_EQ(Data().overs, 15);
    EXPECT_EQ(Data().difficulty, 1);
    EXPECT_EQ(Menu().navigation.continueHandled, 1);

    OnPage(kPageCupSemiFinal);
    // The sides come from the first two entries, 9 and 2. The venue is checked by range alone, as
    // a number below 6.
    Data().semiFinalTeams = {9, 2, 4, 5};
    Continue(kTargetMatch);
    EXPECT_EQ(Data().battingTeam, 9);
    EXPECT_EQ(Data().bowlingTeam, 2);
    EXPECT_EQ(Data().overs, 5);
    EXPECT_LT(Data().stadium, 6);

    // A damaged cup file's number that is no team leaves the side as it was.
    OnPage(kPageCupFinal);
    // Each side is judged separately: 200 is refused, so batting keeps the 9 from the semi-final
    // above, while the valid 7 still replaces the bowling side.
    Data().finalTeams = {200, 7};
    Continue(kTargetMatch);
    EXPECT_EQ(Data().battingTeam, 9);
    EXPECT_EQ(Data().bowlingTeam, 7);

    // The cup's team choice keeps its venue, overs and difficulty in the cup file's copy too.
    OnPage(kPageCupTeamSelection);
    // 77 and 9 are values the copy has to replace: the venue ends up equal to the common data's
    // and the overs become 0 in both places.
    Menu().cupStandings.loadedCupFile.stadium = 77;
    Menu().cupStandings.loadedCupFile.totalOvers = 9;
    Menu().list.settingsDifficultyIndex = 2;
    Data().groupMatchTeams = {5, 11};
    // Calls the copying step by itself, without a key press or a target, so nothing but the data
    // is under test here.
    Menu().CopyCommonModuleData(kPageCupTeamSelection);
    EXPECT_EQ(Data().battingTeam, 5);
    EXPECT_EQ(Data().bowlingTeam, 11);
    EXPECT_LT(Data().stadium, 6);
    EXPECT_EQ(Menu().cupStandings.loadedCupFile.stadium, Data().stadium);
    EXPECT_EQ(Menu().cupStandings.loadedCupFile.totalOvers, 0);
    EXPECT_EQ(Data().overs, 0);
    EXPECT_EQ(Menu().cupStandings.loadedCupFile.difficulty, 2);
    EXPECT_EQ(Data().difficulty, 2);

    OnPage(kPageTutorialSelection);
    Menu().list.selectedItem = 1;
    Continue(kTargetMatch);
    EXPECT_EQ(Data().bowlingTutorialRequest, 1);
    EXPECT_EQ(Data().battingTutorialRequest, 0);
}

TEST_F(NavigationTest, MainMenuChoicesGoWhereThePromptsAnswerLeads) {
    enum class Answer { kResume, kNew, kNothingSaved };
    struct Case {
        std::int32_t item;
        Answer answer;
        // 99 in the rows where the prompt was answered and 1 where nothing was saved, except for
        // item 3 resumed, which also expects 1.
        std::int32_t slideFrom;
        std::int32_t slideCode;
        std::uint8_t target;
        std::int32_t stadium, overs, difficulty;  // -1: not set by the choice
    };
    // Item 2 sets venue 3, 5 overs and difficulty 2 unless a saved match is resumed, whereas item
    // 3 sets 3, 9 and 0 whatever the answer. Item 1 sets its values just for a new match.
    const Case cases[] = {
        {1, Answer::kResume, 99, 1, kTargetMatch, -1, -1, -1},
        {1, Answer::kNew, 99, 3, kPageTeamSelection, 0, 3, 1},
        {1, Answer::kNothingSaved, 1, 1, kPageTeamSelection, -1, -1, -1},
        {2, Answer::kResume, 99, 2, kTargetMatch, -1, -1, -1},
        {2, Answer::kNew, 99, 2, kTargetMatch, 3, 5, 2},
        {2, Answer::kNothingSaved, 1, 2, kTargetMatch, 3, 5, 2},
        {3, Answer::kResume, 1, 3, kTargetMatch, 3, 9, 0},
        {3, Answer::kNew, 99, 3, kPageTeamSelection, 3, 9, 0},
        {3, Answer::kNothingSaved, 1, 1, kPageTeamSelection, 3, 9, 0},
        {4, Answer::kNew, 99, 3, kPageTeamSelection, -1, -1, -1},
        {4, Answer::kNothingSaved, 1, 1, kPageTeamSelection, -1, -1, -1},
    };
    for (const Case& c : cases) {
        OnPage(kPageMainMenu);
        Menu().switchPending = 0;
        Menu().pages.pageChangePending = 0;
        game->updateSuspended = 0;
        Data().resumeChoice = 0;
        // 77 appears nowhere in the table, so a setting the choice leaves alone is still 77
        // afterwards, which is what -1 stands for in a row.
        Data().stadium = 77;
        Data().overs = 77;
        Data().difficulty = 77;
        // With nothing saved no prompt was answered, so both flags stay 0.
        Menu().prompt.dialogLeftChosen = c.answer == Answer::kResume ? 1 : 0;
        Menu().prompt.dialogRightChosen = c.answer == Answer::kNew ? 1 : 0;
        Menu().list.selectedItem = c.item;
        // The target is looked up from the item as well, so a row checks the lookup and the
        // dispatch together.
        Continue(Menu().navigation.ContinueTarget(c.item));
        const std::string where =
            "item " + std::to_string(c.item) + " answer " + std::to_string(int(c.answer));
        EXPECT_EQ(game->updateSuspended, 1) << where;
        EXPECT_EQ(game->slideLeft, 1) << where;
        EXPECT_EQ(game->slideFromCode, c.slideFrom) << where;
        EXPECT_EQ(Menu().slide.slideCode, c.slideCode) << where;
        if (c.target == kTargetMatch) {
            EXPECT_EQ(Menu().switchPending, 1) << where;
            EXPECT_EQ(Menu().requestedModule, 1) << where;
        } else {
            EXPECT_EQ(Menu().switchPending, 0) << where;
            EXPECT_EQ(Menu().pages.pageChangePending, 1) << where;
            EXPECT_EQ(Menu().pages.nextPage, c.target) << where;
        }
        EXPECT_EQ(Data().stadium, c.stadium < 0 ? 77 : c.stadium) << where;
        EXPECT_EQ(Data().overs, c.overs < 0 ? 77 : c.overs) << where;
        EXPECT_EQ(Data().difficulty, c.difficulty < 0 ? 77 : c.difficulty) << where;
        // The answer is used up by the dispatch. Left set, it would be taken as the answer to the
        // next choice.
        EXPECT_EQ(Menu().prompt.dialogLeftChosen + Menu().prompt.dialogRightChosen, 0) << where;
    }
}

TEST_F(NavigationTest, TheMatchDescriptionSetsTheFormatUp) {
    for (const std::uint8_t passAndPlay : {0, 1}) {
        OnPage(kPageMatchDescription);
        Data().passAndPlay = passAndPlay;
        Data().limitedOvers = 1;
        // Set beforehand so that the limited-overs path can be seen clearing it. The Test path
        // further down starts from the same 1 and must keep it.
        Data().cupFinal = 1;
        Continue(kTargetMatch);
        EXPECT_EQ(Data().battingTeam, 0) << "team 0 against team 4, in pass-and-play too";
        EXPECT_EQ(Data().bowlingTeam, 4);
        EXPECT_EQ(Data().quickMatch, passAndPlay != 0 ? 0 : 1);
        EXPECT_EQ(Data().isLimitedOversMatch, 1);
        EXPECT_EQ(Data().cupFinal, 0);
        EXPECT_EQ(Menu().requestedModule, 1);
    }
    // A Test in pass-and-play stays a pass-and-play match and leaves the teams and the cup alone.
    OnPage(kPageMatchDescription);
    Data().passAndPlay = 1;
    Data().limitedOvers = 0;
    Data().battingTeam = 7;
    Data().cupFinal = 1;
    Data().isLimitedOversMatch = 1;
    Continue(kTargetMatch);
    EXPECT_EQ(Data().quickMatch, 0);
    EXPECT_EQ(Data().passAndPlay, 1);
    EXPECT_EQ(Data().testMatch, 1);
    EXPECT_EQ(Data().isLimitedOversMatch, 0);
    EXPECT_EQ(Data().battingTeam, 7);
    EXPECT_EQ(Data().cupFinal, 1);
    // The Test path leaves this flag set, so it is cleared by hand before the next block.
    Data().cupFinal = 0;

    // A saved Test waits for the page's own prompt.
    Put("testmatchdata.txt", "teamscore 1\r\n@");
    Menu().switchPending = 0;
    OnPage(kPageMatchDescription);
    Data().passAndPlay = 0;
    Data().limitedOvers = 0;
    // With a saved Test present, this first press opens the prompt and requests no module,
    // although the target is the match.
    Continue(kTargetMatch);
    EXPECT_EQ(Data().testMatch, 1);
    EXPECT_EQ(Data().resumeChoice, 1);
    EXPECT_EQ(Data().resumeFlag2, 1);
    EXPECT_EQ(Menu().switchPending, 0);
    Data().resumeChoice = 0;
    // Stands for the prompt's right button. The second press then requests the match and
    // overwrites the save file.
    Menu().prompt.dialogRightChosen = 1;
    Continue(kTargetMatch);
    EXPECT_EQ(Menu().switchPending, 1);
    EXPECT_EQ(Get("testmatchdata.txt"), "##\r\n");
}

TEST_F(NavigationTest, TheBackKeyLeadsBackAndNeverAsksForAModule) {
    const struct {
        std::uint8_t page;
        // Decides the outcome for the Test description: from the pass-and-play teams it returns
        // there, but from the name entry it goes to the team selection.
        std::uint8_t previous;
        std::uint8_t expected;
    } cases[] = {
        {kPageTestMatchDescription, kPagePassAndPlayTeams, kPagePassAndPlayTeams},
        {kPageTestMatchDescription, kPageNameEntry, kPageTeamSelection},
        {kPageCupSemiFinal, kPageLoading, kPageMainMenu},
        {kPageNameEntry, kPageMainMenu, kPageMainMenu},
        {kPagePassAndPlayTeams, kPageNameEntry, kPageNameEntry},
        {kPageNewOptions, kPageGameModes, kPageGameModes},
        {kPageTestSeriesStart, kPageMainMenu, kPageMainMenu},
    };
    for (const auto& c : cases) {
        OnPage(c.page);
        Menu().pages.previousPage = c.previous;
        Data().passAndPlay = 1;
        // Passes the match target on purpose: the same value makes the continue key request a
        // module, while the back key must still end on a page.
        Back(kTargetMatch);
        EXPECT_EQ(Menu().pages.nextPage, c.expected) << int{c.page};
        EXPECT_EQ(Menu().switchPending, 0) << int{c.page};
        EXPECT_EQ(Menu().navigation.keyHandled, 1);
        if (c.page == kPageNameEntry) {
            EXPECT_EQ(Data().passAndPlay, 0);
        }
    }
    // Back from the team selection clears the mode it was reached by and slides back.
    OnPage(kPageTeamSelection);
    Data().quickMatch = 1;
    Back(1);
    EXPECT_EQ(Data().quickMatch, 0);
    EXPECT_EQ(Menu().pages.nextPage, kPageMainMenu);
    EXPECT_EQ(game->slideRight, 1);
    EXPECT_EQ(game->updateSuspended, 1);
    // Runs the slide out, as it has left updates suspended, before the next back presses.
    FinishSlide();

    // Back from the cup's team choice leaves the cup; once a cup game has been played it leads to the
    // cup's continue-or-reset choice.
    for (const auto& [played, expected] :
         {std::pair{-1, kPageGameModes}, std::pair{0, kPageGameModes}, std::pair{3, kPageCupContinueReset}}) {
        OnPage(kPageCupTeamSelection);
        Data().cupMode = 1;
        // -1 and 0 both count as no cup game played and lead to the game modes, while 3 leads to
        // the continue-or-reset page.
        Menu().cupStandings.loadedCupFile.matchCount = played;
        Back(Menu().navigation.pageChangeData[1]);
        EXPECT_EQ(Data().cupMode, 0) << played;
        EXPECT_EQ(Menu().pages.nextPage, expected) << played;
    }

    // Held down, the key acts once.
    OnPage(kPageCupFinal);
    Back(1);
    // A marker page: the key is still down but not armed again, so a second dispatch that acted
    // would overwrite it.
    Menu().pages.nextPage = kPageLoading;
    Menu().UpdateBackKey(1);
    EXPECT_EQ(Menu().pages.nextPage, kPageLoading);
}

TEST_F(NavigationTest, TheBouncedButtonStandsOnItsBaselineAboutItsCentre) {
    CMenu& menu = Menu();
    menu.bounce.buttonAnimRunning = 0;
    menu.bounce.buttonScale = 100;
    menu.bounce.buttonAnimWidth = 109;
    menu.bounce.buttonAnimHeight = 146;
    // Empties the log so that the next reading holds nothing but the button's own drawing.
    TakeCuts();
    menu.PerformButtonAnimation(1, 0, 20);
    // The last two numbers are the size set above. Top 31 plus height 146 puts the bottom edge at
    // y 177.
    EXPECT_EQ(TakeCuts(), (CutLog{{"all_parts.png", 134, 31, 221, 81, 110, 143, 109, 146}}));
    menu.PerformButtonAnimation(3, 0, 20);
    EXPECT_TRUE(TakeCuts().empty()) << "at rest the cup's button is the menu's own";

    // A running bounce makes the cup's button draw, from a picture of its own, where at rest the
    // call drew nothing.
    menu.bounce.Start(109, 146);
    menu.PerformButtonAnimation(3, 0, 20);
    EXPECT_EQ(TakeCuts(), (CutLog{{"solstar_menu.png", 352, 31, 0, 0, 108, 143, 109, 146}}));

    // Layout 0 has larger buttons, and the bounce started above is put back to rest by hand so its
    // size and scale do not carry over.
    engine.layout = 0;
    menu.bounce.buttonAnimRunning = 0;
    menu.bounce.buttonScale = 100;
    menu.bounce.buttonAnimWidth = 171;
    menu.bounce.buttonAnimHeight = 226;
    menu.PerformButtonAnimation(2, 0, 7);
    EXPECT_EQ(TakeCuts(), (CutLog{{"all_parts.png", 521, 232, 638, 243, 171, 226, 171, 226}}));
}

}  // namespace
