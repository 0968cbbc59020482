// The umpire's signal page: what follows each signal.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Bowling.h"
#include "tests/match/MatchFixture.h"

namespace {

/// A match whose scorecard shows a set innings.
class ScoredMatch : public CGamePlayModule {
public:
    // Returns a copy that is always present, so a change to `innings` takes effect the next time
    // the page asks for it.
    [[nodiscard]] std::optional<InningsView> CurrentInnings() const override { return innings; }
    InningsView innings;
};

// Starts each test in the middle of a chase that no single ball would finish, so a test changes
// only the fields its rule depends on. Signal then shows one signal and leaves what follows as a
// request to be read.
class UmpirePage : public MatchTest {
protected:
    void SetUp() override {
        // The factory makes the match a ScoredMatch, which is what makes the static_cast in Scored
        // valid.
        Start([] { return std::make_unique<ScoredMatch>(); });
        Data().battingTeam = 4;
        Data().bowlingTeam = 0;
        Data().nonStriker = 1;
        Data().overs = 5;
        LoadMatch();
        ASSERT_EQ(Match().LoadCharacters(), 1);
        ASSERT_NE(Match().bowling, nullptr);
        Scored().innings.oversPerInnings = 5;
        Scored().innings.over = 2;
        // Two legal balls have been bowled, so the next one is not the last of the over. A value
        // of 5 would make the next legal ball the sixth and end it.
        Scored().innings.ballOfOver = 2;
        Scored().innings.runs = 30;
        Scored().innings.target = 200;
    }
    ScoredMatch& Scored() { return static_cast<ScoredMatch&>(Match()); }

