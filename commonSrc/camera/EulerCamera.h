#pragma once
// The camera turned by yaw, pitch and roll angles.

#include "commonSrc/camera/Camera.h"

/// A camera placed by three angles (16.16 degrees): yaw about the vertical (90 looks along +x),
/// pitch (positive looks down), roll about the viewing axis. The angles are kept in the node's
/// rotation: x yaw, y pitch, z roll. Absolute setters place the axes from the angles through the
/// sine table; relative turns turn the present axes by a small angle and renormalise them.
class EulerCamera : public Camera {
public:
    EulerCamera();
    EulerCamera(Fixed x, Fixed y, Fixed z, Fixed yaw, Fixed pitch, Fixed roll);
    EulerCamera(Vector3 position, Fixed yaw, Fixed pitch, Fixed roll);
    ~EulerCamera() override;

    /// Position and angles 0, axes forward (0, 0, 1), up (0, 1, 0), right (-1, 0, 0), no rotated
    /// view, cached cosines 1 and sines 0.
    void Init();
    void Reset() override { Init(); }

    /// Each stores its angle brought once into [0, 360) and recomputes the two axes it moves: yaw
    /// forward and right, pitch forward and up, roll up and right. The third axis keeps its value.
    void SetAbsoluteYaw(Fixed angle) override;
    void SetAbsolutePitch(Fixed angle) override;
    void SetAbsoluteRoll(Fixed angle) override;
    /// Stores all three angles and recomputes all three axes.
    void SetRotationAngle(Fixed yaw, Fixed pitch, Fixed roll) override;
    /// Relative turns: the angle is added (unwrapped) and the axes turned and renormalised.
    void Yaw(Fixed angle) override;
    void Pitch(Fixed angle) override;
    void Roll(Fixed angle) override;
    /// Does nothing: the camera manager aims its cameras itself.
    void LookAt(Vector3& target, Vector3& eye, Vector3& upVector) override;

    Fixed cosYaw = kFixedOne;
    Fixed sinYaw = 0;
    Fixed cosPitch = kFixedOne;
    Fixed sinPitch = 0;
    Fixed cosRoll = kFixedOne;
    Fixed sinRoll = 0;

private:
    [[nodiscard]] Vector3 ForwardFromAngles() const;
    [[nodiscard]] Vector3 UpFromAngles() const;
    [[nodiscard]] Vector3 RightFromAngles() const;
};
