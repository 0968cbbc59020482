/*
 * Componentwise arithmetic, products and normalising for the demonstration's vectors, once in
 * 16.16 and once in float. The fixed-point products add up their wide terms first and narrow to
 * Fixed last, while the float versions are built directly on ordinary arithmetic.
 */
#include "commonSrc/extras/DemoVector.h"

#include <cmath>

namespace bump_demo {

TVector Add(TVector a, TVector b) { return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)}; }

TVector Subtract(TVector a, TVector b) { return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)}; }

TVector Scale(TVector v, Fixed factor) {
    return {FixedMul(v.x, factor), FixedMul(v.y, factor), FixedMul(v.z, factor)};
}

// The cast comes after the sum, so only the total is cut to Fixed, not each product.
Fixed Dot(TVector a, TVector b) {
    return static_cast<Fixed>(WideFixedMul(a.x, b.x) + WideFixedMul(a.y, b.y) + WideFixedMul(a.z, b.z));
}

TVector Cross(TVector a, TVector b) {
    return {static_cast<Fixed>(WideFixedMul(a.y, b.z) - WideFixedMul(a.z, b.y)),
            static_cast<Fixed>(WideFixedMul(a.z, b.x) - WideFixedMul(a.x, b.z)),
            static_cast<Fixed>(WideFixedMul(a.x, b.y) - WideFixedMul(a.y, b.x))};
}

TVector Normalise(TVector v) {
    // The sum of squares goes to the root without the cast that Dot makes, so it is not narrowed
    // first.
    const Fixed length =
        FixedRootOfSquares(WideFixedMul(v.x, v.x) + WideFixedMul(v.y, v.y) + WideFixedMul(v.z, v.z));
    if (length == 0) {
        return {};
    }
    return {FixedDiv(v.x, length), FixedDiv(v.y, length), FixedDiv(v.z, length)};
}

TVectorf Add(TVectorf a, TVectorf b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

TVectorf Subtract(TVectorf a, TVectorf b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

TVectorf Scale(TVectorf v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }

float Dot(TVectorf a, TVectorf b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

TVectorf Cross(TVectorf a, TVectorf b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Divides once and scales by the reciprocal: (3, 0, 4) has length 5 and becomes about (0.6, 0,
// 0.8).
TVectorf Normalise(TVectorf v) {
    const float length = std::sqrt(Dot(v, v));
    if (length == 0.0F) {
        return {};
    }
    return Scale(v, 1.0F / length);
}

}  // namespace bump_demo
