// The camera base: view matrices from position and axes, the perspective, and culling.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/animation/ViewRotation.h"
#include "commonSrc/camera/EulerCamera.h"
#include "tests/camera/RecordingStack.h"

namespace {

constexpr double kUnit = 65536.0;
Fixed Fx(double v) { return static_cast<Fixed>(std::lround(v * kUnit)); }
double Real(Fixed v) { return v / kUnit; }

TEST(CameraView, DefaultCameraLooksAlongZ) {
    EulerCamera camera;
    camera.Update(16);
    const auto& m = camera.viewMatrix.m;
    EXPECT_EQ((std::array<Fixed, 4>{m[8], m[9], m[10], m[11]}), (std::array<Fixed, 4>{0, 0, -kFixedOne, 0}));
    EXPECT_EQ((std::array<Fixed, 4>{m[12], m[13], m[14], m[15]}), (std::array<Fixed, 4>{0, 0, 0, kFixedOne}));
}

TEST(CameraView, TheOriginLiesAheadAtTheCamerasDistance) {
    EulerCamera camera;
    camera.SetPosition(0, 0, Fx(10.0));
    camera.SetForwardVector(0, 0, -kFixedOne);
    camera.SetRightVector(kFixedOne, 0, 0);
    camera.Update(16);
    EXPECT_EQ(camera.viewMatrix.m[14], Fx(-10.0));
    const Vector3 origin = camera.viewMatrix * Vector3{};
    EXPECT_EQ(origin.z, Fx(-10.0));
}

TEST(CameraView, UpdateLoadsTheViewAsGlsModelView) {
    RecordingStack stack;
    EulerCamera camera;
    camera.SetPosition(Fx(1.0), Fx(2.0), Fx(3.0));
    camera.Update(16);
    EXPECT_EQ(stack.calls, (std::vector<std::string>{"model-view", "multiply"}));
    EXPECT_EQ(stack.multiplied.back().m, camera.viewMatrix.m);
}

TEST(CameraView, RotatedViewTurnsAQuarterAboutTheSightLine) {
    EulerCamera camera;
    camera.SetView(true);
    camera.Update(16);
    // A point to the camera's right (-x for the default camera) shows up, not right.
    const Vector3 p = camera.viewMatrix * Vector3{-kFixedOne, 0, Fx(5.0)};
    EXPECT_NEAR(Real(p.x), 0.0, 1e-4);
    EXPECT_NEAR(Real(p.y), 1.0, 1e-4);
}

// h = near · tan(fov / 57.0 / 2) truncated, w = h · width / height: computed here in double.
TEST(CameraPerspective, UsesFiftySevenDegreesARadian) {
    struct Case {
        double fov, nearClip;
    };
    for (const Case c : {Case{35.0, 1.0}, Case{2.0, 2.0}, Case{60.0, 0.5}}) {
        RecordingStack stack;
        EulerCamera camera;
        camera.SetPerspective(480 * kFixedOne, 320 * kFixedOne, Fx(c.fov), Fx(c.nearClip), Fx(500.0));
        const double h = c.nearClip * std::tan(c.fov / 57.0 / 2.0);
        const double w = h * 1.5;
        const Matrix& p = camera.frustum->GetMatrix();
        // glFrustum's 2n / (r - l) and 2n / (t - b).
        EXPECT_NEAR(c.nearClip / Real(p.m[0]), w, 1e-4) << c.fov;
        EXPECT_NEAR(c.nearClip / Real(p.m[5]), h, 1e-4) << c.fov;
        EXPECT_EQ(camera.frustum->fov, Fx(c.fov));
        EXPECT_EQ(camera.frustum->nearDistance, Fx(c.nearClip));
        EXPECT_EQ(stack.calls, (std::vector<std::string>{"projection", "multiply"}));
    }
    // About half a percent wider than by true radians.
    EulerCamera camera;
    camera.SetPerspective(480 * kFixedOne, 320 * kFixedOne, Fx(35.0), kFixedOne, Fx(500.0));
    const double h = 1.0 / Real(camera.frustum->GetMatrix().m[5]);
    EXPECT_NEAR(h / std::tan(35.0 * M_PI / 360.0), 1.005, 0.001);
}

TEST(CameraPerspective, ZeroHeightKeepsThePerspective) {
    RecordingStack stack;
    EulerCamera camera;
    camera.SetPerspective(480 * kFixedOne, 320 * kFixedOne, Fx(35.0), kFixedOne, Fx(500.0));
    const Matrix before = camera.frustum->GetMatrix();
    stack.calls.clear();
    camera.SetPerspective(480 * kFixedOne, 0, Fx(50.0), kFixedOne, Fx(500.0));
    EXPECT_EQ(camera.frustum->GetMatrix().m, before.m);
    EXPECT_EQ(camera.frustum->fov, Fx(35.0));
    EXPECT_TRUE(stack.calls.empty());
}

// A camera at the origin looking along +z through a lens of `fov` degrees.
class LookingAlongZ : public EulerCamera {
public:
    explicit LookingAlongZ(double fov) {
        SetPerspective(480 * kFixedOne, 320 * kFixedOne, Fx(fov), Fx(2.0), Fx(1000.0));
        Update(16);
    }
};

BoundingBox Box(double x0, double y0, double z0, double x1, double y1, double z1) {
    BoundingBox box;
    box.corners = {Vector3{Fx(x0), Fx(y1), Fx(z0)}, Vector3{Fx(x0), Fx(y0), Fx(z0)},
                   Vector3{Fx(x1), Fx(y0), Fx(z0)}, Vector3{Fx(x1), Fx(y1), Fx(z0)},
                   Vector3{Fx(x0), Fx(y1), Fx(z1)}, Vector3{Fx(x0), Fx(y0), Fx(z1)},
                   Vector3{Fx(x1), Fx(y0), Fx(z1)}, Vector3{Fx(x1), Fx(y1), Fx(z1)}};
    return box;
}

TEST(CameraCulling, BoxesBehindAreOutAndBoxesAcrossAnEdgeAreIn) {
    const LookingAlongZ camera(35.0);
    EXPECT_FALSE(camera.CheckBounds(Box(-1, -1, -20, 1, 1, -10)));
    EXPECT_TRUE(camera.CheckBounds(Box(-1, -1, 10, 1, 1, 12)));
    // Straddling the right-hand side of the view at 20 m, where the view is about 9.4 m wide.
    EXPECT_TRUE(camera.CheckBounds(Box(-8, -1, 20, -4, 1, 21)));
    EXPECT_FALSE(camera.CheckBounds(Box(-40, -1, 20, -30, 1, 21)));
}

TEST(CameraCulling, ANarrowLensStillSeesAPlayerAtItsEdge) {
    // Through 2 degrees the view at 50 m reaches 50 · tan(1.005°) = 0.877 m above the axis. A player
    // of radius 0.3 centred 1.0 m up pokes 0.18 m into it; one centred 2.0 m up is well clear.
    const double top = 50.0 * std::tan(2.0 / 57.0 / 2.0);
    ASSERT_NEAR(top, 0.877, 0.001);
    const LookingAlongZ camera(2.0);
    EXPECT_TRUE(camera.CheckBounds(BoundingSphere{{0, Fx(1.0), Fx(50.0)}, Fx(0.3)}));
    EXPECT_TRUE(camera.CheckBounds(BoundingSphere{{0, 0, Fx(50.0)}, Fx(0.3)}));
    EXPECT_FALSE(camera.CheckBounds(BoundingSphere{{0, Fx(2.0), Fx(50.0)}, Fx(0.3)}));
    // Behind the eye the narrow view's sides are close: 50 m back they are 1.3 m off the axis.
    EXPECT_FALSE(camera.CheckBounds(BoundingSphere{{0, 0, Fx(-50.0)}, Fx(0.3)}));
}

TEST(CameraCulling, WithoutACameraNothingIsCulled) {
    const Camera* none = nullptr;
    EXPECT_TRUE(CheckBounds(none, BoundingSphere{{0, 0, Fx(-5.0)}, Fx(0.3)}));
    EXPECT_TRUE(CheckBounds(none, Box(-1, -1, -20, 1, 1, -10)));
    const LookingAlongZ camera(35.0);
    EXPECT_FALSE(CheckBounds(&camera, Box(-1, -1, -20, 1, 1, -10)));
}

TEST(ViewRotation, IsTheTransposeOfTheQuaternionsTurn) {
    std::array<Fixed, 16> m{};
    CreateMatrixFromQuaternion(Quaternion::FromComponents(0, 0, 0, 65534), m);
    EXPECT_EQ(m, Matrix{}.m);
    // A quarter turn about y: (0, sin 45°, 0, cos 45°). The usual matrix takes +z to +x; the view
    // rotation takes +x to +z.
    const Fixed s = Fx(std::sqrt(0.5));
    CreateMatrixFromQuaternion(Quaternion::FromComponents(0, s, 0, s), m);
    Matrix view;
    view.m = m;
    const Vector3 x = view * Vector3{kFixedOne, 0, 0};
    EXPECT_NEAR(Real(x.x), 0.0, 1e-4);
    EXPECT_NEAR(Real(x.z), 1.0, 1e-4);
}

}  // namespace
