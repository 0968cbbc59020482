// Touch point and fixed-point helpers of the match.

#include <cstdint>
#include <cstdlib>

#include "commonSrc/math/Trigonometry.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"

namespace {
constexpr int kResultBits = 31;
constexpr int kFractionShift = 8;  // A 16.16 square root from the root of a 32.32 value.
constexpr std::int64_t kLargestSine = 65535;
constexpr Fixed kDegrees270 = 270 * kFixedOne;
}  // namespace

int CGamePlayModule::X() const {
    return commonData != nullptr && commonData->game != nullptr ? commonData->game->touchX : 0;
}

int CGamePlayModule::Y() const {
    return commonData != nullptr && commonData->game != nullptr ? commonData->game->touchY : 0;
}

namespace {
// The 16.16 root of a 16.16 value, digit by digit, in 64 bits: roots of 32768 and more do not fit
// an int.
std::int64_t WideRoot(unsigned long long value) {
    unsigned long long remainder = value;
    unsigned long long root2 = 0;  // Twice the root found so far.
    for (int i = kResultBits - 1; i >= 0; --i) {
        const unsigned long long bit = 1ULL << static_cast<unsigned>(i);
        const unsigned long long trial = (root2 + bit) << static_cast<unsigned>(i);
        if (trial <= remainder) {
            remainder -= trial;
            root2 |= bit << 1U;
        }
    }
    return static_cast<std::int64_t>((root2 / 2) << kFractionShift);
}
}  // namespace

int CGamePlayModule::Sqrtx64(unsigned long long value) { return static_cast<int>(WideRoot(value)); }

int CGamePlayModule::LookAtPosNew(int x0, int z0, int x1, int z1) {
    const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
    const std::int64_t dz = static_cast<std::int64_t>(z1) - z0;
    if (dz == 0) {
        if (dx > 0) {
            return kDegrees90;
        }
        return dx < 0 ? kDegrees270 : kDegrees180;
    }
    // The squares are 16.16 products kept in 64 bits.
    const auto square = [](std::int64_t v) {
        const auto magnitude = static_cast<unsigned long long>(std::llabs(v));
        return (magnitude * magnitude) >> 16U;
    };
    const std::int64_t distance = WideRoot(square(dx) + square(dz));
    std::int64_t sine = distance == 0 ? 0 : (std::llabs(dx) << 16) / distance;
    if (sine > kLargestSine) {
        sine = kLargestSine;
    }
    const Fixed angle = ArcSin(static_cast<Fixed>(sine));
    if (dx >= 0) {
        return dz > 0 ? angle : kDegrees180 - angle;
    }
    return dz < 0 ? kDegrees180 + angle : kDegrees360 - angle;
}
