/*
 * Drives a CCameraManager through its public calls and checks where its two cameras end up, which
 * of them the engine films with, and which recorded path the cinematic camera holds. Selecting a
 * view and updating it are separate steps, and the tests check them apart: SetCameraView stores
 * the view and may place a camera at once, while Update may move, turn or swap cameras afterwards.
 * Two current cameras matter, the manager's own and the engine's, and they can differ between
 * those steps. The fixture supplies an engine, common match data and an initialised manager, and
 * path tests first register small generated files with the animation manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/CameraAnimationController.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/InputManager.h"
#include "content/formats/CamWriter.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleData.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

// The cast cuts toward zero, so whole metres convert exactly and can be compared with ==. Results
// that pass through a normalised direction go through ExpectNear instead.
constexpr Fixed F(double metres) { return static_cast<Fixed>(metres * kFixedOne); }
constexpr double M(Fixed value) { return static_cast<double>(value) / kFixedOne; }

// The style every bowler has in these tests, and whether a lookup was made.
std::int32_t styleForAll = 0;
// Installed as the manager's bowlerStyleOf lookup, it ignores team and bowler and answers from the
// global. The global keeps its value from one test to the next, so a test sets styleForAll before
// it relies on the answer.
std::int32_t ConstantStyle(std::int32_t /*team*/, std::int32_t /*bowler*/) { return styleForAll; }

// Builds the bytes of a two-shot path. The shots differ in their first number (0 and 30) and in
// the x of their first vector (0 and 5), so the path has both a length and some movement.
std::vector<std::uint8_t> PathFile(const std::string& name) {
    CamPath path;
    path.name = name;
    path.shots = {{0, {0, 5, -20}, {0, 0, 0}, {0, 1, 0}, 30.0},
                  {30, {5, 5, -20}, {0, 0, 0}, {0, 1, 0}, 30.0}};
    std::vector<std::uint8_t> bytes;
    std::string error;
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only stand in a function
    // returning void.
    EXPECT_TRUE(WriteCam(path, bytes, error)) << error;
    return bytes;
}

// Compares in metres, so the default tolerance is 2 mm and failures print readable numbers. gtest
// reports the line in here, not the caller's, so the three values are the clue to which call
// failed.
void ExpectNear(Vector3 actual, double x, double y, double z, double tolerance = 0.002) {
    EXPECT_NEAR(M(actual.x), x, tolerance);
    EXPECT_NEAR(M(actual.y), y, tolerance);
    EXPECT_NEAR(M(actual.z), z, tolerance);
}

class CameraManagerTest : public ::testing::Test {
protected:
    CameraManagerTest() {
        // The clock has to be set before the manager is built and initialised, since the starting
        // close-view index comes from it: 25 % 11 = 3.
        engine.clock.nowMs = 25;
        data->bowlingTeam = 3;
        data->currentBowler = 2;
        manager = std::make_unique<CCameraManager>(&engine, data.get());
        manager->Init();
    }

    /// Registers the camera paths of `names` with the animation manager.
    void RegisterPaths(const std::vector<std::string>& names) {
        std::vector<StoredEntry> entries;
        entries.reserve(names.size());
        std::uint32_t id = 1;
        for (const std::string& name : names) {
            entries.push_back({id++, name, PathFile(name)});
        }
        // The archive goes in before the names are added, because AddAnimation receives a name
        // alone and no bytes.
        engine.UseArchive(entries);
        for (const std::string& name : names) {
            engine.animations->AddAnimation(name);
        }
    }

    [[nodiscard]] Camera* ThirdPerson() const { return manager->thirdPersonCamera(); }
    [[nodiscard]] CinematicCamera* Cinematic() const { return manager->cinematicCamera(); }

    // Members are destroyed in reverse order, so the manager goes first, while the engine and the
    // common data it points to still exist. Its destruction touches the engine's current camera,
    // so keep it declared last.
    ManagerEngine engine;
    std::unique_ptr<ICommonModuleDataBase> data = GetCommonDataRef();
    std::unique_ptr<CCameraManager> manager;
};

