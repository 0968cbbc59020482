// The Test series start page as the menus open it after a Test of the series: which screen it
// shows, the unfinished Test's summary read from its file, and where its keys lead.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/menus/MenuRig.h"

namespace {

// These points fit the layout the rig starts in. The last test switches engine.layout to 0 and so
// taps none of them.
constexpr int kContinueX = 420;
constexpr int kBackX = 40;
constexpr int kKeyRowY = 300;
constexpr int kNewGameX = 230;
constexpr int kNewGameY = 305;

// Tests 0 and 1 carry results and agree with TOTALGAMEPLAYED 2; the three still to play are marked
// with -999. A record like this, part way through the five, is what leads past the welcome screen.
const char* const kRecordTwoPlayed =
    "TOTALGAMEPLAYED 2\r\nUSERTEAMID 3\r\nAUSTRALIAWON 1\r\nENGLANDWON 0\r\nDRAW 1\r\n"
    "TEST 0 2 1 5\r\nTEST 1 0 0 0\r\nTEST 2 -999 -999 -999\r\nTEST 3 -999 -999 -999\r\nTEST 4 -999 -999 "
    "-999\r\n";

// The order of the keywords matters, and the '@' must stay the very last character, because a case
// below cuts off exactly one character to lose it. Another case splices at the first "user1st", so
// that line has to follow currentday directly.
const char* const kSummary =
    "currentinning 3\r\nisuserbowling 1\r\ncurrentsession 2\r\ncurrentday 4\r\nuser1stinningover 1\r\n"
    "user2ndinningover 0\r\nopp1stinningover 1\r\nopp2ndinningover 0\r\nuser1stinningstarts 1\r\n"
    "user2ndinningstarts 0\r\nopp1stinningstarts 1\r\nopp2ndinningstarts 0\r\nusertookbattingfirst 0\r\n"
    "inning1 312 10 0 0\r\ninning2 287 300 1 3\r\ninning3 45 2 0 0\r\ninning4 0 0 0 0\r\n@";

class SeriesStartTest : public MenuTest {
protected:
    void SetUp() override { ToMainMenu(); }
    /// Back from a Test of the series: the menus reload and open the series page.
    void ReturnFromSeriesTest() {
        // Both marks are set before the module change, because the reloading menus choose their
        // first page from them.
        Data().seriesPageRequest = 1;
        Data().testSeriesMode = 1;
        game->moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
        Ticks(4);
        // A fatal assertion in a helper ends just the helper, so after a failure here the calling
        // test still runs on.
        ASSERT_EQ(Menu().pages.currentPage, kPageTestSeriesStart);
    }
};

TEST_F(SeriesStartTest, AnUnfinishedTestOpensTheResumeScreenWithItsSummary) {
    Put("seriesrec.txt", kRecordTwoPlayed);
    // This file makes the Test count as unfinished. The large-layout test below keeps the same
    // summary but puts the null marker here, and expects no resume screen.
    Put("seriesmatch.txt", "teamscore 120\r\n@");
    Put("resumeseriesmatch.txt", kSummary);
    ReturnFromSeriesTest();
    EXPECT_EQ(Menu().series.seriesResumeScreen, 1);
    EXPECT_EQ(Menu().series.seriesNextMatchScreen, 0);
    const SeriesMatchResumeData& summary = Data().seriesMatchResume;
    EXPECT_EQ(summary.currentInnings, 3);
    EXPECT_TRUE(summary.userFielding);
    EXPECT_EQ(summary.currentSession, 2);
    EXPECT_EQ(summary.currentDay, 4);
    EXPECT_TRUE(summary.oppFirstInningsOver);
    EXPECT_FALSE(summary.userBattedFirst);
    // The arrays count from zero while currentInnings counts from one, so index 1 is the line
    // "inning2 287 300 1 3": runs, wickets, declared, batting team. The 300 wraps to 300 - 256 =
    // 44.
    EXPECT_EQ(summary.inningsRuns[1], 287);
    EXPECT_EQ(summary.inningsWickets[1], 44) << "300 kept as a byte";
    EXPECT_TRUE(summary.inningsDeclared[1]);
    EXPECT_EQ(summary.inningsBattingTeam[1], 3);
    EXPECT_EQ(summary.inningsRuns[2], 45);
    // Continue goes straight to the match, which must take up the saved Test as a Test.
    EXPECT_EQ(Data().resumeFlag2, 1);
    EXPECT_EQ(Data().seriesTestMatch, 1);
    EXPECT_EQ(Data().isLimitedOversMatch, 0);
    EXPECT_EQ(Data().limitedOvers, 0);
}

TEST_F(SeriesStartTest, AnEmptyOrDamagedSummaryKeepsTheLastOneRead) {
    Put("resumeseriesmatch.txt", kSummary);
    // A good read comes first, so that the values checked after each bad file can come from
    // nowhere else.
    Menu().ReadResumeSeriesMatch();
    ASSERT_EQ(Data().seriesMatchResume.currentDay, 4);
    const std::string summary = kSummary;
    struct Case {
        const char* what;
        std::string text;
    };
    // The out-of-place case holds innings 2 and day 3, so a reader that stored fields as it went
    // would leave 2 where 3 is expected. The last case changes nothing but the day, from 4 to 6.
    for (const Case& c :
         {Case{"the null marker", "##\r\n"},
          Case{"a keyword out of place", "currentinning 2\r\ncurrentsession 1\r\ncurrentday 3\r\n@"},
          Case{"no end marker", summary.substr(0, summary.size() - 1)},
          Case{"a day past the fifth",
               "currentinning 3\r\nisuserbowling 1\r\ncurrentsession 2\r\n"
               "currentday 6" +
                   summary.substr(summary.find("\r\nuser1st"))}}) {
        SCOPED_TRACE(c.what);
        Put("resumeseriesmatch.txt", c.text);
        Menu().ReadResumeSeriesMatch();
        EXPECT_EQ(Data().seriesMatchResume.currentDay, 4);
        EXPECT_EQ(Data().seriesMatchResume.currentInnings, 3);
        EXPECT_EQ(Data().seriesMatchResume.inningsRuns[0], 312);
    }

    // With no file at all, the read is expected to create one holding the null marker.
    std::filesystem::remove(folder.path() / "resumeseriesmatch.txt");
    Menu().ReadResumeSeriesMatch();
    EXPECT_EQ(Get("resumeseriesmatch.txt"), "##\r\n");
}

TEST_F(SeriesStartTest, BetweenTestsContinueGoesOnAndNewGameAsksFirst) {
    Put("seriesrec.txt", kRecordTwoPlayed);
    ReturnFromSeriesTest();
    EXPECT_EQ(Menu().series.seriesNextMatchScreen, 1);
    EXPECT_EQ(Data().resumeFlag2, 0) << "the next Test starts afresh";
    EXPECT_EQ(Data().seriesTestMatch, 1);
    Tap(kNewGameX, kNewGameY);
    EXPECT_EQ(Menu().prompt.alertDialogOpen, 1) << "a new series is confirmed first";
    EXPECT_EQ(Menu().pages.pageChangePending, 0);
    // Closed by hand so that the Continue tap meets the page and not the dialog.
    Menu().prompt.alertDialogOpen = 0;

    Menu().navigation.pageChangeData[0] = kPageTeamSelection;
    Tap(kContinueX, kKeyRowY);
    Ticks(1);
    EXPECT_EQ(Menu().pages.currentPage, kPageTeamSelection);
}

TEST_F(SeriesStartTest, BackLeavesForTheMainMenuAndTheWelcomeIgnoresNewGame) {
    Put("seriesrec.txt", kRecordTwoPlayed);
    ReturnFromSeriesTest();
    Tap(kBackX, kKeyRowY);
    Ticks(1);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
    EXPECT_EQ(Menu().series.seriesNextMatchScreen, 0);

    // A record holding the null marker means no series, so the welcome screen opens. There the tap
    // that raised the dialog in the test above must do nothing.
    Put("seriesrec.txt", "##\r\n");
    ReturnFromSeriesTest();
    ASSERT_EQ(Menu().series.seriesWelcomeScreen, 1);
    Tap(kNewGameX, kNewGameY);
    EXPECT_EQ(Menu().prompt.alertDialogOpen, 0);
}

TEST_F(SeriesStartTest, TheLargeLayoutDrawsEachScreenAtItsOwnPlaces) {
    // The backdrop, the panel and, on the resume screen alone, the New Game button at the large
    // layout's places.
    const auto drawn = [](const CutLog& cuts, int x, int y, int w, int h) {
        return std::any_of(cuts.begin(), cuts.end(),
                           [&](const Cut& c) { return c.x == x && c.y == y && c.w == w && c.h == h; });
    };
    engine.layout = 0;
    struct Case {
        const char* what;
        const char* record;
        bool saved;
    };
    for (const Case& c : {Case{"welcome", "##\r\n", false}, Case{"next match", kRecordTwoPlayed, false},
                          Case{"resume", kRecordTwoPlayed, true}}) {
        SCOPED_TRACE(c.what);
        Put("seriesrec.txt", c.record);
        Put("seriesmatch.txt", c.saved ? "teamscore 120\r\n@" : "##\r\n");
        Put("resumeseriesmatch.txt", kSummary);
        ReturnFromSeriesTest();
        // Taking the log empties it, so the cuts checked below come from the single frame that
        // follows.
        TakeCuts();
        Ticks(1);
        const CutLog cuts = TakeCuts();
        EXPECT_TRUE(drawn(cuts, 0, 0, 1024, 769)) << "the backdrop";
        EXPECT_TRUE(drawn(cuts, 53, 55, 916, 659)) << "the panel";
        EXPECT_EQ(drawn(cuts, 452, 715, 160, 50), c.saved) << "the New Game button";
        // This rectangle surrounds the small layout's New Game point (230, 305).
        EXPECT_FALSE(drawn(cuts, 198, 293, 80, 30)) << "nothing at the small layout's places";
    }
    EXPECT_EQ(Menu().series.seriesResumeScreen, 1);
}
}  // namespace
