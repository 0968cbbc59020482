#pragma once
// The key records of bone and camera tracks, as the animation files hold them once read.

#include <cstdint>

#include "commonSrc/math/Fixed.h"

/// A rotation key as a quaternion, components in 16.16 (the files' 1.15 values doubled).
struct QuaternionKeyFrame {
    std::uint16_t frame = 0;
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;
    Fixed w = kFixedOne;
};

/// A rotation key as three Euler angles kept as the file stores them: signed 16-bit fractions of a
/// turn, so 16.16 degrees are the stored value times 360.
struct EulerKeyFrame {
    std::uint16_t frame = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
};

/// A translation (16.16 metres) or scale (16.16, already converted from 255ths) key.
struct VectorKeyFrame {
    std::uint16_t frame = 0;
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;
};

/// A camera path's field of view, 16.16 degrees.
struct FOVKeyFrame {
    std::uint16_t frame = 0;
    Fixed fov = 0;
};

/// What a stored Euler value is multiplied by to give 16.16 degrees.
inline constexpr std::int32_t kTurnToDegrees = 360;
/// What a stored scale (255ths) is multiplied by to give 16.16.
inline constexpr std::int32_t kScaleToFixed = 257;
