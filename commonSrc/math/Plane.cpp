// Planes through three points and the point tests against them.

#include "commonSrc/math/Plane.h"

#include "commonSrc/math/VectorMath.h"

namespace {

// Directions within 1/16 of parallel to a plane give no usable crossing.
constexpr Fixed kParallelLimit = 4096;

}  // namespace

Plane::Plane(Vector3 p1, Vector3 p2, Vector3 p3) { Init(p1, p2, p3); }

Plane::Plane(Vector p1, Vector p2, Vector p3) { Init(p1, p2, p3); }

// Both edges start at p1, so the order of the points picks the side the normal faces: swapping p2
// and p3 reverses it. Setting d to −normal·p1 puts p1 on the plane; (0,0,2.0), (1.0,0,2.0),
// (0,1.0,2.0) give normal (0,0,1.0) and d = −2.0.
void Plane::Init(Vector3 p1, Vector3 p2, Vector3 p3) {
    Vector3 normal = (p2 - p1).Cross(p3 - p1);
    normal.Normalizex();
    a = normal.x;
    b = normal.y;
    c = normal.z;
    d = WrapNeg(normal.Dot(p1));
    point = {p1.x, p1.y, p1.z, kFixedOne};
}

void Plane::Init(Vector p1, Vector p2, Vector p3) {
    Vector normal = (p2 - p1).Cross(p3 - p1);
    normal.Normalizex();
    a = normal.x;
    b = normal.y;
    c = normal.z;
    d = WrapNeg(normal.Dot(p1));
    point = p1;
}

void Plane::Normalizex() {
    const Fixed length = vector_math::FixedLength3(a, b, c);
    if (length == 0) return;
    a = FixedDiv(a, length);
    b = FixedDiv(b, length);
    c = FixedDiv(c, length);
    // d shares the divisor so the plane stays where it is: (0, 0, 2.0, −4.0) becomes (0, 0, 1.0,
    // −2.0), still z = 2.0.
    d = FixedDiv(d, length);
}

Fixed Plane::DistanceToPoint(const Vector3& p) const {
    return WrapAdd(WrapAdd(FixedMul(a, p.x), FixedMul(b, p.y)), WrapAdd(FixedMul(c, p.z), d));
}

int Plane::ClassifyPoint(const Vector3& p) const {
    // Widening the first product makes every addition 64-bit, so a sum such as 40000.0 keeps its
    // sign where 32 bits would wrap to a negative.
    const std::int64_t sum = std::int64_t{FixedMul(a, p.x)} + FixedMul(b, p.y) + FixedMul(c, p.z) + d;
    return (sum > 0) - (sum < 0);
}

Vector3 Plane::GetNormal() const { return {a, b, c}; }

Fixed Plane::RayDistance(Vector3 origin, Vector3 direction) const {
    const Vector3 normal = GetNormal();
    const Fixed den = normal.Dot(direction);
    // This also keeps the divisor below away from zero. The −1 is a raw value, and crossings
    // behind the origin are negative too.
    if (den >= -kParallelLimit && den <= kParallelLimit) return -1;
    return FixedDiv(WrapNeg(WrapAdd(d, normal.Dot(origin))), den);
}
