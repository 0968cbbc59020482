/*
 * Measures ground distances and reads sines from a quarter-wave table in 16.16 integers. Both
 * trigonometric functions go through StepOf, which accepts negative angles and angles beyond a
 * full turn.
 */
#include "game/simulation/SimMath.h"

#include <cstdlib>

#include "commonSrc/math/Sine.h"

namespace sim {

Fixed PlanarDistance(Fixed x1, Fixed z1, Fixed x2, Fixed z2) {
    const auto dx = static_cast<std::uint64_t>(std::llabs(static_cast<std::int64_t>(x1) - x2));
    const auto dz = static_cast<std::uint64_t>(std::llabs(static_cast<std::int64_t>(z1) - z2));
    // Differences reach 2^32, so the squares are summed unsigned.
    const std::uint64_t sum = dx * dx + dz * dz;
    // The root of a sum of squared 16.16 values is itself 16.16: offsets of 3.0 and 4.0 give
    // 327680, which is 5.0.
    const std::uint64_t root = IntSqrt64(sum);
    return root > static_cast<std::uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<Fixed>(root);
}

namespace {
constexpr std::int32_t kQuarterSteps = 1024;
constexpr std::int32_t kTurnSteps = 4096;

// The angle as a table step: (a × 65536 / 360) / 16, brought into 0..4095.
std::int32_t StepOf(std::int32_t degrees) {
    const std::int64_t scaled = static_cast<std::int64_t>(degrees) * 65536 / 360 / 16;
    const auto step = static_cast<std::int32_t>(scaled % kTurnSteps);
    // The remainder keeps the sign of the angle, so -90 degrees gives -1024 and becomes step 3072.
    return step < 0 ? step + kTurnSteps : step;
}
}  // namespace

Fixed TableSine(std::int32_t degrees) {
    const std::int32_t step = StepOf(degrees);
    if (step < kQuarterSteps) return SineTable[static_cast<std::size_t>(step)];
    // Step 1024 (90 degrees) lands here and reads entry 1024, so the table needs 1025 entries.
    if (step < 2 * kQuarterSteps) return SineTable[static_cast<std::size_t>(2 * kQuarterSteps - step)];
    if (step < 3 * kQuarterSteps) return -SineTable[static_cast<std::size_t>(step - 2 * kQuarterSteps)];
    return -SineTable[static_cast<std::size_t>(kTurnSteps - step)];
}

Fixed TableCosine(std::int32_t degrees) { return TableSine(90 - degrees); }

}  // namespace sim
