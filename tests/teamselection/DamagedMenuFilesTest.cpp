// Whatever state the files the menus read are in, cut short or with their numbers replaced by
// garbage, -1 or numbers too large for their fields, the game starts on them and a match can be
// started: a saved cup resumes or a new one begins, the series page opens and goes on to its Test, the
// sound switch reads on or off and a quick or pass-and-play match starts.

#include <gtest/gtest.h>

#include <string>

#include "game/competitions/CupGameResult.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/menus/MenuRig.h"
#include "tests/support/DamagedText.h"

namespace {

constexpr int kQuickMatch = 0;
constexpr int kPassAndPlay = 2;
constexpr int kCup = 3;
constexpr int kSelectX = 455;
constexpr int kArrowY = 300;
constexpr int kResumeX = 86;
constexpr int kRetryX = 391;
constexpr int kPromptY = 267;
constexpr int kSeriesContinueX = 420;

const char* const kGroupStage =
    "groupMatch 1\r\nquarterFinal 0\r\nsemiFinal 0\r\nfinal 0\r\nstadiumId 2\r\npitchType 0\r\n"
    "weatherType 0\r\ngamediff 1\r\ntotalOvr 5\r\nuserTeamId 0\r\nmatchCount 3\r\ngroup 0\r\n"
    "group 0 4 3 2 1 1250\r\ngroup 9 6 3 3 0 900\r\ngroup 8 2 3 1 2 -300\r\ngroup 11 2 3 1 2 -100\r\n"
    "group 13 2 3 1 2 -700\r\ngroup 2 0 3 0 3 -1500\r\ngroup 6 2 3 1 2 450\r\n@";
const char* const kQuarterFinal =
    "groupMatch 0\r\nquarterFinal 1\r\nsemiFinal 0\r\nfinal 0\r\nstadiumId 2\r\npitchType 0\r\n"
    "weatherType 0\r\ngamediff 1\r\ntotalOvr 5\r\nuserTeamId 0\r\nmatchCount 6\r\ngroup 0\r\n"
    "qf1 0 10 6 5 1 900\r\nqf2 4 8 6 4 2 0\r\nqf3 9 8 6 4 2 0\r\nqf4 12 6 6 3 3 0\r\n"
    "qf5 8 6 6 3 3 0\r\nqf6 10 6 6 3 3 0\r\nqf7 11 4 6 2 4 0\r\nqf8 3 4 6 2 4 0\r\n@";
const char* const kSemiFinal =
    "groupMatch 0\r\nquarterFinal 0\r\nsemiFinal 1\r\nfinal 0\r\nstadiumId 2\r\npitchType 0\r\n"
    "weatherType 0\r\ngamediff 1\r\ntotalOvr 5\r\nuserTeamId 0\r\nmatchCount 7\r\ngroup 0\r\n"
    "semifinal1 0 12 7 6 1 900\r\nsemifinal2 11 8 7 4 3 0\r\nsemifinal3 10 10 7 5 2 0\r\n"
    "semifinal4 9 8 7 4 3 0\r\n@";
const char* const kFinal =
    "groupMatch 0\r\nquarterFinal 0\r\nsemiFinal 0\r\nfinal 1\r\nstadiumId 2\r\npitchType 0\r\n"
    "weatherType 0\r\ngamediff 1\r\ntotalOvr 5\r\nuserTeamId 0\r\nmatchCount 8\r\ngroup 0\r\n"
    "final1 0 14 8 7 1 900 \r\nfinal2 10 12 8 6 2 0 \r\n@";
const char* const kSeriesRecord =
    "TOTALGAMEPLAYED 2\r\nUSERTEAMID 3\r\nAUSTRALIAWON 1\r\nENGLANDWON 0\r\nDRAW 1\r\n"
    "TEST 0 2 1 5\r\nTEST 1 0 0 0\r\nTEST 2 -999 -999 -999\r\nTEST 3 -999 -999 -999\r\nTEST 4 -999 -999 "
    "-999\r\n";
const char* const kSeriesSummary =
    "currentinning 3\r\nisuserbowling 1\r\ncurrentsession 2\r\ncurrentday 4\r\nuser1stinningover 1\r\n"
    "user2ndinningover 0\r\nopp1stinningover 1\r\nopp2ndinningover 0\r\nuser1stinningstarts 1\r\n"
    "user2ndinningstarts 0\r\nopp1stinningstarts 1\r\nopp2ndinningstarts 0\r\nusertookbattingfirst 0\r\n"
    "inning1 312 10 0 0\r\ninning2 287 9 1 3\r\ninning3 45 2 0 0\r\ninning4 0 0 0 0\r\n@";

class DamagedMenuFiles : public MenuTest {
protected:
    /// The game closed and started again over the same save folder, up to its main menu.
    void Restart() {
        game.reset();
        game = std::make_unique<Game>(&engine);
        game->Init();
        ToMainMenu();
    }

    void TapArrow(int x) {
        Tap(x, kArrowY);
        for (int i = 0; i < 40 && game->updateSuspended == 0 && Menu().switchPending == 0 &&
                        Menu().pages.pageChangePending == 0;
             ++i) {
            Ticks(1);
        }
        FinishSlide();
        Ticks(2);
    }

    [[nodiscard]] bool MatchRequested() const {
        return Menu().switchPending != 0 && Menu().requestedModule == kModuleMatch;
    }

    /// The set-up the match will read names two real and different sides.
    void ExpectMatchOfTwoSides() const {
        EXPECT_TRUE(IsTeamId(Data().battingTeam)) << int{Data().battingTeam};
        EXPECT_TRUE(IsTeamId(Data().bowlingTeam)) << int{Data().bowlingTeam};
        EXPECT_NE(Data().battingTeam, Data().bowlingTeam);
    }

