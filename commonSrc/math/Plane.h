#pragma once
// A plane in 16.16 fixed point, the building block of the view frustum.

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector.h"
#include "commonSrc/math/Vector3.h"

/// The points p with a·px + b·py + c·pz + d = 0; (a, b, c) is the normal, not necessarily of unit
/// length (frustum planes taken from a matrix keep the matrix's scale unless normalised).
class Plane {
public:
    Fixed a = 0;
    Fixed b = 0;
    Fixed c = 0;
    Fixed d = 0;
    /// The first point the plane was built from, w = 1.0; zero for a plane not built from points.
    Vector point{};

    Plane() = default;
    /// The plane through p1, p2, p3 with normal (p2 − p1) × (p3 − p1), normalised. Collinear points
    /// give a zero normal and d = 0.
    Plane(Vector3 p1, Vector3 p2, Vector3 p3);
    Plane(Vector p1, Vector p2, Vector p3);
    void Init(Vector3 p1, Vector3 p2, Vector3 p3);
    /// As Init(Vector3...); w of the stored point is copied from p1.
    void Init(Vector p1, Vector p2, Vector p3);

    /// Scales a, b, c and d so that the normal has unit length (FixedDiv by its 16.16 length, summed
    /// in 64 bits so steep planes of a narrow lens normalise too). A zero normal changes nothing.
    void Normalizex();
    /// a·x + b·y + c·z + d with FixedMul products, summed in 32 bits (wrapping). For a normalised
    /// plane this is the signed distance in 16.16 metres.
    [[nodiscard]] Fixed DistanceToPoint(const Vector3& p) const;
    /// The sign of the same sum taken in 64 bits: −1 behind, 0 on, 1 in front.
    [[nodiscard]] int ClassifyPoint(const Vector3& p) const;
    /// (a, b, c).
    [[nodiscard]] Vector3 GetNormal() const;
    /// The ray parameter t (16.16) at which origin + t·direction meets the plane; −1 when the
    /// direction is within 1/16 of parallel to it.
    [[nodiscard]] Fixed RayDistance(Vector3 origin, Vector3 direction) const;
};
