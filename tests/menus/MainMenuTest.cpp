// The main menu driven by touches through the game object: each mode's way to its match, the
// saved-match prompt, the link confirmation, the bottom row, and the mended faults of the choices.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/shell/ImageManager.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/menus/MenuRig.h"

namespace {

// Runs the main menu frame by frame and checks what each touch leaves in the shared data, the
// menu's state, the saved files and the host's opened links. Every test starts on the main menu; a
// mode button is tapped or dragged onto, its bounce and blink run out, and then either a slide
// starts towards a match or the team selection, or the saved-match prompt comes up and
// AnswerPrompt() replies to it. FinishSlide() has to run before the next state is read, because a
// running slide suspends the updates. Saved games are planted with Put() before the button is
// chosen, since the choice is what looks for them.
constexpr int kPowerPlay = 1;
constexpr int kQuickMatch = 0;
constexpr int kPassAndPlay = 2;
constexpr int kCup = 3;

// The saved-match prompt's boxes.
constexpr int kResumeX = 86;
constexpr int kNewX = 391;
constexpr int kPromptButtonY = 267;

// Its first word is not the "##" marker, which is what makes a file count as a saved match.
const char* const kSavedMatch = "teamscore 120\r\nwickets 3\r\n@";
// The two kinds differ on purpose: taking the quick match's "OneDay" for pass-and-play would lead
// to onedaypassnplaymatch.txt instead of the Test file.
const char* const kPassAndPlayTest =
    "lastplayedquickmatch\r\nOneDay\r\nlastplayedpassnplaymatch\r\nTest\r\n@";

class MainMenuTest : public MenuTest {
protected:
    void SetUp() override { ToMainMenu(); }

    /// Taps and then ticks until the bounce of a prompt button has run and its answer acted.
    void AnswerPrompt(int x) {
        Tap(x, kPromptButtonY);
        // The wait ends when a slide has started or the prompt has closed, whichever comes first.
        // The cap of 60 ticks turns an unanswered prompt into a failed check in the test instead
        // of an endless loop.
        for (int i = 0; i < 60 && game->updateSuspended == 0 && Data().resumeChoice != 0; ++i) {
            Ticks(1);
        }
        FinishSlide();
        Ticks(1);
    }
    // Both parts are needed: requestedModule holds the module asked for, but it is switchPending
    // that says the request still stands. The saved quick match test resets that flag alone
    // between its rounds.
    [[nodiscard]] bool MatchRequested() const {
        return Menu().switchPending != 0 && Menu().requestedModule == 1;
    }
};

TEST_F(MainMenuTest, PowerPlayActsElevenFramesAfterItsBounceAndSlidesIntoTheMatch) {
    // Buttons repeat every 107 pixels, so button 1 is tapped at x = 40 + 107 = 147, inside its box
    // of 143 to 233.
    Tap(40 + 107 * kPowerPlay, 100);
    EXPECT_EQ(Menu().mainMenu.buttonReleased, 1);
    EXPECT_EQ(game->updateSuspended, 0) << "no action on the release";
    int bounceFrames = 0;
    // Bounce and blink are counted in separate loops so that the 11 below covers the blink alone.
    // Each loop gives up after 20 ticks, so a button that never acts fails the test instead of
    // hanging it.
    while (Menu().mainMenu.blinkActive == 0 && bounceFrames < 20) {
        Ticks(1);
        ++bounceFrames;
    }
    int blinkFrames = 0;
    while (game->updateSuspended == 0 && blinkFrames < 20) {
        Ticks(1);
        ++blinkFrames;
    }
    EXPECT_EQ(blinkFrames, 11);
    // Taken before the slide, because the slide is what releases the menu's pictures; the last
    // check compares against this count.
    const int liveImages = images.live;
    // The slide's first frame is drawn by the tick that started it.
    EXPECT_EQ(FinishSlide(), 30) << "the slide into the loading screen";
    Ticks(1);

    ICommonModuleDataBase& data = Data();
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Menu().requestedParam, 0);
    EXPECT_EQ(data.powerPlayMode, 1);
    EXPECT_EQ(data.isLimitedOversMatch, 1);
    EXPECT_EQ(data.limitedOvers, 1);
    EXPECT_EQ(data.quickMatch, 0);
    EXPECT_EQ(data.cupMode, 0);
    EXPECT_EQ(data.stadium, 3);
    EXPECT_EQ(data.overs, 5);
    EXPECT_EQ(data.difficulty, 2);
    // The teams are drawn at random, so the test can't name them. It checks the rule of the draw
    // instead: two different teams, numbered below 14.
    EXPECT_NE(data.battingTeam, data.bowlingTeam);
    EXPECT_LT(data.bowlingTeam, 14);
    EXPECT_EQ(data.resumeFlag2, 0);
    // The slide into the match gave the menu's content back.
    EXPECT_FALSE(data.imageManager->IsGroupLoaded(kImageGroupMenu));
    EXPECT_EQ(Menu().content.cupMenuImage.get(), nullptr);
    EXPECT_LT(images.live, liveImages);
}