    /// From the main menu's cup choice, resuming whatever is saved, on to the next cup match: Select
    /// on each page, RETRY on a SORRY screen.
    void PlayOnInTheCup() {
        ChooseMainButton(kCup);
        FinishSlide();
        if (Data().resumeChoice != 0) {
            Tap(kResumeX, kPromptY);
            for (int i = 0; i < 60 && Menu().pages.currentPage == kPageMainMenu; ++i) {
                Ticks(1);
            }
            FinishSlide();
            Ticks(2);
        }
        for (int step = 0; step < 8 && !MatchRequested(); ++step) {
            const CupStandingsMarks& marks = Menu().cupStandings;
            const bool sorry = (marks.resultScreenShown != 0 || marks.finalResultScreenShown != 0) &&
                               marks.groupQualified == 0 && marks.quarterFinalPassed == 0 &&
                               marks.semiFinalPassed == 0;
            if (sorry) {
                Tap(kRetryX, kPromptY);
                Ticks(2);
            }
            TapArrow(kSelectX);
        }
    }
};

TEST_F(DamagedMenuFiles, ADamagedCupFileResumesOrStartsACupThatPlaysOn) {
    for (const char* whole : {kGroupStage, kQuarterFinal, kSemiFinal, kFinal}) {
        for (const damaged_text::Copy& copy : damaged_text::Copies(whole, {3, 4, 0})) {
            SCOPED_TRACE(std::string(whole).substr(0, 30) + "..., " + copy.what);
            Put("scoredata.txt", copy.text);
            Restart();
            PlayOnInTheCup();
            if (!MatchRequested()) {
                ADD_FAILURE() << "no match from page " << int{Menu().pages.currentPage};
                continue;
            }
            ExpectMatchOfTwoSides();
            EXPECT_EQ(Data().cupMode, 1);
            EXPECT_EQ(Data().overs, 5);
            EXPECT_EQ(Data().cupGroupStage + Data().cupQuarterFinal + Data().cupSemiFinal + Data().cupFinal,
                      1)
                << "the match is of one stage";
            EXPECT_LT(Data().cupMatchCount, 9);
            // The match's end scores the game into the cup, lost and then won: nothing it counts on
            // may overflow.
            for (const std::int32_t result : {3, 2}) {
                cup::ScoreCupGame(Data(), cup::PlayedGame{result, 900, 0}, [] { return std::uint64_t{7}; });
            }
        }
    }
}

TEST_F(DamagedMenuFiles, DamagedSeriesFilesStillOpenTheSeriesAndGoOnToItsTest) {
    struct File {
        const char* name;
        const char* whole;
    };
    for (const File file :
         {File{"seriesrec.txt", kSeriesRecord}, File{"resumeseriesmatch.txt", kSeriesSummary}}) {
        for (const damaged_text::Copy& copy : damaged_text::Copies(file.whole, {2, 3, 0})) {
            SCOPED_TRACE(std::string(file.name) + ", " + copy.what);
            Put("seriesrec.txt", kSeriesRecord);
            Put("resumeseriesmatch.txt", kSeriesSummary);
            Put("seriesmatch.txt", "testmatchdata\r\n@");
            Put(file.name, copy.text);
            Restart();
            // Back from a Test of the series: the menus reload and open the series page.
            Data().seriesPageRequest = 1;
            Data().testSeriesMode = 1;
            game->moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
            Ticks(4);
            ASSERT_EQ(Menu().pages.currentPage, kPageTestSeriesStart);
            Ticks(10);
            const TestSeriesRecord& record = Data().testSeriesRecord;
            EXPECT_GE(record.gamesPlayed, 0);
            EXPECT_LE(record.gamesPlayed, 5);
            Menu().navigation.pageChangeData[0] = 100;
            Tap(kSeriesContinueX, kArrowY);
            Ticks(4);
            EXPECT_TRUE(MatchRequested());
        }
    }
}

TEST_F(DamagedMenuFiles, ADamagedSoundOrLastPlayedFileStillStartsAMatch) {
    struct File {
        const char* name;
        const char* whole;
        int mode;  ///< The main menu's button of the mode that reads the file.
    };
    for (const File file :
         {File{"sound.txt", "soundon 0\r\n@", kQuickMatch},
          File{"lastplayedquickmatch.txt",
               "lastplayedquickmatch\r\nTest\r\nlastplayedpassnplaymatch\r\nTest\r\n@", kQuickMatch},
          File{"lastplayedpassnplaymatch.txt",
               "lastplayedquickmatch\r\nOneDay\r\nlastplayedpassnplaymatch\r\nTest\r\n@", kPassAndPlay}}) {
        for (const damaged_text::Copy& copy : damaged_text::Copies(file.whole)) {
            SCOPED_TRACE(std::string(file.name) + ", " + copy.what);
            Put(file.name, copy.text);
            Restart();
            EXPECT_LE(Data().soundOn, 1);
            ChooseMainButton(file.mode);
            FinishSlide();
            if (Data().resumeChoice != 0) {
                Tap(kResumeX, kPromptY);
                Ticks(4);
                FinishSlide();
            }
            for (int step = 0; step < 4 && !MatchRequested(); ++step) {
                TapArrow(kSelectX);
            }
            ASSERT_TRUE(MatchRequested()) << "on page " << int{Menu().pages.currentPage};
            ExpectMatchOfTwoSides();
        }
    }
}

}  // namespace
