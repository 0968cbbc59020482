#pragma once
// The scoreboard page's choices: its four sub-pages' entry and touch handling, and the computer's
// bowler for each over.

#include <cstdint>

class MatchStatistics;

/// The scoreboard page's sub-pages (the parameter of a request of the scoreboard state).
enum ScoreboardSubPage : std::int32_t {
    kBattingCard = 0,
    kBowlingCard = 1,
    kBatsmanChoice = 2,
    kBowlerChoice = 3,
};

/// Milliseconds after which the computer's choice is taken without a touch.
inline constexpr std::int32_t kComputerChoiceMs = 2000;
/// The card slide's kinds: towards the bowling card, towards the batting card.
inline constexpr std::int32_t kSlideToBowling = 10;
inline constexpr std::int32_t kSlideToBatting = 20;
/// The press pulse of the page's buttons: width and height in pixels, scale in percent.
inline constexpr std::int32_t kScoreboardButtonWidth = 180;
inline constexpr std::int32_t kScoreboardButtonHeight = 39;
inline constexpr float kScoreboardButtonScale = 80.0F;

/// The computer's bowler (index 0 to 9) for an over of the innings, by its 0-based number; the
/// rotation repeats every fifty overs.
[[nodiscard]] std::int32_t ComputerBowlerForOver(std::int32_t over);

/// This frame's touch, in the layout's pixels; each edge lasts one frame.
struct ScoreboardTouch {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool press = false;
    bool release = false;
    bool drag = false;
    bool tap = false;    ///< The game's one-frame tap flag.
    bool large = false;  ///< The large layout's touch areas.
    /// The timer's milliseconds: the computer's chance when a saved bowler index is out of range.
    std::uint32_t nowMs = 0;
};

/// What the match does after the touch handling, besides what it changed in the scorecard and the
/// common data: start its button-press pulse, start the card slide, request the scoreboard again
/// with a sub-page, mark the button released, play the click.
struct ScoreboardActions {
    std::int32_t pressedButton = -1;  ///< 0 or 1; -1 none.
    std::int32_t slideKind = 0;       ///< `kSlideToBowling` or `kSlideToBatting`; 0 none.
    std::int32_t requestSubPage = -1;
    bool buttonReleased = false;
    bool click = false;
};

/// The first frame of the scoreboard state with `subPage`: the sub-page's flag alone set and the
/// page not left. The bowler choice, while the user's side bats, makes the computer's bowler for
/// the over the current bowler and the highlighted row; a selection restarts its timer.
void EnterScoreboard(MatchStatistics& stats, std::int32_t subPage);

/// The touch handling of the sub-page shown (`UpdateMatchStats`): the cards' buttons, the rows of
/// a choice and its confirmation. Confirming a batsman other than the one the scorecard brought in
/// gives the incoming slot that player's name, handedness, rating and batting position; confirming
/// a bowler makes the last one the previous-over bowler. `userSideBowls` is the match's flag.
[[nodiscard]] ScoreboardActions UpdateMatchStats(MatchStatistics& stats, const ScoreboardTouch& touch,
                                                 bool userSideBowls);

/// What the match module's page knows of its own button and flow each frame.
struct ScoreboardPageInput {
    std::int32_t subPage = kBattingCard;
    bool buttonReleased = false;  ///< The match's button-released mark.
    bool buttonHeld = false;      ///< A button of the page is pressed and not yet released.
    bool pulseDone = false;       ///< The button-press pulse has run out (or none runs).
    bool userSideBowls = false;
    std::int32_t returnState = 0;  ///< The state stored to return to from the cards.
};

/// What the page does this frame after the touch handling: request `state` with `param`, put its
/// button back to rest, start the pulse for a confirmed choice (unless one runs already), bind the
/// chosen bowler's figure to the bowling controller.
struct ScoreboardPageStep {
    std::int32_t state = -1;
    std::int32_t param = 0;
    bool resetButton = false;
    bool startPulse = false;
    bool bindBowler = false;
};

/// The page update after `UpdateMatchStats`: the cards return to play or switch to the other card;
/// a confirmed choice leaves for the incoming batsman's walk-in or the next delivery once its
/// button's pulse has run (at once when the computer chose).
[[nodiscard]] ScoreboardPageStep ScoreBoardPageStep(MatchStatistics& stats, const ScoreboardPageInput& input);
