#pragma once
// Whether a wicket's scene is played or skipped because the wicket ends the innings or the match.

#include <cstdint>

/// The scorecard's view of the ball on which a wicket fell.
struct WicketContext {
    bool secondInnings = false;
    std::int32_t wicketsDown = 0;  ///< Before this wicket.
    std::int32_t ballOfOver = 0;   ///< 0 to 5.
    std::int32_t over = 0;         ///< 0 based.
    std::int32_t oversPerInnings = 0;
    std::int32_t runs = 0;          ///< The innings' runs before this ball.
    std::int32_t runsThisBall = 0;  ///< Completed by the batsmen on this ball.
    std::int32_t target = 0;
    bool dismissal = false;  ///< The ball holds a dismissal (`outType` not -1).
};

/// The wicket's scene is skipped when it ends play: the tenth wicket, the last ball of the last over,
/// or, in the second innings, the winning runs.
[[nodiscard]] constexpr bool WicketEndsPlay(const WicketContext& c) {
    const bool allOut = c.wicketsDown == 9 && c.dismissal;
    const bool lastBall = c.ballOfOver == 5 && c.over == c.oversPerInnings - 1;
    if (c.secondInnings) {
        return allOut || lastBall || c.runs + c.runsThisBall >= c.target;
    }
    return allOut || lastBall;
}
