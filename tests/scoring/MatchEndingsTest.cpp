// Every way a match can end, played ball by ball into the scorecard with the rules run after each
// ball as the match runs them: limited overs, power play and Tests, by runs, by wickets, tied, by an
// innings, drawn and after declarations. Results are worked out by hand from the innings.

#include <vector>

#include "game/scoring/MatchRules.h"
#include "game/scoring/TestMatchSummary.h"
#include "tests/scoring/ScoringFixture.h"

namespace {

enum class Format { kLimitedOvers, kPowerPlay, kTest };

/// How an innings of the table ends once its runs are made.
enum class End {
    kAllOut,      ///< Ten wickets fall.
    kOvers,       ///< Dot balls to the end of its overs.
    kDeclared,    ///< The batting side declares (Tests).
    kChased,      ///< Its runs pass the target: the rules end the match by themselves.
    kUnfinished,  ///< Still batting when the days run out.
};

struct InningsPlan {
    std::int32_t runs;
    End end;
};

struct Ending {
    const char* what;
    Format format;
    bool userBatsFirst;
    std::vector<InningsPlan> innings;
    std::int32_t result;      ///< The scorecard's result code.
    std::int32_t finalState;  ///< The last state the rules asked for.
};

class MatchEndings : public ScoringTest {
protected:
    void Start(const Ending& e) {
        data.powerPlayMode = e.format == Format::kPowerPlay ? 1 : 0;
        StartMatch(e.format == Format::kTest ? kTestOversADay : kLimitedOvers, e.format == Format::kTest);
        userFirst_ = e.userBatsFirst;
        if (e.format == Format::kTest) {
            stats.InitialiseTestMatchData();
            (userFirst_ ? stats.user1stInningStarts : stats.opp1stInningStarts) = 1;
        }
        lastState_ = -1;
        over_ = false;
        inningsChanges_ = 0;
    }

    [[nodiscard]] RuleContext Context() const {
        RuleContext context;
        context.userBattedFirst = userFirst_;
        // The sides change over at each innings: the user's side bats in every other one.
        const bool userBats = (inningsChanges_ % 2 == 0) == userFirst_;
        context.userSideBowls = !userBats;
        return context;
    }

    /// What the match does with a rule's decision.
    void Apply(const RuleDecision& d) {
        if (d.state == -1) {
            return;
        }
        lastState_ = d.state;
        if (d.state == STATE_INNINGS_OVER) {
            ++inningsChanges_;
            // A power-play match has one innings: its summary returns to the menus.
            over_ = data.powerPlayMode != 0;
        } else {
            over_ = true;
        }
    }

    /// The rules of the frame after a ball, then the Test's breaks as its scenes take them.
    void AfterBall() {
        const RuleDecision result = CheckForWinLose(stats, Context());
        if (result.decided) {
            Apply(result);
            return;
        }
        Apply(CheckForInningsOver(stats, Context()));
        TakeBreaks();
    }

    void TakeBreaks() {
        for (;;) {
            const std::int32_t state = TakeTestBreak(stats, over_);
            if (state == -1) {
                return;
            }
            if (state == STATE_LUNCH) {
                stats.currentSession = 2;
            } else if (state == STATE_TEA) {
                stats.currentSession = 3;
            } else if (state == STATE_STUMPS) {
                stats.currentSession = 1;
                stats.InitialiseTestMatchData();
            } else {
                // The fifth day's close: the summary settles the result on its first frame.
                Apply({true, state});
                SettleTestResult(stats, userFirst_);
                return;
            }
        }
    }

    /// One ball, unless the innings or the match has already been decided.
    bool Deliver(const Ball& ball, std::int32_t changes) {
        if (over_ || inningsChanges_ != changes) {
            return false;
        }
        Bowl(ball);
        AfterBall();
        return true;
    }

    void Play(const InningsPlan& plan) {
        const std::int32_t changes = inningsChanges_;
        std::int32_t left = plan.runs;
        while (left > 0 && Deliver(Runs(left >= 6 ? 6 : left >= 4 ? 4 : 1), changes)) {
            left -= left >= 6 ? 6 : left >= 4 ? 4 : 1;
        }
        switch (plan.end) {
            case End::kAllOut:
                while (Deliver(Out(OutType::kBowled), changes)) {
                }
                break;
            case End::kOvers:
                while (Deliver(Dot, changes)) {
                }
                break;
            case End::kDeclared:
                Declare();
                break;
            case End::kChased:
            case End::kUnfinished:
                break;
        }
    }

    /// The pause page's declaration: a third innings declared is first asked whether it ends the match
    /// (its side can no longer win); otherwise the innings closes as the innings rule closes one.
    void Declare() {
        if (stats.currentInning == 3) {
            stats.currentInnings->declared = 1;
            if (const RuleDecision d = CheckForMatchOver_Testmatch(stats, Context()); d.decided) {
                Apply(d);
                return;
            }
        }
        Apply(DeclareInnings(stats, Context()));
        if (!over_) {
            AfterBall();
        }
    }

    /// Dot balls until the fifth day's close ends the match.
    void RunOutOfDays() {
        for (int ball = 0; ball < 5 * kTestOversADay * kBallsPerOver && !over_; ++ball) {
            Bowl(Dot);
            AfterBall();
        }
    }

    static constexpr std::uint8_t kLimitedOvers = 10;
    static constexpr std::uint8_t kTestOversADay = 9;

