/*
 * Turns a swipe and the stop of the timing needle into a shot. SwipeClass reduces a direction to a
 * class, ShotForSwipe picks the clip for it, and one of the two layout functions grades the needle
 * and derives power, lift and launch from it. No state is kept here, so the caller supplies hand,
 * length, rating and difficulty on each call.
 */
#include "game/simulation/ShotTiming.h"

#include <algorithm>

#include "game/simulation/SimulationClips.h"

namespace {

constexpr Fixed kStraight = 54999;
constexpr Fixed kDiagonalFrom = 20000;
constexpr Fixed kDiagonalTo = 55000;

bool Between(Fixed v, Fixed lo, Fixed hi) { return v >= lo && v <= hi; }

// q = rating x factor in 16.16, as the windows widen with the rating.
Fixed RatingShift(std::int32_t rating, std::int64_t factor) {
    // Equals rating x factor / 100 in 16.16: rating 5 with factor 48 gives 157286, about 2.4
    // needle units.
    return static_cast<Fixed>(static_cast<std::int64_t>(rating) * factor * (std::int64_t{1} << 32) / 6553600);
}

// The result lies between 40000 and 90000, about 0.61 to 1.37 in 16.16; a zero power also ends at
// 40000.
Fixed Clamped(Fixed power) {
    if (power == 0) power = 10200;
    if (power <= 40000) power = 40000;
    if (power > 89999) power = 90000;
    return power;
}

}  // namespace

// Expects a normalised vector: a component above 54999 (0.84) then lies within about 33 degrees of
// its axis, so at most one straight test passes.
KEY_CONVERSION_STATES SwipeClass(Fixed x, Fixed z) {
    KEY_CONVERSION_STATES swipe = kSwipeNone;
    if (z < -kStraight) swipe = kSwipeDown;
    if (z > kStraight) swipe = kSwipeUp;
    if (x < -kStraight) swipe = kSwipeRight;
    if (x > kStraight) swipe = kSwipeLeft;
    // The diagonals are tested last and win when a component is exactly 55000. The direction
    // (46341, -46341) passes no straight test and gives kSwipeDownLeft.
    if (Between(x, kDiagonalFrom, kDiagonalTo) && Between(z, -kDiagonalTo, -kDiagonalFrom))
        swipe = kSwipeDownLeft;
    if (Between(x, -kDiagonalTo, -kDiagonalFrom) && Between(z, -kDiagonalTo, -kDiagonalFrom))
        swipe = kSwipeDownRight;
    if (Between(x, kDiagonalFrom, kDiagonalTo) && Between(z, kDiagonalFrom, kDiagonalTo))
        swipe = kSwipeUpLeft;
    if (Between(x, -kDiagonalTo, -kDiagonalFrom) && Between(z, kDiagonalFrom, kDiagonalTo))
        swipe = kSwipeUpRight;
    return swipe;
}

// The hands are not exact mirrors: a full ball swiped left gives a right-hander the cover drive,
// while swiped right it gives a left-hander the guide.
const char* ShotForSwipe(KEY_CONVERSION_STATES swipe, bool leftHanded, bool shortLength) {
    switch (swipe) {
        case kSwipeUp:
            return clips::kDefence;
        case kSwipeUpRight:
            return leftHanded ? clips::kGuide : clips::kLegGlance;
        case kSwipeRight:
            if (leftHanded) return shortLength ? clips::kSquareCut : clips::kGuide;
            return shortLength ? clips::kPull : clips::kLegGlance;
        case kSwipeDownRight:
            if (leftHanded) return shortLength ? clips::kCoverDrive : clips::kStraightDrive;
            return shortLength ? clips::kPull : clips::kLegGlance;
        case kSwipeDown:
            return clips::kStraightDrive;
        case kSwipeDownLeft:
        case kSwipeLeft:
            if (leftHanded) return shortLength ? clips::kPull : clips::kLegGlance;
            return shortLength ? clips::kSquareCut : clips::kCoverDrive;
        case kSwipeUpLeft:
            if (leftHanded) return clips::kLegGlance;
            return shortLength ? clips::kGuide : clips::kCoverDrive;
        default:
            return nullptr;
    }
}