TEST_F(CameraManagerTest, StartsOnTheThirdPersonCameraLookingDownTheMinusZAxis) {
    EXPECT_EQ(engine.currentCamera, ThirdPerson());
    EXPECT_EQ(manager->currentCamera, ThirdPerson());
    EXPECT_EQ(ThirdPerson()->forward, (Vector3{0, 0, -kFixedOne}));
    EXPECT_EQ(ThirdPerson()->right, (Vector3{kFixedOne, 0, 0}));
    EXPECT_EQ(manager->followBallFieldOfView, F(10));
    EXPECT_EQ(manager->closeViewIndex, 25 % 11);
    EXPECT_EQ(manager->currentView, kViewBowlersEnd);
}

// The number is kept as the current view, yet neither the selection nor the update moves the
// camera or swaps the engine's.
TEST_F(CameraManagerTest, AViewBeyondSeventeenIsOnlyStored) {
    const Vector3 before = ThirdPerson()->translation;
    manager->SetCameraView(20);
    manager->Update();
    EXPECT_EQ(manager->currentView, 20);
    EXPECT_EQ(engine.currentCamera, ThirdPerson());
    EXPECT_EQ(ThirdPerson()->translation, before);
}

// The position and angle are raw fixed-point values compared exactly, so any change in rounding or
// in the order of the arithmetic shows up here.
TEST_F(CameraManagerTest, TheBowlersEndShotIsATelephotoFromBehindTheBowler) {
    manager->SetCameraView(kViewBowlersEnd);
    EXPECT_EQ(engine.currentCamera, ThirdPerson());
    EXPECT_EQ(ThirdPerson()->translation, (Vector3{0, 3478351, -19688496}));
    EXPECT_EQ(ThirdPerson()->rotation.y, 654663);
    EXPECT_EQ(ThirdPerson()->rotation.x, 0);
    // Its update hands the frame to the cinematic camera and arms the fielding camera once.
    manager->Update();
    EXPECT_EQ(engine.currentCamera, Cinematic());
    EXPECT_EQ(manager->fieldingCameraPending, 1);
}

// The index steps on before it is used: starting from 0, the first selection shows spot 1, the
// tenth spot 10, and the eleventh wraps to spot 0. The array is therefore in order of selection,
// with spot 0 last.
TEST_F(CameraManagerTest, ElevenSpotSelectionsVisitSpotsOneToTenThenZero) {
    const std::array<Vector3, 11> spots{
        Vector3{F(-10), F(3), F(-5)}, {F(14), F(2), F(-7)},  {F(-14), F(2), F(-7)}, {F(6), F(5), F(-3)},
        {F(7), F(3), F(-20)},         {F(2), F(2), F(18)},   {F(-4), F(3), F(21)},  {F(-40), F(3), F(7)},
        {F(0), F(6), F(-45)},         {F(-16), F(15), F(7)}, {F(10), F(3), F(-5)}};
    manager->targetPoint = {0, 0, F(10)};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        manager->SetCameraView(kViewSpots);
        manager->Update();
        EXPECT_EQ(ThirdPerson()->translation, spots[i]) << "selection " << i + 1;
    }
    EXPECT_EQ(manager->spotIndex, 0);
}

TEST_F(CameraManagerTest, TheFollowBallViewLooksAtTheTargetFromBeyondTheFielder) {
    // Selecting and updating the bowler's end sets fieldingCameraPending, so the follow-ball view
    // starts with the fielding camera armed.
    manager->SetCameraView(kViewBowlersEnd);
    manager->Update();
    manager->SetFielderPosition({F(10), 0, F(20)});
    manager->targetPoint = {0, F(1), 0};
    manager->SetCameraView(kViewFollowBall);
    EXPECT_EQ(engine.currentCamera, ThirdPerson());
    // 15 m beyond the fielder along the line from the target, 6 m up.
    const double length = std::sqrt(10.0 * 10.0 + 1.0 + 20.0 * 20.0);
    // The line from target (0, 1, 0) to fielder (10, 0, 20) is sqrt(501) = 22.38 m long. Going 15
    // m further gives x = 10 + 6.70 = 16.70 and z = 20 + 13.40 = 33.40. The 1 m drop counts in the
    // length, but the height is a fixed 6 m.
    ExpectNear(ThirdPerson()->translation, 10 + 15 * 10 / length, 6, 20 + 15 * 20 / length, 0.01);
    // The camera is aimed at the target.
    const Vector3 eye = ThirdPerson()->translation;
    // The expected direction runs from the eye to the target at height 1, scaled to length one. It
    // starts from the actual eye position, so a placement error does not also fail this check.
    const double dx = -M(eye.x), dy = 1 - M(eye.y), dz = -M(eye.z);
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    ExpectNear(ThirdPerson()->forward, dx / d, dy / d, dz / d, 0.003);
    EXPECT_EQ(manager->followBallFieldOfView, F(10));

    // Later updates aim again but do not move it.
    manager->SetFielderPosition({F(-30), 0, F(-30)});
    manager->Update();
    ExpectNear(ThirdPerson()->translation, 10 + 15 * 10 / length, 6, 20 + 15 * 20 / length, 0.01);
}

