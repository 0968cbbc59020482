/*
 * Turns a camera's forward, up and right axes with quaternions that are built on demand from an
 * angle and an axis. Yaw, Pitch and Roll rotate one axis through RotateByQuaternion, then
 * UpdateCameraAxes rebuilds another by cross product, because rounding in fixed point would
 * otherwise let the axes drift from unit length and right angles. The orientation member is
 * separate state: those three turns leave it alone, while RotateCamera and Interpolate update it
 * beside the axes.
 */
#include "commonSrc/camera/QuaternionCamera.h"

#include "commonSrc/math/Matrix.h"

namespace {

// The quarter of the way a position moves in one interpolation step.
constexpr Fixed kPositionStep = kFixedOne / 4;

Quaternion TurnAbout(Fixed angle, const Vector3& axis) {
    Quaternion q;
    q.SetRotation(angle, axis);
    return q;
}

// Works on its own copy, since Normalizex changes the vector in place.
Vector3 Normalised(Vector3 v) {
    v.Normalizex();
    return v;
}

}  // namespace

// The order of the factors counts: a product a·b used in RotateByQuaternion turns a vector by b
// first and then by a. For example, (1, 0, 0, 0) times (0, 1, 0, 0) gives z = 1, and the swapped
// factors give z = -1.
Quaternion QuaternionProduct(const Quaternion& a, const Quaternion& b) {
    const auto sum4 = [](Fixed p, Fixed q, Fixed r, Fixed s) {
        return WrapAdd(WrapAdd(p, q), WrapAdd(r, s));
    };
    return Quaternion::FromComponents(
        sum4(FixedMul(a.w, b.x), FixedMul(a.x, b.w), FixedMul(a.y, b.z), WrapNeg(FixedMul(a.z, b.y))),
        sum4(FixedMul(a.w, b.y), WrapNeg(FixedMul(a.x, b.z)), FixedMul(a.y, b.w), FixedMul(a.z, b.x)),
        sum4(FixedMul(a.w, b.z), FixedMul(a.x, b.y), WrapNeg(FixedMul(a.y, b.x)), FixedMul(a.z, b.w)),
        sum4(FixedMul(a.w, b.w), WrapNeg(FixedMul(a.x, b.x)), WrapNeg(FixedMul(a.y, b.y)),
             WrapNeg(FixedMul(a.z, b.z))));
}

Vector3 RotateByQuaternion(const Quaternion& q, const Vector3& v) {
    // The conjugate stands in for the inverse, which holds only for a q of unit length; a q of
    // length 2 would also scale the vector by 4.
    const Quaternion conjugate = Quaternion::FromComponents(WrapNeg(q.x), WrapNeg(q.y), WrapNeg(q.z), q.w);
    const Quaternion point = Quaternion::FromComponents(v.x, v.y, v.z, 0);
    const Quaternion turned = QuaternionProduct(QuaternionProduct(q, point), conjugate);
    return {turned.x, turned.y, turned.z};
}

QuaternionCamera::QuaternionCamera() = default;

QuaternionCamera::QuaternionCamera(Vector3 position, Quaternion startOrientation)
    : orientation(startOrientation) {
    translation = position;
}

QuaternionCamera::QuaternionCamera(Vector3 position, Fixed x, Fixed y, Fixed z)
    : orientation(Quaternion::FromComponents(x, y, z, 0)) {
    translation = position;
}

QuaternionCamera::~QuaternionCamera() = default;

// Up is the axis of the turn and stays, so right is the axis to rebuild. With the default axes,
// (0, 0, 1) × (0, 1, 0) gives right = (-1, 0, 0).
void QuaternionCamera::Yaw(Fixed angle) {
    forward = RotateByQuaternion(TurnAbout(angle, up), forward);
    UpdateCameraAxes(kRepairRightFromForward);
}

void QuaternionCamera::Pitch(Fixed angle) {
    forward = RotateByQuaternion(TurnAbout(angle, right), forward);
    UpdateCameraAxes(kRepairUpFromRight);
}

void QuaternionCamera::Roll(Fixed angle) {
    up = RotateByQuaternion(TurnAbout(angle, forward), up);
    UpdateCameraAxes(kRepairRightAfterRoll);
}

