/*
 * Runs the match's views with two owned cameras, a third-person one that is placed and aimed by
 * code and a cinematic one that plays camera paths. SetCameraView stores the requested view and
 * does its one-time set-up; Update then repeats that view's positioning and zoom, switching on the
 * stored view. MakeCurrent keeps the manager's own current camera and, when asked, the engine's in
 * step, and the two may differ. Init must have built both cameras before a view has any effect.
 * The bowler's-end view also arms UpdateFieldingCamera, which then places the fielding camera
 * once.
 */
#include "game/shell/CameraManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/core/Timer.h"
#include "commonSrc/render/Renderer.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/CameraPaths.h"

namespace {

// Multiplies a whole number into fixed point. It serves for angles, fields of view and screen
// sizes as well as distances, so the result has whatever unit the argument had.
constexpr Fixed Metres(std::int32_t whole) { return whole * kFixedOne; }
constexpr Vector3 Metres(std::int32_t x, std::int32_t y, std::int32_t z) {
    return {Metres(x), Metres(y), Metres(z)};
}

constexpr Fixed kFarClip = Metres(900);
constexpr Fixed kStandardFieldOfView = Metres(35);
// The narrow field of view goes with the farther near plane, kTelephotoNearClip; the wider views
// mostly use kNearClip.
constexpr Fixed kTelephotoFieldOfView = Metres(2);
constexpr Fixed kNearClip = Metres(1);
constexpr Fixed kTelephotoNearClip = Metres(2);
constexpr Fixed kFollowBallFieldOfView = Metres(10);
constexpr Fixed kFollowSixFieldOfView = Metres(20);
constexpr Fixed kSpotsFieldOfView = Metres(30);
constexpr Fixed kSideOnFieldOfView = Metres(10);
constexpr Fixed kCloseFieldOfView = Metres(45);

// Behind the bowler's end, looking slightly down along the pitch.
constexpr Vector3 kBowlersEndPosition{0, 3478351, -19688496};
constexpr Fixed kBowlersEndPitch = 654663;

// Side-on: 24 m back from a point over the striker's crease.
constexpr Vector3 kSideOnSetUpPosition = Metres(14, 2, -7);
constexpr Vector3 kSideOnCentre{0, kFixedOne, 790000};
constexpr Fixed kSideOnDistance = Metres(24);
constexpr Fixed kSideOnYaw = Metres(90);

// The close views start from here, looking down the pitch.
constexpr Vector3 kCloseStartPosition{0, 789796, -4316084};
constexpr Fixed kCloseStartPitch = Metres(9);
constexpr Fixed kCloseTargetHeight = kFixedOne;
constexpr std::int32_t kLastCloseIndex = 11;

constexpr std::int32_t kSpotCount = 11;
// Absolute positions in the ground's coordinates, chosen by spotIndex. The table below holds
// offsets instead, which are added to the close view's base point.
constexpr std::array<Vector3, kSpotCount> kSpots{Metres(10, 3, -5),  Metres(-10, 3, -5), Metres(14, 2, -7),
                                                 Metres(-14, 2, -7), Metres(6, 5, -3),   Metres(7, 3, -20),
                                                 Metres(2, 2, 18),   Metres(-4, 3, 21),  Metres(-40, 3, 7),
                                                 Metres(0, 6, -45),  Metres(-16, 15, 7)};

constexpr std::array<Vector3, kSpotCount> kCloseOffsets{Metres(6, 0, -6),
                                                        Vector3{Metres(6), 30000, Metres(6)},
                                                        Vector3{Metres(-6), 40000, Metres(7)},
                                                        Vector3{Metres(-9), -30000, Metres(-4)},
                                                        Metres(-4, 2, -10),
                                                        Metres(-14, 5, 1),
                                                        Vector3{Metres(3), -20000, Metres(1)},
                                                        Vector3{Metres(-3), -20000, Metres(1)},
                                                        Vector3{Metres(-5), 95536, Metres(-7)},
                                                        Metres(-1, 0, -5),
                                                        Metres(-3, 0, 3)};

// The fielding camera: this far beyond the fielder, this high.
constexpr std::int32_t kBeyondFielder = 15;
constexpr Fixed kFieldingCameraHeight = Metres(6);
// After a six: high on the boundary behind the ball's line.
constexpr Fixed kSixBallOffsetZ = 200000;
// These two are plain integers because they multiply the components of a unit vector that is
// already in fixed point; wrapping them in Metres would scale the result twice.
constexpr std::int32_t kSixSpreadX = 40;
constexpr std::int32_t kSixSpreadZ = 60;
constexpr Fixed kSixShiftZ = Metres(50);
constexpr Fixed kSixHeight = Metres(2);
constexpr Fixed kSixLimit = Metres(60);

// The run-up path starts this close to its end in the bowler's-end view.
constexpr std::int32_t kRunUpLeadMs = 5;
constexpr std::int32_t kTimeBasedPath = 1;

// Free flight.
constexpr std::uint32_t kKeyBack = 1;
constexpr std::uint32_t kKeyForward = 2;
constexpr std::uint32_t kKeyYawLeft = 4;
constexpr std::uint32_t kKeyYawRight = 6;
constexpr std::uint32_t kKeyPitchUp = 22;
constexpr std::uint32_t kKeyPitchDown = 23;

// Takes its argument by value, so the caller's vector is left alone.
Vector3 Normalized(Vector3 v) {
    v.Normalizex();
    return v;
}

}  // namespace