ShotStrength SmallLayoutShot(Fixed needle, std::int32_t rating, bool easy) {
    ShotStrength shot;
    const Fixed q = RatingShift(rating, 48);
    // With rating 5, class 1 ends at 11.3, class 2 at 29.6, the perfect window runs from 30.6 to
    // 42.4 and class 4 ends at 57.7. A higher rating widens the perfect window at both ends.
    const Fixed a = 33 * kFixedOne - q;
    const Fixed h = a / 2;
    const Fixed b = 29 * kFixedOne - q - h;
    const Fixed k = 40 * kFixedOne + q;
    const Fixed d = k + h;
    // The bands run in needle order, and two of them, apart, are misses.
    if (needle < 0) {  // NOLINT(bugprone-branch-clone)
        shot.timingClass = -1;
    } else if (needle < b) {
        shot.timingClass = 1;
    } else if (needle < a - kFixedOne) {
        shot.timingClass = 2;
    } else if (needle < a) {
        shot.timingClass = -1;
    } else if (needle < k) {
        shot.timingClass = 3;
    } else if (needle <= d) {
        shot.timingClass = 4;
    } else if (needle <= 96 * kFixedOne) {
        shot.timingClass = 5;
    }
    std::int32_t n = needle / kFixedOne;
    // Strength falls off again past the middle: a needle at 58 counts as 38.
    if (n > 57) n = 96 - n;
    const auto p = static_cast<std::int32_t>(n * 0.45);
    if (easy && p > 9) {
        shot.power = 112500;
        shot.lift = 81250;
    } else {
        shot.power = p * 4500;
        shot.lift = p * 3250;
    }
    if (shot.lift == 0) shot.lift = 10500;
    shot.power = Clamped(shot.power);
    // Lift 58500, from a needle at 40 without `easy`, gives 15; weaker shots are raised to 8.
    shot.launch = std::max(static_cast<std::int32_t>(static_cast<double>(shot.lift) / 65536.0 * 17.0), 8);
    return shot;
}

ShotStrength LargeLayoutShot(Fixed needle, std::int32_t rating, bool easy) {
    ShotStrength shot;
    const Fixed q = RatingShift(rating, 124);
    // With rating 5, classes 1 to 4 end at 56.4, 112.8, 135.2 and 191.6; unlike the small layout,
    // no miss band splits classes 2 and 3.
    const Fixed a = 119 * kFixedOne - q;
    const Fixed h = a / 2;
    const Fixed b = a - h;
    const Fixed k = 129 * kFixedOne + q;
    const Fixed d = k + h;
    if (needle < 0) {
        shot.timingClass = -1;
    } else if (needle < b) {
        shot.timingClass = 1;
    } else if (needle < a) {
        shot.timingClass = 2;
    } else if (needle < k) {
        shot.timingClass = 3;
    } else if (needle <= d) {
        shot.timingClass = 4;
    } else if (needle <= 248 * kFixedOne) {
        shot.timingClass = 5;
    }
    std::int32_t n = needle / kFixedOne;
    if (n > 125) n = 250 - n;
    const auto p = static_cast<std::int32_t>(n * 0.45);
    // p reaches 30 at needle 67. The peak values 55 and 56 take the formula below, whose power is
    // then capped at 90000.
    if (easy && p >= 30 && p <= 54) {
        shot.power = 90000;
        shot.lift = 81200;
    } else {
        shot.power = p * 1800;
        shot.lift = p * 1400;
    }
    if (shot.lift == 0) shot.lift = 10500;
    shot.power = Clamped(shot.power);
    shot.launch =
        std::clamp(static_cast<std::int32_t>(static_cast<double>(shot.lift) / 65536.0 * 13.0), 8, 13);
    return shot;
}
