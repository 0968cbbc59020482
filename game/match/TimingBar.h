#pragma once
// The human batsman's timing bar: a needle that starts as the ball nears the batsman and stops when
// his shot is timed; where it stopped grades the shot.

#include <cstdint>

#include "commonSrc/math/Fixed.h"

class UserBatting;

/// The module's side of the bar; the needle itself and its flags live in the batsman's controller.
struct TimingBarState {
    std::uint8_t running = 0;
    std::uint8_t frozen = 0;  ///< The finished shot has stopped the needle for this delivery.
};

/// How a layout's needle moves: its end and its step per millisecond of frame (16.16), and the
/// batsman's rating that widens or narrows the timing windows.
struct TimingBarScale {
    Fixed full = 0;
    Fixed stepPerMs = 0;
    std::int32_t shotTimingFactor = 0;
};

inline constexpr TimingBarScale kSmallTimingBar{70 * kFixedOne, 11234, 5};
inline constexpr TimingBarScale kLargeTimingBarEasy{222 * kFixedOne, 2 * 18724, 10};
inline constexpr TimingBarScale kLargeTimingBarHard{222 * kFixedOne, 2 * 23405, 10};

/// The needle runs only while the ball is between these z (16.16 m, both excluded) as it starts.
inline constexpr Fixed kTimingBarStartNearZ = 100000;
inline constexpr Fixed kTimingBarStartFarZ = 850000;

/// Re-arms the bar for a new delivery (the first frames of state 2): not frozen, not stopped, no grade.
void RearmTimingBar(TimingBarState& bar, UserBatting& batsman);

/// One frame of the bar: starts the needle for a live delivery once the ball is on its way, moves it
/// by `frameMs` until the shot is timed or it reaches the end, and keeps it there.
void AdvanceTimingBar(TimingBarState& bar, UserBatting& batsman, const TimingBarScale& scale, Fixed ballZ,
                      std::int32_t frameMs);