TEST_F(CameraManagerTest, AfterASixTheFollowBallViewWatchesFromTheBoundaryWithAWiderLens) {
    manager->SetSixRunHitStatus(true);
    manager->SetCameraView(kViewBowlersEnd);
    manager->Update();
    manager->targetPoint = {F(50), F(20), F(90)};
    manager->SetCameraView(kViewFollowBall);
    const Vector3 at = ThirdPerson()->translation;
    EXPECT_EQ(at.y, F(2));
    EXPECT_LE(std::abs(M(at.x)), 60.0);
    EXPECT_LE(std::abs(M(at.z)), 60.0);
    // The z distance is measured from a point 200000 raw units along z, not from the origin, while
    // x and y are used as they are.
    const double vz = 90 - 200000.0 / kFixedOne;
    const double length = std::sqrt(50.0 * 50.0 + 20.0 * 20.0 + vz * vz);
    EXPECT_NEAR(M(at.x), 40 * 50 / length, 0.02);
    // The unit direction is stretched by 60 and shifted back by 50. Its z part is at most 1, so
    // the result here is at most 10 and stays under the 60 m limit.
    EXPECT_NEAR(M(at.z), std::min(60.0, 60 * vz / length - 50), 0.02);
    EXPECT_EQ(manager->followBallFieldOfView, F(20));

    manager->SetSixRunHitStatus(true);
    manager->SetCameraView(kViewBowlersEnd);
    manager->Update();
    manager->targetPoint = {F(-200), 0, F(-5)};
    manager->SetCameraView(kViewFollowBall);
    EXPECT_GE(M(ThirdPerson()->translation.x), -60.0);
    EXPECT_GE(M(ThirdPerson()->translation.z), -60.0);
}

// Selecting the view sets a fixed starting pose, the first update places the camera relative to
// the target, and later updates leave it there even when the target has moved.
TEST_F(CameraManagerTest, TheCloseViewKeepsItsStartingPlaceWhileTheTargetMoves) {
    manager->closeViewIndex = 0;
    manager->closeViewTarget = {F(2), F(1.5), F(4)};
    manager->SetCameraView(kViewClose);
    EXPECT_EQ(manager->closeViewIndex, 1);
    EXPECT_EQ(ThirdPerson()->translation, (Vector3{0, 789796, -4316084}));
    EXPECT_EQ(ThirdPerson()->rotation, (Vector3{0, F(9), 0}));
    manager->Update();
    const Vector3 first = ThirdPerson()->translation;
    // The offset is 6 m in x and z and 30000 raw units in y. It is added to the target's original
    // height of 1.5 m; only then is the target's y brought to one metre, so swapping those steps
    // would lower the camera.
    EXPECT_EQ(first, (Vector3{F(2) + F(6), F(1.5) + 30000, F(4) + F(6)}));
    EXPECT_EQ(manager->closeViewTarget.y, kFixedOne);

    manager->closeViewTarget = {F(-3), kFixedOne, F(-8)};
    manager->Update();
    EXPECT_EQ(ThirdPerson()->translation, first);
    EXPECT_EQ(manager->closeViewTarget.y, kFixedOne);
}

// Both close views step the same counter, which runs from 0 to 11: 10 goes to 11, and 11 goes back
// to 0. The clock's remainder by 11 can start it only at 0 to 10.
TEST_F(CameraManagerTest, TheCloseViewIndexWrapsAfterEleven) {
    manager->closeViewIndex = 11;
    manager->SetCameraView(kViewCloseOther);
    EXPECT_EQ(manager->closeViewIndex, 0);
    manager->closeViewIndex = 10;
    manager->SetCameraView(kViewClose);
    EXPECT_EQ(manager->closeViewIndex, 11);
}

