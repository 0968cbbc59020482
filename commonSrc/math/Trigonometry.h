#pragma once
// Inverse trigonometric functions and the tangent in 16.16 fixed point; angles in 16.16 degrees.

#include <array>

#include "commonSrc/math/Fixed.h"

/// Entry k is the arc cosine of k/512 − 1 in 16.16 degrees, from 180.0 at entry 0 to 0 at entry 1024.
extern const std::array<Fixed, 1025> ArcCosTable;

/// The arc cosine (0..180.0) of a 16.16 cosine, looked up without interpolation. Below −1.0 it is
/// taken as −1.0; above 1.0 it gives 0.
[[nodiscard]] Fixed ArcCos(Fixed cosine);
/// The arc sine of a 16.16 sine by a short series: good near 0, poor near ±1 (0.99998 gives about
/// 73.66). Exactly 1.0 gives 90.0 and anything larger gives 0.
[[nodiscard]] Fixed ArcSin(Fixed sine);
/// The arc tangent of a 16.16 tangent by series; ArcTan(1.0) is about 42.18. Beyond about ±3.4 the
/// series' powers leave 32 bits and the result means nothing.
[[nodiscard]] Fixed ArcTan(Fixed tangent);
/// The tangent of an angle in 16.16 degrees from the sine table. Where the cosine is 0 (±90.0) it
/// gives the largest value of the sine's sign.
[[nodiscard]] Fixed Tan(Fixed angle);
