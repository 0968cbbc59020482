#pragma once
// The three-component vectors of the bump-mapping demonstration, in 16.16 and in float.

#include "commonSrc/math/Fixed.h"

namespace bump_demo {

/// A 16.16 vector.
struct TVector {
    Fixed x = 0;
    Fixed y = 0;
    Fixed z = 0;
};

/// A single-precision vector.
struct TVectorf {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
};

// Sums and products wrap as the engine's 32-bit sums do; products and quotients follow the
// engine's FixedMul and FixedDiv.
[[nodiscard]] TVector Add(TVector a, TVector b);
[[nodiscard]] TVector Subtract(TVector a, TVector b);
[[nodiscard]] TVector Scale(TVector v, Fixed factor);
[[nodiscard]] Fixed Dot(TVector a, TVector b);
[[nodiscard]] TVector Cross(TVector a, TVector b);
/// The vector at length 1.0; the zero vector stays zero.
[[nodiscard]] TVector Normalise(TVector v);

[[nodiscard]] TVectorf Add(TVectorf a, TVectorf b);
[[nodiscard]] TVectorf Subtract(TVectorf a, TVectorf b);
[[nodiscard]] TVectorf Scale(TVectorf v, float factor);
[[nodiscard]] float Dot(TVectorf a, TVectorf b);
[[nodiscard]] TVectorf Cross(TVectorf a, TVectorf b);
/// The vector at length 1; the zero vector stays zero.
[[nodiscard]] TVectorf Normalise(TVectorf v);

}  // namespace bump_demo
