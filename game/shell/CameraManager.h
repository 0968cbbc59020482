#pragma once
// The match cameras and their numbered views.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "commonSrc/camera/EulerCamera.h"
#include "commonSrc/math/Vector3.h"

class Camera;
class CinematicCamera;
class Engine;
class ICommonModuleDataBase;

/// The camera that the camera manager places and aims by code.
class ThirdPersonCamera : public EulerCamera {
public:
    ThirdPersonCamera() = default;
    ~ThirdPersonCamera() override;
};

/// The camera views that the match pages, the ball and the cut scenes select. Other values up to 17
/// are accepted and do nothing.
enum CameraView : std::uint8_t {
    kViewBowlersEnd = 0,   ///< Behind the bowler's end; then the run-up path held at its end.
    kViewFollowBall = 1,   ///< From behind a fielder, aimed at the target point.
    kViewRunUp = 3,        ///< The current bowler's run-up path.
    kViewPath = 6,         ///< Whatever path the cinematic camera holds.
    kViewIntro = 8,        ///< The stadium fly-over.
    kViewSpots = 14,       ///< The next of eleven fixed spots around the pitch, aimed at the target.
    kViewSideOn = 15,      ///< Side-on, along the crease.
    kViewClose = 16,       ///< Close to the close-view target, from one of eleven offsets.
    kViewCloseOther = 17,  ///< The same.
};

/// The run-up path of a bowling style (0 fast, 1 and 6 medium pace, 2 to 4 leg spin, 5 off spin);
/// null for any other style.
[[nodiscard]] const char* RunUpPathFor(std::int32_t style);

/// The bowling style of a team's bowler (team 0 to 13, bowler 0 to 9). The bowler table belongs to
/// the simulation, which hands its lookup to the camera manager; the manager asks only for a team and
/// a bowler that exist.
using BowlerStyleLookup = std::int32_t (*)(std::int32_t team, std::int32_t bowler);

/// Directs the match cameras: a third-person camera placed and aimed by code and a cinematic camera
/// that plays camera paths. `SetCameraView` selects a view and sets it up; `Update`, once a frame
/// from the match's 3D pass before the engine's current camera is updated, runs the view's per-frame
/// part. Views switch the engine's `currentCamera`. Positions are 16.16 metres (x across the pitch,
/// y up, z along it), angles 16.16 degrees.
///
/// The common data creates one manager with `Init` and keeps it for the whole run; the manager owns
/// its two cameras and, when destroyed, takes the engine's current camera away if it is one of them.
/// The engine and the common data are borrowed; without them the views still place the cameras but
/// read no screen size, request no tracking view and play no run-up path.
class CCameraManager {
public:
    CCameraManager(Engine* engineIn, ICommonModuleDataBase* commonDataIn);
    /// Without engine or common data, set up at once, spot 4 next.
    CCameraManager();
    CCameraManager(const CCameraManager&) = delete;
    CCameraManager& operator=(const CCameraManager&) = delete;
    ~CCameraManager();

    /// Makes the two cameras with the standard perspective and makes the third-person camera current.
    void Init();
    /// Stores `view` and sets it up; views above 17 are stored only.
    void SetCameraView(std::uint8_t view);
    /// The current view's per-frame part.
    void Update();
    void UpdateCurrentCamera();
    /// Aims the manager's current camera at `point`, keeping it upright.
    void LookAt(Vector3 point);
    void SetFielderPosition(Vector3 position) { fielderPosition = position; }
    void SetFielderThrowStatus(bool throwing) { fielderThrowing = throwing ? 1 : 0; }
    void SetSixRunHitStatus(bool six) { sixHit = six ? 1 : 0; }
    void SetSelectedShotId(std::string_view shot) { selectedShot.assign(shot); }
    /// `base` plus close-view offset `index` (0 to 10; any other index takes offset 0).
    [[nodiscard]] static Vector3 GetCameraPosition(Vector3 base, std::int32_t index);
    /// Puts the current bowler's run-up path on the cinematic camera, 5 ms before its end.
    void AssignAnimForStandardCam();
    /// Once after each bowler's-end view: places the current camera behind `fielder` as seen from the
    /// target point (or high on the boundary after a six).
    void UpdateFieldingCamera(Vector3 fielder);
    void AssignPosForTracking() { UpdateFieldingCamera(fielderPosition); }
    void SetCurrentCamera(Camera* /*camera*/) {}
    void Render() {}
    /// A free flight of the engine's current camera by the input manager's keys.
    void CameraNavigation();

    [[nodiscard]] ThirdPersonCamera* thirdPersonCamera() const { return thirdPerson_.get(); }
    [[nodiscard]] CinematicCamera* cinematicCamera() const { return cinematic_.get(); }

    Engine* engine = nullptr;
    ICommonModuleDataBase* commonData = nullptr;
    Camera* currentCamera = nullptr;  ///< The manager's record of the camera in use (one of its own).
    std::uint8_t currentView = kViewBowlersEnd;  ///< Read by the match pages.
    Vector3 targetPoint;                         ///< What views 1 and 14 look at; the match writes it.
    std::int32_t closeViewIndex = 0;             ///< Offset of views 16 and 17, 0 to 11.
    Fixed followBallFieldOfView = 0;             ///< Of view 1: 10.0, or 20.0 after a six.
    std::int32_t perShotWord = 0;                ///< Cleared by the match before each delivery.
    std::string selectedShot;
    std::int32_t matchState = 0;  ///< Written by the play page.
    std::uint8_t groundShot = 0;  ///< Written by the play page.
    std::uint8_t loftedShot = 0;
    std::int32_t spotIndex = 0;              ///< Fixed spot of view 14, 0 to 10.
    std::int32_t cinematicFrame = 0;         ///< The path's frame in views 3 and 6; read by the match.
    Vector3 closeViewTarget;                 ///< What views 16 and 17 look at; the cut scenes write it.
    Vector3 closeViewBase;                   ///< The target as it was when view 16 or 17 started.
    std::uint8_t closeViewLatch = 0;         ///< View 16 or 17 was just selected.
    Vector3 fielderPosition;                 ///< `SetFielderPosition`.
    std::uint8_t fielderThrowing = 0;        ///< `SetFielderThrowStatus`.
    std::uint8_t fieldingCameraPending = 0;  ///< Set by each view-0 update, used by the next view-1 one.
    Vector3 fieldingCameraPosition;
    std::uint8_t sixHit = 0;
    /// Whole degrees from the stumps to the fielder with the ball, written every frame by the
    /// wicket-keeper while he waits for the throw.
    std::int32_t keeperViewHeading = 0;
    /// The simulation's bowler table, or null: without it no run-up path is enabled.
    BowlerStyleLookup bowlerStyleOf = nullptr;

private:
    void MakeCurrent(Camera* camera, bool inEngine);
    /// The telephoto shot from behind the bowler's end of views 0 and 14.
    void PlaceBehindBowlersEnd();
    /// `SetPerspective` over the renderer's screen.
    void Perspective(Camera& camera, Fixed fieldOfView, Fixed nearClip) const;
    /// The current bowler's run-up path, or null.
    [[nodiscard]] const char* CurrentRunUpPath() const;

    std::unique_ptr<ThirdPersonCamera> thirdPerson_;
    std::unique_ptr<CinematicCamera> cinematic_;
};
