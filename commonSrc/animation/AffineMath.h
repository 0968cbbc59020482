#pragma once
// Faster forms of the engine's 16.16 matrix products for the bone pipeline, giving exactly the bits
// that Matrix's own products give. They save work that the general forms spend on the bottom row of
// affine transforms and on halving the same operands again for every product.

#include <array>
#include <cstdint>

#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Quaternion.h"

/// Whether two matrices hold the same entries (inline: the caches compare a few every pass).
[[nodiscard]] inline bool SameEntries(const Matrix& a, const Matrix& b) {
    bool same = true;
    for (std::size_t i = 0; i < 16; ++i)
        same &= a.m[i] == b.m[i];
    return same;
}

/// Whether the bottom row is exactly (0, 0, 0, 1.0): every bone, rest and track transform.
[[nodiscard]] inline bool IsAffine(const Matrix& m) {
    return m[3] == 0 && m[7] == 0 && m[11] == 0 && m[15] == kFixedOne;
}

/// Writes the 3×3 part of `m` from a quaternion exactly as Matrix::SetRotation(const Quaternion*)
/// does; the rest of `m` stays.
inline void SetQuaternionRotation(Matrix& m, const Quaternion& q) {
    const Fixed x2 = FixedMul(q.x, kFixedTwo);
    const Fixed y2 = FixedMul(q.y, kFixedTwo);
    const Fixed z2 = FixedMul(q.z, kFixedTwo);
    const Fixed xx = FixedMul(q.x, x2), xy = FixedMul(q.x, y2), xz = FixedMul(q.x, z2);
    const Fixed yy = FixedMul(q.y, y2), yz = FixedMul(q.y, z2), zz = FixedMul(q.z, z2);
    const Fixed wx = FixedMul(q.w, x2), wy = FixedMul(q.w, y2), wz = FixedMul(q.w, z2);
    m.m[0] = WrapSub(kFixedOne, WrapAdd(yy, zz));
    m.m[5] = WrapSub(kFixedOne, WrapAdd(xx, zz));
    m.m[10] = WrapSub(kFixedOne, WrapAdd(xx, yy));
    m.m[1] = WrapSub(xy, wz);
    m.m[4] = WrapAdd(xy, wz);
    m.m[2] = WrapAdd(xz, wy);
    m.m[8] = WrapSub(xz, wy);
    m.m[6] = WrapSub(yz, wx);
    m.m[9] = WrapAdd(yz, wx);
}

/// (1 - w)·a + w·b per component, exactly as Quaternion::Nlerp(a, b, 1 - w) gives it: w = 0 is a,
/// w = 1.0 is b.
[[nodiscard]] inline Quaternion BlendQuaternions(const Quaternion& a, const Quaternion& b, Fixed w) {
    if (w == 0) return a;
    if (w == kFixedOne) return b;
    const Fixed rest = WrapSub(kFixedOne, w);
    const auto mix = [&](Fixed ca, Fixed cb) { return WrapAdd(FixedMul(w, cb), FixedMul(rest, ca)); };
    return Quaternion::FromComponents(mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.w, b.w));
}

