// The team selection, cup standings and pass-and-play pages driven by touches through the game
// object: each mode from the main menu to its request for the match, with the set-up the match will
// read, also after backing out of another mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/competitions/CupRules.h"
#include "game/menus/widgets/Selector.h"
#include "game/menus/widgets/Toggle.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TeamId.h"
#include "tests/menus/MenuRig.h"

namespace {

// Button numbers for ChooseMainButton, not places on the screen. No test here chooses button 1.
constexpr int kQuickMatch = 0;
constexpr int kPassAndPlay = 2;
constexpr int kCup = 3;

// Places on the team selection page (the small layout).
constexpr int kSelectX = 455;
// Select and Back share this row, which is why TapArrow takes only an x.
constexpr int kArrowY = 300;
constexpr int kBackX = 25;
/// The item under the middle of each list, where a tap brings it to the middle.
constexpr int kNextItemY = 252;
constexpr int kFormatX = 56;
constexpr int kOversX = 153;
constexpr int kVenueX = 288;
constexpr int kDifficultyX = 420;
/// The user's carousel: the flag right of the middle one.
constexpr int kNextUserTeamX = 206;
// Both carousels lie in this row, so the opponent's is swiped at the same y.
constexpr int kTeamRowY = 81;
constexpr int kReplaysSwitchX = 190;
constexpr int kSwitchY = 298;

class TeamSelectionTest : public MenuTest {
protected:
    void SetUp() override { ToMainMenu(); }

    /// A main-menu mode through its slide onto its first page.
    void Choose(int button) {
        // The two frames after the slide let the new page set itself up before a test reads it.
        // The main menu must be showing when this is called.
        ChooseMainButton(button);
        FinishSlide();
        Ticks(2);
    }
    /// A tap on a list or carousel, and the frames its snap takes.
    void TapAndSettle(int x, int y) {
        // Reading a selection before the snap has ended could still give the old item.
        Tap(x, y);
        Ticks(20);
    }
    /// A tap on an arrow, its bounce, and the slide that follows it.
    void TapArrow(int x) {
        Tap(x, kArrowY);
        // Waits until the arrow has had an effect: updates suspended for a slide, a module switch
        // asked for, or a page change pending. The limit of 40 frames matters, because some arrows
        // lead nowhere, as Select does after a lost quarter-final, and the loop must still end.
        for (int i = 0; i < 40 && game->updateSuspended == 0 && Menu().switchPending == 0 &&
                        Menu().pages.pageChangePending == 0;
             ++i) {
            Ticks(1);
        }
        FinishSlide();
        Ticks(2);
    }
    [[nodiscard]] bool MatchRequested() const {
        // The request stays up until something clears it, because these tests stop before the
        // match loads. A test that goes on afterwards has to set switchPending to 0 itself, or a
        // later check would see the old request.
        return Menu().switchPending != 0 && Menu().requestedModule == 1;
    }
    [[nodiscard]] std::int32_t Selected(const std::unique_ptr<CNewMenu>& selector) const {
        // The index counts from 0 on the lists; on the carousels it is compared with a team.
        return selector->GetUserSelectionIndex(0);
    }
};

TEST_F(TeamSelectionTest, AQuickMatchIsSetUpByTheListsAndSwitchesAndStartedBySelect) {
    Choose(kQuickMatch);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    TapAndSettle(kNextUserTeamX, kTeamRowY);
    // Two taps take the overs list from 0 to 2. Its first entries stand for 3, 5 and 10 overs,
    // hence the 10 expected in the match data.
    TapAndSettle(kOversX, kNextItemY);
    TapAndSettle(kOversX, kNextItemY);
    TapAndSettle(kVenueX, kNextItemY);
    TapAndSettle(kDifficultyX, kNextItemY);
    TapAndSettle(kReplaysSwitchX, kSwitchY);
    EXPECT_EQ(Selected(Menu().content.teamMenu1), kTeamBangladesh);
    EXPECT_EQ(Selected(Menu().content.oversMenu), 2);
    EXPECT_EQ(Data().replaysOff, 1) << "one tap turns replays off";
    // The neighbouring setting must not move with the replays switch.
    EXPECT_EQ(Data().cutScenesSkipped, 0);

    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().quickMatch, 1);
    EXPECT_EQ(Data().limitedOvers, 1);
    EXPECT_EQ(Data().isLimitedOversMatch, 1);
    EXPECT_EQ(Data().testMatch, 0);
    // In a quick match the user's team is also the batting team and the first chosen team; the
    // opponent, not touched here, stays England and bowls.
    EXPECT_EQ(Data().userTeam, kTeamBangladesh);
    EXPECT_EQ(Data().battingTeam, kTeamBangladesh);
    EXPECT_EQ(Data().bowlingTeam, kTeamEngland);
    EXPECT_EQ(Data().chosenTeam1, kTeamBangladesh);
    EXPECT_EQ(Data().chosenTeam2, kTeamEngland);
    EXPECT_EQ(Data().overs, 10);
    EXPECT_EQ(Data().stadium, 1);
    EXPECT_EQ(Data().difficulty, kDifficultyMedium);
    EXPECT_EQ(Data().cupMode, 0);
}

