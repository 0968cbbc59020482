#pragma once
// The engine's 4×4 transform in 16.16: node, bone, camera, view and projection matrices. The entries
// are in OpenGL's column order so the renderer hands them to GL ES's fixed-point calls unchanged.

#include <array>
#include <cstddef>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"

class Quaternion;
class Vector;

/// Sixteen 16.16 entries m0..m15; entry m(4c + r) is row r, column c, and the translation is m12..m14.
/// Points are column vectors transformed as M·(x, y, z, 1). Products are FixedMul, sums wrap in 32
/// bits; only Inverse computes in floating point. Copied by value.
class Matrix {
public:
    std::array<Fixed, 16> m{kFixedOne, 0, 0, 0, 0, kFixedOne, 0, 0, 0, 0, kFixedOne, 0, 0, 0, 0, kFixedOne};

    /// The identity (callers follow it with MakeIdentity or a full assignment anyway).
    Matrix() = default;
    Matrix(const Matrix&) = default;
    Matrix& operator=(const Matrix&) = default;
    /// Copies 16 entries from `entries`, in column order.
    Matrix& operator=(const Fixed* entries);
    ~Matrix() = default;

    [[nodiscard]] Fixed& operator[](int i) { return m[static_cast<std::size_t>(i)]; }
    [[nodiscard]] Fixed operator[](int i) const { return m[static_cast<std::size_t>(i)]; }
    /// The 16 entries in column order, as glLoadMatrixx and glMultMatrixx take them.
    [[nodiscard]] const Fixed* Data() const { return m.data(); }

    /// All entries 0, then m0 = m5 = m10 = m15 = 1.0.
    void MakeIdentity();
    /// m12, m13, m14 = the three values of `xyz`; nothing else changes.
    void SetTranslation(const Fixed* xyz);
    void SetTranslation(Fixed x, Fixed y, Fixed z);
    /// (m12, m13, m14). The flag is not used.
    [[nodiscard]] Vector3 GetTranslation(bool unused = false) const;
    /// m0, m5, m10 = sx, sy, sz; nothing else changes, so it overwrites a rotation's diagonal.
    void SetScale(Fixed sx, Fixed sy, Fixed sz);
    /// The 3×3 part from Euler angles in 16.16 degrees: Rz(az)·Ry(ay)·Rx(ax), x applied first; a
    /// positive ax turns +y toward +z. m3, m7, m11 and m12..m15 keep their values.
    void SetRotation(Fixed ax, Fixed ay, Fixed az);
    void SetRotation(const Fixed* angles);
    /// SetRotation(angles) then SetTranslation(position); m3, m7, m11, m15 unchanged.
    void SetTransformation(const Fixed* angles, const Fixed* position);
    /// The 3×3 part from a unit quaternion, in the layout that turns column vectors by −θ for
    /// (axis·sin(θ/2), cos(θ/2)). A null quaternion changes nothing.
    void SetRotation(const Quaternion* q);
    /// this = this × R, R the turn through −angle (16.16 degrees) about the axis (x, y, z).
    void Rotatex(Fixed angle, Fixed x, Fixed y, Fixed z);
    /// Euler angles (16.16 degrees) read back from the 3×3 part, from which SetRotation rebuilds
    /// about the same rotation. The flag is not used.
    [[nodiscard]] Vector3 GetRotation(bool unused = false) const;

    /// this = this × n (n acts on a point first); n may be this matrix.
    void PostMultiply(const Matrix& n);
    /// The same as PostMultiply(const Matrix&).
    void PostMultiply64(const Matrix& n);
    /// this = n × this; n may be this matrix.
    void PreMultiply(const Matrix& n);
    /// Multiplies in place (this = this × n) and returns this matrix, not a new one.
    Matrix& operator*(const Matrix& n);
    /// The point M·(v, 1). Inline: skinning transforms every vertex by it each frame.
    [[nodiscard]] Vector3 PostMultiply(const Vector3& v) const { return {Row(0, v), Row(1, v), Row(2, v)}; }
    [[nodiscard]] Vector3 operator*(const Vector3& v) const { return PostMultiply(v); }
    /// A new matrix of entry-wise 32-bit sums (wrapping).
    [[nodiscard]] Matrix operator+(const Matrix& n) const;
    /// In place, every entry FixedMul by `s`; returns this matrix.
    Matrix& operator*(Fixed s);
    /// In place transpose.
    void Transpose();
    /// In place, the floating-point inverse of a rotation, uniform scale and translation. A first
    /// column of zero length has no inverse and leaves the matrix unchanged.
    void Inverse();
    /// v.x −= m12, v.y −= m13, v.z −= m14; w unchanged.
    void InverseTranslateVect(Vector& v) const;
    /// v ← the transposed 3×3 part times (x, y, z); w is left as it was and is not meaningful.
    void InverseRotateVect(Vector& v) const;
    /// Does nothing (there is no console to print to).
    void DumpMatrix() const {}

private:
    [[nodiscard]] Fixed Row(std::size_t r, const Vector3& v) const {
        return WrapAdd(WrapAdd(FixedMul(m[r], v.x), FixedMul(m[4 + r], v.y)),
                       WrapAdd(FixedMul(m[8 + r], v.z), m[12 + r]));
    }
};

/// Exchanges two integers.
void Swap(int& a, int& b);
