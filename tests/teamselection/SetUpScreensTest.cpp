// The match set-up pages drawn by the library on Mesa through its real entry points with the
// generated content: quick match, pass-and-play and the cup reached by touches alone up to their
// requests for the match, with screenshots on the way. With ORV_SCREENSHOT_DIR set the screenshots
// go there, else to the working folder.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "tests/menus/MenuScreenFixture.h"

namespace {

using namespace main_menu_points;

// The same point serves as Select on the cup's standings and knock-out pages, so the tests below
// use it to leave those too.
constexpr ScreenPoint kSelect{455, 300};
// A tap on the row under the middle moves a list on by one. From their starting places, one tap
// gives the second venue, stadium 1, and one on the format list gives a Test.
constexpr ScreenPoint kNextVenue{288, 252};
constexpr ScreenPoint kNextFormat{56, 252};
constexpr ScreenPoint kReplaysSwitch{190, 298};
/// Enough frames for a button's bounce, its blink and the slide after it.
constexpr int kChoiceFrames = 60;

class SetUpScreens : public MenuScreenFixture {
protected:
    SetUpScreens() : MenuScreenFixture(5) {}
    // A failed screenshot fails the test, but the ASSERT returns from this helper alone and the
    // touches after it still run.
    void Shot(const char* name) { ASSERT_TRUE(rig->Screenshot(ShotPath(name))); }
};

TEST_F(SetUpScreens, AQuickTestIsChosenAndStartedByTouchesAlone) {
    Start();
    rig->Tap(kQuickMatch);
    // Short enough to catch the page still sliding in; the longer wait that follows lets it come
    // to rest before the page is checked.
    rig->Frame(20);
    Shot("teams_slide_in.png");
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    Shot("teams_quick.png");
    // A drag on the user's carousel, held mid-way.
    rig->Down({180, 80});
    // A frame runs between the touch positions so that the carousel sees the finger travel 180,
    // 150, 120 and not one jump. The finger is still down when the screenshot is taken.
    rig->Frame(1);
    rig->Move({150, 82});
    rig->Frame(1);
    rig->Move({120, 82});
    rig->Frame(1);
    Shot("teams_dragging.png");
    rig->Up({120, 82});
    rig->Frame(30);
    rig->Tap(kNextFormat);
    rig->Frame(20);
    rig->Tap(kNextVenue);
    rig->Frame(20);
    rig->Tap(kReplaysSwitch);
    rig->Frame(10);
    Shot("teams_quick_test.png");
    // Checked before Select is touched: the lists and switches write their choices into the shared
    // data as they are moved.
    EXPECT_EQ(Data().limitedOvers, 0);
    EXPECT_EQ(Data().stadium, 1);
    EXPECT_EQ(Data().replaysOff, 1);
    rig->Tap(kSelect);
    // Again a stop in mid-slide for the screenshot; the match request is looked for after the full
    // wait.
    rig->Frame(16);
    Shot("teams_slide_to_loading.png");
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().quickMatch, 1);
    EXPECT_EQ(Data().testMatch, 1);
    // Team 0 is Australia, where the user's carousel starts, so any other number shows that the
    // drag took hold.
    EXPECT_NE(Data().battingTeam, 0) << "the drag moved the user's team on";
}

TEST_F(SetUpScreens, PassAndPlayShowsBothPlayersAndStarts) {
    Start();
    rig->Tap(kPassAndPlay);
    rig->Frame(kChoiceFrames + 20);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    Shot("teams_pass_and_play.png");
    rig->Tap(kSelect);
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().passAndPlay, 1);
}