TEST_F(TeamSelectionTest, ASwipeMovesACarouselOrAListByOneItem) {
    Choose(kQuickMatch);
    // A quick swipe to the left across the opponent's carousel brings the next team in.
    Down(380, kTeamRowY);
    // A frame between the positions gives the carousel a movement to follow: 380, 350, 320.
    // Without them it would see a press and a release at the end point.
    Ticks(1);
    Move(350, kTeamRowY);
    Ticks(1);
    Move(320, kTeamRowY);
    Ticks(1);
    Up(320, kTeamRowY);
    Ticks(40);
    // The opponent's carousel starts on England, so one step to the left brings India in, in the
    // widget and in the match data alike.
    EXPECT_EQ(Selected(Menu().content.teamMenu2), kTeamIndia);
    EXPECT_EQ(Data().chosenTeam2, kTeamIndia);
    // And one upwards across the venue list, the next venue.
    Down(kVenueX, 262);
    // The same gesture upwards, 262 to 215. A list that followed the finger without snapping, or
    // went on rolling, could end on a venue other than 1.
    Ticks(1);
    Move(kVenueX, 240);
    Ticks(1);
    Move(kVenueX, 215);
    Ticks(1);
    Up(kVenueX, 215);
    Ticks(40);
    EXPECT_EQ(Data().stadium, 1);
}

TEST_F(TeamSelectionTest, ATestTakesTheOversPerDayAndOneDayPutsThemBack) {
    Choose(kQuickMatch);
    TapAndSettle(kFormatX, kNextItemY);
    ASSERT_EQ(Selected(Menu().content.formatMenu), 1) << "TEST";
    // The format alone changes what the overs mean: with the overs-per-day list on its first
    // column the match gets 9 a day.
    EXPECT_EQ(Data().limitedOvers, 0);
    EXPECT_EQ(Data().overs, 9);
    TapAndSettle(kOversX, kNextItemY);  // The overs-per-day list is the one shown now.
    EXPECT_EQ(Data().overs, 12);
    EXPECT_EQ(Selected(Menu().content.oversMenu), 0) << "the one-day list did not move";

    // Going back to one-day takes the overs from the other list again, which still stands at index
    // 0, so 3 overs are expected and not the 12 just chosen.
    Tap(kFormatX, 175);  // "ONEDAY", above the middle.
    Ticks(20);
    EXPECT_EQ(Selected(Menu().content.formatMenu), 0);
    EXPECT_EQ(Data().limitedOvers, 1);
    EXPECT_EQ(Data().overs, 3);
    // Positions are fixed-point numbers, so the first column's place, 206, is compared after
    // scaling by kFixedOne.
    EXPECT_EQ(Menu().content.oversPerDayMenu->GetFramePosition(0).y, 206 * kFixedOne)
        << "the Test's list is back on its first column";

    // Choosing the Test a second time shows that the reset was real: the match is asked for with 9
    // overs a day, not the 12 from before.
    TapAndSettle(kFormatX, kNextItemY);
    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().testMatch, 1);
    EXPECT_EQ(Data().isLimitedOversMatch, 0);
    EXPECT_EQ(Data().quickMatch, 1);
    EXPECT_EQ(Data().overs, 9);
}

TEST_F(TeamSelectionTest, PassAndPlayStartsWithBothPlayersNamed) {
    Choose(kPassAndPlay);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    // The names are already there when the page opens. Select copies them to the match data, so
    // the match has both even though the name entry page was not visited.
    EXPECT_TRUE(CaptionIs(Menu().teamSelection.labels.playerOneLabel, "Player-1"));
    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().passAndPlay, 1);
    EXPECT_EQ(Data().quickMatch, 0);
    EXPECT_TRUE(CaptionIs(Data().playerOneName, "Player-1"));
    EXPECT_TRUE(CaptionIs(Data().playerTwoName, "Player-2"));
    EXPECT_EQ(Data().battingTeam, kTeamAustralia);
    EXPECT_EQ(Data().bowlingTeam, kTeamEngland);
}

