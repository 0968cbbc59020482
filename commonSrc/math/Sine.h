#pragma once
// Sine and cosine of 16.16 degree angles, looked up without interpolation in one quarter-wave
// table of 4096 steps to the full turn.

#include <array>

#include "commonSrc/math/Fixed.h"

/// Entry k is the sine of k × 90/1024 degrees in 16.16, from 0 at entry 0 to 1.0 at entry 1024.
extern const std::array<Fixed, 1025> SineTable;

/// The sine of an angle in 16.16 degrees. The angle is cut to a table step (360/4096 degrees) with
/// a shift that rounds negative angles down, so FixedSin(-a) can differ from -FixedSin(a) by a step.
[[nodiscard]] Fixed FixedSin(Fixed angle);

/// The cosine: FixedSin(90.0 - angle), the subtraction wrapping on the 16.16 value.
[[nodiscard]] Fixed FixedCos(Fixed angle);
