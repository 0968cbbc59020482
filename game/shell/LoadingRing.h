#pragma once
// The turning ring of the loading screens.

#include "commonSrc/math/Fixed.h"

class Quad;

/// Where a loading screen draws its ring, in screen pixels of the layout.
struct RingPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The ring's angle after one more frame: 10 degrees on, back to 0 once past 360 (16.16 degrees).
[[nodiscard]] constexpr Fixed NextLoadingRingAngle(Fixed angle) {
    constexpr Fixed kStep = 10 * kFixedOne;
    const Fixed next = WrapAdd(angle, kStep);
    return next > kDegrees360 ? 0 : next;
}

/// Draws the ring as a screen rectangle inside the caller's 2D mode, then turns it on by one step.
void DrawLoadingRing(Quad& ring, const RingPlacement& placement);