TEST_F(TeamSelectionTest, AFreshCupGoesThroughItsStandingsToTheFirstGroupGame) {
    Choose(kCup);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    EXPECT_EQ(Selected(Menu().content.formatMenu), 0) << "the cup is played one-day";
    EXPECT_EQ(Selected(Menu().content.oversMenu), 1) << "over five overs";
    // A cup fixes its format and overs, so this tap must leave the list on index 1, five overs.
    // The carousels still answer, as the next tap shows.
    TapAndSettle(kOversX, kNextItemY);
    EXPECT_EQ(Selected(Menu().content.oversMenu), 1) << "the veiled lists take no touch";
    TapAndSettle(kNextUserTeamX, kTeamRowY);
    // Planted so that the 0 expected after Select proves a reset and not a value that was 0 all
    // along.
    Data().cupMatchCount = 3;  // A cup left behind: Select starts a new one.

    TapArrow(kSelectX);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    EXPECT_FALSE(MatchRequested());
    EXPECT_EQ(Data().cupMatchCount, 0);
    EXPECT_EQ(Data().userTeam, kTeamBangladesh);
    // The first entry is the user's team and the second its opponent; Select on the standings
    // turns them into the batting and bowling teams.
    EXPECT_EQ(Data().groupMatchTeams, (std::array<std::uint8_t, 2>{kTeamBangladesh, kTeamIndia}));
    EXPECT_EQ(Menu().cup.userGroup, 1);
    // A group has seven teams. Bangladesh belongs to group 1, so that group has to fill rows 0 to
    // 6 although its number is the higher one.
    for (std::size_t r = 0; r < 7; ++r) {
        EXPECT_EQ(cup::GroupOf(Data().cupStandingsSorted[r].teamId), 1) << "the user's group first";
    }

    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupMode, 1);
    EXPECT_EQ(Data().cupGroupStage, 1);
    EXPECT_EQ(Data().quickMatch, 0);
    EXPECT_EQ(Data().battingTeam, kTeamBangladesh);
    EXPECT_EQ(Data().bowlingTeam, kTeamIndia);
    EXPECT_EQ(Data().overs, 5);
    // The cup picks the venue itself, so the test holds it only to the six that exist, 0 to 5.
    EXPECT_LT(Data().stadium, 6);
}

TEST_F(TeamSelectionTest, BackingOutOfAQuickMatchLeavesNothingForTheCup) {
    Choose(kQuickMatch);
    // Leaves a Test chosen in the list before backing out. The cup must neither inherit it nor the
    // quick match mark.
    TapAndSettle(kFormatX, kNextItemY);
    TapArrow(kBackX);
    ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);
    EXPECT_EQ(Data().quickMatch, 0);

    Choose(kCup);
    ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupMode, 1);
    EXPECT_EQ(Data().quickMatch, 0);
    EXPECT_EQ(Data().limitedOvers, 1) << "the Test chosen before is not the cup's";
    EXPECT_EQ(Data().overs, 5);
}

TEST_F(TeamSelectionTest, EveryModeStartsAsItselfAfterBackingOutOfAnother) {
    struct Mode {
        const char* name;
        int button;
    };
    // Two loops over these give nine pairs, including each mode after itself.
    const Mode modes[] = {{"quick match", kQuickMatch}, {"pass-and-play", kPassAndPlay}, {"cup", kCup}};
    for (const Mode& left : modes) {
        for (const Mode& chosen : modes) {
            SCOPED_TRACE(std::string(chosen.name) + " after backing out of " + left.name);
            // A request left standing would end TapArrow's wait at once and make MatchRequested
            // true before anything was chosen.
            Menu().switchPending = 0;
            Choose(left.button);
            ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
            TapAndSettle(kFormatX, kNextItemY);  // A Test where the mode has a choice.
            TapArrow(kBackX);
            ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);

            Choose(chosen.button);
            ASSERT_EQ(Menu().pages.currentPage, kPageTeamSelection);
            // The lists keep their places between visits, but the cup is always one-day.
            const bool testShown = Selected(Menu().content.formatMenu) == 1;
            TapArrow(kSelectX);
            // The cup has its standings page between the teams and the match, so it takes one more
            // Select than the other modes.
            if (chosen.button == kCup) {
                ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
                TapArrow(kSelectX);
            }
            ASSERT_TRUE(MatchRequested());
            EXPECT_EQ(Data().quickMatch, chosen.button == kQuickMatch ? 1 : 0);
            EXPECT_EQ(Data().passAndPlay, chosen.button == kPassAndPlay ? 1 : 0);
            EXPECT_EQ(Data().cupMode, chosen.button == kCup ? 1 : 0);
            EXPECT_EQ(Data().cupGroupStage, chosen.button == kCup ? 1 : 0);
            EXPECT_EQ(Data().powerPlayMode, 0);
            EXPECT_EQ(Data().testSeriesMode, 0);
            // A quick match with TEST showing expects limitedOvers 0 and testMatch 1. The cup
            // expects 1 and 0 whatever the list showed.
            EXPECT_EQ(Data().limitedOvers, chosen.button == kCup || !testShown ? 1 : 0);
            EXPECT_EQ(Data().testMatch, chosen.button != kCup && testShown ? 1 : 0);
            // The next round starts from the menus' entry, as a match left from its pause page returns
            // to them: with no cup stage to go back to.
            Menu().switchPending = 0;
            // With this mark still set the reloading menus would open a cup page, and the wait
            // below would run out without reaching the main menu.
            Data().cupGroupStage = 0;
            game->moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
            for (int i = 0; i < 20 && Menu().pages.currentPage != kPageMainMenu; ++i) {
                Ticks(1);
            }
            Ticks(2);
        }
    }
}

