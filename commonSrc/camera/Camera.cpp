#include "commonSrc/camera/Camera.h"

#include <cmath>
#include <limits>

namespace {

// The camera's degrees-per-radian constant; every field of view comes out about 0.5 % wider.
constexpr float kDegreesPerRadian = 57.0f;

// A float truncated to a 32-bit integer, saturating beyond it (0 for NaN).
Fixed TruncateToFixed(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483520.0f) return std::numeric_limits<Fixed>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<Fixed>::min();
    return static_cast<Fixed>(value);
}

// The view matrix of a camera at `p` with the given axes, looking along `forward`.
Matrix ViewFromAxes(const Vector3& right, const Vector3& up, const Vector3& forward, const Vector3& p) {
    Matrix v;
    v.m = {right.x,
           up.x,
           WrapNeg(forward.x),
           0,
           right.y,
           up.y,
           WrapNeg(forward.y),
           0,
           right.z,
           up.z,
           WrapNeg(forward.z),
           0,
           WrapNeg(right.Dot(p)),
           WrapNeg(up.Dot(p)),
           forward.Dot(p),
           kFixedOne};
    return v;
}

}  // namespace

Camera::Camera() : frustum(std::make_unique<Frustum>()) {}

Camera::Camera(Vector3 /*unusedPosition*/, Fixed /*unusedYaw*/, Fixed /*unusedPitch*/, Fixed /*unusedRoll*/)
    : Camera() {}

Camera::Camera(Fixed /*unusedX*/, Fixed /*unusedY*/, Fixed /*unusedZ*/, Fixed /*unusedYaw*/,
               Fixed /*unusedPitch*/, Fixed /*unusedRoll*/)
    : Camera() {}

Camera::~Camera() = default;

void Camera::SetPerspective(Fixed width, Fixed height, Fixed fieldOfView, Fixed nearClip, Fixed farClip) {
    if (height == 0) return;
    const float half = (static_cast<float>(fieldOfView) / 65536.0f / kDegreesPerRadian) * 0.5f;
    const Fixed halfHeight = TruncateToFixed(static_cast<float>(nearClip) * std::sin(half) / std::cos(half));
    const auto aspect = static_cast<Fixed>((std::int64_t{width} * kFixedOne) / height);
    const Fixed halfWidth = FixedMul(halfHeight, aspect);
    frustum->fov = fieldOfView;
    if (ProjectionStack* stack = CurrentProjectionStack()) stack->LoadIdentityProjection();
    frustum->CreatePerspective(WrapNeg(halfWidth), halfWidth, WrapNeg(halfHeight), halfHeight, nearClip,
                               farClip);
}

void Camera::Update(std::int32_t /*frameMs*/) {
    if (followTarget != nullptr && mode == kModeFollow) {
        translation = followTarget->translation - forward * followDistance;
    }
    Matrix view = ViewFromAxes(right, up, forward, translation);
    if (rotateView) {
        Matrix quarterTurn;
        quarterTurn[0] = 0;
        quarterTurn[1] = kFixedOne;
        quarterTurn[4] = -kFixedOne;
        quarterTurn[5] = 0;
        view.PreMultiply(quarterTurn);
    }
    ApplyView(view);
}

void Camera::ApplyView(const Matrix& view) {
    viewMatrix = view;
    if (ProjectionStack* stack = CurrentProjectionStack()) {
        stack->LoadIdentityModelView();
        stack->MultiplyCurrent(viewMatrix);
    }
    RefreshPlanes();
}

void Camera::RefreshPlanes() {
    viewProjection = frustum->GetMatrix();
    viewProjection.PostMultiply(viewMatrix);
    // The box test reads only signs and is exact on the raw planes; the sphere test compares
    // distances with a radius, so it needs planes in metres.
    frustum->ExtractPlane(viewProjection, false);
    spherePlanes_.ExtractPlane(viewProjection, true);
}

bool Camera::CheckBounds(const BoundingBox& box) const { return frustum->ContainsBox(box) != BOX_OUTSIDE; }

bool Camera::CheckBounds(const BoundingSphere& sphere) const {
    return spherePlanes_.ContainsSphere(sphere) != SPHERE_OUTSIDE;
}

bool CheckBounds(const Camera* camera, const BoundingBox& box) {
    return camera == nullptr || camera->CheckBounds(box);
}

bool CheckBounds(const Camera* camera, const BoundingSphere& sphere) {
    return camera == nullptr || camera->CheckBounds(sphere);
}