TEST_F(MainMenuTest, ModesWithNothingSavedSlideToTheTeamSelection) {
    const struct {
        int button;
        // A pointer to the mode's flag lets one loop check three different fields. In the check
        // below, c.mode is evaluated before the .* operator, so no brackets are needed.
        std::uint8_t ICommonModuleDataBase::*mode;
    } cases[] = {{kQuickMatch, &ICommonModuleDataBase::quickMatch},
                 {kPassAndPlay, &ICommonModuleDataBase::passAndPlay},
                 {kCup, &ICommonModuleDataBase::cupMode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ChooseMainButton(c.button);
        EXPECT_EQ(FinishSlide(), 30);
        Ticks(1);
        EXPECT_EQ(Menu().pages.currentPage, kPageTeamSelection);
        EXPECT_EQ(Data().*c.mode, 1);
        EXPECT_EQ(Data().resumeChoice, 0);
        // Each round must begin on the main menu again, as the next mode button is touched there.
        // After the last round, the cup's, this return is also what the check behind the loop
        // relies on.
        Menu().pages.Request(kPageMainMenu);
        Ticks(2);
    }
    EXPECT_EQ(Data().passAndPlay, 0) << "returning to the main menu clears pass-and-play";
}

TEST_F(MainMenuTest, AnEmptySaveFileIsNothingSaved) {
    // An empty file differs from an absent one: it can be opened but yields no first word. That
    // must lead to the team selection just like having no file.
    Put("quickonedaymatchdata.txt", "");
    ChooseMainButton(kQuickMatch);
    FinishSlide();
    Ticks(1);
    EXPECT_EQ(Data().resumeChoice, 0);
    EXPECT_EQ(Menu().pages.currentPage, kPageTeamSelection);
}

TEST_F(MainMenuTest, ASavedQuickMatchAsksFirstThenResumesOrStartsAnew) {
    const struct {
        const char* answer;
        int x;
        bool match;
        std::uint8_t resume;
        // Resuming must leave the save untouched, while NEW overwrites it with the "##" marker, so
        // that the next probe finds nothing to resume.
        std::string file;
    } cases[] = {{"RESUME", kResumeX, true, 1, kSavedMatch}, {"NEW", kNewX, false, 0, "##\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Written anew in each round, so that neither answer depends on what the round before did
        // to the file.
        Put("quickonedaymatchdata.txt", kSavedMatch);
        ChooseMainButton(kQuickMatch);
        EXPECT_EQ(Data().resumeChoice, 1);
        // The resume flag is already up while the prompt is still waiting. RESUME keeps it at 1,
        // and NEW has to take it back to 0.
        EXPECT_EQ(Data().resumeFlag2, 1);
        FinishSlide();
        Ticks(1);
        EXPECT_EQ(game->allowExit, 0) << "the prompt holds the back key";
        // The prompt is shown on the main menu page itself; no page change happens until it is
        // answered.
        EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);

        AnswerPrompt(c.x);
        EXPECT_EQ(MatchRequested(), c.match);
        EXPECT_EQ(Data().resumeFlag2, c.resume);
        EXPECT_EQ(Get("quickonedaymatchdata.txt"), c.file);
        if (!c.match) {
            EXPECT_EQ(Menu().pages.currentPage, kPageTeamSelection);
            EXPECT_EQ(Data().stadium, 0);
            EXPECT_EQ(Data().overs, 3);
            // From its first frame the team selection page writes its lists' choices, whose
            // difficulty starts on "Easy".
            EXPECT_EQ(Data().difficulty, 0);
        }
        // Back to a fresh main menu for the next answer.
        Menu().switchPending = 0;
        game->moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
        // The menu module is entered again and needs some ticks to reach its first page, hence the
        // bounded wait. The pending flag was cleared first because MatchRequested() reads it, and
        // the NEW round expects false.
        for (int i = 0; i < 20 && Menu().pages.currentPage != kPageMainMenu; ++i) {
            Ticks(1);
        }
        Ticks(1);
    }
}

TEST_F(MainMenuTest, BackingOutOfThePromptLeavesNoModeOrResumeBehind) {
    // With no record of the last kind played, pass-and-play looks at its one-day file, so this is
    // the one to plant.
    Put("onedaypassnplaymatch.txt", kSavedMatch);
    ChooseMainButton(kPassAndPlay);
    FinishSlide();
    Ticks(1);
    ASSERT_EQ(Data().resumeChoice, 1);
    Tap(20, 300);
    FinishSlide();
    Ticks(1);
    EXPECT_EQ(Data().resumeChoice, 0);
    EXPECT_EQ(Data().resumeFlag2, 0);

    // A stage flag left by a cup page must not carry into the next mode either.
    Data().cupSemiFinal = 1;
    // No quick match is saved here, so no prompt may appear: the pass-and-play save planted above
    // belongs to another mode and must not count.
    ChooseMainButton(kQuickMatch);
    EXPECT_EQ(Data().quickMatch, 1);
    EXPECT_EQ(Data().passAndPlay, 0) << "the quick match would run and save as pass-and-play";
    EXPECT_EQ(Data().cupSemiFinal, 0);
    EXPECT_EQ(Data().resumeChoice, 0);
}

TEST_F(MainMenuTest, PassAndPlayResumesASavedTestFromTheTestFile) {
    Put("lastplayedpassnplaymatch.txt", kPassAndPlayTest);
    Put("passnplaymatch.txt", kSavedMatch);
    ChooseMainButton(kPassAndPlay);
    ASSERT_EQ(Data().resumeChoice, 1) << "the Test file is the one looked at";
    FinishSlide();
    Ticks(1);
    AnswerPrompt(kResumeX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().passAndPlay, 1);
    EXPECT_EQ(Data().quickMatch, 0);
    // A Test is marked twice, by limitedOvers 0 and by testMatch 1, and the two have to agree.
    EXPECT_EQ(Data().limitedOvers, 0);
    EXPECT_EQ(Data().testMatch, 1);
    EXPECT_EQ(Data().resumeFlag2, 1);
    EXPECT_EQ(std::string(Data().playerOneName.data()), "Player-1");
}

TEST_F(MainMenuTest, TheCupWithoutAStageGoesToTheTeamSelection) {
    // The first word "matchcount" is enough to bring up the prompt. RESUME then leads to the team
    // selection and not into a match, because no cup stage is set.
    Put("scoredata.txt", "matchcount 0\r\n@");
    ChooseMainButton(kCup);
    ASSERT_EQ(Data().resumeChoice, 1) << "a cup in progress counts as saved";
    EXPECT_EQ(Data().resumeFlag2, 0) << "the cup goes on, not its match";
    FinishSlide();
    Ticks(1);
    AnswerPrompt(kResumeX);
    EXPECT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    EXPECT_EQ(Data().cupMode, 1);
    EXPECT_FALSE(MatchRequested());
}

TEST_F(MainMenuTest, EnteringTheMainMenuClosesEveryConfirmationAndLeavesPassAndPlay) {
    // The flags are planted by hand, all at once, so that a single entry has to clear every one of
    // them, whichever touches could have left them.
    Data().passAndPlay = 1;
    Menu().mainMenu.storeConfirm = 1;
    Menu().mainMenu.confirmYes = 1;
    Menu().prompt.alertDialogOpen = 1;
    Menu().prompt.alertYes = 1;
    Menu().prompt.alertNo = 1;
    Menu().prompt.resumeAnswered = 1;
    Menu().pages.Request(kPageMainMenu);
    Ticks(2);
    EXPECT_EQ(Data().passAndPlay, 0);
    EXPECT_EQ(Menu().mainMenu.storeConfirm, 0);
    EXPECT_EQ(Menu().mainMenu.confirmYes, 0);
    EXPECT_EQ(Menu().prompt.alertDialogOpen, 0) << "the series page opens again without its confirmation";
    EXPECT_EQ(Menu().prompt.alertYes, 0);
    EXPECT_EQ(Menu().prompt.alertNo, 0);
    EXPECT_EQ(Menu().prompt.resumeAnswered, 0);
}

TEST_F(MainMenuTest, AButtonPressedButReleasedOutsideBouncesAndDoesNothing) {
    Down(40, 100);
    Ticks(1);
    EXPECT_EQ(Menu().bounce.buttonAnimRunning, 1);
    Up(470, 20);
    Ticks(30);
    EXPECT_EQ(game->updateSuspended, 0);
    EXPECT_EQ(Menu().mainMenu.buttonReleased, 0);
    EXPECT_EQ(Data().quickMatch, 0);
    EXPECT_FALSE(MatchRequested());
}

TEST_F(MainMenuTest, DraggingOntoAnotherButtonDispatchesThatOne) {
    Down(40, 100);
    Ticks(1);
    // At x = 150 the finger has left button 0 and is inside button 1, whose box begins at 143. The
    // pressed button follows the finger, and the release then acts on the new one.
    Move(150, 100);
    Ticks(1);
    EXPECT_EQ(Menu().bounce.pressedButton, kPowerPlay);
    Up(150, 100);
    // 40 ticks cover the bounce, allowed at most 20 in the first test, and the 11 frames of blink
    // after it.
    Ticks(40);
    FinishSlide();
    Ticks(1);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().powerPlayMode, 1);
}