TEST_F(TeamSelectionTest, BackFromTheStandingsOfANewCupReturnsToItsTeams) {
    Choose(kCup);
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    // Back from a cup just made returns to the team page it came from, not to the main menu, and
    // must not ask for a match.
    TapArrow(kBackX);
    EXPECT_EQ(Menu().pages.currentPage, kPageTeamSelection);
    EXPECT_FALSE(MatchRequested());
}

TEST_F(TeamSelectionTest, ASavedGroupStageResumesAtItsStandingsAndNextGame) {
    // After the team, each group line holds points, games played, won and lost, then a last figure
    // that can be negative. Team 0 has won both its games, in step with matchCount 2, so the third
    // game is the next one.
    Put("scoredata.txt",
        "groupMatch 1\r\nquarterFinal 0\r\nsemiFinal 0\r\nfinal 0\r\nstadiumId 2\r\npitchType 0\r\n"
        "weatherType 0\r\ngamediff 2\r\ntotalOvr 5\r\nuserTeamId 0\r\nmatchCount 2\r\ngroup 0\r\n"
        "group 0 4 2 2 0 1250\r\ngroup 9 0 0 0 0 0\r\ngroup 8 0 1 0 1 -700\r\ngroup 11 0 0 0 0 0\r\n"
        "group 13 0 1 0 1 -550\r\ngroup 2 0 0 0 0 0\r\ngroup 6 0 0 0 0 0\r\n@");
    ChooseMainButton(kCup);
    FinishSlide();
    // The question about the saved cup must be up, or the tap on RESUME would land on the main
    // menu beneath.
    ASSERT_EQ(Data().resumeChoice, 1);
    Tap(86, 267);  // RESUME
    // Resuming takes a number of frames that is not fixed, so the loop waits for the page itself,
    // 60 frames at most.
    for (int i = 0; i < 60 && Menu().pages.currentPage != kPageCupGroupStandings; ++i) {
        Ticks(1);
    }
    FinishSlide();
    Ticks(2);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    EXPECT_EQ(Data().cupStandingsSorted[0].teamId, kTeamAustralia) << "four points lead the group";
    EXPECT_EQ(Data().groupMatchTeams, (std::array<std::uint8_t, 2>{kTeamAustralia, kTeamSriLanka}));
    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().battingTeam, kTeamAustralia);
    EXPECT_EQ(Data().bowlingTeam, kTeamSriLanka);
    // The difficulty comes from the save's gamediff 2; the team page, where it is otherwise
    // chosen, was not opened.
    EXPECT_EQ(Data().difficulty, kDifficultyHard);
    EXPECT_EQ(Data().cupGroupStage, 1);
}

}  // namespace

namespace {

// The team number in each line is what these tests need; the other figures can be 0. Neighbouring
// lines form a pair: qf1 with qf2, qf3 with qf4 and so on, which gives the user's team 0 a game
// against team 4, India.
const std::string kQuarterFinalRecords =
    "qf1 0 0 0 0 0 0\r\nqf2 4 0 0 0 0 0\r\nqf3 9 0 0 0 0 0\r\nqf4 12 0 0 0 0 0\r\n"
    "qf5 8 0 0 0 0 0\r\nqf6 10 0 0 0 0 0\r\nqf7 11 0 0 0 0 0\r\nqf8 3 0 0 0 0 0\r\n";

// Builds a whole save around the given team lines. The user is team 0 with five overs, and the
// semi-final mark is fixed at 0, so it serves a quarter-final or a final. The records must end
// with a line break and without the '@', which is added here. The tests pass a matchCount of 6
// before a quarter-final and 8 before a final.
std::string SavedKnockOut(int quarter, int final, int matchCount, const std::string& records) {
    return "groupMatch 0\r\nquarterFinal " + std::to_string(quarter) + "\r\nsemiFinal 0\r\nfinal " +
           std::to_string(final) + "\r\nstadiumId 2\r\npitchType 0\r\nweatherType 0\r\ngamediff 1\r\n" +
           "totalOvr 5\r\nuserTeamId 0\r\nmatchCount " + std::to_string(matchCount) + "\r\ngroup 0\r\n" +
           records + "@";
}

class KnockOutTest : public TeamSelectionTest {
protected:
    /// The cup chosen on the main menu and its saved stage resumed.
    void ResumeCup() {
        ChooseMainButton(kCup);
        FinishSlide();
        ASSERT_EQ(Data().resumeChoice, 1);
        Tap(86, 267);  // RESUME
        // Waits for the main menu to go and not for a certain page, because the saved stage
        // decides where the cup resumes. The callers check the page themselves.
        for (int i = 0; i < 60 && Menu().pages.currentPage == kPageMainMenu; ++i) {
            Ticks(1);
        }
        FinishSlide();
        Ticks(2);
    }
    // The result screen's QUIT and RETRY share this row, at x 86 and 391, and so do the keys of
    // the saved-cup question. These points fit the small layout only. No slide is waited for, so a
    // key that changes the page needs more frames from its test.
    void TapPrompt(int x) {
        Tap(x, 267);
        Ticks(2);
    }
};

TEST_F(KnockOutTest, ASavedQuarterFinalStartsAgainstTheSavedOpponent) {
    Put("scoredata.txt", SavedKnockOut(1, 0, 6, kQuarterFinalRecords));
    ResumeCup();
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    EXPECT_EQ(Menu().cupStandings.resultScreenShown, 0) << "the game is still to play";
    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupQuarterFinal, 1);
    EXPECT_EQ(Data().cupMode, 1);
    EXPECT_EQ(Data().battingTeam, kTeamAustralia);
    // India is team 4, the qf2 line of the save, so the opponent comes from the file and is not
    // drawn anew.
    EXPECT_EQ(Data().bowlingTeam, kTeamIndia);
    EXPECT_EQ(Data().overs, 5);
}

