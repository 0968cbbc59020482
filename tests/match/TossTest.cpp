// The coin toss: the draw, the winner's choice, the sides that follow, and the toss screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "commonSrc/core/InputManager.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/assets/SpriteRects.h"
#include "tests/match/MatchFixture.h"

namespace {

// The tests never press this key. They only release it, and read it to check that a toss nobody
// answered has not put it down.
constexpr std::uint32_t kContinueKey = 27;
constexpr std::uint8_t kIndia = 4;
constexpr std::uint8_t kAustralia = 0;
// Not one of the two sides SetUp puts in the match, so making it the user's team shows whether the
// code assigned the user's team or swapped the two sides.
constexpr std::uint8_t kEngland = 3;

// Puts a loaded match on the toss state with no result yet and calls the toss steps directly
// instead of running frames. Tests that loop over cases call SetUp again by hand, with no TearDown
// between, because a toss that has been decided does not draw again.
class Toss : public MatchTest {
protected:
    void SetUp() override {
        Start();
        LoadMatch();
        Data().userTeam = kIndia;
        Data().battingTeam = kIndia;
        Data().bowlingTeam = kAustralia;
        // What the cut-scene page sets as the toss state is entered.
        Match().toss.sidesPending = 1;
        Match().toss.choice = kTossNoChoice;
        Match().toss.leftFlagTeam = kIndia;
        Match().toss.rightFlagTeam = kAustralia;
        // Current and requested state agree and nothing is pending, so a later request for
        // STATE_ENTRY_SCENE can only come from the toss steps.
        Match().currentState = STATE_TOSS;
        Match().requestedState = STATE_TOSS;
        Match().statePending = 0;
        // The fly-over's end left its Skip press on button 0; these screens start with no press.
        Match().button.Rest(Match().button.width, Match().button.height);
        // The toss umpire's clip is not in the test content: without his figure the result comes at once.
        umpireFigure = std::move(Match().tossPlayers[kTossUmpire]);
    }

