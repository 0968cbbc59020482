#pragma once
// Turning from one angle to another along the shorter arc.

#include "commonSrc/math/Fixed.h"

/// The angle `weight` (a 16.16 fraction) of the way from `from` to `to` along the shorter arc,
/// all angles in 16.16 degrees. Both are first brought into [0, 360) by adding 360 to a negative
/// one; the result lies in [-180, 180).
[[nodiscard]] Fixed InterpolateAngle(Fixed from, Fixed to, Fixed weight);