TEST_F(KnockOutTest, ALostQuarterFinalIsRetriedAndAWonOneLeadsToTheSemiFinals) {
    Put("scoredata.txt", SavedKnockOut(1, 0, 6, kQuarterFinalRecords));
    ResumeCup();
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    // The match came back lost: the page opens on its SORRY screen.
    Data().cupMatchCount = 7;
    // Together with the count of 7 this is what a lost match leaves behind. The page reads both
    // when it is set up, so it has to be requested again after they are written.
    Data().quarterFinalWon = 0;
    Menu().pages.Request(kPageCupQuarterFinal);
    Ticks(2);
    ASSERT_EQ(Menu().cupStandings.resultScreenShown, 1);
    EXPECT_EQ(Menu().cupStandings.quarterFinalPassed, 0);
    // Nothing becomes pending after a loss, so TapArrow runs through its 40 frames here and the
    // page must be the same afterwards.
    TapArrow(kSelectX);
    EXPECT_EQ(Menu().cupStandings.resultScreenShown, 0) << "Select closes it";
    EXPECT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal) << "and leads nowhere after a loss";
    TapArrow(kSelectX);
    EXPECT_EQ(Menu().cupStandings.resultScreenShown, 1) << "and shows it again";
    TapPrompt(391);  // RETRY
    // RETRY takes the lost game off the count, 7 back to 6, which makes the quarter-final one
    // still to play. The next Select therefore asks for the match and shows no result.
    EXPECT_EQ(Data().cupMatchCount, 6);
    EXPECT_EQ(Menu().cupStandings.resultScreenShown, 0);
    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested()) << "the same quarter-final again";
    EXPECT_EQ(Data().bowlingTeam, kTeamIndia);

    // The request from the retried game is withdrawn as if that match had been played, so that the
    // page can go on with a won result.
    Menu().switchPending = 0;
    Data().cupMatchCount = 7;
    Data().quarterFinalWon = 1;
    Menu().pages.Request(kPageCupQuarterFinal);
    Ticks(2);
    EXPECT_EQ(Menu().cupStandings.quarterFinalPassed, 1);
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupSemiFinal);
    EXPECT_EQ(Data().semiFinalTeams[0], kTeamAustralia);
    // The user meets the winner of the next pair, qf3 against qf4, which are teams 9 and 12. The
    // game settles that result itself, so either one is right.
    EXPECT_TRUE(Data().semiFinalTeams[1] == 9 || Data().semiFinalTeams[1] == 12);
    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupSemiFinal, 1);
    // Compared with the stored semi-final pair and not with a fixed team, because the opponent can
    // differ from run to run.
    EXPECT_EQ(Data().bowlingTeam, Data().semiFinalTeams[1]);
}

TEST_F(KnockOutTest, TheLargeLayoutShowsTheResultScreenWithItsOwnButtons) {
    Put("scoredata.txt", SavedKnockOut(1, 0, 6, kQuarterFinalRecords));
    ResumeCup();
    Data().cupMatchCount = 7;
    Data().quarterFinalWon = 0;
    Menu().pages.Request(kPageCupQuarterFinal);
    Ticks(2);
    ASSERT_EQ(Menu().cupStandings.resultScreenShown, 1);
    // Switched after the screen has opened, so the same state is now drawn and touched by the
    // large layout's places.
    engine.layout = 0;
    // Empties the log of what was drawn up to now; the frame that follows is the one examined.
    TakeCuts();
    Ticks(1);
    const CutLog cuts = TakeCuts();
    // A button at rest fills its place; the one pressed last stays drawn scaled about its middle.
    const auto drawn = [&](int x, int y, int middleX, int middleY) {
        return std::any_of(cuts.begin(), cuts.end(), [&](const Cut& c) {
            const bool atRest = c.x == x && c.y == y && c.w == 113 && c.h == 56;
            // Scaling moves the corner but not the middle, so the middle is what can be compared.
            // One pixel is allowed for whole-number halves: QUIT at rest gives 156 + 113 / 2 = 212
            // against the 213 asked for.
            const bool pressed =
                std::abs(c.x + c.w / 2 - middleX) <= 1 && std::abs(c.y + c.h / 2 - middleY) <= 1;
            // The source place in the picture must match too, so another image drawn at the same
            // spot does not pass for the button.
            return c.sx == 649 && c.sy == 592 && (atRest || pressed);
        });
    };
    EXPECT_TRUE(drawn(156, 543, 213, 571)) << "QUIT";
    EXPECT_TRUE(drawn(755, 543, 812, 571)) << "RETRY";
    // RETRY in the large boxes.
    Tap(800, 600);
    Ticks(2);
    EXPECT_EQ(Data().cupMatchCount, 6);
    EXPECT_EQ(Menu().cupStandings.resultScreenShown, 0);
}