    /// One toss step of `frameMs` with the timer at `nowMs`.
    void Step(std::int64_t nowMs, bool test = false, std::int32_t frameMs = 16) {
        // The timer value is the draw itself: 25 gives roll 5 and choice 1. Time on the toss
        // screen comes from frameDeltaMs instead, so a test can hold nowMs still to fix the result
        // and yet let seconds pass.
        engine.fakeTimer().nowMs = nowMs;
        engine.frameDeltaMs = frameMs;
        // Pass and play is looked at first, so `test` has no effect in that mode.
        if (Data().passAndPlay != 0) {
            Match().TossDecisionPassNPay();
        } else if (test) {
            Match().TossDecisionTestMatch();
        } else {
            Match().TossDecisionOneDay();
        }
    }
    // Sets the phase, the position and the one-frame press and release flags. The flags stay set
    // until the next Touch or until a test clears them, and touchStartX and touchStartY are left
    // alone, so a test that depends on where the touch began sets those itself.
    void Touch(TouchPhase phase, int x, int y) {
        game->touchPhase = phase;
        game->touchX = x;
        game->touchY = y;
        game->touchPressed = phase == kTouchPhaseDown ? 1 : 0;
        game->touchReleased = phase == kTouchPhaseUp ? 1 : 0;
    }
    // Owns the figure SetUp took out of tossPlayers, which leaves that slot null. A test that
    // wants the wait for the toss moves it back.
    std::unique_ptr<Puppet> umpireFigure;
    bool KeyDown() { return engine.inputManager->GetKeyState(kContinueKey) != 0; }
    // A step has to see the key up before a press and release can count as a choice, so tests of
    // the user's choice call this before their first step.
    void KeyUp() { engine.inputManager->KeyUp(kContinueKey, 0); }
};

TEST_F(Toss, ResultWaitsForTheUmpiresTossOrSkip) {
    // Without a figure the result would come on the first step and the wait below would prove
    // nothing.
    ASSERT_NE(umpireFigure, nullptr);
    Match().tossPlayers[kTossUmpire] = std::move(umpireFigure);
    // 50 steps of 16 ms are 800 ms with the umpire's figure in place. The draw must still be open
    // at the end.
    for (int i = 0; i < 50; ++i) {
        Step(3);
    }
    EXPECT_EQ(Match().tossDecided, 0);
    EXPECT_EQ(Match().toss.drawPending, 1);
    // Skip: pressed and released inside the button, then the pulse runs out.
    Touch(kTouchPhaseDown, 430, 305);
    Step(3);
    Touch(kTouchPhaseUp, 430, 305);
    game->touchStartX = 430;
    game->touchStartY = 305;
    // RenderButtonAnimation runs before each step because the pulse has to play out before Skip
    // takes effect. The bound of 40 passes makes a Skip that never works fail the test instead of
    // hanging it.
    for (int i = 0; i < 40 && Match().tossDecided == 0; ++i) {
        Match().RenderButtonAnimation();
        Step(3);
        // The release lasts for one pass only, as a real one would; left set, it would look like a
        // new release on every step.
        game->touchReleased = 0;
    }
    EXPECT_EQ(Match().tossDecided, 1);
    // Skipping shortens the wait but not the draw: the timer still reads 3, a roll that goes to
    // the computer.
    EXPECT_EQ(Match().toss.cpuWonToss, 1);
}

// Each value of `ticks` fixes both draws. 45 gives roll 5, so the computer wins, and 45 % 6 = 3,
// so it bowls; 13 gives roll 3 and choice 1, so it wins and bats. The rows cover all ten rolls.
TEST_F(Toss, DrawDecidesWinnerAndTheComputersChoice) {
    struct Case {
        std::int64_t ticks;  // roll = ticks % 10, choice = ticks % 6
        bool computerWins;
        bool computerBats;
    };
    // Rolls 3, 5 and 8 go to the computer; its choices 1 and 5 bat.
    const std::vector<Case> cases{{0, false, false}, {1, false, false}, {2, false, false}, {4, false, false},
                                  {6, false, false}, {7, false, false}, {9, false, false}, {25, true, true},
                                  {5, true, true},   {3, true, false},  {8, true, false},  {18, true, false},
                                  {15, true, false}, {45, true, false}, {13, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        SetUp();
        Step(c.ticks);
        EXPECT_EQ(Match().tossDecided, 1);
        EXPECT_EQ(Match().toss.cpuWonToss, c.computerWins ? 1 : 0);
        // When the user wins, no choice has been made yet, so there are no sides or innings to
        // check.
        if (!c.computerWins) {
            continue;
        }
        EXPECT_EQ(Match().toss.cpuBatsFirst, c.computerBats ? 1 : 0);
        EXPECT_EQ(Match().toss.cpuBowlsFirst, c.computerBats ? 0 : 1);
        EXPECT_EQ(game->userBattedFirst, c.computerBats ? 0 : 1);
        // After the computer's choice the left flag belongs to the side that bats first. A choice
        // by the user leaves the flags alone, as UsersChoiceSetsTheSides checks.
        EXPECT_EQ(Match().toss.leftFlagTeam, c.computerBats ? kAustralia : kIndia);
        const InningsSlot first = c.computerBats ? kOpponentFirstInnings : kUserFirstInnings;
        // Exactly one innings is marked as started, that of the side batting first, and none as
        // finished.
        for (std::size_t slot = 0; slot < kInningsSlots; ++slot) {
            EXPECT_EQ(Match().toss.innings.started[slot], slot == first ? 1 : 0);
            EXPECT_EQ(Match().toss.innings.finished[slot], 0);
        }
    }
}

TEST_F(Toss, ComputersChoiceChangesTheSidesOnceAndEndsAfterFourSeconds) {
    struct Case {
        const char* name;
        bool test;
        std::uint8_t userTeam;
        std::uint8_t batting;
        std::uint8_t bowling;
    };
    // One day: the computer's side bats and the user's team bowls. Test: the two sides swap.
    const std::vector<Case> cases{{"one day", false, kEngland, kAustralia, kEngland},
                                  {"test", true, kEngland, kAustralia, kIndia}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // With England as the user's team the two modes give different bowling sides: one day puts
        // England in to bowl, while the test match swaps India and Australia.
        Data().userTeam = c.userTeam;
        // This step both decides the toss (25: the computer bats) and counts its 1000 ms, so the
        // three steps below bring the clock to exactly 4000.
        Step(25, c.test, 1000);
        EXPECT_EQ(Data().battingTeam, c.batting);
        EXPECT_EQ(Data().bowlingTeam, c.bowling);
        EXPECT_EQ(Match().userSideBowling, 1);
        EXPECT_EQ(Match().toss.userBowlingCopy, 1);
        ASSERT_NE(Match().matchStats, nullptr);
        EXPECT_EQ(Match().matchStats->isUserBowling, 1) << "the scorecard knows who fields from the toss on";
        for (int i = 0; i < 3; ++i) {
            Step(25, c.test, 1000);
        }
        EXPECT_EQ(Data().battingTeam, c.batting) << "the sides change once";
        EXPECT_EQ(Match().toss.finished, 0) << "4000 ms is not yet past";
        // One more millisecond makes 4001, which ends the toss. The limit has to be passed, not
        // just reached.
        Step(25, c.test, 1);
        EXPECT_EQ(Match().toss.finished, 1);
        EXPECT_NE(Match().requestedState, STATE_ENTRY_SCENE);
        // Ending takes two steps: one sets `finished`, the next requests the entry scene and
        // clears the flag again.
        Step(25, c.test);
        EXPECT_EQ(Match().requestedState, STATE_ENTRY_SCENE);
        EXPECT_EQ(Match().toss.finished, 0);
    }
}

TEST_F(Toss, ComputerBowlingLeavesTheUserBatting) {
    // Set to the opposite of the expected value, so the test fails if the step leaves the field
    // untouched.
    Match().userSideBowling = 1;
    Step(3);
    EXPECT_EQ(Match().userSideBowling, 0);
    EXPECT_EQ(Data().battingTeam, kIndia);
    EXPECT_EQ(Data().bowlingTeam, kAustralia);
}

TEST_F(Toss, ReleaseFromBeforeTheResultChoosesNothing) {
    // The finger was lifted over the bowl button before the result came.
    Touch(kTouchPhaseUp, 300, 220);
    Step(0);
    ASSERT_EQ(Match().toss.cpuWonToss, 0);
    // 400 steps of 16 ms are 6400 ms, well past the four seconds that end a toss won by the
    // computer. No press is ever sent, so the release must not count however long it stands.
    for (int i = 0; i < 400; ++i) {
        Step(0);
    }
    EXPECT_EQ(Match().toss.choice, kTossNoChoice);
    EXPECT_FALSE(KeyDown());
    EXPECT_EQ(Match().toss.finished, 0) << "a user who never chooses keeps the toss screen";
    EXPECT_EQ(Data().battingTeam, kIndia);
}

TEST_F(Toss, UsersChoiceSetsTheSides) {
    struct Case {
        const char* name;
        int x;
        int y;
        bool bowl;
    };
    // Both boxes and their inclusive corners.
    const std::vector<Case> cases{
        {"bat", 150, 220, false}, {"bat corner", 100, 174, false}, {"bat far corner", 200, 274, false},
        {"bowl", 300, 220, true}, {"bowl corner", 266, 173, true}, {"bowl far corner", 366, 273, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        KeyUp();
        // Tick 0 is roll 0, so the user wins on this step; the choice can only be taken on later
        // ones.
        Step(0);
        Step(0);  // the key is up: the latch is armed
        Touch(kTouchPhaseDown, c.x, c.y);
        Step(0);
        // The press alone chooses nothing. The choice is made on release.
        EXPECT_EQ(Match().toss.choice, kTossNoChoice);
        Touch(kTouchPhaseUp, c.x, c.y);
        Step(0);
        EXPECT_EQ(Match().toss.choice, c.bowl ? kTossBowl : kTossBat);
        EXPECT_EQ(Match().toss.finished, 1);
        EXPECT_EQ(Match().userSideBowling, c.bowl ? 1 : 0);
        EXPECT_EQ(game->userBattedFirst, c.bowl ? 0 : 1);
        EXPECT_EQ(Data().battingTeam, c.bowl ? kAustralia : kIndia);
        EXPECT_EQ(Data().bowlingTeam, c.bowl ? kIndia : kAustralia);
        EXPECT_EQ(Match().toss.innings.started[c.bowl ? kOpponentFirstInnings : kUserFirstInnings], 1);
        EXPECT_EQ(Match().toss.leftFlagTeam, kIndia) << "the flags stay where they were";
        Step(0);
        EXPECT_EQ(Match().requestedState, STATE_ENTRY_SCENE);
    }
}

TEST_F(Toss, ReleaseOutsideTheButtonsChoosesNothing) {
    KeyUp();
    Step(0);
    // Points just outside the boxes, plus one in the gap between them. Rows 173 and 274 check that
    // each box keeps its own top and bottom: y 173 belongs to the bowl box only, and y 274 to the
    // bat box only.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {99, 220}, {201, 220}, {233, 220}, {367, 220}, {150, 173}, {300, 274}}) {
        Touch(kTouchPhaseDown, x, y);
        Step(0);
        Touch(kTouchPhaseUp, x, y);
        Step(0);
        EXPECT_EQ(Match().toss.choice, kTossNoChoice) << x << "," << y;
    }
}

TEST_F(Toss, PassAndPlayPresetNamesTheSecondPlayersTurn) {
    Data().passAndPlay = 1;
    Step(25);  // roll 5: preset; choice 1: the second player bats first
    // A reference, so the checks after the second player's touch see the updated turns.
    const PassAndPlayState& turns = Data().passAndPlayState;
    EXPECT_EQ(turns.passPlayTossFlag, 1);
    EXPECT_EQ(turns.passPlayTurnTwo, 1);
    EXPECT_EQ(turns.passPlayTurnOne, 0);
    EXPECT_EQ(turns.passPlayPhase, 2);
    EXPECT_EQ(game->userBattedFirst, 0);
    EXPECT_EQ(Match().toss.choicePending, 1);
    EXPECT_EQ(Match().toss.finished, 0) << "a human always chooses";
    Touch(kTouchPhaseDown, 300, 220);
    // The finger stays down through 5000 ms, so the clock is well above zero when the release
    // comes. That gives the clockMs check below something to prove.
    Step(25, false, 5000);
    Touch(kTouchPhaseUp, 300, 220);
    Step(25);
    EXPECT_EQ(Match().toss.choicePending, 0);
    EXPECT_EQ(Match().userSideBowling, 1);
    EXPECT_EQ(Data().battingTeam, kAustralia);
    EXPECT_EQ(turns.passPlayTurnOne, 1);
    EXPECT_EQ(Match().toss.clockMs, 0) << "a preset choice restarts the clock";
    EXPECT_EQ(Match().toss.finished, 1);
}

/// The cuts of `image` drawn since `from`.
std::vector<PictureCut> CutsOf(const std::vector<PictureCut>& log, std::size_t from,
                               const std::string& image) {
    std::vector<PictureCut> out;
    // `from` is the size of the log before the drawing under test and must not exceed its present
    // size.
    std::copy_if(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(), std::back_inserter(out),
                 [&](const PictureCut& cut) { return cut.image == image; });
    return out;
}

// Compares only the part taken from the picture, not where it lands on the screen; the position
// needs a comparison with a whole PictureCut.
bool HasCut(const std::vector<PictureCut>& cuts, const SpriteRect& rect) {
    return std::any_of(cuts.begin(), cuts.end(), [&](const PictureCut& cut) {
        return cut.sx == rect.x && cut.sy == rect.y && cut.sw == rect.width && cut.sh == rect.height;
    });
}

TEST_F(Toss, ScreenOffersTheChoiceAfterTwoSecondsInsideTheTouchBoxes) {
    Step(0);
    const auto screen = [&] {
        // The log keeps growing across draws, so its size is noted first and only the cuts of this
        // draw are returned.
        const std::size_t from = images.cuts.size();
        Match().RenderTossScreenIphone();
        return CutsOf(images.cuts, from, "all_parts_2.png");
    };
    EXPECT_TRUE(HasCut(screen(), hud_sprites::kTossNamePlate));
    EXPECT_FALSE(HasCut(screen(), hud_sprites::kTossBatButton));
    // Brings the clock from 16 ms to 2016 ms, past the two seconds after which the buttons appear.
    Step(0, false, 2000);
    const std::vector<PictureCut> cuts = screen();
    // Each button fills the box its touches are tested in.
    EXPECT_NE(std::find(cuts.begin(), cuts.end(),
                        PictureCut{"all_parts_2.png", 100, 174, 1, 640, 100, 100, 100, 100}),
              cuts.end());
    EXPECT_NE(std::find(cuts.begin(), cuts.end(),
                        PictureCut{"all_parts_2.png", 266, 173, 103, 640, 100, 100, 100, 100}),
              cuts.end());
}

TEST_F(Toss, PassAndPlayScreenCapitalisesPlayerOne) {
    Data().passAndPlay = 1;
    const char name[] = "ravi k~";
    // The array includes its terminating zero, so eight bytes are copied and the stored name ends
    // there whatever the buffer held before.
    std::copy(std::begin(name), std::end(name), Data().playerOneName.begin());
    Step(0, false, 700);
    Match().RenderTossScreenIphone();
    // 'a'..'z' and '{'..0x7F lose 0x20; '~' becomes '^'.
    EXPECT_STREQ(Data().playerOneName.data(), "RAVI K^");
}

}  // namespace
