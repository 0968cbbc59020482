// The end of a match on the loaded match: the limited-overs result screen and its Continue, the cup's
// records and files, the cup-won screen, and the end of a Test under its summary, each leading back
// to the menus with nothing left to resume.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/GamePlayModule.h"
#include "game/match/MatchClipSets.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/CameraPaths.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/SaveFolder.h"

namespace {

// Brings a loaded match to its end and checks what it leaves behind: the screen drawn, the module
// asked for, the records in Data and the files in the save folder. A test loads a match with
// StartLimitedOvers or StartTest, adjusts the cup or series data, plants a result, and enters the
// end state through EndChase or SetNewState. It then taps Continue and reads switchPending, which
// turns 1 once the match has asked to leave; while it stays 0, another screen is still due. A save
// file with nothing left to resume holds just a "##" line. The last test plays no match and
// compares lists of camera paths instead.
constexpr int kResultContinueX = 400;
constexpr int kResultContinueY = 270;
// One point serves both the Test's summary and the whole-series page that follows a fifth Test, so
// a test can tap it twice to go through both.
constexpr int kSummaryContinueX = 420;
constexpr int kSummaryContinueY = 290;
constexpr int kCupWonContinueX = 320;
constexpr int kCupWonContinueY = 240;

// The helpers that contain ASSERT_ checks return void because gtest's fatal assertions need that.
class MatchEnd : public MatchTest {
protected:
    /// A quick match of five overs between India (the user) and Australia, loaded.
    void StartLimitedOvers() {
        Start();
        // The settings go into Data between Start and LoadMatch, so the match loads with them
        // already in place. The cup tests load through here as well and change the mode flags
        // afterwards.
        Data().quickMatch = 1;
        Data().limitedOvers = 1;
        Data().isLimitedOversMatch = 1;
        Data().overs = 5;
        Data().userTeam = kTeamIndia;
        Data().battingTeam = kTeamIndia;
        Data().bowlingTeam = kTeamAustralia;
        LoadMatch();
        ASSERT_NE(Match().matchStats, nullptr);
    }

    /// A Test between England (the user) and Australia, of the series or alone, loaded.
    void StartTest(bool series) {
        Start();
        // The two kinds of Test use opposite flags: a series Test sets testSeriesMode and
        // seriesTestMatch, while a single one sets quickMatch and testMatch. Both are loaded with
        // limitedOvers at 0 and Australia batting first.
        Data().testSeriesMode = series ? 1 : 0;
        Data().seriesTestMatch = series ? 1 : 0;
        Data().quickMatch = series ? 0 : 1;
        Data().testMatch = series ? 0 : 1;
        Data().limitedOvers = 0;
        Data().overs = 9;
        Data().userTeam = kTeamEngland;
        Data().battingTeam = kTeamAustralia;
        Data().bowlingTeam = kTeamEngland;
        LoadMatch();
        ASSERT_NE(Match().matchStats, nullptr);
    }

    /// The chase ended with the user's side batting: `runs` against a target of 151.
    void EndChase(std::int32_t result, std::int32_t runs) {
        MatchStatistics& card = *Match().matchStats;
        card.innings1->totalRuns = 150;
        card.innings1->wicketsDown = 10;
        card.innings1->oversPlayed = 5;
        card.targetScore = 151;
        card.inningsOver = 1;
        // The chasing side's score is held twice, in teamScore and in the second innings, and both
        // must be given the same runs.
        card.teamScore = runs;
        card.innings2->totalRuns = static_cast<std::uint32_t>(runs);
        // Four overs and three balls make 4 * 6 + 3 = 27 balls, the figure behind the run rate a
        // won quick match reports: 155 * 6 / 27 = 34.44.
        card.innings2->oversPlayed = 4;
        card.ballsBowled = 3;
        // The code passed in is only the starting point, since the match settles the result
        // itself: kResultUserLost with 150 runs comes out as kResultLevel.
        card.resultCode = result;
        Match().SetNewState(STATE_MATCH_OVER, 0);
        // By the end of these two frames the state has changed and the result, the records and the
        // files are settled, so tests can check them straight after this call.
        Frames(2);
        ASSERT_EQ(Match().currentState, STATE_MATCH_OVER);
    }