TEST(CameraPosition, AddsTheOffsetOfItsIndexAndOffsetZeroOutsideTheTable) {
    const Vector3 base{F(1), F(2), F(3)};
    // Index 11, which the close-view counter can reach, gets the same offset as -1: 6 m in x, none
    // in y and -6 m in z.
    EXPECT_EQ(CCameraManager::GetCameraPosition(base, 11), (Vector3{F(7), F(2), F(-3)}));
    EXPECT_EQ(CCameraManager::GetCameraPosition(base, -1), (Vector3{F(7), F(2), F(-3)}));
    EXPECT_EQ(CCameraManager::GetCameraPosition(base, 8), (Vector3{F(-4), F(2) + 95536, F(-4)}));
    EXPECT_EQ(CCameraManager::GetCameraPosition(base, 5), (Vector3{F(-13), F(7), F(4)}));
}

TEST(RunUpPaths, FollowTheBowlingStyle) {
    const std::vector<std::pair<std::int32_t, const char*>> cases{
        {0, "camera_fast_bowling.cam"},      {1, "camera_bowler_medium_pace.cam"},
        {2, "camera_bowler_leg_spin.cam"},   {3, "camera_bowler_leg_spin.cam"},
        {4, "camera_bowler_leg_spin.cam"},   {5, "camera_bowler_off_spin.cam"},
        {6, "camera_bowler_medium_pace.cam"}};
    // Styles 2 to 4 share one path, as do 1 and 6. EXPECT_STREQ compares the text, so it does not
    // matter whether equal names share storage.
    for (const auto& [style, path] : cases) {
        EXPECT_STREQ(RunUpPathFor(style), path) << style;
    }
    // Numbers on either side of 0 to 6 give null, which the run-up view has to treat as no path to
    // enable.
    EXPECT_EQ(RunUpPathFor(7), nullptr);
    EXPECT_EQ(RunUpPathFor(-1), nullptr);
}

TEST_F(CameraManagerTest, TheRunUpViewPlaysTheBowlersPathAndAsksForATrackingView) {
    RegisterPaths({"camera_bowler_off_spin.cam", "intro1.cam"});
    manager->bowlerStyleOf = &ConstantStyle;
    styleForAll = 5;
    manager->SetCameraView(kViewRunUp);
    EXPECT_EQ(data->sharedFlags[SharedFlag::kTrackingViewRequest], 1);
    ASSERT_NE(Cinematic()->controller(), nullptr);
    EXPECT_EQ(Cinematic()->controller(), engine.animations->GetController("camera_bowler_off_spin.cam"));
    EXPECT_EQ(manager->currentCamera, Cinematic());
    // Selecting the run-up view changes only the manager's current camera; the engine goes on
    // filming with the third-person one.
    EXPECT_EQ(engine.currentCamera, ThirdPerson()) << "the engine keeps its camera";

    // A style without a path leaves the path the camera holds.
    styleForAll = 9;
    manager->SetCameraView(kViewRunUp);
    EXPECT_EQ(Cinematic()->controller(), engine.animations->GetController("camera_bowler_off_spin.cam"));

    manager->SetCameraView(kViewIntro);
    EXPECT_EQ(Cinematic()->controller(), engine.animations->GetController("intro1.cam"));
}

TEST_F(CameraManagerTest, APathIsFilmedThroughTheEnginesCameraWhateverViewCameBefore) {
    RegisterPaths({"camera_umpire_six.cam", "intro1.cam"});
    for (const std::uint8_t path : {kViewPath, kViewIntro}) {
        // The views are bytes, which a stream would print as characters, so the trace casts them
        // to int.
        SCOPED_TRACE(static_cast<int>(path));
        // Puts the engine back on the third-person camera before each path, so the second round
        // cannot pass on what the first one left.
        manager->SetCameraView(kViewFollowBall);
        ASSERT_EQ(engine.currentCamera, ThirdPerson());
        manager->SetCameraView(path);
        manager->Update();
        EXPECT_EQ(manager->currentCamera, Cinematic());
        EXPECT_EQ(engine.currentCamera, Cinematic());
    }
}