TEST_F(KnockOutTest, EachLayoutTakesRetryInItsOwnBoxOnly) {
    struct Case {
        unsigned layout;
        int x, y;  ///< A point inside the layout's RETRY box.
    };
    // Layout 0 is the large one and 1 the small one that the other tests here tap in. Each point
    // must lie outside the RETRY boxes of the other two layouts, since the loop below taps all
    // three.
    const std::vector<Case> cases{{0, 800, 600}, {1, 391, 267}, {2, 700, 510}};
    Put("scoredata.txt", SavedKnockOut(1, 0, 6, kQuarterFinalRecords));
    ResumeCup();
    for (const Case& c : cases) {
        engine.layout = c.layout;
        // The previous round's RETRY left the count at 6 and closed the screen, so the loss is
        // laid out afresh for each layout.
        Data().cupMatchCount = 7;
        Data().quarterFinalWon = 0;
        Menu().pages.Request(kPageCupQuarterFinal);
        Ticks(2);
        ASSERT_EQ(Menu().cupStandings.resultScreenShown, 1) << c.layout;
        // The other layouts' RETRY places miss on this one.
        for (const Case& other : cases) {
            if (other.layout != c.layout) {
                // A miss shows as a count still at 7; a hit would bring it to 6, as the layout's
                // own point does afterwards.
                Tap(other.x, other.y);
                Ticks(2);
                EXPECT_EQ(Data().cupMatchCount, 7)
                    << c.layout << " took layout " << other.layout << "'s RETRY";
            }
        }
        Tap(c.x, c.y);
        Ticks(2);
        EXPECT_EQ(Data().cupMatchCount, 6) << c.layout;
        EXPECT_EQ(Menu().cupStandings.resultScreenShown, 0) << c.layout;
    }
}

TEST_F(KnockOutTest, TheLargeLayoutDrawsEachRoundsPairsAtItsOwnPlaces) {
    Put("scoredata.txt", SavedKnockOut(1, 0, 6, kQuarterFinalRecords));
    ResumeCup();
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    engine.layout = 0;
    // Takes the log, and so empties it, and keeps the places of the flags drawn at one width. The
    // quarter-finals use flags 59 wide, the semi-finals and the final 119, so the size also tells
    // the rounds apart.
    const auto flagsAt = [&](int size) {
        std::vector<std::pair<int, int>> places;
        for (const Cut& c : TakeCuts()) {
            if (c.image == "flags.png" && c.w == size) {
                places.emplace_back(c.x, c.y);
            }
        }
        return places;
    };
    constexpr int kHalf = 59;
    constexpr int kFull = 119;
    // Clearing, one frame, then reading: with a second frame in the log the flags would be listed
    // twice and the comparison would fail.
    TakeCuts();
    Ticks(1);
    // The list is compared in drawing order: left and right flag of a pair, then the next pair 139
    // lower, from 138 down to 555.
    EXPECT_EQ(
        flagsAt(kHalf),
        (std::vector<std::pair<int, int>>{
            {443, 138}, {720, 138}, {443, 277}, {720, 277}, {443, 416}, {720, 416}, {443, 555}, {720, 555}}));
    // The line-ups are written before the page is requested, so no match has to be won to reach
    // the later rounds.
    Data().semiFinalTeams = {kTeamAustralia, 9, 12, 10};
    Menu().pages.Request(kPageCupSemiFinal);
    Ticks(2);
    TakeCuts();
    Ticks(1);
    // Two pairs, 220 apart in height; the left and right flags are 268 apart, as they are in the
    // final below.
    EXPECT_EQ(flagsAt(kFull),
              (std::vector<std::pair<int, int>>{{373, 206}, {641, 206}, {373, 426}, {641, 426}}));
    Data().finalTeams = {kTeamAustralia, 10};
    Menu().pages.Request(kPageCupFinal);
    Ticks(2);
    TakeCuts();
    Ticks(1);
    EXPECT_EQ(flagsAt(kFull), (std::vector<std::pair<int, int>>{{322, 303}, {590, 303}}));
}

