// The cinematic camera flying along a registered camera path.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/CameraAnimationController.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "tests/animation/ClipFiles.h"
#include "tests/camera/RecordingStack.h"

namespace {

// Flies a cinematic camera along a small orbit path and checks the view it shows, how its clock
// moves and when it lets the path go. The fixture registers a camera path and a bone animation
// with the manager, and the camera looks paths up by name through the engine. Attaching links both
// ways: the camera has its controller, and the path points back at the camera it drives. Expected
// views come straight from the path's track, so they do not depend on the controller's clock.
constexpr double kUnit = 65536.0;
Fixed Fx(double v) { return static_cast<Fixed>(std::lround(v * kUnit)); }

// A renderer that only reports the virtual screen.
class ScreenOnly final : public Renderer {
public:
    explicit ScreenOnly(Engine* engine) : Renderer(engine) {}
    int GetScreenWidth() override { return 480; }
    int GetScreenHeight() override { return 320; }
};

// Members are destroyed in reverse order, so the camera goes first, while the manager, the engine
// and the projection stack are still alive. Keep it declared last.
class CinematicCameraTest : public ::testing::Test {
protected:
    CinematicCameraTest() {
        engine.animationManager = &manager;
        engine.renderer = &renderer;
        EXPECT_EQ(manager.CreateAnimation("orbit.cam", clip_files::Bytes(clip_files::Orbit())), 1);
        EXPECT_EQ(manager.CreateAnimation("walk.a3d", clip_files::Bytes(clip_files::QuaternionArm())), 1);
        // The cast is unchecked and holds only because this name was registered with a camera
        // clip.
        path = static_cast<CameraAnimationController*>(manager.GetController("orbit.cam"));
        // The field of view starts at 50 so that the path's 35 can be told from the camera's own.
        camera.SetPerspective(480 * kFixedOne, 320 * kFixedOne, Fx(50.0), Fx(0.5), Fx(400.0));
    }

    // The path's own view at `ms`.
    Matrix PathView(std::int32_t ms) {
        Matrix view;
        Fixed fov = 0;
        path->track->GetFrame(view, fov, ms, path->frameCount, static_cast<std::int32_t>(path->duration),
                              path->fps);
        return view;
    }