TEST_F(MainMenuTest, AReleaseInTheSameTickAsItsPressIsNoTap) {
    // No tick runs between the two events, so the menu never sees the finger down.
    Down(150, 100);
    Up(150, 100);
    Ticks(40);
    EXPECT_EQ(Menu().mainMenu.buttonReleased, 0);
    EXPECT_EQ(game->updateSuspended, 0);
}

TEST_F(MainMenuTest, TheLinkConfirmationKeepsAYesReleasedDuringItsBounce) {
    Tap(250, 270);  // The store icon.
    EXPECT_EQ(Menu().mainMenu.storeConfirm, 1);
    EXPECT_EQ(FinishSlide(), 31) << "32 frames, the first drawn by the tick of the release";
    Ticks(1);
    Down(86, 270);
    Ticks(1);
    EXPECT_EQ(Menu().bounce.pressedButton, 1) << "Yes is the left button";
    EXPECT_EQ(Menu().bounce.buttonAnimWidth, 76);
    EXPECT_EQ(Menu().bounce.buttonAnimHeight, 29);
    Up(86, 270);
    Ticks(1);
    ASSERT_EQ(Menu().bounce.buttonAnimRunning, 1) << "released while the Yes button still bounces";
    // The answer is noted while the bounce still runs and is acted on once it ends, within the 20
    // ticks below. Comparing the whole list also shows that the link was opened just once.
    EXPECT_EQ(Menu().mainMenu.confirmYes, 1);
    Ticks(20);
    EXPECT_EQ(host->openedLinks, (std::vector<std::string>{ORV_STORE_PAGE_URL}));
    EXPECT_FALSE(Menu().mainMenu.LinkConfirmOpen());
}

