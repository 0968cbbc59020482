#pragma once
// The engine's 16.16 fixed-point scalar: a signed 32-bit integer holding the value times 65536.

#include <cstdint>

/// A 16.16 fixed-point number: positions in metres, sizes, scales, colour components and texture
/// coordinates. Angles are fixed-point degrees (90.0 is 0x5A0000).
using Fixed = std::int32_t;

/// 1.0 in 16.16.
inline constexpr Fixed kFixedOne = 0x10000;