TEST_F(SetUpScreens, TheCupGoesThroughItsStandingsIntoItsFirstGame) {
    Start();
    rig->Tap(kCup);
    rig->Frame(kChoiceFrames + 20);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    Shot("teams_cup.png");
    rig->Tap(kSelect);
    rig->Frame(24);
    Shot("cup_slide_to_standings.png");
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    Shot("cup_standings.png");
    // The rows' bars are see-through: the user's, laid three times, stands out. Drawn again as if
    // the user were the second team, the first row lightens and the second darkens; the rest stay.
    const auto rowShade = [&](const RgbImage& frame, int row) {
        // Averages the summed red, green and blue, 0 to 765, over a patch 40 by 16 points inside
        // the row's bar. Rows lie 20 points apart, so row 1 covers y 92 to 107. SurfaceX and
        // SurfaceY turn layout points into pixels of the captured frame.
        double sum = 0;
        int count = 0;
        for (int y = 72 + 20 * row; y < 88 + 20 * row; ++y) {
            for (int x = 125; x < 165; ++x) {
                const RgbImage::Rgb pixel = frame.At(rig->SurfaceX(x), rig->SurfaceY(y));
                sum += pixel.r + pixel.g + pixel.b;
                ++count;
            }
        }
        return sum / count;
    };
    // The comparison below relies on the user standing in row 0, so that handing the mark to row 1
    // changes exactly these two rows.
    ASSERT_EQ(Data().cupStandingsSorted[0].teamId, Data().userTeam);
    const RgbImage userFirst = rig->Capture();
    // Kept to be put back before Select, since the match must start with the real user's team.
    const std::uint8_t user = Data().userTeam;
    Data().userTeam = Data().cupStandingsSorted[1].teamId;
    // The captured frame shows the new team only after it has been drawn again.
    rig->Frame(1);
    const RgbImage userSecond = rig->Capture();
    Data().userTeam = user;
    rig->Frame(1);
    // A margin of 8 on the 765 scale keeps small drawing differences from passing as a highlight;
    // row 2, which belongs to neither team, must stay within 1.
    EXPECT_LT(rowShade(userFirst, 0) + 8, rowShade(userSecond, 0)) << "the user's row looks like the others";
    EXPECT_GT(rowShade(userFirst, 1), rowShade(userSecond, 1) + 8) << "the user's row looks like the others";
    EXPECT_NEAR(rowShade(userFirst, 2), rowShade(userSecond, 2), 1.0) << "another row changed";
    rig->Tap(kSelect);
    rig->Frame(20);
    Shot("cup_slide_to_match.png");
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupGroupStage, 1);
    EXPECT_EQ(Data().overs, 5);
}

// Six games are behind the user and the quarter-final is still to play. The number after each qf
// key is a team: the user's team 0 in qf1 meets team 4 in qf2, which is the bowling team expected
// below.
const char* const kSavedQuarterFinal =
    "groupMatch 0\r\nquarterFinal 1\r\nsemiFinal 0\r\nfinal 0\r\nstadiumId 2\r\npitchType 0\r\n"
    "weatherType 0\r\ngamediff 1\r\ntotalOvr 5\r\nuserTeamId 0\r\nmatchCount 6\r\ngroup 0\r\n"
    "qf1 0 6 6 3 3 120\r\nqf2 4 8 6 4 2 300\r\nqf3 9 8 6 4 2 90\r\nqf4 12 6 6 3 3 -40\r\n"
    "qf5 8 6 6 3 3 10\r\nqf6 10 10 6 5 1 510\r\nqf7 11 8 6 4 2 220\r\nqf8 3 8 6 4 2 150\r\n@";
// The RESUME key of the question about a saved cup. It answers only while that question is up,
// hence the check of resumeChoice before the tap.
constexpr ScreenPoint kResume{86, 267};

TEST_F(SetUpScreens, ASavedQuarterFinalIsResumedAndPlayedByTouchesAlone) {
    // The save is handed to Start so that it is in place before the cup is chosen; a resumeChoice
    // of 1 then shows that it was found.
    Start({{"scoredata.txt", kSavedQuarterFinal}});
    rig->Tap(kCup);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Data().resumeChoice, 1);
    rig->Tap(kResume);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    Shot("cup_quarter_finals.png");
    rig->Tap(kSelect);
    rig->Frame(kChoiceFrames);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupQuarterFinal, 1);
    EXPECT_EQ(Data().bowlingTeam, 4);
}