TEST_F(MainMenuTest, TheLinkConfirmationClosesOnNo) {
    // Released after its bounce: the confirmation slides out. Released during it: it closes at once,
    // and the stopped bounce leaves nothing on the menu.
    for (const bool waitForBounce : {true, false}) {
        SCOPED_TRACE(waitForBounce ? "after the bounce" : "during the bounce");
        Tap(185, 270);  // The fan-page icon.
        EXPECT_EQ(Menu().mainMenu.fanPageConfirm, 1);
        FinishSlide();
        Ticks(1);
        Down(400, 270);
        Ticks(1);
        EXPECT_EQ(Menu().bounce.pressedButton, 0) << "No is the right button";
        // With the tick after the press this makes 20 ticks before the release, enough for the
        // bounce to end; in the other round the release comes right behind that first tick.
        Ticks(waitForBounce ? 19 : 0);
        Up(400, 270);
        Ticks(1);
        EXPECT_FALSE(Menu().mainMenu.LinkConfirmOpen());
        EXPECT_EQ(game->updateSuspended, waitForBounce ? 1 : 0);
        FinishSlide();
        Ticks(2);
        EXPECT_EQ(Menu().bounce.buttonAnimRunning, 0);
        EXPECT_TRUE(host->openedLinks.empty());
    }
}

