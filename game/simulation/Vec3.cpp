/*
 * Scales a vector to unit length, skipping length zero, where the division would give NaN.
 */
#include "game/simulation/Vec3.h"

#include <cmath>

float Vec3::Magnitude() const {
    return static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y + z * z)));
}

void Vec3::Normalize() {
    const float length = Magnitude();
    if (length == 0.0f) return;
    x /= length;
    y /= length;
    z /= length;
}
