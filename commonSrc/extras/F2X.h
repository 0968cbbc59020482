#pragma once
// Single-precision floating point to 16.16 fixed point by taking the float's bits apart.

#include "commonSrc/math/Fixed.h"

/// The 16.16 value of `value`: its 24-bit mantissa (hidden bit included) shifted by its exponent
/// less 134, then negated for a negative float. A magnitude that the shift would leave at nothing
/// (below 2^-16, zero included) gives 1 before the sign. Magnitudes of 32768 and more, infinities
/// and NaN saturate at the largest 16.16 value of their sign.
[[nodiscard]] Fixed F2X(float value);