    RecordingStack stack;
    Engine engine;
    AnimationManager manager{&engine};
    ScreenOnly renderer{&engine};
    CameraAnimationController* path = nullptr;
    CinematicCamera camera{&engine};
};

TEST_F(CinematicCameraTest, WithoutAPathEverythingIsHarmless) {
    EXPECT_EQ(camera.EnableAnimation("nowhere.cam"), 0);
    EXPECT_EQ(camera.controller(), nullptr);
    camera.Reset();
    camera.SetCurrentTime(500);
    EXPECT_EQ(camera.SetCurrentFrameNumber(4), 0);
    EXPECT_FALSE(camera.IsAnimOver());
    EXPECT_TRUE(camera.SetLooping(false));
    EXPECT_EQ(camera.GetCurrentTime(), 0);
    EXPECT_EQ(camera.GetMaxAnimTime(), 0);
    const Matrix before = camera.viewMatrix;
    camera.Update(16);
    EXPECT_EQ(camera.viewMatrix.m, before.m);
    // A bone animation is not a camera path.
    EXPECT_EQ(camera.EnableAnimation("walk.a3d"), 0);
}

TEST_F(CinematicCameraTest, ThePathWritesTheViewAndThePerspective) {
    ASSERT_EQ(camera.EnableAnimation("orbit.cam"), 1);
    EXPECT_EQ(path->camera, &camera);
    EXPECT_EQ(camera.viewMatrix.m, Matrix{}.m);
    EXPECT_EQ(camera.animationMode(), 1);
    // Update shows the view for the current time and only then advances: this call draws time 0
    // and leaves the clock at 400, the next draws 400 and leaves it at 416.
    camera.Update(400);
    EXPECT_EQ(camera.viewMatrix.m, PathView(0).m);
    EXPECT_EQ(camera.frustum->fov, Fx(35.0));
    // The clip distances stay the camera's own.
    EXPECT_EQ(camera.frustum->nearDistance, Fx(0.5));
    EXPECT_EQ(camera.frustum->farDistance, Fx(400.0));
    EXPECT_EQ(stack.multiplied.back().m, camera.viewMatrix.m);
    camera.Update(16);
    EXPECT_EQ(camera.viewMatrix.m, PathView(400).m);
    EXPECT_EQ(camera.GetCurrentTime(), 416);
    // The planes follow the new view: the orbit's target (0, 1, 0) is always in sight.
    EXPECT_TRUE(camera.CheckBounds(BoundingSphere{{0, kFixedOne, 0}, Fx(0.1)}));
}

TEST_F(CinematicCameraTest, APathThatDoesNotLoopEndsOnItsLastView) {
    ASSERT_EQ(camera.EnableAnimation("orbit.cam"), 1);
    camera.SetLooping(false);
    EXPECT_EQ(camera.GetMaxAnimTime(), 2000);
    EXPECT_EQ(camera.GetMaxFrames(), 60);
    // Without looping, a time past the end is held at the end: 5000 becomes 2000.
    camera.SetCurrentTime(5000);
    EXPECT_EQ(camera.GetCurrentTime(), 2000);
    camera.Update(16);
    EXPECT_TRUE(camera.IsAnimOver());
    EXPECT_EQ(camera.viewMatrix.m, PathView(2000).m);
    camera.Update(16);
    EXPECT_TRUE(camera.IsAnimOver());
    camera.Reset();
    EXPECT_FALSE(camera.IsAnimOver());
    EXPECT_EQ(camera.GetCurrentTime(), 0);
}

TEST_F(CinematicCameraTest, AttachingAgainDoesNotRewind) {
    ASSERT_EQ(camera.EnableAnimation("orbit.cam"), 1);
    camera.Update(300);
    camera.Update(300);
    ASSERT_EQ(camera.EnableAnimation("orbit.cam"), 1);
    EXPECT_EQ(camera.GetCurrentTime(), 600);
    // An unknown name lets the path go: it no longer drives this camera.
    EXPECT_EQ(camera.EnableAnimation("nowhere.cam"), 0);
    EXPECT_EQ(path->camera, nullptr);
}

TEST_F(CinematicCameraTest, FrameModeStepsOneFrame) {
    ASSERT_EQ(camera.EnableAnimation("orbit.cam"), 1);
    // Mode 0 counts calls, not milliseconds: two updates of 500 give frame 2, and the time stays
    // at 0.
    camera.SetAnimationMode(0);
    camera.Update(500);
    camera.Update(500);
    EXPECT_EQ(camera.GetCurrentFrameNumber(), 2);
    EXPECT_EQ(camera.GetCurrentTime(), 0);
}

TEST_F(CinematicCameraTest, WithoutAFieldOfViewOrAScreenThePerspectiveStays) {
    CamPath still = clip_files::Orbit();
    for (CamShot& shot : still.shots)
        shot.fovDegrees.reset();
    ASSERT_EQ(manager.CreateAnimation("still.cam", clip_files::Bytes(still)), 1);
    ASSERT_EQ(camera.EnableAnimation("still.cam"), 1);
    const Matrix projection = camera.frustum->GetMatrix();
    camera.Update(16);
    EXPECT_EQ(camera.frustum->GetMatrix().m, projection.m);
    EXPECT_EQ(camera.frustum->fov, Fx(50.0));

    // The orbit does carry a field of view, but with no renderer there is no screen size to go
    // with it, so the projection stays.
    engine.renderer = nullptr;
    ASSERT_EQ(camera.EnableAnimation("orbit.cam"), 1);
    camera.Update(16);
    EXPECT_EQ(camera.frustum->GetMatrix().m, projection.m);
}

TEST_F(CinematicCameraTest, ACameraLetsGoOfItsPathWhenDestroyed) {
    {
        // The inner scope makes this camera's destructor run before the checks that follow it.
        CinematicCamera passing(&engine);
        ASSERT_EQ(passing.EnableAnimation("orbit.cam"), 1);
        EXPECT_EQ(path->camera, &passing);
    }
    EXPECT_EQ(path->camera, nullptr);
    EXPECT_EQ(path->Update(16), 1);
}

}  // namespace
