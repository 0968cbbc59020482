#pragma once
// A fixed-point maths library apart from the engine's own: CORDIC trigonometry, digit-by-digit
// roots, saturating shifts and table-interpolated logarithms. Nothing in the game uses it.
//
// Values are 16.16 and angles radians unless a function says otherwise. The trigonometry works
// in 2.14 inside (1.0 = 16384) with the CORDIC gain 9949 and pi = 51471, over 14 rotations, so
// results are good to about 2^-12 whatever the format they are returned in.

#include <cstdint>

/// Sine and cosine of an angle in Q-format `q` (q fraction bits), returned in the same format.
/// Any angle is reduced modulo 2 pi first. A `q` outside 0..30 gives 0 for both.
void fxmath_sinCosQFx(std::int32_t angle, std::int32_t q, std::int32_t* sine, std::int32_t* cosine);
/// The same in 2.14.
void fxmath_sinCosFx(std::int32_t angle, std::int32_t* sine, std::int32_t* cosine);
std::int32_t fxmath_sinFx(std::int32_t angle);
std::int32_t fxmath_cosFx(std::int32_t angle);
/// Tangent; the angle is reduced modulo pi. Where the cosine is 0 it saturates at the largest
/// value of the sine's sign.
std::int32_t fxmath_tanFx(std::int32_t angle);

/// The value that the inverse sine and cosine return outside [-1.0, 1.0]: -1 (not -1.0).
inline constexpr std::int32_t kFxDomainError = -1;
/// Arc sine in [-pi/2, pi/2] and arc cosine in [0, pi] of a value in [-1.0, 1.0];
/// `kFxDomainError` outside it.
std::int32_t fxmath_aSinFx(std::int32_t value);
std::int32_t fxmath_aCosFx(std::int32_t value);
/// Arc tangent, in (-pi/2, pi/2).
std::int32_t fxmath_aTanFx(std::int32_t value);
/// Arc tangent of y / x, in (-pi/2, pi/2): no quadrant correction. 0 when either is 0.
std::int32_t fxmath_aTan2Fx(std::int32_t y, std::int32_t x);

/// Floor of the square root of a Q-format `q` value, in the same format; 0 for values below 1
/// unit and for a `q` outside 0..30.
std::int32_t fxmath_sqrtQFx(std::int32_t value, std::int32_t q);
std::int32_t fxmath_sqrtFx(std::int32_t value);
/// a x 65536 / b in 64 bits, truncated toward zero and cut to 32 bits; a zero divisor gives the
/// largest value of a's sign (0 for 0 / 0).
std::int32_t fxmath_divFx(std::int32_t a, std::int32_t b);
/// a x b / 65536 in 64 bits, truncated toward zero and cut to 32 bits.
std::int32_t fxmath_multFx(std::int32_t a, std::int32_t b);

/// Arithmetic shifts of a 32-bit value by `count` bits, right and left, that shift the other way
/// for a negative count. A left shift saturates at the 32-bit limits; a right shift by 31 or more
/// leaves 0 or -1.
std::int32_t fxmath_L_shr(std::int32_t value, std::int16_t count);
std::int32_t fxmath_L_shl(std::int32_t value, std::int16_t count);

/// Base-2 logarithm of a positive integer: log2(value) = exponent + fraction / 32768, the fraction
/// in 0..32767 interpolated from a table of 33 points. Both are 0 for a value below 1.
void fxmath_Log2(std::int32_t value, std::int16_t* exponent, std::int16_t* fraction);
/// 2 to the power of exponent + fraction / 32768 as an integer, rounded; the inverse of `Log2`.
/// `fraction` is taken as 0..32767. Exponents of 31 and more saturate; negative ones give 0.
std::int32_t fxmath_Pow2(std::int16_t exponent, std::int16_t fraction);

/// Natural logarithm of a Q-format `q` value (0..31), returned in 16.16. Values below 1 unit
/// give the smallest 32-bit value.
std::int32_t fxmath_logFx(std::int32_t value, std::int32_t q);
/// base to the power of exponent; 0 for a base of 0 or less. Saturates like `expFx`.
std::int32_t fxmath_powFx(std::int32_t base, std::int32_t exponent);
/// e to the power of the value; saturates at the largest 32-bit value from e^10.4 (32768.0) on.
std::int32_t fxmath_expFx(std::int32_t value);
