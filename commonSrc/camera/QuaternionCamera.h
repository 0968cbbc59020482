#pragma once
// The camera whose axes are turned by quaternion rotations about its own axes.

#include "commonSrc/camera/Camera.h"
#include "commonSrc/math/Quaternion.h"

/// A camera turned by quaternions (angles in 16.16 degrees) instead of kept angles; the base of the
/// cinematic camera. After each turn the axes are repaired to stay at right angles.
class QuaternionCamera : public Camera {
public:
    /// Repair rules of `UpdateCameraAxes`.
    enum AxisRepair : std::int32_t {
        kRepairRightFromForward = 1,  ///< right := forward × up
        kRepairUpFromRight = 2,       ///< up := right × forward
        kRepairRightAfterRoll = 4,    ///< right := forward × up
    };

    /// Position 0, forward (0, 0, 1), up (0, 1, 0), right (-1, 0, 0), step 1/64.
    QuaternionCamera();
    /// Store the position and the orientation (w 0 for the three-component form) and keep the axes
    /// of the default camera.
    QuaternionCamera(Vector3 position, Quaternion orientation);
    QuaternionCamera(Vector3 position, Fixed x, Fixed y, Fixed z);
    ~QuaternionCamera() override;

    /// Relative turns about the present up, right and forward axes.
    void Yaw(Fixed angle) override;
    void Pitch(Fixed angle) override;
    void Roll(Fixed angle) override;
    /// The same turns applied to the default forward (yaw, pitch) or up (roll) axis.
    void SetAbsoluteYaw(Fixed angle) override;
    void SetAbsolutePitch(Fixed angle) override;
    void SetAbsoluteRoll(Fixed angle) override;
    /// Does nothing.
    void SetRotationAngle(Fixed yaw, Fixed pitch, Fixed roll) override;
    /// Builds and loads a view from the camera's right and forward axes, the given up vector and eye
    /// position; the target is not used, and the camera's own axes and position stay.
    void LookAt(Vector3& target, Vector3& eye, Vector3& upVector) override;

    /// Repairs the axes by `rule` (see `AxisRepair`; other values repair nothing), then normalises
    /// up, forward and right.
    void UpdateCameraAxes(std::int32_t rule);
    /// Normalises forward and rebuilds right and up from it and the present up.
    void UpdateCameraAxes();
    /// Moves along forward by a 16.16 distance.
    void Move(Fixed distance);
    /// Turns forward about an axis and composes the turn into the orientation.
    void RotateCamera(Fixed angle, Vector3 axis);
    /// Turns one interpolation step towards an orientation and moves a quarter of the way to a
    /// position.
    void Interpolate(Vector3 position, Quaternion target);

    Fixed interpolationStep = kFixedOne / 64;
    Quaternion orientation;
};

/// `v` turned by the rotation `q` (q v q*), 16.16 multiplies.
[[nodiscard]] Vector3 RotateByQuaternion(const Quaternion& q, const Vector3& v);
/// The quaternion product a·b.
[[nodiscard]] Quaternion QuaternionProduct(const Quaternion& a, const Quaternion& b);
