#include "game/menus/MenuSlide.h"

#include <algorithm>

#include "commonSrc/math/Fixed.h"

namespace {

constexpr std::int32_t kCounterStep = 17;
constexpr std::int32_t kCounterWrap = 8192;
// The step divides the widened product by 8192 as a raw 16.16 divisor.
constexpr Fixed kStepDivisor = 8192;
// The widest screen whose 16.16 width fits 32 bits.
constexpr std::int32_t kWidestScreen = 32767;

}  // namespace

std::int32_t AdvanceSlide(std::int32_t& counter, std::int32_t screenWidth, float& raw) {
    counter += kCounterStep;
    if (counter > kCounterWrap) {
        counter = 0;
    }
    const Fixed width = std::clamp(screenWidth, 0, kWidestScreen) * kFixedOne;
    const Fixed step = FixedDiv(FixedMul(width, counter), kStepDivisor);
    raw = static_cast<float>(step);
    return static_cast<std::int32_t>(raw * (1.0F / static_cast<float>(kFixedOne)));
}