ThirdPersonCamera::~ThirdPersonCamera() = default;

// Several styles share a path. An unknown style gives null, which the callers take as a reason to
// load nothing and keep the cinematic camera's present animation.
const char* RunUpPathFor(std::int32_t style) {
    switch (style) {
        case 0:
            return camera_paths::kFastBowling;
        case 1:
        case 6:
            return camera_paths::kMediumPace;
        case 2:
        case 3:
        case 4:
            return camera_paths::kLegSpin;
        case 5:
            return camera_paths::kOffSpin;
        default:
            return nullptr;
    }
}

// Only stores the pointers. Until Init builds the cameras, SetCameraView merely records the view
// and UpdateCurrentCamera does nothing.
CCameraManager::CCameraManager(Engine* engineIn, ICommonModuleDataBase* commonDataIn)
    : engine(engineIn), commonData(commonDataIn) {}

CCameraManager::CCameraManager() {
    Init();
    groundShot = 0;
    loftedShot = 0;
    // A request for the spots view advances the index before it is used, so the first one after
    // this shows spot 5.
    spotIndex = 4;
}

CCameraManager::~CCameraManager() {
    // The engine holds a plain pointer, so it is cleared before the owned cameras are destroyed. A
    // camera belonging to someone else is left in place.
    if (engine != nullptr && engine->currentCamera != nullptr &&
        (engine->currentCamera == thirdPerson_.get() || engine->currentCamera == cinematic_.get())) {
        engine->currentCamera = nullptr;
    }
}

// The screen size is read on each call, so a view picks up a changed size the next time its
// perspective is set. Without a renderer both dimensions are 0.
void CCameraManager::Perspective(Camera& camera, Fixed fieldOfView, Fixed nearClip) const {
    Renderer* renderer = engine != nullptr ? engine->renderer : nullptr;
    const Fixed width = renderer != nullptr ? Metres(renderer->GetScreenWidth()) : 0;
    const Fixed height = renderer != nullptr ? Metres(renderer->GetScreenHeight()) : 0;
    camera.SetPerspective(width, height, fieldOfView, nearClip, kFarClip);
}

// With inEngine false only the manager's pointer changes, and the engine goes on drawing through
// the camera it already had.
void CCameraManager::MakeCurrent(Camera* camera, bool inEngine) {
    currentCamera = camera;
    if (inEngine && engine != nullptr) {
        engine->currentCamera = camera;
    }
}

