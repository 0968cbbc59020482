#pragma once
// When an innings and a match are over, with what result, and the Test breaks.

#include <cstdint>

#include "game/match/MatchState.h"

class MatchStatistics;

/// What the match knows that the rules need.
struct RuleContext {
    bool userSideBowls = false;    ///< The match's user's-side-bowls flag.
    bool replayActive = false;     ///< A replay runs: the last over's end is not judged again.
    bool userBattedFirst = false;  ///< The game's user-batted-first flag.
};

/// What a rule decided. The rules change the scorecard themselves; what belongs to the match is
/// returned for it to do, in this order: request `state` (with parameter 0), reset the
/// achievements (and the rule has cleared the achievement banner), swap the pass-and-play sides,
/// then set or clear its Test break hold flag.
struct RuleDecision {
    bool decided = false;     ///< The rule's answer: it has ended the match (or the innings).
    std::int32_t state = -1;  ///< The match state to request; -1 none.
    bool resetAchievements = false;
    bool exchangePassAndPlay = false;
    bool holdTestBreak = false;
    bool releaseTestBreak = false;
};

/// The match result rule, run on the frame after a delivery was scored. In a Test it is the Test's
/// result rule (`CheckForMatchOver_Testmatch`). In a limited-overs match: the chase reached, the
/// chasing side all out, or the chase's last over done decide the result; a level finish is a tie.
/// A result requests `STATE_MATCH_OVER`.
[[nodiscard]] RuleDecision CheckForWinLose(MatchStatistics& stats, const RuleContext& context);

/// The innings rule, run when `CheckForWinLose` decided nothing. In a Test it closes the innings
/// that ended (`CheckForInningOver_TestMatch`) and answers not decided. In a limited-overs match it
/// ends the first innings by its overs or all out and starts the chase (`STATE_INNINGS_OVER`);
/// only the end by overs resets the achievements.
[[nodiscard]] RuleDecision CheckForInningsOver(MatchStatistics& stats, const RuleContext& context);

/// A Test innings that ended all out or declared is closed, the next begins (`STATE_INNINGS_OVER`
/// after each of the first three), and after the fourth the result rule runs.
[[nodiscard]] RuleDecision CheckForInningOver_TestMatch(MatchStatistics& stats, const RuleContext& context);

/// A Test's result: a defeat by an innings after the third innings, the side batting last passing
/// the other's aggregate, or the aggregates once all four innings are over. A result requests
/// `STATE_WINNING_SCENE` and releases the break hold. A Test that runs out of days ends through its
/// end-of-match break instead.
[[nodiscard]] RuleDecision CheckForMatchOver_Testmatch(MatchStatistics& stats, const RuleContext& context);

/// The declaration of the Test innings in progress: marks it declared and closes it as the innings
/// rule does. Nothing outside a Test.
[[nodiscard]] RuleDecision DeclareInnings(MatchStatistics& stats, const RuleContext& context);

/// The Test break switch: one of lunch, tea, the close of play and the end of the match per call,
/// in that order, consuming its flag; the close of play also starts the next day's over counts.
/// None once the match is over (`matchOverLatch`) and none outside a Test. The state to request,
/// or -1.
[[nodiscard]] std::int32_t TakeTestBreak(MatchStatistics& stats, bool matchOverLatch);
