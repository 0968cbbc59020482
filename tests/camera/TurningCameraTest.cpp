// The Euler and quaternion cameras turning their axes.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/camera/EulerCamera.h"
#include "commonSrc/camera/QuaternionCamera.h"
#include "tests/camera/RecordingStack.h"

namespace {

constexpr double kUnit = 65536.0;
Fixed Fx(double v) { return static_cast<Fixed>(std::lround(v * kUnit)); }

// Angles are cut to the sine table's 4096 steps a turn: a sine or cosine may be off by one step,
// 0.0015. Normalised axes are off by up to 1/256 more, as lengths carry 8 fraction bits.
constexpr double kTable = 2e-3;
constexpr double kNormalised = 6e-3;

void ExpectAxis(const Vector3& v, double x, double y, double z, double tolerance, const char* what) {
    EXPECT_NEAR(v.x / kUnit, x, tolerance) << what;
    EXPECT_NEAR(v.y / kUnit, y, tolerance) << what;
    EXPECT_NEAR(v.z / kUnit, z, tolerance) << what;
}

TEST(EulerCamera, AbsoluteAnglesPlaceTheAxes) {
    EulerCamera camera;
    camera.SetAbsoluteYaw(Fx(90.0));
    ExpectAxis(camera.forward, 1, 0, 0, kTable, "forward");
    ExpectAxis(camera.right, 0, 0, 1, kTable, "right");
    ExpectAxis(camera.up, 0, 1, 0, 0, "up");

    camera.SetRotationAngle(0, Fx(30.0), 0);
    // A positive pitch looks down.
    ExpectAxis(camera.forward, 0, -0.5, std::sqrt(0.75), kTable, "pitched forward");
    ExpectAxis(camera.up, 0, std::sqrt(0.75), 0.5, kTable, "pitched up");

    camera.Yaw(Fx(12.0));
    camera.Roll(Fx(-40.0));
    camera.SetRotationAngle(0, 0, 0);
    ExpectAxis(camera.forward, 0, 0, 1, 0, "forward");
    ExpectAxis(camera.up, 0, 1, 0, 0, "up");
    ExpectAxis(camera.right, -1, 0, 0, 0, "right");
}

TEST(EulerCamera, AnglesWrapOnce) {
    EulerCamera camera;
    camera.SetAbsolutePitch(Fx(-10.0));
    EXPECT_EQ(camera.rotation.y, Fx(350.0));
    camera.SetAbsoluteYaw(Fx(730.0));
    EXPECT_EQ(camera.rotation.x, Fx(370.0));
    ExpectAxis(camera.right, -std::cos(10.0 * M_PI / 180), 0, std::sin(10.0 * M_PI / 180), kTable,
               "right at 370");
}

TEST(EulerCamera, ATurnAndItsOppositeCancel) {
    EulerCamera camera;
    camera.SetRotationAngle(Fx(20.0), Fx(5.0), 0);
    const Vector3 start = camera.forward;
    const Fixed yaw = camera.rotation.x;
    camera.Yaw(Fx(17.0));
    camera.Yaw(Fx(-17.0));
    EXPECT_EQ(camera.rotation.x, yaw);
    // The turn back is cut to the table differently (negative angles round down): a step or two.
    ExpectAxis(camera.forward, start.x / kUnit, start.y / kUnit, start.z / kUnit, 3 * kTable, "forward");
}

TEST(EulerCamera, ResetPutsEverythingBack) {
    EulerCamera camera(Vector3{Fx(1.0), Fx(2.0), Fx(3.0)}, Fx(45.0), Fx(10.0), Fx(5.0));
    camera.SetView(true);
    camera.Reset();
    EXPECT_EQ(camera.translation, Vector3{});
    EXPECT_EQ(camera.rotation, Vector3{});
    EXPECT_FALSE(camera.rotateView);
    ExpectAxis(camera.forward, 0, 0, 1, 0, "forward");
}

TEST(QuaternionCamera, TurnsAboutItsOwnAxes) {
    QuaternionCamera camera;
    camera.SetAbsoluteYaw(Fx(90.0));
    ExpectAxis(camera.forward, 1, 0, 0, kNormalised, "forward");
    ExpectAxis(camera.right, 0, 0, 1, kNormalised, "right");

    QuaternionCamera rolled;
    rolled.Roll(Fx(180.0));
    ExpectAxis(rolled.up, 0, -1, 0, kNormalised, "up");
    ExpectAxis(rolled.right, 1, 0, 0, kNormalised, "right");

    QuaternionCamera pitched;
    pitched.Pitch(Fx(90.0));
    // About right (-x) by a quarter: forward +z turns to +y, and up is rebuilt square to it.
    ExpectAxis(pitched.forward, 0, 1, 0, kNormalised, "forward");
    ExpectAxis(pitched.up, 0, 0, -1, kNormalised, "up");
}

TEST(QuaternionCamera, LookAtLoadsAViewAndKeepsTheAxes) {
    RecordingStack stack;
    QuaternionCamera camera;
    camera.SetPosition(Fx(4.0), 0, 0);
    Vector3 target{};
    Vector3 eye{0, 0, Fx(-10.0)};
    Vector3 up{0, kFixedOne, 0};
    camera.LookAt(target, eye, up);
    EXPECT_EQ(camera.forward, (Vector3{0, 0, kFixedOne}));
    EXPECT_EQ(camera.right, (Vector3{-kFixedOne, 0, 0}));
    EXPECT_EQ(camera.translation, (Vector3{Fx(4.0), 0, 0}));
    // Seen from the eye, the eye itself is at the origin.
    const Vector3 seen = camera.viewMatrix * eye;
    EXPECT_EQ(seen, Vector3{});
    EXPECT_EQ(stack.calls, (std::vector<std::string>{"model-view", "multiply"}));
}

TEST(QuaternionCamera, InterpolateMovesAQuarterOfTheWay) {
    QuaternionCamera camera;
    camera.Interpolate(Vector3{Fx(4.0), 0, Fx(-8.0)}, Quaternion{});
    EXPECT_EQ(camera.translation, (Vector3{Fx(1.0), 0, Fx(-2.0)}));
    ExpectAxis(camera.forward, 0, 0, 1, kNormalised, "forward");
}

}  // namespace