TEST_F(SetUpScreens, TheCupsOtherScreens) {
    Start({{"scoredata.txt", kSavedQuarterFinal}});
    rig->Tap(kCup);
    rig->Frame(kChoiceFrames);
    rig->Tap(kResume);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    // As the match leaves them: a lost quarter-final, then the semi-finals and the final.
    Data().cupMatchCount = 7;
    // A count of 7 says the quarter-final has been played, and this mark says how it ended. With a
    // count of 6 the same page shows the pairs still to play.
    Data().quarterFinalWon = 0;
    // Requesting the page that is already open sets it up again, which is how it takes in the
    // result just written.
    Menu().pages.Request(kPageCupQuarterFinal);
    rig->Frame(3);
    Shot("cup_result_sorry.png");
    Data().quarterFinalWon = 1;
    Menu().pages.Request(kPageCupQuarterFinal);
    rig->Frame(3);
    Shot("cup_result_congratulation.png");
    // Select on the congratulation screen leads on to the semi-finals, whose teams the game fills
    // in itself; the finalists below are written by hand.
    rig->Tap(kSelect);
    rig->Frame(30);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupSemiFinal);
    Shot("cup_semi_finals.png");
    Data().finalTeams = {0, 10};
    Menu().pages.Request(kPageCupFinal);
    rig->Frame(3);
    Shot("cup_final.png");
}

// South Africa's group and rounds hold the longest team names.
const char* const kSavedLongNamesGroup =
    "groupMatch 1\r\nquarterFinal 0\r\nsemiFinal 0\r\nfinal 0\r\nstadiumId 2\r\npitchType 0\r\n"
    "weatherType 0\r\ngamediff 1\r\ntotalOvr 5\r\nuserTeamId 10\r\nmatchCount 3\r\ngroup 1\r\n"
    "group 4 4 3 2 1 1250\r\ngroup 10 6 3 3 0 -1525\r\ngroup 3 2 3 1 2 -300\r\ngroup 12 2 3 1 2 -100\r\n"
    "group 1 2 3 1 2 -700\r\ngroup 5 0 3 0 3 -1500\r\ngroup 7 2 3 1 2 450\r\n@";

TEST_F(SetUpScreens, TheCupPagesWithTheLongestNames) {
    Start({{"scoredata.txt", kSavedLongNamesGroup}});
    rig->Tap(kCup);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Data().resumeChoice, 1);
    rig->Tap(kResume);
    rig->Frame(kChoiceFrames);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    // The user's team 10 from the save must head the pair, which shows that the resumed game is
    // set up for the right side.
    EXPECT_EQ(Data().groupMatchTeams[0], 10);
    Shot("cup_long_names_standings.png");
    // After the sixth game, fifth in the group: the SORRY screen of the group stage.
    Data().cupMatchCount = 6;
    // The marks are set directly, without a set-up of the page or a Select, because just the
    // drawing of the screen is wanted here.
    Menu().cupStandings.resultScreenShown = 1;
    Menu().cupStandings.groupQualified = 0;
    rig->Frame(3);
    Shot("cup_long_names_group_sorry.png");
    // Taken down again so that the result screen does not cover the knock-out pages that follow.
    Menu().cupStandings.resultScreenShown = 0;
    // The line-ups of the three rounds are written by hand, with the user's team 10 first each
    // time, so no match has to be played between the screenshots.
    Data().quarterFinalTeams = {10, 8, 4, 13, 3, 11, 12, 0};
    Menu().pages.Request(kPageCupQuarterFinal);
    rig->Frame(3);
    Shot("cup_long_names_quarter_finals.png");
    Data().semiFinalTeams = {10, 12, 8, 3};
    Menu().pages.Request(kPageCupSemiFinal);
    rig->Frame(3);
    Shot("cup_long_names_semi_finals.png");
    Data().finalTeams = {10, 8};
    Menu().pages.Request(kPageCupFinal);
    rig->Frame(3);
    Shot("cup_long_names_final.png");
}

