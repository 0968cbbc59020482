// Distances, the ground-plane triangle test, the heading helper and the matrix conversion.

#include "commonSrc/math/Geometry.h"

#include <cstddef>
#include <cstdint>

#include "commonSrc/math/Sine.h"
#include "commonSrc/math/Trigonometry.h"

namespace {

// The fixed square of a coordinate difference taken in 64 bits (FixedMul's rule without the cut to
// 32 bits), so distances past 128.0 do not wrap.
std::int64_t WideSquare(std::int64_t d) { return ((d >> 1) * (d >> 1)) >> 14; }

// Differences of 30.0 and more count only their whole metres.
std::int64_t CoarseSquare(std::int64_t d) {
    constexpr std::int64_t kWholeMetresFrom = 30 * std::int64_t{kFixedOne};
    if (d < kWholeMetresFrom) return WideSquare(d);
    const std::int64_t metres = d >> 16;
    return (metres * metres) << 16;
}

std::int64_t Difference(Fixed a, Fixed b) { return std::int64_t{a} - b; }

}  // namespace

Fixed Distance(Vector3 a, Vector3 b) {
    return FixedRootOfSquares(CoarseSquare(Difference(a.x, b.x)) + CoarseSquare(Difference(a.y, b.y)) +
                              CoarseSquare(Difference(a.z, b.z)));
}

Fixed Distance(Fixed x1, Fixed z1, Fixed x2, Fixed z2) {
    return FixedRootOfSquares(WideSquare(Difference(x1, x2)) + WideSquare(Difference(z1, z2)));
}

Fixed Distance(Fixed x1, Fixed y1, Fixed z1, Fixed x2, Fixed y2, Fixed z2) {
    return FixedRootOfSquares(WideSquare(Difference(x1, x2)) + WideSquare(Difference(y1, y2)) +
                              WideSquare(Difference(z1, z2)));
}

int PointinTriangle(Fixed px, Fixed pz, Fixed x1, Fixed z1, Fixed x2, Fixed z2, Fixed x3, Fixed z3) {
    const Fixed xs[3] = {x1, x2, x3};
    const Fixed zs[3] = {z1, z2, z3};
    int inside = 0;
    for (std::size_t i = 0, j = 2; i < 3; j = i++) {
        if ((zs[i] > pz) == (zs[j] > pz)) continue;
        const Fixed crossingX = WrapAdd(
            xs[i], FixedDiv(FixedMul(WrapSub(pz, zs[i]), WrapSub(xs[j], xs[i])), WrapSub(zs[j], zs[i])));
        if (px < crossingX) inside ^= 1;
    }
    return inside;
}

int LookAtPos(Fixed x0, Fixed z0, Fixed x1, Fixed z1) {
    // About 0.046 metres: closer than this there is no meaningful heading.
    constexpr Fixed kNearestHeadingDistance = 3000;
    // Just below 1.0, where the arc sine series still answers.
    constexpr Fixed kLargestSine = 65530;
    const std::int64_t dx = Difference(x0, x1);
    const Fixed length = FixedRootOfSquares(WideSquare(Difference(z0, z1)) + WideSquare(dx));
    if (length < kNearestHeadingDistance) return 0;
    std::int64_t sine = dx * kFixedOne / length;
    if (sine < 0) sine = -sine;
    if (sine >= kFixedOne) sine = kLargestSine;
    const int degrees = ArcSin(static_cast<Fixed>(sine)) >> 16;
    if (x0 <= x1) return z0 > z1 ? 180 - degrees : degrees;
    return z0 > z1 ? 180 + degrees : 360 - degrees;
}

Vector3 CalculatePredictor(Fixed a1, Fixed a2, Fixed distance) {
    const Fixed heading = WrapAdd(a1, a2);
    return {FixedMul(FixedSin(heading), distance), 0, FixedMul(FixedCos(heading), distance)};
}

void ConvertMatrix(std::span<const Fixed, 16> fixedEntries, std::span<float, 16> floatEntries) {
    for (std::size_t i = 0; i < 16; ++i)
        floatEntries[i] = FixedToFloat(fixedEntries[i]);
}