// Can be called again to start afresh: assigning the new cameras destroys the old ones, so
// pointers to them must not be kept across the call.
void CCameraManager::Init() {
    // The engine must not keep a camera that is about to go.
    if (engine != nullptr && currentCamera != nullptr && engine->currentCamera == currentCamera) {
        engine->currentCamera = nullptr;
    }
    thirdPerson_ = std::make_unique<ThirdPersonCamera>();
    thirdPerson_->SetMode(Camera::kModeFollow);
    Perspective(*thirdPerson_, kStandardFieldOfView, kNearClip);
    // The three axes are at right angles and agree with LookAt: forward along -z crossed with up
    // along +y gives right along +x.
    thirdPerson_->SetForwardVector(0, 0, -kFixedOne);
    thirdPerson_->SetUpVector(0, kFixedOne, 0);
    thirdPerson_->SetRightVector(kFixedOne, 0, 0);

    cinematic_ = std::make_unique<CinematicCamera>(engine);
    Perspective(*cinematic_, kStandardFieldOfView, kNearClip);

    followBallFieldOfView = kFollowBallFieldOfView;
    MakeCurrent(thirdPerson_.get(), true);

    const std::int64_t ticks =
        engine != nullptr && engine->timer != nullptr ? engine->timer->GetTicksMS() : 0;
    // Starts the close views at a point that varies with the clock: 25 ticks give 25 % 11 = 3.
    // Without a timer it starts at 0.
    closeViewIndex = static_cast<std::int32_t>(ticks % kSpotCount);
    sixHit = 0;
}

// Needs the bowlerStyleOf callback, a valid bowling team and a current bowler; if one is lacking
// it returns null, and callers keep the animation they have.
const char* CCameraManager::CurrentRunUpPath() const {
    if (bowlerStyleOf == nullptr || commonData == nullptr) {
        return nullptr;
    }
    const std::optional<std::size_t> bowler = commonData->CurrentBowlerIndex();
    if (!IsTeamId(commonData->bowlingTeam) || !bowler) {
        return nullptr;
    }
    return RunUpPathFor(bowlerStyleOf(commonData->bowlingTeam, static_cast<std::int32_t>(*bowler)));
}

void CCameraManager::PlaceBehindBowlersEnd() {
    MakeCurrent(thirdPerson_.get(), true);
    ThirdPersonCamera& camera = *thirdPerson_;
    camera.translation = kBowlersEndPosition;
    camera.SetAbsolutePitch(kBowlersEndPitch);
    camera.SetAbsoluteYaw(0);
    camera.SetAbsoluteRoll(0);
    Perspective(camera, kTelephotoFieldOfView, kTelephotoNearClip);
    camera.Update(0);
}

// The view is stored before the camera check and the switch, because UpdateCurrentCamera, called
// from one of the cases below, chooses its work by currentView.
void CCameraManager::SetCameraView(std::uint8_t view) {
    currentView = view;
    if (thirdPerson_ == nullptr || cinematic_ == nullptr) {
        return;
    }
    switch (view) {
        case kViewBowlersEnd:
            PlaceBehindBowlersEnd();
            break;
        case kViewFollowBall:
            MakeCurrent(thirdPerson_.get(), true);
            Perspective(*thirdPerson_, kTelephotoFieldOfView, kTelephotoNearClip);
            // Updating at once places and aims the camera for the new view without waiting for the
            // next Update.
            UpdateCurrentCamera();
            break;
        case kViewRunUp:
            if (commonData != nullptr) {
                commonData->sharedFlags[SharedFlag::kTrackingViewRequest] = 1;
            }
            if (const char* path = CurrentRunUpPath()) {
                cinematic_->EnableAnimation(path);
            }
            cinematic_->SetLooping(false);
            cinematic_->SetAnimationMode(kTimeBasedPath);
            cinematic_->Reset();
            // The engine's camera is not touched here, so the path advances as the manager's
            // current camera while the engine keeps its own; kViewPath is what hands the cinematic
            // camera to the engine.
            MakeCurrent(cinematic_.get(), false);
            break;
        // A path is seen only through the engine's camera: after the follow-ball view the engine
        // would go on drawing from behind the fielder.
        case kViewPath:
            MakeCurrent(cinematic_.get(), true);
            break;
        case kViewIntro:
            cinematic_->EnableAnimation(camera_paths::kIntro);
            cinematic_->SetLooping(false);
            MakeCurrent(cinematic_.get(), true);
            break;
        case kViewSpots:
            // Steps through the spots and wraps: 4 becomes 5, and 10 becomes 0.
            spotIndex = spotIndex >= kSpotCount - 1 ? 0 : spotIndex + 1;
            // A starting place only; the next update moves the current camera to the chosen spot
            // and aims it at targetPoint.
            PlaceBehindBowlersEnd();
            break;
        case kViewSideOn:
            if (currentCamera != nullptr) {
                currentCamera->translation = kSideOnSetUpPosition;
            }
            break;
        case kViewClose:
        case kViewCloseOther:
            MakeCurrent(thirdPerson_.get(), true);
            // Asks the next update to take a new base point, so that each request for a close view
            // starts from where the target is then.
            closeViewLatch = 1;
            thirdPerson_->translation = kCloseStartPosition;
            // The angles are stored without turning the axes.
            thirdPerson_->rotation = {0, kCloseStartPitch, 0};
            Perspective(*thirdPerson_, kTelephotoFieldOfView, kTelephotoNearClip);
            closeViewIndex = closeViewIndex >= kLastCloseIndex ? 0 : closeViewIndex + 1;
            break;
        default:
            break;
    }
}

