/*
 * Decides whether an innings or the match has ended, in limited-overs matches and in Tests. The
 * rules read the flags and totals in `MatchStatistics`, write the outcome back there, and return a
 * `RuleDecision` with the steps left to the match; a default one means nothing has ended. Closing
 * a Test's last innings leads straight into the result rule, so the innings flags have to be set
 * first. A declaration takes the same closing path as an all-out innings.
 */
#include "game/scoring/MatchRules.h"

#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

RuleDecision Result(MatchStatistics& stats, std::int32_t result, std::int32_t state) {
    stats.resultCode = result;
    RuleDecision decision;
    decision.decided = true;
    decision.state = state;
    return decision;
}

// A missing innings counts as 0, so Test aggregates can be formed at any stage.
std::int32_t Total(const std::unique_ptr<InningData>& innings) {
    return innings != nullptr ? static_cast<std::int32_t>(innings->totalRuns) : 0;
}

// The limited-overs chase after its last over or with the chasing side all out: level with the first
// innings it is a tie, whichever side chased.
std::int32_t ChaseEnded(const MatchStatistics& stats, bool userSideBowls) {
    // Both callers have already ruled out a reached target. With a target of 251, 250 is level and
    // anything lower is a win for the bowling side.
    if (stats.teamScore == stats.targetScore - 1) {
        return kResultLevel;
    }
    return userSideBowls ? kResultUserWon : kResultUserLost;
}

// The limited-overs change of innings: the second innings becomes current and the chase begins.
RuleDecision StartChase(MatchStatistics& stats, bool byOvers) {
    stats.currentInning = 2;
    stats.currentInnings = stats.innings2.get();
    // In a limited-overs match this flag decides which rule is live: while it is 0 only the
    // innings rule can act, once set only the win rule.
    stats.inningsOver = 1;
    stats.ResetDataAfterInningIsOver();
    stats.RebuildPlayerProperties(stats.IncomingBattingSide());
    RuleDecision decision;
    decision.decided = true;
    decision.state = STATE_INNINGS_OVER;
    if (byOvers) {
        decision.resetAchievements = true;
        if (stats.commonData != nullptr) {
            stats.commonData->achievementBanner = 0;
        }
    }
    decision.exchangePassAndPlay = true;
    return decision;
}

// One innings of a Test closed: which flags it sets, which innings comes next.
struct TestInningsStep {
    std::uint8_t MatchStatistics::*started;  // The innings that ended had begun...
    std::uint8_t MatchStatistics::*ended;    // ...and not yet ended.
    std::uint8_t MatchStatistics::*nextStarts;
    std::unique_ptr<InningData> MatchStatistics::*next;  // Null for the fourth innings.
    std::int32_t nextNumber;
};

// Rows are in playing order and chained: each row's `nextStarts` is the `started` flag of the row
// below, so closing one innings opens the next. The last row has nothing to open.
constexpr TestInningsStep kUserFirst[] = {
    {&MatchStatistics::user1stInningStarts, &MatchStatistics::user1stInningOver,
     &MatchStatistics::opp1stInningStarts, &MatchStatistics::innings2, 2},
    {&MatchStatistics::opp1stInningStarts, &MatchStatistics::opp1stInningOver,
     &MatchStatistics::user2ndInningStarts, &MatchStatistics::innings3, 3},
    {&MatchStatistics::user2ndInningStarts, &MatchStatistics::user2ndInningOver,
     &MatchStatistics::opp2ndInningStarts, &MatchStatistics::innings4, 4},
    {&MatchStatistics::opp2ndInningStarts, &MatchStatistics::opp2ndInningOver, nullptr, nullptr, 0},
};

constexpr TestInningsStep kOpponentFirst[] = {
    {&MatchStatistics::opp1stInningStarts, &MatchStatistics::opp1stInningOver,
     &MatchStatistics::user1stInningStarts, &MatchStatistics::innings2, 2},
    {&MatchStatistics::user1stInningStarts, &MatchStatistics::user1stInningOver,
     &MatchStatistics::opp2ndInningStarts, &MatchStatistics::innings3, 3},
    {&MatchStatistics::opp2ndInningStarts, &MatchStatistics::opp2ndInningOver,
     &MatchStatistics::user2ndInningStarts, &MatchStatistics::innings4, 4},
    {&MatchStatistics::user2ndInningStarts, &MatchStatistics::user2ndInningOver, nullptr, nullptr, 0},
};

}  // namespace