// Starting from a fixed vector makes a repeated call replace the last yaw instead of adding to it;
// the axis is still the camera's present up.
void QuaternionCamera::SetAbsoluteYaw(Fixed angle) {
    forward = RotateByQuaternion(TurnAbout(angle, up), Vector3{0, 0, kFixedOne});
    UpdateCameraAxes(kRepairRightFromForward);
}

void QuaternionCamera::SetAbsolutePitch(Fixed angle) {
    forward = RotateByQuaternion(TurnAbout(angle, right), Vector3{0, 0, kFixedOne});
    UpdateCameraAxes(kRepairUpFromRight);
}

void QuaternionCamera::SetAbsoluteRoll(Fixed angle) {
    up = RotateByQuaternion(TurnAbout(angle, forward), Vector3{0, kFixedOne, 0});
    UpdateCameraAxes(kRepairRightAfterRoll);
}

void QuaternionCamera::SetRotationAngle(Fixed /*yaw*/, Fixed /*pitch*/, Fixed /*roll*/) {}

void QuaternionCamera::UpdateCameraAxes(std::int32_t rule) {
    if (rule == kRepairUpFromRight) {
        up = right.Cross(forward);
    } else if (rule == kRepairRightFromForward || rule == kRepairRightAfterRoll) {
        right = forward.Cross(up);
    }
    up.Normalizex();
    forward.Normalizex();
    right.Normalizex();
}

void QuaternionCamera::UpdateCameraAxes() {
    forward.Normalizex();
    // Forward is the axis that keeps its direction here. Up must not be parallel to it, or this
    // cross product is zero and gives no direction for right.
    right = Normalised(forward.Cross(Normalised(up)));
    up = Normalised(right.Cross(forward));
}

void QuaternionCamera::LookAt(Vector3& /*target*/, Vector3& eye, Vector3& upVector) {
    Matrix view;
    // Column by column, the rotation rows are right, up and minus forward, as GL looks down
    // negative z, and the last column moves the eye to the origin. With the default axes and the
    // eye at (0, 0, 5), a point at (0, 0, 7) gets z = -7 + 5 = -2, in front of the viewer.
    view.m = {right.x,
              upVector.x,
              WrapNeg(forward.x),
              0,
              right.y,
              upVector.y,
              WrapNeg(forward.y),
              0,
              right.z,
              upVector.z,
              WrapNeg(forward.z),
              0,
              WrapNeg(right.Dot(eye)),
              WrapNeg(upVector.Dot(eye)),
              forward.Dot(eye),
              kFixedOne};
    ApplyView(view);
}

void QuaternionCamera::Move(Fixed distance) {
    // Unit length first, so that the distance is not scaled by the length of forward.
    forward.Normalizex();
    translation += forward * distance;
}

void QuaternionCamera::RotateCamera(Fixed angle, Vector3 axis) {
    const Quaternion q = TurnAbout(angle, axis);
    forward = RotateByQuaternion(q, forward);
    orientation = QuaternionProduct(orientation, q);
    UpdateCameraAxes();
}

void QuaternionCamera::Interpolate(Vector3 position, Quaternion target) {
    // One step of the turn, taken as the Euler angles between the present and the stepped
    // orientation and applied about the camera's own axes.
    Quaternion from = orientation;
    const Quaternion stepped = Quaternion::Slerp(from, target, interpolationStep);
    Matrix before;
    before.SetRotation(&from);
    Matrix after;
    after.SetRotation(&stepped);
    const Vector3 a = before.GetRotation();
    const Vector3 b = after.GetRotation();
    Yaw(WrapSub(b.y, a.y));
    Pitch(WrapSub(b.x, a.x));
    Roll(WrapSub(b.z, a.z));
    // Yaw, Pitch and Roll changed only the axes, so the stepped orientation is stored here for the
    // next call to start from.
    orientation = stepped;
    // Each step covers a quarter of what is left, so the approach slows down: from 0 towards 16
    // the position goes to 4, 7 and then 9.25.
    if (!(translation == position)) translation += (position - translation) * kPositionStep;
}