    /// A finger down and up at (x, y) across two frames, then frames for the press pulse to run.
    void Tap(int x, int y) {
        // The start point and the current point are set together, so the touch counts as having
        // begun on the button.
        game->touchStartX = game->touchX = x;
        game->touchStartY = game->touchY = y;
        game->touchPhase = kTouchPhaseDown;
        game->touchPressed = 1;
        Frames(1);
        // Nothing else in the fixture resets the pressed and released flags, so each is raised for
        // one frame and cleared by hand.
        game->touchPressed = 0;
        game->touchPhase = kTouchPhaseUp;
        game->touchReleased = 1;
        Frames(1);
        game->touchReleased = 0;
        // Stops on the first frame that asks for a switch, so the caller sees the request while it
        // is still pending. When Continue only leads to another screen, all 20 frames run, which
        // gives a later check for switchPending == 0 its weight.
        for (int i = 0; i < 20 && Match().switchPending == 0; ++i) {
            Frames(1);
        }
    }

    [[nodiscard]] std::string File(std::string_view name) const {
        const std::optional<std::vector<std::uint8_t>> bytes =
            ReadWholeFile(folder.path() / std::string(name));
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    }

    // Looks for a cut whose position and source corner both match exactly; its size is not
    // compared. Cuts pile up from frame to frame, so a test clears them and runs one frame before
    // asking.
    [[nodiscard]] bool Drew(int x, int y, int sx, int sy) const {
        return std::any_of(images.cuts.begin(), images.cuts.end(), [&](const PictureCut& cut) {
            return cut.x == x && cut.y == y && cut.sx == sx && cut.sy == sy;
        });
    }
};

TEST_F(MatchEnd, AWonQuickMatchShowsItsResultAndContinueLeavesForTheMenus) {
    StartLimitedOvers();
    EndChase(kResultUserWon, 155);
    EXPECT_EQ(Match().matchEnd.resultScreenShown, 1);
    EXPECT_EQ(Match().matchEnd.saved, 1) << "the saving frame showed";
    images.cuts.clear();
    Frames(1);
    EXPECT_TRUE(Drew(352, 267, 78, 292)) << "the result screen's Continue at rest";
    EXPECT_EQ(Match().summaryScreens.winKind, kUserWonByWickets);
    EXPECT_EQ(File("lastplayedquickmatch.txt"), "##\r\n");

    // A touch that slides in from outside presses nothing.
    game->touchX = 100;
    game->touchY = 100;
    game->touchPhase = kTouchPhaseDown;
    game->touchPressed = 1;
    Frames(1);
    game->touchPressed = 0;
    // Only the current point moves onto the button. The press was made at (100, 100), and ten
    // frames of resting on Continue must not turn it into a press there.
    game->touchX = kResultContinueX;
    game->touchY = kResultContinueY;
    game->touchPhase = kTouchPhaseMoved;
    Frames(10);
    EXPECT_EQ(Match().switchPending, 0);

    Tap(kResultContinueX, kResultContinueY);
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Match().requestedModule, kModuleMenu);
    EXPECT_EQ(Match().matchEnd.resultScreenShown, 0);
    EXPECT_EQ(Match().requestedParam, 1) << "a won quick match reports its run rate";
    EXPECT_EQ(Data().runRateReported, 1);
    // 155 off 27 balls: 34.44 an over.
    EXPECT_EQ(Data().runRateReport, 3444);
    EXPECT_EQ(File("quickonedaymatchdata.txt"), "##\r\n") << "leaving saves no match to resume";
}

TEST_F(MatchEnd, APressLeftHeldByTheLastChoiceDoesNotTakeTheResultAway) {
    StartLimitedOvers();
    // The next batsman's choice leaves once its Continue has pulsed, with the press still held.
    Match().button.StartPress(1, 180, 39);
    // Leaves the button as a finished press would: the pulse is over but the press has not been
    // let go. The result screen must not take that for its own Continue.
    Match().button.pulseRunning = 0;
    EndChase(kResultUserLost, 120);
    // Longer than the 20 frames Tap allows for a press to take effect, so a leftover press would
    // have shown itself by now.
    Frames(30);
    EXPECT_EQ(Match().switchPending, 0) << "the result waits for its own Continue";
    EXPECT_EQ(Match().matchEnd.resultScreenShown, 1);
    Tap(kResultContinueX, kResultContinueY);
    EXPECT_EQ(Match().switchPending, 1);
}