    bool userFirst_ = false;
    std::int32_t lastState_ = -1;
    bool over_ = false;
    std::int32_t inningsChanges_ = 0;
};

TEST_F(MatchEndings, EachFormatEndsRightlyInEachWayItCan) {
    using enum End;
    const std::vector<Ending> endings{
        {"limited overs: the user defends 80 and the chase ends 20 short after its overs",
         Format::kLimitedOvers,
         true,
         {{80, kOvers}, {60, kOvers}},
         kResultUserWon,
         STATE_MATCH_OVER},
        {"limited overs: the user chases 81 with wickets in hand",
         Format::kLimitedOvers,
         false,
         {{80, kAllOut}, {84, kChased}},
         kResultUserWon,
         STATE_MATCH_OVER},
        {"limited overs: the computer chases the user's 80",
         Format::kLimitedOvers,
         true,
         {{80, kOvers}, {81, kChased}},
         kResultUserLost,
         STATE_MATCH_OVER},
        {"limited overs: level after the last over is a tie",
         Format::kLimitedOvers,
         false,
         {{80, kOvers}, {80, kOvers}},
         kResultLevel,
         STATE_MATCH_OVER},
        {"limited overs: the user's chase all out short",
         Format::kLimitedOvers,
         false,
         {{80, kOvers}, {40, kAllOut}},
         kResultUserLost,
         STATE_MATCH_OVER},
        {"limited overs: level when the chase is all out is a tie",
         Format::kLimitedOvers,
         true,
         {{80, kAllOut}, {80, kAllOut}},
         kResultLevel,
         STATE_MATCH_OVER},
        {"power play: the innings ends with its overs, no result but the points",
         Format::kPowerPlay,
         false,
         {{40, kOvers}},
         kResultNone,
         STATE_INNINGS_OVER},
        {"power play: the innings ends all out",
         Format::kPowerPlay,
         false,
         {{20, kAllOut}},
         kResultNone,
         STATE_INNINGS_OVER},
        {"Test: the side batting first loses by an innings",
         Format::kTest,
         true,
         {{100, kAllOut}, {300, kAllOut}, {120, kAllOut}},
         kResultUserLost,
         STATE_WINNING_SCENE},
        {"Test: the user wins by an innings batting second",
         Format::kTest,
         false,
         {{100, kAllOut}, {300, kAllOut}, {120, kAllOut}},
         kResultUserWon,
         STATE_WINNING_SCENE},
        {"Test: the user chases 151 in the fourth innings with wickets in hand",
         Format::kTest,
         false,
         {{200, kAllOut}, {150, kAllOut}, {100, kAllOut}, {152, kChased}},
         kResultUserWon,
         STATE_WINNING_SCENE},
        {"Test: the user bowls the chase out 4 short and wins by runs",
         Format::kTest,
         true,
         {{200, kAllOut}, {250, kAllOut}, {150, kAllOut}, {96, kAllOut}},
         kResultUserWon,
         STATE_WINNING_SCENE},
        {"Test: level aggregates after four innings",
         Format::kTest,
         true,
         {{200, kAllOut}, {250, kAllOut}, {150, kAllOut}, {100, kAllOut}},
         kResultLevel,
         STATE_WINNING_SCENE},
        {"Test: the days run out in the second innings, a draw",
         Format::kTest,
         true,
         {{100, kAllOut}, {40, kUnfinished}},
         kResultLevel,
         STATE_WINNING_SCENE},
        {"Test: the days run out with the last side behind, the first side wins on the aggregates",
         Format::kTest,
         true,
         {{150, kAllOut}, {100, kAllOut}, {60, kAllOut}, {30, kUnfinished}},
         kResultUserWon,
         STATE_WINNING_SCENE},
        {"Test: a third innings declared still behind loses by an innings at once",
         Format::kTest,
         true,
         {{100, kAllOut}, {300, kAllOut}, {40, kDeclared}},
         kResultUserLost,
         STATE_WINNING_SCENE},
        {"Test: a fourth innings declared is decided on the aggregates",
         Format::kTest,
         false,
         {{200, kAllOut}, {150, kAllOut}, {100, kAllOut}, {120, kDeclared}},
         kResultUserLost,
         STATE_WINNING_SCENE},
        {"Test: two declarations set a target that is chased",
         Format::kTest,
         true,
         {{200, kDeclared}, {100, kAllOut}, {100, kDeclared}, {204, kChased}},
         kResultUserLost,
         STATE_WINNING_SCENE},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        Start(e);
        for (const InningsPlan& plan : e.innings) {
            ASSERT_FALSE(over_) << "the match ended before all its innings were played";
            Play(plan);
        }
        if (e.format == Format::kTest && !over_) {
            RunOutOfDays();
        }
        EXPECT_TRUE(over_);
        EXPECT_EQ(lastState_, e.finalState);
        EXPECT_EQ(stats.resultCode, e.result);
        const auto played = static_cast<std::int32_t>(e.innings.size());
        EXPECT_EQ(inningsChanges_, e.format == Format::kPowerPlay ? played : played - 1)
            << "every innings but the last one closes with a change of innings";
    }
}

TEST_F(MatchEndings, APowerPlayInningsKeepsItsPointsWhenItEnds) {
    // 40 runs: six sixes and a four (6000 + 600), then dots to the end of the ten overs.
    Start(Ending{"", Format::kPowerPlay, false, {}, kResultNone, STATE_INNINGS_OVER});
    Play({40, End::kOvers});
    EXPECT_EQ(lastState_, STATE_INNINGS_OVER);
    EXPECT_EQ(PowerPlayTotal(*stats.innings1), 6000 + 600 - 200 * (60 - 7));
}

}  // namespace
