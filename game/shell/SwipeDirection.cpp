#include "game/shell/SwipeDirection.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "commonSrc/math/Fixed.h"

namespace {

constexpr double kStill = 0.1;       // A component this small counts as no movement.
constexpr double kMinLength = 50.0;  // Pixels an axis swipe must exceed.
constexpr double kTan22_5 = 0.414;   // Slope of the border between a horizontal and a diagonal sector.
constexpr double kTan67_5 = 2.414;   // Slope of the border between a diagonal and a vertical sector.
// The virtual screen; the horizontal movement is scaled by its height over its width.
constexpr float kScreenWidth = 480.0f;
constexpr float kScreenHeight = 320.0f;

// The integer square root of the integer part of dx² + dy², saturating for sums beyond 32 bits.
std::int32_t SwipeLength(float dx, float dy) {
    const float sumOfSquares = dx * dx + dy * dy;
    if (!(sumOfSquares < 2147483648.0f)) {
        return IntSqrt(std::numeric_limits<std::int32_t>::max());
    }
    return IntSqrt(static_cast<std::int32_t>(sumOfSquares));
}

}  // namespace

std::optional<InputKey> SwipeDirectionKey(float startX, float startY, float x, float y) {
    const float dx = (x - startX) * kScreenHeight / kScreenWidth;
    const float dy = y - startY;
    const double wideDx = static_cast<double>(dx);
    const double wideDy = static_cast<double>(dy);

    if (std::fabs(wideDx) <= kStill) {
        if (wideDy > kMinLength) {
            return kKeyDown;
        }
        if (wideDy < -kMinLength) {
            return kKeyUp;
        }
        return std::nullopt;
    }
    if (std::fabs(wideDy) <= kStill) {
        if (wideDx > kMinLength) {
            return kKeyRight;
        }
        if (wideDx < -kMinLength) {
            return kKeyLeft;
        }
        return std::nullopt;
    }

    const double slope = static_cast<double>(dy / dx);
    if (slope > -kTan22_5 && slope < kTan22_5) {
        if (SwipeLength(dx, dy) <= static_cast<std::int32_t>(kMinLength)) {
            return std::nullopt;
        }
        return dx > 0.0f ? kKeyRight : kKeyLeft;
    }
    if (slope > kTan22_5 && slope < kTan67_5) {
        return dx > 0.0f ? kKeyDownRight : kKeyUpLeft;
    }
    if (slope > kTan67_5 || slope < -kTan67_5) {
        return dy > 0.0f ? kKeyDown : kKeyUp;
    }
    if (slope > -kTan67_5 && slope < -kTan22_5) {
        return dx > 0.0f ? kKeyUpRight : kKeyDownLeft;
    }
    return std::nullopt;
}
