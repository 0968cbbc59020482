#pragma once
// The scorecard's view of the innings that the match pages decide by, and whether a wicket's scene
// is skipped because the wicket ends the innings or the match.

#include <cstdint>

/// The innings as the scorecard has it before the delivery being decided is scored.
struct InningsView {
    bool secondInnings = false;
    std::int32_t wicketsDown = 0;
    std::int32_t ballOfOver = 0;  ///< Balls already bowled in the over, 0 to 5.
    std::int32_t over = 0;        ///< 0 based.
    std::int32_t oversPerInnings = 0;
    std::int32_t runs = 0;
    std::int32_t target = 0;
    bool inningsComplete = false;
};

/// The last ball of an over is its sixth.
inline constexpr std::int32_t kLastBallOfOver = 5;

/// The wicket's scene is skipped when it ends play: the tenth wicket, the last ball of the last over,
/// or, in the second innings, the winning runs (`runsThisBall` completed on the ball).
[[nodiscard]] constexpr bool WicketEndsPlay(const InningsView& innings, std::int32_t runsThisBall,
                                            bool dismissal) {
    const bool allOut = innings.wicketsDown == 9 && dismissal;
    const bool lastBall =
        innings.ballOfOver == kLastBallOfOver && innings.over == innings.oversPerInnings - 1;
    if (innings.secondInnings) {
        return allOut || lastBall || innings.runs + runsThisBall >= innings.target;
    }
    return allOut || lastBall;
}