// The path file is registered, so a null controller can only come from the missing lookup, the
// bowler -1 or the team 14. The bowler is put back to 0 before the team is tried, so that each
// case has a single cause.
TEST_F(CameraManagerTest, WithoutAStyleLookupOrABowlerNoRunUpPathIsEnabled) {
    RegisterPaths({"camera_fast_bowling.cam"});
    manager->SetCameraView(kViewRunUp);
    EXPECT_EQ(Cinematic()->controller(), nullptr);
    manager->bowlerStyleOf = &ConstantStyle;
    styleForAll = 0;
    data->currentBowler = -1;
    manager->SetCameraView(kViewRunUp);
    EXPECT_EQ(Cinematic()->controller(), nullptr);
    data->currentBowler = 0;
    data->bowlingTeam = 14;
    manager->SetCameraView(kViewRunUp);
    EXPECT_EQ(Cinematic()->controller(), nullptr);
}

TEST_F(CameraManagerTest, TheBowlersEndUpdateHoldsTheRunUpPathFiveMillisecondsFromItsEnd) {
    RegisterPaths({"camera_fast_bowling.cam"});
    manager->bowlerStyleOf = &ConstantStyle;
    styleForAll = 0;
    manager->SetCameraView(kViewBowlersEnd);
    manager->Update();
    ASSERT_NE(Cinematic()->controller(), nullptr);
    // Stopping 5 short of the end keeps the path's last stretch on screen. The check on the
    // maximum time below proves that the path was really loaded and has a length to stop short of.
    EXPECT_EQ(Cinematic()->GetCurrentTime(), Cinematic()->GetMaxAnimTime() - 5);
    EXPECT_GT(Cinematic()->GetMaxAnimTime(), 900);
}

// Selection sets the position and the update sets the 90 degree turn, so the angle is checked only
// after Update.
TEST_F(CameraManagerTest, TheSideOnViewTurnsTheCameraAcrossThePitch) {
    manager->SetCameraView(kViewBowlersEnd);
    manager->SetCameraView(kViewSideOn);
    EXPECT_EQ(ThirdPerson()->translation, (Vector3{F(14), F(2), F(-7)}));
    manager->Update();
    EXPECT_EQ(engine.currentCamera, ThirdPerson());
    EXPECT_EQ(ThirdPerson()->rotation.x, F(90));
}

TEST_F(CameraManagerTest, FreeFlightMovesAndTurnsTheEnginesCameraByTheKeys) {
    Camera& camera = *engine.currentCamera;
    camera.translation = {0, 0, 0};
    engine.input->KeyDown(2, 0);  // forward
    engine.input->KeyDown(4, 0);  // yaw one way
    manager->CameraNavigation();
    EXPECT_EQ(camera.rotation.x, F(1));
    // Moved along the axes it had, then turned by the new yaw.
    ExpectNear(camera.translation, 0, 0, -1);
    // Held keys would act again on the next call, so they are cleared before the second step.
    engine.input->ResetKeys();
    engine.input->KeyDown(1, 0);   // back
    engine.input->KeyDown(23, 0);  // pitch down
    // Copied before the call because CameraNavigation moves along the old forward axis and then
    // turns. Read afterwards, it would already include the new pitch.
    const Vector3 forward = camera.forward;
    manager->CameraNavigation();
    ExpectNear(camera.translation, -M(forward.x), -M(forward.y), -1 - M(forward.z));
    // One degree below zero wraps to 359 instead of going negative.
    EXPECT_EQ(camera.rotation.y, F(359));
}

// With no engine and no Init call the spot index starts at 4, so the first selection steps to spot
// 5, the fifth entry in the eleven-spot test: (7, 3, -20).
TEST(CameraManagerLifetime, TheDefaultManagerSetsItselfUpWithoutAnEngine) {
    CCameraManager manager;
    EXPECT_EQ(manager.spotIndex, 4);
    ASSERT_NE(manager.thirdPersonCamera(), nullptr);
    manager.SetCameraView(kViewSpots);
    manager.Update();
    EXPECT_EQ(manager.thirdPersonCamera()->translation, (Vector3{F(7), F(3), F(-20)}));
}

// The inner scope ends the manager while the engine lives on. The engine's pointer must then be
// null, or it would still point at a camera that went with the manager.
TEST(CameraManagerLifetime, TakesItsCamerasAwayFromTheEngine) {
    ManagerEngine engine;
    {
        CCameraManager manager(&engine, nullptr);
        manager.Init();
        EXPECT_NE(engine.currentCamera, nullptr);
        // Without common data the run-up view still works, requesting nothing.
        manager.SetCameraView(kViewRunUp);
        manager.Update();
    }
    EXPECT_EQ(engine.currentCamera, nullptr);
}

}  // namespace