void CCameraManager::Update() { UpdateCurrentCamera(); }

// Repeats the current view's work on each call. Where a view uses LookAt, the position is set
// first, since the aim is computed from the camera's translation.
void CCameraManager::UpdateCurrentCamera() {
    if (thirdPerson_ == nullptr || cinematic_ == nullptr) {
        return;
    }
    switch (currentView) {
        case kViewBowlersEnd:
            cinematic_->SetLooping(false);
            cinematic_->Reset();
            // Runs after the reset so that the time it sets near the end of the path is the last
            // one written.
            AssignAnimForStandardCam();
            // Arms UpdateFieldingCamera again, so one fielding position is computed after each
            // spell in this view.
            fieldingCameraPending = 1;
            MakeCurrent(cinematic_.get(), true);
            break;
        case kViewFollowBall:
            AssignPosForTracking();
            LookAt(targetPoint);
            // The width was chosen by UpdateFieldingCamera, wider after a six than for an ordinary
            // ball.
            Perspective(*thirdPerson_, followBallFieldOfView, kNearClip);
            break;
        case kViewRunUp:
        case kViewPath:
            cinematicFrame = cinematic_->GetCurrentFrameNumber();
            break;
        case kViewSpots:
            if (currentCamera != nullptr) {
                currentCamera->translation =
                    kSpots[static_cast<std::size_t>(std::clamp(spotIndex, 0, kSpotCount - 1))];
            }
            LookAt(targetPoint);
            Perspective(*thirdPerson_, kSpotsFieldOfView, kNearClip);
            break;
        case kViewSideOn: {
            MakeCurrent(thirdPerson_.get(), true);
            ThirdPersonCamera& camera = *thirdPerson_;
            // Stepping back along the forward vector leaves kSideOnCentre straight ahead at
            // kSideOnDistance; this relies on that vector having unit length.
            camera.translation = kSideOnCentre - camera.GetForwardVector() * kSideOnDistance;
            camera.SetAbsolutePitch(kBowlersEndPitch);
            camera.SetAbsoluteYaw(kSideOnYaw);
            camera.SetAbsoluteRoll(0);
            Perspective(camera, kSideOnFieldOfView, kTelephotoNearClip);
            break;
        }
        case kViewClose:
        case kViewCloseOther:
            // The base is copied once and then held, so the camera stays put while LookAt keeps
            // turning it towards the moving target.
            if (closeViewLatch != 0) {
                closeViewLatch = 0;
                closeViewBase = closeViewTarget;
            }
            if (currentCamera != nullptr) {
                currentCamera->translation = GetCameraPosition(closeViewBase, closeViewIndex);
            }
            LookAt(closeViewTarget);
            closeViewTarget.y = kCloseTargetHeight;
            Perspective(*thirdPerson_, kCloseFieldOfView, kNearClip);
            break;
        default:
            break;
    }
}

// Builds the axes directly from the direction to the point and leaves the stored rotation angles
// as they were. The point must differ from the camera's position and not lie straight above or
// below it, or a cross product or difference of zero length has no direction to normalise.
void CCameraManager::LookAt(Vector3 point) {
    if (currentCamera == nullptr) {
        return;
    }
    Camera& camera = *currentCamera;
    const Vector3 forward = Normalized(point - camera.translation);
    const Vector3 worldUp{0, kFixedOne, 0};
    const Vector3 right = Normalized(forward.Cross(worldUp));
    camera.forward = forward;
    camera.right = right;
    camera.up = Normalized(right.Cross(forward));
}

