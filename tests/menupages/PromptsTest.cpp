// The saved-match prompt's back box and the Test series start page's confirmation before a new series.

#include <gtest/gtest.h>

#include "game/shell/CommonModuleDataBase.h"
#include "tests/menus/MenuRig.h"

namespace {

constexpr int kResumeX = 86;
constexpr int kPromptButtonY = 267;
const char* const kSavedMatch = "teamscore 120\r\nwickets 3\r\n@";

class Prompts : public MenuTest {
protected:
    void OpenSavedMatchPrompt() {
        ChooseMainButton(0);
        FinishSlide();
        Ticks(1);
        ASSERT_EQ(Data().resumeChoice, 1);
    }
    /// A release at (x, y) in the back box; then the same mode again must open its prompt again.
    void CloseAndChooseAgain(int x, int y) {
        Tap(x, y);
        FinishSlide();
        Ticks(2);
        EXPECT_EQ(Data().resumeChoice, 0);
        EXPECT_EQ(Menu().switchPending, 0);
        EXPECT_EQ(Menu().prompt.dialogLeftChosen, 0);
        EXPECT_EQ(Menu().prompt.dialogRightChosen, 0);
        OpenSavedMatchPrompt();
        EXPECT_EQ(Menu().switchPending, 0) << "the next prompt is seen, not answered already";
    }
};

TEST_F(Prompts, BackingOutOfThePromptDropsAnAnswerSoTheNextPromptStillAsks) {
    // Released on RESUME while it still bounces, then backed out: the answer must not carry over.
    Put("quickonedaymatchdata.txt", kSavedMatch);
    ToMainMenu();
    OpenSavedMatchPrompt();
    Down(kResumeX, kPromptButtonY);
    Ticks(1);
    EXPECT_EQ(Menu().bounce.pressedButton, 1) << "RESUME is the left button";
    EXPECT_EQ(Menu().bounce.buttonAnimWidth, 76);
    Up(kResumeX, kPromptButtonY);
    Ticks(1);
    ASSERT_EQ(Menu().prompt.dialogLeftChosen, 1);
    ASSERT_NE(Menu().bounce.buttonAnimRunning, 0);
    CloseAndChooseAgain(20, 305);
}

TEST_F(Prompts, AReleaseWhereTheBackBoxOverlapsResumeOnlyCloses) {
    Put("quickonedaymatchdata.txt", kSavedMatch);
    ToMainMenu();
    OpenSavedMatchPrompt();
    CloseAndChooseAgain(80, 290);
}

class SeriesReset : public MenuTest {
protected:
    void Release(int x, int y) {
        Down(x, y);
        Ticks(1);
        Up(x, y);
    }
};

TEST_F(SeriesReset, TheOpeningReleaseDoesNotAnswerAndYesEmptiesTheSeries) {
    Put("seriesmatch.txt", kSavedMatch);
    Put("seriesrec.txt", "TOTALGAMEPLAYED 2\r\nUSERTEAMID 3\r\n");
    ToMainMenu();
    CMenu& menu = Menu();
    Data().testSeriesRecord.gamesPlayed = 2;
    // The release on the page's button opens the confirmation; it lies in the Yes box.
    Release(300, 230);
    menu.OpenAlertDialogBox();
    menu.UpdateAlertDialogBox();
    EXPECT_EQ(menu.prompt.alertDialogOpen, 1);
    EXPECT_EQ(menu.prompt.alertYes, 0);
    Ticks(1);
    menu.UpdateAlertDialogBox();
    Release(300, 230);
    menu.UpdateAlertDialogBox();
    EXPECT_EQ(menu.prompt.alertDialogOpen, 0);
    EXPECT_EQ(menu.prompt.alertYes, 1);
    EXPECT_EQ(menu.series.seriesWelcomeScreen, 1);
    EXPECT_EQ(Get("seriesmatch.txt"), std::optional<std::string>("##\r\n"));
    EXPECT_EQ(Data().testSeriesRecord.gamesPlayed, 0);
    ASSERT_TRUE(Get("seriesrec.txt").has_value());
    EXPECT_NE(Get("seriesrec.txt")->find("TOTALGAMEPLAYED 0"), std::string::npos);
    EXPECT_EQ(menu.savedGameHandle, 0);
}

TEST_F(SeriesReset, NoIsClosedByTheDrawingAndKeepsTheSeries) {
    Put("seriesmatch.txt", kSavedMatch);
    ToMainMenu();
    CMenu& menu = Menu();
    menu.OpenAlertDialogBox();
    Ticks(1);
    menu.UpdateAlertDialogBox();
    Release(150, 230);
    menu.UpdateAlertDialogBox();
    EXPECT_EQ(menu.prompt.alertNo, 1);
    EXPECT_EQ(menu.prompt.alertDialogOpen, 1);
    menu.RenderAlertDialogBoxIphone();
    EXPECT_EQ(menu.prompt.alertDialogOpen, 0);
    EXPECT_EQ(menu.prompt.alertNo, 0);
    EXPECT_EQ(Get("seriesmatch.txt"), std::optional<std::string>(kSavedMatch));
}

}  // namespace
