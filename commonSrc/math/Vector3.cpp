// Three-component vector arithmetic.

#include "commonSrc/math/Vector3.h"

#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/VectorMath.h"

// Provides the products, lengths and divisions of three-component vectors. Lengthx and Normalizex
// read the components as 16.16, while Length and both Normalize functions read them as whole
// numbers, so a vector must stay with the family that matches its contents.
Vector3::Vector3(const Fixed* xyz) : x(xyz[0]), y(xyz[1]), z(xyz[2]) {}

// Right-handed order: (1.0, 0, 0) × (0, 1.0, 0) gives (0, 0, 1.0), and swapping the operands flips
// the sign.
Vector3 Vector3::Cross(const Vector3& v) const {
    return {WrapSub(FixedMul(y, v.z), FixedMul(z, v.y)), WrapSub(FixedMul(z, v.x), FixedMul(x, v.z)),
            WrapSub(FixedMul(x, v.y), FixedMul(y, v.x))};
}

Fixed Vector3::Dot(const Vector3& v) const {
    return WrapAdd(WrapAdd(FixedMul(x, v.x), FixedMul(y, v.y)), FixedMul(z, v.z));
}

Fixed Vector3::LengthSquared() const {
    return WrapAdd(WrapAdd(FixedMul(x, x), FixedMul(y, y)), FixedMul(z, z));
}

Fixed Vector3::Lengthx() const { return vector_math::FixedLength3(x, y, z); }

void Vector3::Normalizex() {
    const Fixed length = Lengthx();
    if (length == 0) return;
    x = FixedDiv(x, length);
    y = FixedDiv(y, length);
    z = FixedDiv(z, length);
}

Fixed Vector3::Length() const { return vector_math::IntegerLength3(x, y, z); }

void Vector3::Normalize() {
    const Fixed length = Length();
    if (length == 0) return;
    // Integer division keeps only whole results: (7, 0, 0) becomes (1, 0, 0).
    x /= length;
    y /= length;
    z /= length;
}

// Turns whole numbers into a 16.16 unit vector: (3, 4, 0) has length 5 and gives about (0.6, 0.8,
// 0). `v` is not modified.
Vector3 Vector3::Normalize(Vector3& v) {
    const Fixed length = v.Length();
    if (length == 0) return v;
    return {FixedDiv(v.x, length), FixedDiv(v.y, length), FixedDiv(v.z, length)};
}

Vector3 Vector3::operator*(Fixed s) const { return {FixedMul(x, s), FixedMul(y, s), FixedMul(z, s)}; }

Vector3 Vector3::operator*(const Vector3& v) const {
    return {FixedMul(x, v.x), FixedMul(y, v.y), FixedMul(z, v.z)};
}

Vector3& Vector3::operator*=(Fixed s) {
    *this = *this * s;
    return *this;
}

Vector3& Vector3::operator/=(Fixed s) {
    x = FixedDiv(x, s);
    y = FixedDiv(y, s);
    z = FixedDiv(z, s);
    return *this;
}

// With a plain `s` of 4, 10.0 becomes 2.5; operator/= needs 4.0 for the same result.
Vector3& Vector3::operator/(Fixed s) {
    if (s == 0) return *this;
    x = vector_math::TruncatingDivide(x, s);
    y = vector_math::TruncatingDivide(y, s);
    z = vector_math::TruncatingDivide(z, s);
    return *this;
}

Vector3 Vector3::operator-() const { return {WrapNeg(x), WrapNeg(y), WrapNeg(z)}; }

// PostMultiply returns a separate vector, so every row reads the old components before they are
// overwritten.
void Vector3::Transform(const Matrix& m) { *this = m.PostMultiply(*this); }
