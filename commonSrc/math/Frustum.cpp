// The view frustum: its projection and the culling tests.

#include "commonSrc/math/Frustum.h"

#include <cstddef>
#include <cstdint>

#include "commonSrc/math/Trigonometry.h"

namespace {

// Raw, unowned and unlocked: the connector must pass null before destroying its stack, or the next
// frustum built would call through a dangling pointer.
ProjectionStack* gProjectionStack = nullptr;

// The plane (a, b, c, d) = first + sign × second over rows of a matrix, sums in 32 bits.
Plane CombineRows(const Matrix& m, std::size_t first, std::size_t second, bool add) {
    // Entries are stored column by column, so row r of column c sits at 4c + r. For rows 3 and 0,
    // a comes from m[3] and m[0], and d from m[15] and m[12].
    const auto entry = [&](std::size_t column) {
        const Fixed u = m.m[4 * column + first];
        const Fixed v = m.m[4 * column + second];
        return add ? WrapAdd(u, v) : WrapSub(u, v);
    };
    Plane plane;
    plane.a = entry(0);
    plane.b = entry(1);
    plane.c = entry(2);
    plane.d = entry(3);
    return plane;
}

}  // namespace

ProjectionStack* CurrentProjectionStack() { return gProjectionStack; }

void SetCurrentProjectionStack(ProjectionStack* stack) { gProjectionStack = stack; }

Frustum::Frustum(Fixed width, Fixed height, Fixed fieldOfView, Fixed nearClip, Fixed farClip)
    : fov(fieldOfView), nearDistance(nearClip), farDistance(farClip) {
    const Fixed halfHeight = FixedMul(nearClip, Tan(fieldOfView / 2));
    const Fixed aspect = FixedDiv(width, height);
    const Fixed halfWidth = FixedMul(halfHeight, aspect);
    // CreatePerspective multiplies onto whatever matrix is current, so the identity has to go in
    // first or this projection would pile onto the previous one.
    if (gProjectionStack != nullptr) gProjectionStack->LoadIdentityProjection();
    // Symmetric limits make right + left and top + bottom 0, so p[8] and p[9] end up 0 and the
    // view is centred.
    CreatePerspective(WrapNeg(halfWidth), halfWidth, WrapNeg(halfHeight), halfHeight, nearClip, farClip);
}

void Frustum::CreatePerspective(Fixed left, Fixed right, Fixed bottom, Fixed top, Fixed nearClip,
                                Fixed farClip) {
    nearDistance = nearClip;
    farDistance = farClip;
    Matrix& p = projection;
    p.MakeIdentity();
    const Fixed twoNear = FixedMul(nearClip, kFixedTwo);
    const Fixed width = WrapSub(right, left);
    const Fixed height = WrapSub(top, bottom);
    const Fixed depth = WrapSub(farClip, nearClip);
    p[0] = FixedDiv(twoNear, width);
    p[5] = FixedDiv(twoNear, height);
    p[8] = FixedDiv(WrapAdd(right, left), width);
    p[9] = FixedDiv(WrapAdd(top, bottom), height);
    // With near 1.0 and far 3.0 this is -4 / 2 = -2.0 and p[14] is -6 / 2 = -3.0, which takes
    // depth -1 to -1 and depth -3 to +1 after the divide by w.
    p[10] = FixedDiv(WrapNeg(WrapAdd(farClip, nearClip)), depth);
    // Makes w equal to -z, the divisor that shrinks distant points; p[15] must then lose the
    // identity's 1.0.
    p[11] = -kFixedOne;
    // Both products are cut to 32 bits, so 2 × far and 2 × far × near have to stay within 32768.0.
    p[14] = FixedDiv(FixedMul(FixedMul(farClip, -kFixedTwo), nearClip), depth);
    p[15] = 0;
    if (gProjectionStack != nullptr) gProjectionStack->MultiplyCurrent(projection);
}

void Frustum::ExtractPlane(const Matrix& m, bool normalise) {
    // Each plane keeps the point it already had; only its coefficients come from the matrix.
    const auto take = [&](FrustumPlane which, std::size_t row, bool add) {
        const Plane combined = CombineRows(m, 3, row, add);
        Plane& plane = planes[static_cast<std::size_t>(which)];
        plane.a = combined.a;
        plane.b = combined.b;
        plane.c = combined.c;
        plane.d = combined.d;
        if (normalise) plane.Normalizex();
    };
    // A visible point has -w <= x <= w, and likewise for y and z. So w + x >= 0 (row 3 plus row 0)
    // is the left plane and w - x >= 0 the right one, with the visible side positive.
    take(FRUSTUM_LEFT, 0, true);
    take(FRUSTUM_RIGHT, 0, false);
    take(FRUSTUM_TOP, 1, false);
    take(FRUSTUM_BOTTOM, 1, true);
    take(FRUSTUM_NEAR, 2, true);
    take(FRUSTUM_FAR, 2, false);
}

int Frustum::ContainsBox(const BoundingBox& box) const {
    bool anyBehind = false;
    for (const Plane& plane : planes) {
        int behind = 0;
        for (const Vector3& corner : box.corners) {
            if (plane.ClassifyPoint(corner) < 0) ++behind;
        }
        // One plane with all corners behind settles it, but "intersecting" has to wait for the
        // remaining planes. A box outside near a frustum edge, yet not wholly behind any single
        // plane, still reports intersecting.
        if (behind == static_cast<int>(box.corners.size())) return BOX_OUTSIDE;
        if (behind > 0) anyBehind = true;
    }
    return anyBehind ? BOX_INTERSECTING : BOX_INSIDE;
}

int Frustum::ContainsSphere(const BoundingSphere& sphere) const {
    // Widened to 64 bits so that negating even the smallest Fixed cannot overflow.
    const std::int64_t radius = sphere.radius;
    for (const Plane& plane : planes) {
        const std::int64_t distance = plane.DistanceToPoint(sphere.centre);
        if (distance < -radius) return SPHERE_OUTSIDE;
        // With radius 1.0, a distance of -1.5 is outside, -0.5 or 0.5 crosses, and 2.0 moves on to
        // the next plane. Because this returns early, a sphere crossing one plane reports crossing
        // even if it lies wholly behind a later one.
        if ((distance < 0 ? -distance : distance) < radius) return SPHERE_CROSSING;
    }
    return SPHERE_INSIDE;
}
