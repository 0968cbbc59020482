/*
 * Finds the length of the shorter arc between two angles, steps the weighted part of it up or down
 * from the start, and wraps the result.
 */
#include "commonSrc/animation/InterpolateAngle.h"

Fixed InterpolateAngle(Fixed from, Fixed to, Fixed weight) {
    if (from < 0) from = WrapAdd(from, kDegrees360);
    if (to < 0) to = WrapAdd(to, kDegrees360);
    const Fixed difference = WrapSub(from, to);
    Fixed arc = difference < 0 ? WrapNeg(difference) : difference;
    if (arc > kDegrees180) arc = WrapSub(kDegrees360, arc);
    const Fixed step = FixedMul(arc, weight);
    const Fixed ahead = WrapSub(to, from);
    // From 350 to 10 the difference is 340, so the turn goes upward over an arc of 20; weight 0.5
    // reaches 360, which wraps to 0.
    const bool upward = difference > kDegrees180 || (difference <= 0 && ahead > 0 && ahead <= kDegrees180);
    Fixed result = upward ? WrapAdd(from, step) : WrapSub(from, step);
    if (result > kDegrees360) result = WrapSub(result, kDegrees360);
    if (result >= kDegrees180) result = WrapSub(result, kDegrees360);
    return result;
}