TEST_F(SetUpScreens, TheSeriesStartScreens) {
    Start();
    const auto write = [&](const char* file, const char* text) {
        // Binary mode keeps the "\r\n" endings as written on every platform. The stream is a
        // temporary, so the file is closed and complete when the statement ends, before the menus
        // read it.
        std::ofstream(rig->host().saves().folder() / file, std::ios::binary) << text;
    };
    // Back from a Test of the series: the menus start again and open the series page, reading its
    // files within the frames as the game does.
    const auto returnFromSeriesTest = [&](const char* shot) {
        Data().seriesPageRequest = 1;
        Data().testSeriesMode = 1;
        // Asks for the module through the menus' own request fields, so the restart happens inside
        // the library's frames and not in a direct call.
        Menu().switchPending = 1;
        Menu().requestedModule = 4;
        rig->Frame(8);
        ASSERT_EQ(Menu().pages.currentPage, kPageTestSeriesStart);
        Shot(shot);
    };
    // The files stay in the folder from step to step, so the order counts: no record gives the
    // welcome, a record gives the next match, and a saved Test on top of it gives the resume
    // screen.
    returnFromSeriesTest("series_welcome.png");
    EXPECT_EQ(Menu().series.seriesWelcomeScreen, 1);
    write("seriesrec.txt",
          "TOTALGAMEPLAYED 2\r\nUSERTEAMID 3\r\nAUSTRALIAWON 1\r\nENGLANDWON 0\r\nDRAW 1\r\n"
          "TEST 0 2 1 5\r\nTEST 1 0 0 0\r\nTEST 2 -999 -999 -999\r\nTEST 3 -999 -999 -999\r\n"
          "TEST 4 -999 -999 -999\r\n");
    returnFromSeriesTest("series_next_match.png");
    EXPECT_EQ(Menu().series.seriesNextMatchScreen, 1);
    EXPECT_EQ(Data().testSeriesRecord.gamesPlayed, 2);
    write("seriesmatch.txt", "teamscore 45\r\n@");
    write("resumeseriesmatch.txt",
          "currentinning 3\r\nisuserbowling 1\r\ncurrentsession 2\r\ncurrentday 4\r\n"
          "user1stinningover 1\r\nuser2ndinningover 0\r\nopp1stinningover 1\r\nopp2ndinningover 0\r\n"
          "user1stinningstarts 1\r\nuser2ndinningstarts 0\r\nopp1stinningstarts 1\r\n"
          "opp2ndinningstarts 0\r\nusertookbattingfirst 0\r\ninning1 312 10 0 0\r\n"
          "inning2 287 10 1 3\r\ninning3 45 2 0 0\r\ninning4 0 0 0 0\r\n@");
    returnFromSeriesTest("series_resume.png");
    EXPECT_EQ(Menu().series.seriesResumeScreen, 1);
    EXPECT_EQ(Data().seriesMatchResume.currentInnings, 3);
}

TEST_F(SetUpScreens, ThePassAndPlayPages) {
    Start();
    // The mode is set by hand because the page is requested directly and not reached through the
    // main menu.
    Data().passAndPlay = 1;
    Menu().pages.Request(kPageNameEntry);
    rig->Frame(3);
    Shot("pass_and_play_names.png");
    rig->Tap({420, 300});
    rig->Frame(3);
    ASSERT_EQ(Menu().pages.currentPage, kPagePassAndPlayTeams);
    rig->Tap({140, 108});
    rig->Frame(3);
    Shot("pass_and_play_sides.png");
    // The tap on the sides page must have reached the match data, not just the picture.
    EXPECT_EQ(Data().stadium, 2);
}

}  // namespace