TEST_F(KnockOutTest, QuitAfterALostQuarterFinalLeavesForTheMainMenuWithANewTable) {
    Put("scoredata.txt", SavedKnockOut(1, 0, 6, kQuarterFinalRecords));
    ResumeCup();
    Data().cupMatchCount = 7;
    // Planted so that a table made new can be told from one that was left alone.
    Data().cupStandings[4].points = 6;
    Menu().pages.Request(kPageCupQuarterFinal);
    Ticks(2);
    TapPrompt(86);  // QUIT
    Ticks(2);
    EXPECT_EQ(Menu().pages.currentPage, kPageMainMenu);
    // QUIT gives the cup up: the count and the points both go back to 0, where RETRY would have
    // kept the table and gone back one game.
    EXPECT_EQ(Data().cupMatchCount, 0);
    EXPECT_EQ(Data().cupStandings[4].points, 0);
}

TEST_F(KnockOutTest, ASavedFinalIsPlayed) {
    // A final is saved with two team lines. The user's team 0 stands first and team 10, South
    // Africa, second, which makes it the bowling side.
    Put("scoredata.txt", SavedKnockOut(0, 1, 8, "final1 0 0 0 0 0 0\r\nfinal2 10 0 0 0 0 0 \r\n"));
    ResumeCup();
    ASSERT_EQ(Menu().pages.currentPage, kPageCupFinal);
    TapArrow(kSelectX);
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupFinal, 1);
    EXPECT_EQ(Data().cupSemiFinal, 0);
    EXPECT_EQ(Data().bowlingTeam, kTeamSouthAfrica);
    // Starting the final must not count it as played, so the 8 from the save stays.
    EXPECT_EQ(Data().cupMatchCount, 8);
}

TEST_F(KnockOutTest, ATapOnTheCongratulationsScreenIsNoAnswerForTheMainMenu) {
    const std::string saved = SavedKnockOut(1, 0, 6, kQuarterFinalRecords);
    Put("scoredata.txt", saved);
    ResumeCup();
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    Data().cupMatchCount = 7;
    Data().quarterFinalWon = 1;
    Menu().pages.Request(kPageCupQuarterFinal);
    Ticks(2);
    ASSERT_EQ(Menu().cupStandings.quarterFinalPassed, 1);
    // Where RETRY stands on the SORRY screen; the won game's screen has no such button.
    TapPrompt(391);
    // The main menu reads these two marks as answers to its question about a saved cup. One left
    // behind by this tap would be taken there as NEW, without the question being asked.
    EXPECT_EQ(Menu().prompt.dialogRightChosen, 0);
    EXPECT_EQ(Menu().prompt.dialogLeftChosen, 0);
    TapArrow(kBackX);
    ASSERT_EQ(Menu().pages.currentPage, kPageMainMenu);

    // Choosing the cup again asks about the saved cup instead of taking the tap as NEW.
    ChooseMainButton(kCup);
    FinishSlide();
    EXPECT_EQ(Data().resumeChoice, 1);
    // The file has to be byte for byte what was written, which shows that no new cup has replaced
    // it.
    EXPECT_EQ(Get("scoredata.txt"), saved);
}

TEST_F(KnockOutTest, ANewCupForgetsEveryMarkOfTheLastOne) {
    Choose(kCup);
    // A reference to the live marks, so the checks after Select see what the game has done to
    // them.
    CupStandingsMarks& marks = Menu().cupStandings;
    // All five start at 1, so a mark that a new cup forgets to clear is caught by its own check.
    marks.quarterFinalPassed = 1;
    marks.semiFinalPassed = 1;
    marks.finalResultScreenShown = 1;
    marks.groupQualified = 1;
    marks.resultScreenShown = 1;
    // The team selection's Select starts a new cup.
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    EXPECT_EQ(marks.quarterFinalPassed, 0);
    EXPECT_EQ(marks.semiFinalPassed, 0);
    EXPECT_EQ(marks.finalResultScreenShown, 0);
    EXPECT_EQ(marks.groupQualified, 0);
    EXPECT_EQ(marks.resultScreenShown, 0);
}

TEST_F(KnockOutTest, BackFromACupMatchTheCupPagesAreStillInTheCup) {
    Put("scoredata.txt", SavedKnockOut(1, 0, 6, kQuarterFinalRecords));
    ResumeCup();
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    // The quarter-final came back lost; the menus reload and open its page.
    Data().cupQuarterFinal = 1;
    // The stage mark, the count and the result are all written before the reload, because the
    // menus use them to find the page to open and what it shows.
    Data().cupMatchCount = 7;
    Data().quarterFinalWon = 0;
    // The menus are entered anew here, unlike a page request, so the cup's mode and its
    // limited-overs marks have to be right again without the team page.
    game->moduleHandler->ChangeModule(kModuleMenu, 0, nullptr);
    for (int i = 0; i < 20 && Menu().pages.currentPage != kPageCupQuarterFinal; ++i) {
        Ticks(1);
    }
    Ticks(2);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    EXPECT_EQ(Data().cupMode, 1);
    EXPECT_EQ(Data().limitedOvers, 1);
    EXPECT_EQ(Data().isLimitedOversMatch, 1);
    ASSERT_EQ(Menu().cupStandings.resultScreenShown, 1);
    TapPrompt(391);  // RETRY
    TapArrow(kSelectX);
    // The retried game must be asked for as a cup quarter-final, so the marks are checked once
    // more after RETRY and Select.
    EXPECT_TRUE(MatchRequested());
    EXPECT_EQ(Data().cupMode, 1);
    EXPECT_EQ(Data().cupQuarterFinal, 1);
}