TEST_F(MatchEnd, ATiedKnockOutGameIsLostAndTheCupFileOffersItAgain) {
    StartLimitedOvers();
    // The match was loaded as a quick match and becomes a cup game only here, which works because
    // the end of the match reads these flags when it runs.
    Data().quickMatch = 0;
    Data().cupMode = 1;
    Data().cupQuarterFinal = 1;
    Data().cupMatchCount = 6;
    Data().quarterFinalTeams = {kTeamIndia, kTeamAustralia, 3, 9, 10, 8, 12, 11};
    // Starts at 1 so that the 0 expected below proves the tie was written as a loss.
    Data().quarterFinalWon = 1;
    EndChase(kResultUserLost, 150);
    EXPECT_EQ(Match().matchStats->resultCode, kResultLevel) << "one run short of the target is a tie";
    EXPECT_EQ(Data().quarterFinalWon, 0);
    EXPECT_EQ(Data().cupMatchCount, 7);
    EXPECT_EQ(Data().cupStandings[kTeamAustralia].won, 1);
    const std::string cup = File("scoredata.txt");
    // The count in memory moves on to 7, but the file keeps the quarter-final and a count of 6, so
    // a cup resumed from it stands before this game.
    EXPECT_NE(cup.find("quarterFinal 1\r\n"), std::string::npos) << cup;
    EXPECT_NE(cup.find("matchCount 6\r\n"), std::string::npos) << cup;
    EXPECT_EQ(File("tournamentdata.txt"), "##\r\n");
    Tap(kResultContinueX, kResultContinueY);
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Match().matchEnd.cupWonScreenShown, 0);
    EXPECT_EQ(Match().requestedParam, 0);
}

TEST_F(MatchEnd, AWonSemiFinalLeavesAtOnceAndAQuickPlayMatchSavesNothing) {
    StartLimitedOvers();
    Data().quickMatch = 0;
    Data().quickPlay = 1;
    Data().cupMode = 1;
    Data().cupSemiFinal = 1;
    Data().cupMatchCount = 7;
    Data().semiFinalTeams = {kTeamIndia, kTeamAustralia, 3, 9};
    EndChase(kResultUserWon, 160);
    EXPECT_EQ(Data().semiFinalWon, 1);
    EXPECT_EQ(Match().matchEnd.saved, 0) << "no saving frame in a quick-play match";
    // A win is saved with the count moved on from 7 to 8, unlike the lost quarter-final, whose
    // file keeps the old count.
    EXPECT_NE(File("scoredata.txt").find("matchCount 8\r\n"), std::string::npos);
    Tap(kResultContinueX, kResultContinueY);
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Match().matchEnd.cupWonScreenShown, 0);
}

TEST_F(MatchEnd, AWonFinalShowsTheCupBeforeTheMenus) {
    StartLimitedOvers();
    Data().quickMatch = 0;
    Data().cupMode = 1;
    Data().cupFinal = 1;
    Data().cupMatchCount = 8;
    Data().finalTeams = {kTeamIndia, kTeamAustralia};
    // 151 is exactly the target, the lowest score that wins; one run fewer would be a tie.
    EndChase(kResultUserWon, 151);
    EXPECT_EQ(Data().finalWon, 1);
    EXPECT_EQ(File("scoredata.txt"), "##\r\n") << "the cup is over";
    Tap(kResultContinueX, kResultContinueY);
    // The first Continue only swaps the result for the cup-won screen, and it takes a second one
    // to ask for the menus.
    EXPECT_EQ(Match().switchPending, 0);
    EXPECT_EQ(Match().matchEnd.cupWonScreenShown, 1);
    images.cuts.clear();
    Frames(1);
    EXPECT_TRUE(Drew(326, 249, 78, 292)) << "the cup-won screen's Continue";

    Tap(kCupWonContinueX, kCupWonContinueY);
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Match().requestedModule, kModuleMenu);
    EXPECT_EQ(Match().matchEnd.cupWonScreenShown, 0);
}

TEST_F(MatchEnd, ASeriesTestLeavesForTheSeriesPageAfterItsSummary) {
    StartTest(true);
    // One Test already played and won by Australia: England's win must bring the count to 2 and
    // add to England's wins alone.
    Data().testSeriesRecord.gamesPlayed = 1;
    Data().testSeriesRecord.australiaWins = 1;
    MatchStatistics& card = *Match().matchStats;
    card.resultCode = kResultUserWon;
    Match().SetNewState(STATE_WINNING_SCENE, 0);
    Frames(2);
    ASSERT_EQ(Match().currentState, STATE_WINNING_SCENE);
    EXPECT_EQ(Data().testSeriesRecord.gamesPlayed, 2) << "the summary counted the Test";
    EXPECT_EQ(Data().testSeriesRecord.englandWins, 1);
    Tap(kSummaryContinueX, kSummaryContinueY);
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Match().requestedModule, kModuleMenu);
    EXPECT_EQ(Match().requestedParam, 1);
    EXPECT_EQ(Data().seriesPageRequest, 1);
    EXPECT_NE(File("seriesrec.txt").find("TOTALGAMEPLAYED 2"), std::string::npos);
    EXPECT_EQ(File("seriesmatch.txt"), "##\r\n");
}

