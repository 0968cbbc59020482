#pragma once
// The match ball: a delivery from the bowler's hand to the keeper, the shots off the bat, the ball
// off the body and the stumps, and a fielder's throw back to the wicket.

#include <array>
#include <cstdint>
#include <string>

#include "commonSrc/math/Vector3.h"
#include "game/simulation/ProjectilePhysics.h"
#include "game/simulation/Vec3.h"

class AIFielding;
class Batting;
class Bowling;
class Engine;
class ICommonModuleDataBase;
class Model;
class Quad;

/// `BallPhysics::ballState`.
enum BallState : std::int32_t {
    kBallWaiting = 0,
    kBallRelease = 1,
    kBallBeforeBounce = 2,
    kBallAfterBounce = 3,
    kBallGroundShot = 5,
    kBallLoftedShot = 6,
    kBallThrow = 7,
    kBallStumpsHit = 8,
    kBallBodyHit = 9,
};

/// The one ball of a match. The match module creates it when it loads the match, gives it its model
/// and shadow quad (borrowed), binds the current controllers and the fielders (borrowed) and calls
/// `FromCommonPage` once a frame while a delivery or a hit ball is live. The ball's position is its
/// model's 16.16 translation (metres from the middle of the pitch, y up, z towards the striker);
/// arcs fly in float metres and seconds and are copied into the model each frame. Without a model,
/// controllers or engine the steps that need them are left out.
class BallPhysics {
public:
    /// Raw 16.16 constants the match module and the controllers share.
    static constexpr std::int32_t kBoundaryRadius = 4500000;  ///< 68.66 m.
    static constexpr Fixed kDefaultBatRange = 327680;         ///< 5.0.
    static constexpr float kDeliveryFlightTime = 0.7f;

    BallPhysics(Engine* engineIn, ICommonModuleDataBase* commonDataIn);

    /// One frame of the ball.
    void FromCommonPage();
    void UpdateBallStates();
    /// Before each delivery.
    void Reset();
    /// Draws the ball and its shadow (3D pass).
    void RenderBall();

    /// The delivery's end point from the aim, the swing and the speed.
    [[nodiscard]] Vector3 GetTargetPos();
    void DecideTargetPositionofBall();
    /// The current bowler's swing distance, 16.16.
    [[nodiscard]] Fixed GetSwingValuesForBowler() const;
    /// Aims `flight` from `start` to `end` (16.16) in `time` seconds under gravity.
    void CalculateLaunchVector(Vector3 start, Vector3 end, float time);
    /// Steps `flight` by `seconds` and copies its position into the model.
    void UpdateBall(float seconds);
    void CalculateEndPosNTime(float /*time*/) {}
    /// Launches `arc` from `model`'s position with the velocity (m/s) under gravity, ground contact on.
    /// Nothing in the match calls it.
    void ApplyForce(ProjectilePhysics& arc, float vx, float vy, float vz, const Model* model);
    /// Keeps 200 in a field that nothing reads; nothing calls it.
    void SetHitFramesForBatting() { hitFrames = 200; }

    // Collisions (BallCollisions.cpp).
    void SetBatCollisionRange(Fixed range) { batCollisionRange = range; }
    /// The bat point 0..19 the ball touches, or -1.
    [[nodiscard]] std::int32_t CheckBatCollision();
    /// The body point 0..6 the ball touches, or -1.
    [[nodiscard]] std::int32_t CheckBodyCollision();
    /// The stump point 0..2 the ball touches, or -1.
    [[nodiscard]] std::int32_t CheckStumpCollision();
    /// The per-frame test of states 2 and 3; true for a bat hit that starts a shot.
    bool CheckBatAndBodyCollision();

