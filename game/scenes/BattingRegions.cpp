#include "game/scenes/BattingRegions.h"

#include <algorithm>
#include <limits>

namespace {

// Row bands: the first starts this far beyond the striker and each is 4 m long.
constexpr std::int64_t kFirstRowOffset = 95536;
constexpr std::int64_t kRowPitch = 262144;
constexpr std::int64_t kRowNearMargin = 65000;
constexpr std::int64_t kRowFarMargin = 130000;
constexpr std::size_t kRowBands = 4;

// Column bands: five positions two thirds of a metre apart, measured from the bat's side.
constexpr std::int64_t kColumnSpan = 131072;
constexpr std::int64_t kColumnDivisions = 3;
constexpr std::int64_t kRightHandedStart = -29768;
constexpr std::int64_t kLeftHandedStart = 35768;
constexpr std::int64_t kRightHandedMargin = 22000;
constexpr std::int64_t kLeftHandedMargin = 42000;
constexpr std::int64_t kAimShift = 25000;
constexpr std::int64_t kLeftHandedNearShift = 30000;
constexpr std::int64_t kLeftHandedFarShift = 77536;
constexpr std::size_t kColumnBands = 5;

// Bands are computed in 64 bits so that no input overflows; a stored band saturates.
[[nodiscard]] Fixed Store(std::int64_t value) {
    return static_cast<Fixed>(std::clamp<std::int64_t>(value, std::numeric_limits<Fixed>::min(),
                                                       std::numeric_limits<Fixed>::max()));
}

[[nodiscard]] constexpr bool Between(std::int64_t low, std::int64_t value, std::int64_t high) {
    return low < value && value < high;
}

}  // namespace

void ClassifyBattingRegion(BattingRegionState& state, Vector3 striker, bool leftHanded, Fixed aimX,
                           Fixed aimZ) {
    state.region = 0;
    state.row = -1;
    state.column = -1;

    const std::int64_t z = aimZ;
    for (std::size_t i = 0; i < kRowBands; ++i) {
        const std::int64_t near =
            std::int64_t{striker.z} + kFirstRowOffset - kRowPitch * static_cast<std::int64_t>(i);
        state.rowBoundaries[i] = Store(near);
        // The far side of the band is the next boundary as the previous call left it.
        const std::int64_t far = state.rowBoundaries[i + 1];
        if (Between(far - kRowNearMargin, z, std::int64_t{state.rowBoundaries[i]} + kRowFarMargin)) {
            state.row = static_cast<std::int32_t>(i);
        }
    }

    const std::int64_t x = std::int64_t{aimX} + kAimShift;
    for (std::size_t j = 0; j < kColumnBands; ++j) {
        const std::int64_t step = static_cast<std::int64_t>(j) * kColumnSpan / kColumnDivisions;
        const std::int64_t position = leftHanded ? std::int64_t{striker.x} + kLeftHandedStart - step
                                                 : std::int64_t{striker.x} + kRightHandedStart + step;
        state.columns[j] = Store(position);
        const std::size_t n = std::min(j + 1, kColumnBands - 1);
        const std::int64_t own = state.columns[j];
        const std::int64_t next = state.columns[n];
        bool matches = false;
        if (!leftHanded) {
            matches = Between(own - kRightHandedMargin, x, next + kRightHandedMargin);
        } else {
            matches = Between(next + kLeftHandedNearShift, x, own + kLeftHandedNearShift) ||
                      Between(own + kLeftHandedFarShift - kLeftHandedMargin, x,
                              next + kLeftHandedMargin + kLeftHandedFarShift);
        }
        if (matches) {
            state.column = static_cast<std::int32_t>(j);
        }
    }
}