Vector3 CCameraManager::GetCameraPosition(Vector3 base, std::int32_t index) {
    // An index outside the table falls back to row 0, so -1 gives the first offset and not a read
    // out of bounds.
    const std::size_t row = index >= 0 && index < kSpotCount ? static_cast<std::size_t>(index) : 0;
    return base + kCloseOffsets[row];
}

void CCameraManager::AssignAnimForStandardCam() {
    if (cinematic_ == nullptr) {
        return;
    }
    if (const char* path = CurrentRunUpPath()) {
        cinematic_->EnableAnimation(path);
    }
    // Places the camera just short of the end of the path: with a path of 3000 ms it stands at
    // 2995.
    cinematic_->SetCurrentTime(cinematic_->GetMaxAnimTime() - kRunUpLeadMs);
    cinematic_->SetAnimationMode(kTimeBasedPath);
}

// Does its work once for each time the bowler's-end view arms it; further calls return at once, so
// the camera does not slide along with the fielder.
void CCameraManager::UpdateFieldingCamera(Vector3 fielder) {
    if (fieldingCameraPending == 0) {
        return;
    }
    fieldingCameraPending = 0;
    if (sixHit != 0) {
        const Vector3 v = Normalized({targetPoint.x, targetPoint.y, targetPoint.z - kSixBallOffsetZ});
        // The unit vector limits x to 40 either way. For z, a component of 0.5 gives 30 - 50 =
        // -20, while -0.5 gives -80, which the clamp holds at -60.
        fieldingCameraPosition = {std::clamp(kSixSpreadX * v.x, -kSixLimit, kSixLimit), kSixHeight,
                                  std::clamp(kSixSpreadZ * v.z - kSixShiftZ, -kSixLimit, kSixLimit)};
    } else {
        // The direction runs from the target to the fielder, so the camera lands beyond the
        // fielder on the same line. On level ground, with the target at the origin and the fielder
        // at x 30, z 40, the direction is 0.6, 0.8 and the camera stands at 39, 52.
        const Vector3 d = Normalized(fielder - targetPoint);
        fieldingCameraPosition = {fielder.x + kBeyondFielder * d.x, kFieldingCameraHeight,
                                  fielder.z + kBeyondFielder * d.z};
    }
    if (currentCamera != nullptr) {
        currentCamera->translation = fieldingCameraPosition;
    }
    followBallFieldOfView = sixHit != 0 ? kFollowSixFieldOfView : kFollowBallFieldOfView;
}

// Moves the engine's camera, which need not be the manager's current one. The steps are per call
// and not per second, so the speed follows how often it is called.
void CCameraManager::CameraNavigation() {
    Camera* camera = engine != nullptr ? engine->currentCamera : nullptr;
    InputManager* input = engine != nullptr ? engine->inputManager : nullptr;
    if (camera == nullptr || input == nullptr) {
        return;
    }
    if (input->GetKeyState(kKeyBack) != 0) {
        // The forward axis has unit length, so one call moves the camera one whole unit along its
        // line of sight.
        camera->translation -= camera->forward;
    }
    if (input->GetKeyState(kKeyForward) != 0) {
        camera->translation += camera->forward;
    }
    if (input->GetKeyState(kKeyYawLeft) != 0) {
        // Yaw is kept in rotation.x and pitch in rotation.y, in whole fixed-point steps; the two
        // setters at the end read them in that arrangement.
        camera->rotation.x += kFixedOne;
    }
    if (input->GetKeyState(kKeyYawRight) != 0) {
        camera->rotation.x -= kFixedOne;
    }
    if (input->GetKeyState(kKeyPitchUp) != 0) {
        camera->rotation.y += kFixedOne;
    }
    if (input->GetKeyState(kKeyPitchDown) != 0) {
        camera->rotation.y -= kFixedOne;
    }
    // Both angles are applied on every call, with or without a key down, so the orientation
    // follows the stored rotation and not axes set earlier by LookAt.
    camera->SetAbsolutePitch(camera->rotation.y);
    camera->SetAbsoluteYaw(camera->rotation.x);
}