TEST_F(KnockOutTest, TheEndOfTheGroupStageTellsTheUserAndLeadsOnOrBack) {
    Choose(kCup);
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    // Six games played: Australia third in its group goes through.
    for (const auto& [team, points] : {std::pair{9, 10}, std::pair{8, 8}, std::pair{0, 6}}) {
        Data().cupStandingsSorted[static_cast<std::size_t>(team)].points = points;
    }
    Data().cupMatchCount = 6;
    // Makes the open page work out its standings again on the next frame, now with six games
    // played and the points laid above.
    Menu().cup.groupPageSetUpPending = 1;
    Ticks(2);
    EXPECT_EQ(Menu().cupStandings.groupQualified, 1);
    // The first Select after the sixth game opens the result screen and the second leaves it for
    // the quarter-finals. A match request in between would mean a seventh group game.
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().cupStandings.resultScreenShown, 1);
    EXPECT_FALSE(MatchRequested()) << "no seventh group game";
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupQuarterFinal);
    EXPECT_EQ(Data().cupQuarterFinal, 1);
    // The stage marks change over together, so that one stage at a time is set when the match
    // reads them.
    EXPECT_EQ(Data().cupGroupStage, 0);
    EXPECT_EQ(Data().quarterFinalTeams[0], kTeamAustralia);
    // Australia is in group 0, so its opponent has to come from group 1.
    EXPECT_EQ(cup::GroupOf(Data().quarterFinalTeams[1]), 1) << "against the other group";

    // Fifth: SORRY, and RETRY starts the group again from its first game.
    Menu().pages.Request(kPageCupGroupStandings);
    // Clears the points from the first half. Australia then has 0 behind teams with 10, 8, 7 and
    // 7, which puts it fifth.
    Data().cupStandingsSorted = FreshCupTable();
    for (const auto& [team, points] :
         {std::pair{9, 10}, std::pair{8, 8}, std::pair{11, 7}, std::pair{13, 7}}) {
        Data().cupStandingsSorted[static_cast<std::size_t>(team)].points = points;
    }
    Data().cupMatchCount = 6;
    Menu().cup.groupPageSetUpPending = 1;
    Ticks(2);
    EXPECT_EQ(Menu().cupStandings.groupQualified, 0);
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().cupStandings.resultScreenShown, 1);
    TapPrompt(391);  // RETRY
    EXPECT_EQ(Menu().cupStandings.resultScreenShown, 0);
    // In the group stage RETRY goes back to the start: the count drops from 6 to 0, where a lost
    // quarter-final goes back by one game. The table is emptied and the first opponent is set up
    // again.
    EXPECT_EQ(Data().cupMatchCount, 0);
    EXPECT_EQ(Data().cupStandingsSorted[0].points, 0);
    EXPECT_EQ(Data().groupMatchTeams, (std::array<std::uint8_t, 2>{kTeamAustralia, kTeamZimbabwe}));
}

TEST_F(KnockOutTest, ATapOnTheQualifiedScreenIsNoAnswerForTheMainMenu) {
    Choose(kCup);
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
    for (const auto& [team, points] : {std::pair{9, 10}, std::pair{8, 8}, std::pair{0, 6}}) {
        Data().cupStandingsSorted[static_cast<std::size_t>(team)].points = points;
    }
    Data().cupMatchCount = 6;
    // The points and the count are in place before the page works out its standings again, so it
    // finds Australia qualified.
    Menu().cup.groupPageSetUpPending = 1;
    Ticks(2);
    TapArrow(kSelectX);
    ASSERT_EQ(Menu().cupStandings.resultScreenShown, 1);
    ASSERT_EQ(Menu().cupStandings.groupQualified, 1);
    // Where QUIT and RETRY stand on the SORRY screen; the qualified screen has no such buttons.
    for (const int x : {86, 391}) {
        // A mark set by either tap would outlast this page and be read by the main menu as an
        // answer to its question about a saved cup.
        TapPrompt(x);
        EXPECT_EQ(Menu().prompt.dialogLeftChosen, 0) << x;
        EXPECT_EQ(Menu().prompt.dialogRightChosen, 0) << x;
    }
    // The taps must not have moved the user on or back either; Select is what leads on from this
    // screen.
    EXPECT_EQ(Menu().pages.currentPage, kPageCupGroupStandings);
}

}  // namespace