RuleDecision CheckForWinLose(MatchStatistics& stats, const RuleContext& context) {
    if (stats.IsTest()) {
        return CheckForMatchOver_Testmatch(stats, context);
    }
    if (stats.inningsOver == 0) {
        return {};
    }
    // Tested first, so a target reached off the last ball is a win before the tests below can call
    // the chase ended.
    if (stats.teamScore >= stats.targetScore) {
        return Result(stats, context.userSideBowls ? kResultUserLost : kResultUserWon, STATE_MATCH_OVER);
    }
    if (stats.allOut != 0) {
        return Result(stats, ChaseEnded(stats, context.userSideBowls), STATE_MATCH_OVER);
    }
    if (!context.replayActive && stats.overComplete != 0 && stats.oversBowled == stats.OversSetting()) {
        return Result(stats, ChaseEnded(stats, context.userSideBowls), STATE_MATCH_OVER);
    }
    return {};
}

RuleDecision CheckForInningsOver(MatchStatistics& stats, const RuleContext& context) {
    if (stats.IsTest()) {
        RuleDecision decision = CheckForInningOver_TestMatch(stats, context);
        // Cleared even when an innings was closed, so the caller must act on `state` and the other
        // fields without waiting for `decided`.
        decision.decided = false;
        return decision;
    }
    if (stats.inningsOver != 0) {
        return {};
    }
    // Comes before the all-out test: a last wicket on the last ball counts as an end by overs.
    if (stats.overComplete != 0 && stats.oversBowled == stats.OversSetting()) {
        return StartChase(stats, true);
    }
    if (stats.allOut != 0) {
        return StartChase(stats, false);
    }
    return {};
}

RuleDecision CheckForInningOver_TestMatch(MatchStatistics& stats, const RuleContext& context) {
    if (stats.allOut == 0 && stats.declared == 0) {
        return {};
    }
    // One reference can bind to either table only while both have the same number of rows.
    const auto& order = context.userBattedFirst ? kUserFirst : kOpponentFirst;
    const TestInningsStep* step = nullptr;
    for (const TestInningsStep& candidate : order) {
        // The open innings is the first that has started and not ended. With the first row closed
        // and the second started, the second is picked and `currentInning` becomes 3.
        if (stats.*candidate.started != 0 && stats.*candidate.ended == 0) {
            step = &candidate;
            break;
        }
    }
    if (step == nullptr) {
        return {};
    }
    RuleDecision decision;
    stats.inningsOver = 1;
    // Set before the result rule can run, because that rule reads these flags to see which innings
    // are complete.
    stats.*step->ended = 1;
    if (step->next != nullptr) {
        stats.*step->nextStarts = 1;
        InningData* next = (stats.*step->next).get();
        // Only the order with the user's side batting first starts its records afresh here.
        if (context.userBattedFirst) {
            stats.InitialisePerticularInnings(next);
        }
        stats.currentInning = step->nextNumber;
        stats.currentInnings = next;
        stats.ResetDataAfterInningIsOver();
        stats.RebuildPlayerProperties(stats.IncomingBattingSide());
        decision.state = STATE_INNINGS_OVER;
        decision.holdTestBreak = true;
    } else {
        stats.ResetDataAfterInningIsOver();
        // This replaces the whole decision, so the fields common to both paths are filled in
        // afterwards.
        decision = CheckForWinLose(stats, context);
        decision.holdTestBreak = context.userBattedFirst && !decision.releaseTestBreak;
    }
    // A declaration is used up by the innings it closed, in either order.
    stats.declared = 0;
    decision.resetAchievements = true;
    if (stats.commonData != nullptr) {
        stats.commonData->achievementBanner = 0;
    }
    decision.exchangePassAndPlay = true;
    return decision;
}