TEST_F(MatchEnd, TheFifthTestShowsTheWholeSeriesBeforeItLeaves) {
    StartTest(true);
    // The summary counts this Test as well, so 4 becomes 5 and the series is complete when
    // Continue is pressed.
    Data().testSeriesRecord.gamesPlayed = 4;
    Match().matchStats->resultCode = kResultUserLost;
    Match().SetNewState(STATE_WINNING_SCENE, 0);
    Frames(2);
    Tap(kSummaryContinueX, kSummaryContinueY);
    EXPECT_EQ(Match().switchPending, 0);
    EXPECT_EQ(Match().summaryScreens.wholeSeriesShown, 1);
    Tap(kSummaryContinueX, kSummaryContinueY);
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Data().seriesPageRequest, 0) << "the series is over: the main menu comes next";
}

TEST_F(MatchEnd, ASingleTestLeavesOnTheFirstContinueWhateverTheSeriesRecordHolds) {
    StartTest(false);
    // Five games would bring up the whole-series page after a series Test. A single Test must
    // ignore the record and leave on the first tap.
    Data().testSeriesRecord.gamesPlayed = 5;
    Match().matchStats->resultCode = kResultPlayBegun;  // The days ran out.
    Match().SetNewState(STATE_WINNING_SCENE, 0);
    Frames(2);
    EXPECT_EQ(Match().matchStats->resultCode, kResultLevel);
    Tap(kSummaryContinueX, kSummaryContinueY);
    EXPECT_EQ(Match().summaryScreens.wholeSeriesShown, 0);
    EXPECT_EQ(Match().switchPending, 1);
    EXPECT_EQ(Data().seriesPageRequest, 0);
    EXPECT_EQ(File("testmatchdata.txt"), "##\r\n") << "a drawn Test leaves nothing to resume";
}

// A press of play's last screen, finished and still held with Continue's number, is not the
// summary's: the Test's result is settled and shown before a Continue of its own leaves.
TEST_F(MatchEnd, APressLeftHeldFromPlayDoesNotTakeTheTestsSummaryAway) {
    StartTest(false);
    Match().matchStats->resultCode = kResultPlayBegun;  // The days ran out in the first innings.
    Match().button.StartPress(1, 180, 39);
    Match().button.pulseRunning = 0;
    // The summary's own flag is set too, as if Continue had been taken before the scene began;
    // entering the scene must not act on it.
    Match().summaryScreens.continuePressed = 1;
    Match().SetNewState(STATE_WINNING_SCENE, 0);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        // Checked on every frame, and before the match itself is read, so a match that has already
        // given way to the menus is reported with the frame it left on.
        ASSERT_EQ(handler->currentModule->GetSelfID(), kModuleMatch) << "left on frame " << frame;
        ASSERT_EQ(Match().switchPending, 0) << "the summary waits for its own Continue";
    }
    EXPECT_EQ(Match().matchStats->resultCode, kResultLevel);
    Tap(kSummaryContinueX, kSummaryContinueY);
    EXPECT_EQ(Match().switchPending, 1);
}

TEST_F(MatchEnd, EveryCameraPathTheScenesPlayIsRegisteredWithTheMatch) {
    std::vector<std::string_view> registered;
    // Takes sets of different types and gathers their paths into one list, as views of the text
    // rather than copies.
    const auto add = [&](const auto& set) { registered.insert(registered.end(), set.begin(), set.end()); };
    add(match_clips::kBatting);
    add(match_clips::kEntryScene);
    add(match_clips::kBreaksAndKits);
    add(match_clips::kBowling);
    add(match_clips::kFielding);
    add(match_clips::kUmpireTossAndCameras);
    // The stadium and the camera manager register their own.
    add(camera_paths::kStadiumTracks);
    add(camera_paths::kManagerPaths);
    for (const char* path : camera_paths::kAll) {
        // Wrapping the path in a string_view makes the search compare characters instead of
        // pointers. The check runs one way: a registered path that kAll lacks goes unnoticed.
        EXPECT_NE(std::find(registered.begin(), registered.end(), std::string_view(path)), registered.end())
            << path;
    }
}

}  // namespace
