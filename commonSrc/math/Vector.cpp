// Four-component vector arithmetic.

#include "commonSrc/math/Vector.h"

#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Vector3.h"
#include "commonSrc/math/VectorMath.h"

namespace {

// Gives four-component vectors the arithmetic of Vector3. Products and normalisations copy x, y
// and z into a Vector3 through this helper, and the normalisations write them back, leaving w
// alone. The matrix transforms compute their own rows and set w themselves.
Vector3 Xyz(const Vector& v) { return {v.x, v.y, v.z}; }

}  // namespace

Vector::Vector(const Fixed* xyzw) : x(xyzw[0]), y(xyzw[1]), z(xyzw[2]), w(xyzw[3]) {}

// The temporary is filled before the assignment, so `xyzw` may point into this vector.
Vector& Vector::operator=(const Fixed* xyzw) {
    *this = Vector(xyzw);
    return *this;
}

Fixed Vector::operator[](int i) const {
    switch (i) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            return 0;
    }
}

Vector Vector::operator-(const Vector& v) const {
    return {WrapSub(x, v.x), WrapSub(y, v.y), WrapSub(z, v.z), WrapSub(w, v.w)};
}

Fixed Vector::Dot(const Vector& v) const { return Xyz(*this).Dot(Xyz(v)); }

Vector Vector::Cross(const Vector& v) const {
    const Vector3 c = Xyz(*this).Cross(Xyz(v));
    return {c.x, c.y, c.z, kFixedOne};
}

Fixed Vector::Lengthx() const { return vector_math::FixedLength3(x, y, z); }

void Vector::Normalizex() {
    Vector3 v = Xyz(*this);
    v.Normalizex();
    x = v.x;
    y = v.y;
    z = v.z;
}

Fixed Vector::Length() const { return vector_math::IntegerLength3(x, y, z); }

void Vector::Normalize() {
    Vector3 v = Xyz(*this);
    v.Normalize();
    x = v.x;
    y = v.y;
    z = v.z;
}

// `s` is a plain count, not 16.16: passing 2 doubles the vector, while 2.0 would multiply it by
// 131072.
Vector& Vector::operator*=(Fixed s) {
    x = WrapMul(x, s);
    y = WrapMul(y, s);
    z = WrapMul(z, s);
    w = 1;
    return *this;
}

// All four rows are computed from the old x, y and z before the assignment replaces them. Row 3
// supplies the new w, which stays 1.0 when m3, m7 and m11 are 0 and m15 is 1.0.
void Vector::Transform(const Matrix& m) {
    const auto row = [&](int r) {
        return WrapAdd(WrapAdd(WrapAdd(FixedMul(m[r], x), FixedMul(m[4 + r], y)), FixedMul(m[8 + r], z)),
                       m[12 + r]);
    };
    *this = {row(0), row(1), row(2), row(3)};
}

// For directions, which must not move with the matrix's translation: under a pure translation the
// x, y and z stay as they are.
void Vector::Transform3(const Matrix& m) {
    const auto row = [&](int r) {
        return WrapAdd(WrapAdd(FixedMul(m[r], x), FixedMul(m[4 + r], y)), FixedMul(m[8 + r], z));
    };
    *this = {row(0), row(1), row(2), kFixedOne};
}