RuleDecision CheckForMatchOver_Testmatch(MatchStatistics& stats, const RuleContext& context) {
    const bool userFirst = context.userBattedFirst;
    const std::int32_t first = Total(stats.innings1);
    const std::int32_t second = Total(stats.innings2);
    const std::int32_t third = Total(stats.innings3);
    const std::int32_t fourth = Total(stats.innings4);
    std::int32_t result = kResultNone;
    const bool thirdClosed =
        stats.innings3 != nullptr &&
        (stats.innings3->wicketsDown >= kWicketsPerInnings || stats.innings3->declared != 0);
    // Defeat by an innings: 150 and 200 against 400 make only 350, so the side batting first has
    // lost without a fourth innings. The third must be closed, since a side still batting could
    // yet pass 400.
    if (stats.currentInning == 3 && thirdClosed && first + third < second) {
        result = userFirst ? kResultUserLost : kResultUserWon;
    } else {
        // The side batting first bats in the first and third innings.
        const bool firstSideDone = userFirst ? stats.user1stInningOver != 0 && stats.user2ndInningOver != 0
                                             : stats.opp1stInningOver != 0 && stats.opp2ndInningOver != 0;
        const bool lastSideFirstDone = userFirst ? stats.opp1stInningOver != 0 : stats.user1stInningOver != 0;
        const bool lastSideDone = userFirst ? stats.opp2ndInningOver != 0 : stats.user2ndInningOver != 0;
        if (firstSideDone && lastSideFirstDone) {
            const std::int32_t batFirst = first + third;
            const std::int32_t batLast = second + fourth;
            stats.userMatchTotal = userFirst ? batFirst : batLast;
            stats.oppMatchTotal = userFirst ? batLast : batFirst;
            // While the last innings runs, only passing the other aggregate decides: against 500,
            // 501 wins and 500 plays on.
            if (!lastSideDone) {
                if (batLast > batFirst) {
                    result = userFirst ? kResultUserLost : kResultUserWon;
                }
            } else if (stats.userMatchTotal > stats.oppMatchTotal) {
                result = kResultUserWon;
            } else if (stats.userMatchTotal < stats.oppMatchTotal) {
                result = kResultUserLost;
            } else {
                result = kResultLevel;
            }
        }
    }
    if (result == kResultNone) {
        return {};
    }
    RuleDecision decision = Result(stats, result, STATE_WINNING_SCENE);
    decision.releaseTestBreak = true;
    return decision;
}

RuleDecision DeclareInnings(MatchStatistics& stats, const RuleContext& context) {
    if (!stats.IsTest() || stats.currentInnings == nullptr) {
        return {};
    }
    // This flag triggers the closing and is used up by it; the one on the record stays, for the
    // result rule and the innings-over screen to read. The record has to be marked before closing
    // moves `currentInnings` on.
    stats.declared = 1;
    stats.currentInnings->declared = 1;
    return CheckForInningOver_TestMatch(stats, context);
}

std::int32_t TakeTestBreak(MatchStatistics& stats, bool matchOverLatch) {
    if (!stats.IsTest() || matchOverLatch) {
        return -1;
    }
    const bool matchEnded = stats.matchOver == 1;
    // Breaks are taken one per call, so with lunch and tea both due, tea waits for the next call.
    if (stats.lunchBreak != 0 && !matchEnded) {
        stats.lunchBreak = 0;
        return STATE_LUNCH;
    }
    if (stats.teaBreak != 0 && !matchEnded) {
        stats.teaBreak = 0;
        return STATE_TEA;
    }
    // A flagged close of play is taken even when the match has ended, and `matchOver` then waits
    // for the next call. Overs running out count only while the match has not ended.
    if (stats.dayOver != 0 || (stats.remainingOversToday <= 0 && !matchEnded)) {
        stats.dayOver = 0;
        stats.oversBowled = 0;
        // Without this refill the remaining overs would stay used up and the next call would
        // report stumps again.
        stats.remainingOversToday = stats.OversSetting();
        return STATE_STUMPS;
    }
    if (matchEnded) {
        stats.matchOver = 0;
        return STATE_WINNING_SCENE;
    }
    return -1;
}