    /// The ball's model position, or the origin without a model.
    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);

    // Links.
    Engine* engine = nullptr;
    ICommonModuleDataBase* commonData = nullptr;
    Batting* battingController = nullptr;
    Bowling* bowlingController = nullptr;
    AIFielding* fieldingController = nullptr;
    ProjectilePhysics flight;
    Model* ballModel = nullptr;
    Quad* shadowQuad = nullptr;
    /// The balls shown in fielders' hands; borrowed, like the ball model.
    std::array<Model*, 11> spareBalls{};
    /// The game's camera-lock byte, copied by the match: no post-hit camera switch, and the ball
    /// moves even while a fielder holds it.
    std::uint8_t cameraLocked = 0;

    // Collision inputs and results.
    Fixed batCollisionRange = kDefaultBatRange;
    std::int32_t batHitIndex = -2;
    std::int32_t bodyHitIndex = -2;
    bool recordedBatHit = false;
    bool recordedBodyHit = false;
    std::int32_t batHitAnimTime = 0;
    std::int32_t bodyHitAnimTime = 0;
    std::string recordedShotName;
    bool ballWasNear = false;
    bool ballNearNow = false;
    std::array<Vector3, 20> batPoints{};
    std::array<Fixed, 20> batPointRanges{};
    std::array<Vector3, 7> bodyPoints{};
    std::array<Vector3, 3> stumpPoints{{{6000, 0, 811968}, {6000, 20000, 811968}, {6000, 40000, 811968}}};
    std::uint8_t userBowls = 0;
    std::int32_t hitLatch = -1;
    std::uint8_t wideReach = 0;

    // Delivery state.
    std::int32_t ballState = kBallWaiting;
    bool bounced = false;
    bool inFlight = false;
    bool groundShot = false;
    bool loftedShot = false;
    bool loftedStart = false;
    bool groundRolling = false;
    bool hideBall = false;
    std::int32_t reactionTimer = 0;
    Vector3 hitPoint;
    Vec3 launchPoint;
    Vec3 launchVelocity;
    bool ballPassedBatsman = false;
    bool noShotPlayed = false;
    bool noShotPlayedCopy = false;
    bool deliveryRunning = false;
    std::int32_t msSinceHit = 0;
    std::int32_t frameMoveX = 0;
    std::int32_t frameMoveZ = 0;
    Vector3 heldPosition;
    bool ballHeld = false;
    bool throwRequested = false;
    bool throwInFlight = false;
    Vector3 throwStart;
    Vector3 throwTarget;
    bool four = false;
    bool six = false;
    bool throwLaunched = false;
    bool throwArrived = false;
    Fixed keeperZ = 0;
    float throwTime = 1.5f;
    float firstFlightTime = kDeliveryFlightTime;
    float secondFlightTime = kDeliveryFlightTime;
    float predictedStep = 0.0f;
    std::int32_t expectedArrivalMs = 0;
    bool noBounceInside = true;
    std::int32_t distanceFromCentre = 0;
    Vector3 releaseCopy;
    Vector3 endCopy;
    float stepFactor = 0.0f;
    bool bodyHit = false;
    bool lbwPending = false;
    bool bowled = false;
    bool bowledReaction = false;
    float flightElapsed = 0.0f;
    bool firstFlightFrame = false;
    Vector3 secondFlightVector;
    bool throwDone = false;
    Fixed targetX = 0;
    bool boundaryArmed = false;
    bool bodyReaction = false;
    bool boundaryReached = false;
    std::int32_t boundaryTimer = 0;
    bool shortThrow = false;
    std::int32_t hitFrames = 0;
    Vector3 lastThrowDistance;

    /// What a replay of the last delivery flies again.
    struct ReplayRecord {
        Vector3 release;
        Vector3 bounce;
        Vector3 pitching;
        Vector3 end;
        float firstFlightTime = kDeliveryFlightTime;
        float secondFlightTime = kDeliveryFlightTime;
    } replayRecord;

    Vector3 ballBefore;
    Vector3 ballAfter;
    float spin = 0.0f;
    Vector3 target;
    Fixed bodyDriftX = 0;
    Fixed bodyDriftZ = 0;
    bool keeperHasBall = false;
    bool keeperGathered = false;
    /// The reference z of the arrival prediction, 2.0947 m.
    Vector3 predictionReference{19150, 48804, 137280};

private:
    [[nodiscard]] std::int32_t FrameMs() const;
    [[nodiscard]] bool BatsmanReplaying() const;
    [[nodiscard]] bool BowlerReplaying() const;
    void WaitForRelease();
    void Release();
    void PredictArrival(std::int32_t frameMs);
    void FlyBeforeBounce();
    void FlyAfterBounce();
    void AdvanceDeliveryClocks(std::int32_t frameMs);
    /// The transitions on a contact, shared by states 2 and 3.
    void AfterContactTest(bool hit);
    // Shots (BallShots.cpp).
    void GroundShot();
    void LoftedShot();
    void MoveWithShot(std::int32_t frameMs);
    void SwitchCameraAfterHit(std::int32_t afterMs);
    void Throw();
    void StumpsReaction();
    void BodyReaction();
    void RefreshDistanceFromCentre();
    /// Launches `flight` from `from` with the bounce-off-the-bat arc set-up.
    void Launch(const Vec3& from, const Vec3& velocity, float gravity);
};
