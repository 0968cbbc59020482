#pragma once
// The base of every camera: a scene node with a position, three axes, a view and a view volume.

#include <cstdint>
#include <memory>

#include "commonSrc/math/BoundingBox.h"
#include "commonSrc/math/BoundingSphere.h"
#include "commonSrc/math/Frustum.h"
#include "commonSrc/math/Matrix.h"
#include "commonSrc/math/Vector3.h"
#include "commonSrc/scene/Node.h"

/// A camera. Its position is the node's translation (16.16 metres); its orientation is three unit
/// axes. Once per frame the engine's current camera runs `Update`, which builds the view matrix,
/// loads it into GL's model-view matrix (through the connected `ProjectionStack`), combines it with
/// the projection and refreshes the planes the renderer culls against. `SetPerspective` builds the
/// projection. All angles are 16.16 degrees.
///
/// The camera owns its frustum. Cameras are created and deleted by their users; GL work happens
/// only on the rendering thread.
class Camera : public Node {
public:
    /// Follow modes.
    static constexpr std::int32_t kModeFree = 1;
    static constexpr std::int32_t kModeFollow = 2;

    /// The default camera: Node defaults, a frustum with zero planes, free mode, no target. The
    /// forms with arguments build the same camera; the arguments are not used.
    Camera();
    Camera(Vector3 unusedPosition, Fixed unusedYaw, Fixed unusedPitch, Fixed unusedRoll);
    Camera(Fixed unusedX, Fixed unusedY, Fixed unusedZ, Fixed unusedYaw, Fixed unusedPitch, Fixed unusedRoll);
    ~Camera() override;

    using Node::Update;

    virtual void Reset() {}
    /// The perspective for a `width` × `height` view (16.16), a vertical field of view and the clip
    /// distances (16.16). The degrees become radians by 57.0 a radian, so every field of view is
    /// about half a percent wider than its number. A height of 0 leaves the perspective as it was.
    virtual void SetPerspective(Fixed width, Fixed height, Fixed fieldOfView, Fixed nearClip, Fixed farClip);
    virtual void Yaw(Fixed angle) = 0;
    virtual void SetAbsoluteYaw(Fixed angle) = 0;
    virtual void Pitch(Fixed angle) = 0;
    virtual void SetAbsolutePitch(Fixed angle) = 0;
    virtual void Roll(Fixed angle) = 0;
    virtual void SetAbsoluteRoll(Fixed angle) = 0;
    virtual void SetRotationAngle(Fixed yaw, Fixed pitch, Fixed roll) = 0;
    /// Builds the view from the position and axes (following the target in follow mode), loads it
    /// and refreshes the view-projection and the culling planes. The frame time is not used.
    virtual void Update(std::int32_t frameMs);
    virtual void LookAt(Vector3& target, Vector3& eye, Vector3& upVector) = 0;

    void SetPosition(Fixed x, Fixed y, Fixed z) { translation = {x, y, z}; }
    void Translate(Fixed dx, Fixed dy, Fixed dz) { translation += Vector3{dx, dy, dz}; }
    void SetView(bool rotated) { rotateView = rotated; }
    void SetUpVector(Fixed x, Fixed y, Fixed z) { up = {x, y, z}; }
    void SetRightVector(Fixed x, Fixed y, Fixed z) { right = {x, y, z}; }
    void SetForwardVector(Fixed x, Fixed y, Fixed z) { forward = {x, y, z}; }
    [[nodiscard]] Vector3 GetUpVector() const { return up; }
    [[nodiscard]] Vector3 GetRightVector() const { return right; }
    [[nodiscard]] Vector3 GetForwardVector() const { return forward; }
    void SetMode(std::int32_t newMode) { mode = newMode; }
    /// GL's viewport, in surface pixels.
    void SetViewport(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height);

    /// False when the box lies wholly outside the view volume of the last update.
    [[nodiscard]] bool CheckBounds(const BoundingBox& box) const;
    /// False when the sphere (centre and radius in metres) lies wholly outside it. The test uses
    /// planes normalised to metres, so it holds for a narrow lens too.
    [[nodiscard]] bool CheckBounds(const BoundingSphere& sphere) const;

    Matrix viewMatrix;      ///< World to eye, from the last update.
    Matrix viewProjection;  ///< Projection × view of the last update.
    Vector3 forward{0, 0, kFixedOne};
    Vector3 up{0, kFixedOne, 0};
    Vector3 right{-kFixedOne, 0, 0};
    std::unique_ptr<Frustum> frustum;  ///< Owned; its projection is built by `SetPerspective`.
    bool rotateView = false;           ///< Turns the view a quarter turn about the viewing axis.
    Node* followTarget = nullptr;      ///< Borrowed; followed in follow mode.
    std::int32_t mode = kModeFree;
    Fixed followDistance = 0;  ///< How far behind the target a following camera keeps.

protected:
    /// Stores `view`, loads it into GL's model-view matrix and refreshes the view-projection and
    /// both plane sets from it.
    void ApplyView(const Matrix& view);
    /// The view-projection and both plane sets from the stored view matrix, without GL.
    void RefreshPlanes();

private:
    Frustum spherePlanes_;  ///< The same planes normalised, for the sphere test.
};

/// Culling against a camera that may be absent: with no camera everything is visible.
[[nodiscard]] bool CheckBounds(const Camera* camera, const BoundingBox& box);
[[nodiscard]] bool CheckBounds(const Camera* camera, const BoundingSphere& sphere);
