#pragma once
// The rules of the human batsman's shot: the swipe's direction class, the shot it picks, and how
// the timing needle's stop sets the timing class, power and launch.

#include <cstdint>
#include <string_view>

#include "commonSrc/math/Fixed.h"

/// Screen directions of the finger's movement.
enum KEY_CONVERSION_STATES : std::int32_t {
    kSwipeNone = 0,
    kSwipeUp = 1,
    kSwipeUpRight = 2,
    kSwipeRight = 3,
    kSwipeDownRight = 4,
    kSwipeDown = 5,
    kSwipeDownLeft = 6,
    kSwipeLeft = 7,
    kSwipeUpLeft = 8,
};

/// The class of a 16.16 unit direction (x, z); only a zero vector gives none.
[[nodiscard]] KEY_CONVERSION_STATES SwipeClass(Fixed x, Fixed z);

/// The shot clip of a class for the striker's hand and the delivery's length; null for class 0
/// (the shot stays as it was).
[[nodiscard]] const char* ShotForSwipe(KEY_CONVERSION_STATES swipe, bool leftHanded, bool shortLength);

/// What the needle's stop gives the shot.
struct ShotStrength {
    std::int32_t timingClass = -1;  ///< -1 a miss-timed stop, else 1 (earliest) to 5 (latest); 3 perfect.
    Fixed power = 0;
    Fixed lift = 0;
    std::int32_t launch = 0;  ///< Vertical speed of a lofted shot, whole m/s.
};

/// The small layout's windows with needle `needle` (16.16) and batsman rating `rating`.
[[nodiscard]] ShotStrength SmallLayoutShot(Fixed needle, std::int32_t rating, bool easy);
/// The large layout's.
[[nodiscard]] ShotStrength LargeLayoutShot(Fixed needle, std::int32_t rating, bool easy);
