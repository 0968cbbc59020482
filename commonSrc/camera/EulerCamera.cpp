/*
 * Keeps the camera's three axes in step with yaw, pitch and roll in two ways. Absolute setters
 * store an angle, refresh its cached sine and cosine and rebuild axes from the cached values.
 * Relative turns rotate the present axes directly and leave the cache alone, so a later absolute
 * setter builds from the angles last set absolutely.
 */
#include "commonSrc/camera/EulerCamera.h"

#include "commonSrc/math/Sine.h"

namespace {

// One addition or subtraction of 360 degrees: 730 becomes 370, -10 becomes 350.
Fixed WrapOnce(Fixed angle) {
    // A single step is enough for input from -360 up to, but not including, 720 degrees.
    if (angle >= kDegrees360) return WrapSub(angle, kDegrees360);
    if (angle < 0) return WrapAdd(angle, kDegrees360);
    return angle;
}

Fixed Mul3(Fixed a, Fixed b, Fixed c) { return FixedMul(FixedMul(a, b), c); }

Vector3 Normalised(Vector3 v) {
    v.Normalizex();
    return v;
}

}  // namespace

EulerCamera::EulerCamera() { Init(); }

EulerCamera::EulerCamera(Fixed x, Fixed y, Fixed z, Fixed yaw, Fixed pitch, Fixed roll) {
    // Has to come before the position is stored, because Init zeroes the translation.
    Init();
    translation = {x, y, z};
    SetRotationAngle(yaw, pitch, roll);
}

EulerCamera::EulerCamera(Vector3 position, Fixed yaw, Fixed pitch, Fixed roll) {
    Init();
    translation = position;
    SetRotationAngle(yaw, pitch, roll);
}

EulerCamera::~EulerCamera() = default;

// The follow mode, target, distance and frustum are not touched, so they outlast a Reset, whereas
// the position returns to the origin.
void EulerCamera::Init() {
    translation = {};
    rotation = {};
    forward = {0, 0, kFixedOne};
    up = {0, kFixedOne, 0};
    right = {-kFixedOne, 0, 0};
    rotateView = false;
    cosYaw = cosPitch = cosRoll = kFixedOne;
    sinYaw = sinPitch = sinRoll = 0;
}

// With roll 0 this is (sinYaw * cosPitch, -sinPitch, cosYaw * cosPitch): yaw 90 with pitch 0 gives
// (1, 0, 0), and pitch 90 gives (0, -1, 0).
Vector3 EulerCamera::ForwardFromAngles() const {
    return {WrapAdd(Mul3(sinYaw, cosPitch, cosRoll), FixedMul(sinPitch, sinRoll)),
            WrapSub(Mul3(sinYaw, cosPitch, sinRoll), FixedMul(sinPitch, cosRoll)),
            FixedMul(cosYaw, cosPitch)};
}

Vector3 EulerCamera::UpFromAngles() const {
    return {WrapSub(Mul3(sinYaw, sinPitch, cosRoll), FixedMul(cosPitch, sinRoll)),
            WrapAdd(Mul3(sinYaw, sinPitch, sinRoll), FixedMul(cosPitch, cosRoll)),
            FixedMul(cosYaw, sinPitch)};
}

// Pitch does not appear, since it turns about this very axis; that is why SetAbsolutePitch leaves
// right alone.
Vector3 EulerCamera::RightFromAngles() const {
    return {WrapNeg(FixedMul(cosYaw, cosRoll)), WrapNeg(FixedMul(cosYaw, sinRoll)), sinYaw};
}

void EulerCamera::SetAbsoluteYaw(Fixed angle) {
    rotation.x = WrapOnce(angle);
    cosYaw = FixedCos(rotation.x);
    sinYaw = FixedSin(rotation.x);
    forward = ForwardFromAngles();
    right = RightFromAngles();
}

void EulerCamera::SetAbsolutePitch(Fixed angle) {
    rotation.y = WrapOnce(angle);
    cosPitch = FixedCos(rotation.y);
    sinPitch = FixedSin(rotation.y);
    forward = ForwardFromAngles();
    up = UpFromAngles();
}

void EulerCamera::SetAbsoluteRoll(Fixed angle) {
    rotation.z = WrapOnce(angle);
    cosRoll = FixedCos(rotation.z);
    sinRoll = FixedSin(rotation.z);
    up = UpFromAngles();
    right = RightFromAngles();
}

void EulerCamera::SetRotationAngle(Fixed yaw, Fixed pitch, Fixed roll) {
    rotation = {WrapOnce(yaw), WrapOnce(pitch), WrapOnce(roll)};
    // All six values are cached before an axis is built, because forward and up mix all three
    // angles and would otherwise use stale ones.
    cosYaw = FixedCos(rotation.x);
    sinYaw = FixedSin(rotation.x);
    cosPitch = FixedCos(rotation.y);
    sinPitch = FixedSin(rotation.y);
    cosRoll = FixedCos(rotation.z);
    sinRoll = FixedSin(rotation.z);
    forward = ForwardFromAngles();
    up = UpFromAngles();
    right = RightFromAngles();
}

void EulerCamera::Yaw(Fixed angle) {
    rotation.x = WrapAdd(rotation.x, angle);
    // From the default axes a turn of 90 gives forward (1, 0, 0), and forward x up then gives
    // right (0, 0, 1). Right is read here before it is replaced.
    forward = Normalised(forward * FixedCos(angle) - right * FixedSin(angle));
    right = Normalised(forward.Cross(up));
}

void EulerCamera::Pitch(Fixed angle) {
    rotation.y = WrapAdd(rotation.y, angle);
    forward = Normalised(forward * FixedCos(angle) + up * FixedSin(angle));
    // Right is the axis of this turn and stays put; the cross product keeps up perpendicular to it
    // and to the new forward.
    up = Normalised(right.Cross(forward));
}

void EulerCamera::Roll(Fixed angle) {
    rotation.z = WrapAdd(rotation.z, angle);
    // Uses the old up, so up can be rebuilt only afterwards; forward is the axis of the turn and
    // does not change.
    right = Normalised(right * FixedCos(angle) + up * FixedSin(angle));
    up = Normalised(right.Cross(forward));
}

void EulerCamera::LookAt(Vector3& /*target*/, Vector3& /*eye*/, Vector3& /*upVector*/) {}