    /// Shows `signal` until the page asks for what follows (the test content has no umpire clips, so
    /// each signal ends on its first frame).
    void Signal(UmpireSignal signal) {
        // One frame enters the page and ends the signal. The page is still the current state and
        // its successor only requested, so tests read requestedState, and another call to Signal
        // can replace that request.
        Match().SetNewState(STATE_UMPIRE_SIGNAL, signal);
        Frames(1);
        ASSERT_EQ(Match().currentState, STATE_UMPIRE_SIGNAL);
    }
};

// When the page leads to another signal, umpireSignal already holds the new one; otherwise it
// keeps the signal just shown. Off a no-ball the extra's signal comes before any walk-off: the
// no-ball signal in one-day mode, the free hit in other formats. With nine wickets already down
// this one is the tenth, and the page moves on without a walk-off.
TEST_F(UmpirePage, EachSignalLeadsOn) {
    struct Case {
        const char* name;
        UmpireSignal signal;
        std::int32_t outType;
        bool noBall;
        bool oneDay;
        std::int32_t wicketsDown;
        MatchState next;
        std::uint8_t nextSignal;
    };
    const std::vector<Case> cases{
        {"wide", kSignalWide, -1, false, false, 0, STATE_NEXT_BALL, kSignalWide},
        {"not out", kSignalNotOut, -1, false, false, 0, STATE_NEXT_BALL, kSignalNotOut},
        {"third umpire", kSignalThirdUmpire, 2, false, false, 0, STATE_THIRD_UMPIRE, kSignalThirdUmpire},
        {"out walks off", kSignalOut, 0, false, false, 3, STATE_BATSMAN_WALK_OFF, kSignalOut},
        {"out off a no-ball, one day", kSignalOut, 0, true, true, 3, STATE_UMPIRE_SIGNAL, kSignalNoBall},
        {"out off a no-ball, other formats", kSignalOut, 0, true, false, 3, STATE_UMPIRE_SIGNAL,
         kSignalFreeHit},
        {"the tenth wicket", kSignalOut, 0, false, false, 9, STATE_NEXT_BALL, kSignalOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one match, so each sets every field the decision reads; otherwise the
        // no-ball of one row would leak into the next.
        Match().outType = c.outType;
        Match().bowling->noBall = c.noBall;
        Data().oneDayMode = c.oneDay ? 1 : 0;
        Scored().innings.wicketsDown = c.wicketsDown;
        Signal(c.signal);
        EXPECT_EQ(Match().requestedState, c.next);
        EXPECT_EQ(Match().umpireSignal, c.nextSignal);
        EXPECT_EQ(Match().replayActive, 0);
    }
}

TEST_F(UmpirePage, TheFreeHitSignalMakesTheNextBallAFreeHit) {
    // Cleared first, so the flag found afterwards can only have been set by the signal.
    Match().aiFielding->freeHit = false;
    Signal(kSignalFreeHit);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
    EXPECT_TRUE(Match().aiFielding->freeHit);
}

TEST_F(UmpirePage, ARunOutOnTheWinningRunGoesToTheNextBall) {
    // One run short of the target of 200, so the chase is still alive when the wicket falls.
    Scored().innings.runs = 199;
    Match().outType = 2;
    Match().bowling->noBall = false;
    Signal(kSignalOut);
    // No runs completed: the chase is not over, so the batsman walks off.
    EXPECT_EQ(Match().requestedState, STATE_BATSMAN_WALK_OFF);
    // The completed run is already in the score: 200 meets the target, the match is won and nobody
    // needs to walk off.
    Scored().innings.runs = 200;
    Signal(kSignalOut);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
}

TEST_F(UmpirePage, ABoundaryIsReplayedUnlessItEndsPlay) {
    Match().bowling->noBall = false;
    Match().ballPhysics->four = true;
    Signal(kSignalFour);
    // The replay uses the ordinary next-ball state. Only the two replay flags tell it from a new
    // delivery.
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
    EXPECT_EQ(Match().replayActive, 1);
    EXPECT_EQ(Match().replayStarting, 1);

    // The four that reaches the target.
    Match().replayActive = 0;
    // The score does not yet hold the boundary: 196 + 4 = 200 reaches the target, so play is over
    // and there is no replay.
    Scored().innings.runs = 196;
    Signal(kSignalFour);
    EXPECT_EQ(Match().replayActive, 0);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);

    // The last ball of an over.
    Scored().innings.runs = 30;
    // Five legal balls are bowled, so this six is the sixth and ends the over.
    Scored().innings.ballOfOver = 5;
    Signal(kSignalSix);
    EXPECT_EQ(Match().replayActive, 0);

    // Off a no-ball the extra's signal follows.
    Scored().innings.ballOfOver = 2;
    Match().bowling->noBall = true;
    Data().oneDayMode = 1;
    Signal(kSignalFour);
    EXPECT_EQ(Match().requestedState, STATE_UMPIRE_SIGNAL);
    EXPECT_EQ(Match().umpireSignal, kSignalNoBall);
}

// The chase is tested with the boundary and the one-run extra together. 195 + 4 + 1 = 200 reaches
// the target and goes straight to the next ball; 192 + 6 + 1 = 199 falls one short, so the extra's
// signal follows.
TEST_F(UmpirePage, ANoBallBoundaryIsFollowedByItsSignalUnlessItCompletesTheChase) {
    struct Case {
        const char* name;
        UmpireSignal boundary;
        bool oneDay;
        std::int32_t ballOfOver;
        std::int32_t runs;
        MatchState next;
        std::uint8_t nextSignal;
    };
    // Five legal balls bowled leave the no-ball as the over's sixth delivery, not its last ball.
    const std::vector<Case> cases{
        {"four after five balls, Twenty20", kSignalFour, false, 5, 30, STATE_UMPIRE_SIGNAL, kSignalFreeHit},
        {"six after five balls, one day", kSignalSix, true, 5, 30, STATE_UMPIRE_SIGNAL, kSignalNoBall},
        {"four early in the over", kSignalFour, false, 2, 30, STATE_UMPIRE_SIGNAL, kSignalFreeHit},
        {"four and the extra reach the target", kSignalFour, false, 5, 195, STATE_NEXT_BALL, kSignalFour},
        {"six one short", kSignalSix, false, 5, 192, STATE_UMPIRE_SIGNAL, kSignalFreeHit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match().replayActive = 0;
        Match().bowling->noBall = true;
        Data().oneDayMode = c.oneDay ? 1 : 0;
        Scored().innings.ballOfOver = c.ballOfOver;
        Scored().innings.runs = c.runs;
        // Both flags are written in every row so that they agree with the signal; a `four` left
        // from an earlier row would otherwise stand beside a six.
        Match().ballPhysics->four = c.boundary == kSignalFour;
        Match().ballPhysics->six = c.boundary == kSignalSix;
        Signal(c.boundary);
        EXPECT_EQ(Match().requestedState, c.next);
        EXPECT_EQ(Match().umpireSignal, c.nextSignal);
        EXPECT_EQ(Match().replayActive, 0);
    }
}

TEST_F(UmpirePage, AReplayedBoundaryRunsUpByItselfWhoeverBowls) {
    for (const std::uint8_t userBowls : {0, 1}) {
        SCOPED_TRACE(userBowls != 0 ? "the user bowls" : "the computer bowls");
        // The characters are unloaded, the side changed and the characters loaded again, in that
        // order, so that they are set up for whoever bowls in this pass.
        Match().UnLoadCharacters();
        Match().userSideBowling = userBowls;
        ASSERT_EQ(Match().LoadCharacters(), 1);
        // The boundary's delivery started its run-up: neither bowler waits for a touch any more.
        Data().handOff.waitingForBowler = 0;
        Data().handOff.bowlerTapArmed = 0;
        Match().replayActive = 0;
        Match().bowling->noBall = false;
        Match().ballPhysics->four = true;
        Signal(kSignalFour);
        ASSERT_EQ(Match().replayActive, 1);
        // No finger touches the screen: the replayed delivery starts on its own.
        Frames(3);
        // replayStarting only covers the way into the delivery and is clear once the run-up
        // begins, while replayActive stays set for the replay itself.
        EXPECT_EQ(Match().currentState, STATE_RUN_UP);
        EXPECT_EQ(Match().replayActive, 1);
        EXPECT_EQ(Match().replayStarting, 0);
    }
}

TEST_F(UmpirePage, PassAndPlayNeverReplays) {
    Data().passAndPlay = 1;
    Match().bowling->noBall = false;
    Signal(kSignalSix);
    EXPECT_EQ(Match().replayActive, 0);
    EXPECT_EQ(Match().requestedState, STATE_NEXT_BALL);
    // The second half shows the signal that follows a six off a no-ball, with the six still
    // recorded. That must not start a replay either.
    Match().bowling->noBall = true;
    Match().ballPhysics->six = true;
    Signal(kSignalNoBall);
    EXPECT_EQ(Match().replayActive, 0);
}

}  // namespace