TEST_F(MainMenuTest, TheSoundIconTogglesTheSettingAndSavesIt) {
    ASSERT_EQ(Data().soundOn, 1);
    Tap(383, 270);
    EXPECT_EQ(Data().soundOn, 0);
    EXPECT_EQ(Get("sound.txt"), "soundon 0\r\n@");
    Tap(383, 270);
    EXPECT_EQ(Data().soundOn, 1);
    EXPECT_EQ(Get("sound.txt"), "soundon 1\r\n@");
}

TEST_F(MainMenuTest, TheCreditsAndTutorialIconsActOnTheirRelease) {
    const struct {
        int x;
        int slideFrames;
        MenuPageId page;
    } cases[] = {{320, 30, kPageCredits}, {124, 30, kPageTutorialSelection}};
    for (const auto& c : cases) {
        Tap(c.x, 270);
        // Unlike the mode buttons, these icons start their slide on the release itself, with no
        // bounce or blink to wait for.
        EXPECT_EQ(game->updateSuspended, 1) << c.page;
        EXPECT_EQ(FinishSlide(), c.slideFrames) << c.page;
        Ticks(1);
        EXPECT_EQ(Menu().pages.currentPage, c.page);
        Menu().pages.Request(kPageMainMenu);
        Ticks(2);
    }
}

TEST_F(MainMenuTest, APressOnTheBottomRowLightsItsIcon) {
    Down(124, 270);
    Ticks(1);
    EXPECT_EQ(Menu().mainMenu.bottomHighlight, 0);
    const CutLog cuts = TakeCuts();
    EXPECT_NE(std::find(cuts.begin(), cuts.end(), Cut{"all_parts.png", 88, 233, 434, 326, 74, 81, 74, 81}),
              cuts.end());
    // At y = 150 the finger is above the row, whose boxes span 200 to 290. Moving off keeps the
    // lit icon; the release is what sets it back to -1.
    Move(130, 150);
    Ticks(1);
    EXPECT_EQ(Menu().mainMenu.bottomHighlight, 0) << "outside every icon it stays";
    Up(130, 150);
    Ticks(1);
    EXPECT_EQ(Menu().mainMenu.bottomHighlight, -1);
}

}  // namespace