/// out = a × b, as Matrix::PostMultiply computes it. `a` and `b` must be affine (see `IsAffine`);
/// the result is too. `out` may be `a` or `b`.
inline void MultiplyAffine(Matrix& out, const Matrix& a, const Matrix& b) {
    // FixedMul(x, y) is ((x >> 1) · (y >> 1)) >> 14: halve each operand once.
    std::array<std::int64_t, 12> ha{};
    std::array<std::int64_t, 12> hb{};
    for (std::size_t i = 0; i < 12; ++i) {
        ha[i] = a.m[i] >> 1;
        hb[i] = b.m[i] >> 1;
    }
    const std::array<Fixed, 3> aTranslation{a.m[12], a.m[13], a.m[14]};
    const std::array<std::int64_t, 3> hbTranslation{b.m[12] >> 1, b.m[13] >> 1, b.m[14] >> 1};
    const auto product = [](std::int64_t x, std::int64_t y) { return static_cast<Fixed>((x * y) >> 14); };
    for (std::size_t r = 0; r < 3; ++r) {
        const std::int64_t a0 = ha[r];
        const std::int64_t a1 = ha[4 + r];
        const std::int64_t a2 = ha[8 + r];
        for (std::size_t c = 0; c < 3; ++c) {
            out.m[4 * c + r] = WrapAdd(WrapAdd(product(a0, hb[4 * c]), product(a1, hb[4 * c + 1])),
                                       product(a2, hb[4 * c + 2]));
        }
        // The translation column: b's translation turned by a, plus a's own translation through a
        // 16.16 multiply by 1.0, which drops its lowest bit.
        out.m[12 + r] = WrapAdd(WrapAdd(WrapAdd(product(a0, hbTranslation[0]), product(a1, hbTranslation[1])),
                                        product(a2, hbTranslation[2])),
                                aTranslation[r] & ~1);
    }
    out.m[3] = 0;
    out.m[7] = 0;
    out.m[11] = 0;
    out.m[15] = kFixedOne;
}

/// a = a × b, the same.
inline void PostMultiplyAffine(Matrix& a, const Matrix& b) { MultiplyAffine(a, a, b); }

/// a = a × b, by the affine form when both allow it.
inline void MultiplyOnto(Matrix& a, const Matrix& b) {
    if (IsAffine(a) && IsAffine(b)) {
        PostMultiplyAffine(a, b);
    } else {
        a.PostMultiply(b);
    }
}

/// out = a × b, by the affine form when both allow it. `out` may be `a` or `b`.
inline void MultiplyInto(Matrix& out, const Matrix& a, const Matrix& b) {
    if (IsAffine(a) && IsAffine(b)) {
        MultiplyAffine(out, a, b);
    } else {
        Matrix product = a;
        product.PostMultiply(b);
        out = product;
    }
}

/// An affine transform ready for many points: its 3×3 part halved once, its translation as it is.
/// Laid out as four columns of four 64-bit lanes so that a vector unit can take a column at a
/// time: lane r of columns 0..2 is entry (r, c) halved, column 3 is the translation, and lane 3 of
/// every column is 0. Every lane holds a value that fits 32 bits.
struct PointTransform {
    std::array<std::array<std::int64_t, 4>, 4> columns{};

    PointTransform() = default;
    explicit PointTransform(const Matrix& m) { Set(m); }

    void Set(const Matrix& m) {
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t r = 0; r < 3; ++r)
                columns[c][r] = m[static_cast<int>(4 * c + r)] >> 1;
        }
        columns[3] = {m[12], m[13], m[14], 0};
    }

    /// A point halved once for the products of several transforms.
    struct Halved {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        explicit Halved(const Vector3& p) : x(p.x >> 1), y(p.y >> 1), z(p.z >> 1) {}
    };

    /// m × (p, 1), as Matrix::PostMultiply(const Vector3&) computes it.
    [[nodiscard]] Vector3 Apply(const Vector3& p) const { return Apply(Halved(p)); }
    [[nodiscard]] Vector3 Apply(const Halved& p) const {
        // Both factors fit 32 bits: a 32-bit phone makes one widening multiply of each product.
        const auto product = [](std::int64_t h, std::int32_t v) {
            return static_cast<Fixed>((std::int64_t{static_cast<std::int32_t>(h)} * v) >> 14);
        };
        const auto row = [&](std::size_t r) {
            return WrapAdd(WrapAdd(product(columns[0][r], p.x), product(columns[1][r], p.y)),
                           WrapAdd(product(columns[2][r], p.z), static_cast<Fixed>(columns[3][r])));
        };
        return {row(0), row(1), row(2)};
    }
};
