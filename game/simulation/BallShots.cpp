// The ball after the batsman: ground and lofted shots to the boundary, the fielder's throw, the
// ball off the stumps and off the body.

#include <cmath>
#include <cstdlib>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/SimMath.h"

namespace {

constexpr float kShotGravity = -3.8f;
constexpr float kLoftedGravity = -8.0f;
constexpr float kOverTheRopeGravity = -0.8f;
constexpr float kGroundHeight = 0.1f;
constexpr Fixed kFollowViewDistance = 327680;  // 5 m
constexpr std::int32_t kGroundShotCameraMs = 800;
constexpr std::int32_t kLoftedShotCameraMs = 300;
constexpr std::int32_t kFourAfterMs = 1500;
constexpr std::int32_t kSixSmallLayoutMs = 800;
constexpr Fixed kGroundSpeedAtRope = 20000;  // x 0.305
constexpr Fixed kLoftedSpeedAtRope = 5000;   // x 0.0763
constexpr std::int32_t kFrictionThreshold = 40000;
constexpr std::int32_t kFrictionPerMs = 20000;
constexpr Fixed kShortThrow = 2000000;        // 30.5 m
constexpr Fixed kThrowNear = 131072;          // 2 m
constexpr Fixed kThrowHome = 65535;           // under 1 m
constexpr Fixed kThrowAtOnce = 20000;         // 0.305 m
constexpr Fixed kThrowFirstCompare = 196608;  // 3 m
constexpr Fixed kStumpsDrift = 3276800;       // 50.0
constexpr Fixed kBodyDriftAcross = 1638400;   // 25.0
constexpr Fixed kBodyDriftAlong = 4915200;    // 75.0
constexpr std::int32_t kBodyReactionMs = 3000;

// Friction on one ground speed: the magnitude falls by 20000 a ms down to a stop.
std::int32_t Slowed(std::int32_t speed, std::int32_t frameMs) {
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(speed));
    // The cut-off is twice the frame's friction, so the subtraction cannot turn the speed round.
    // At 50 ms, 3000000 falls to 2000000, which equals the limit and becomes 0 on the next frame.
    const std::int64_t limit = static_cast<std::int64_t>(kFrictionThreshold) * frameMs;
    if (magnitude <= limit) return 0;
    const std::int64_t slower = magnitude - static_cast<std::int64_t>(kFrictionPerMs) * frameMs;
    return static_cast<std::int32_t>(speed < 0 ? -slower : slower);
}

// The root of a sum of squared raw values is again a raw 16.16 length, held at the largest 32-bit
// value.
Fixed Distance3(const Vector3& a, const Vector3& b) {
    const std::int64_t dx = static_cast<std::int64_t>(a.x) - b.x;
    const std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
    const std::int64_t dz = static_cast<std::int64_t>(a.z) - b.z;
    const auto root = IntSqrt64(static_cast<std::uint64_t>(dx * dx + dy * dy + dz * dz));
    return root > INT32_MAX ? INT32_MAX : static_cast<Fixed>(root);
}

}  // namespace

void BallPhysics::Launch(const Vec3& from, const Vec3& velocity, float gravity) {
    flight.SetUp(from, velocity, gravity, 0.0f);
    flight.enablePhysics(true);
    // Ground contact is set 0.1 m up, not at zero.
    flight.setCollisionHeight(kGroundHeight);
}

void BallPhysics::RefreshDistanceFromCentre() {
    const Vector3 at = Position();
    distanceFromCentre = sim::PlanarDistance(at.x, at.z, 0, 0);
}

void BallPhysics::SwitchCameraAfterHit(std::int32_t afterMs) {
    if (msSinceHit <= afterMs || commonData == nullptr) return;
    std::uint8_t& request = commonData->sharedFlags[SharedFlag::kTrackingViewRequest];
    if (request == 0) return;
    // Cleared before the checks below, so a request is used up even when the camera is locked or
    // the ball is still within 5 m; it is not tried again.
    request = 0;
    if (cameraLocked == 1 || commonData->cameraManager == nullptr) return;
    if (BowlerReplaying()) {
        commonData->cameraManager->SetCameraView(kViewSpots);
    } else if (distanceFromCentre > kFollowViewDistance) {
        commonData->cameraManager->SetCameraView(kViewFollowBall);
    }
}

// The caller must have checked the batting controller, which is used here without a test.
void BallPhysics::MoveWithShot(std::int32_t frameMs) {
    Batting& bat = *battingController;
    // Speed times unit direction, then times the frame's milliseconds as a raw value. A raw speed
    // of 65536000 straight along x moves the ball 50000 raw, about 0.76 m, in a 50 ms frame.
    frameMoveX = sim::fx(sim::fx(bat.shotSpeed.x, bat.shotDirection.x), frameMs);
    frameMoveZ = sim::fx(sim::fx(bat.shotSpeed.z, bat.shotDirection.z), frameMs);
    Vector3 at = Position();
    at.x = WrapAdd(at.x, frameMoveX);
    at.z = WrapAdd(at.z, frameMoveZ);
    SetPosition(at);
    RefreshDistanceFromCentre();
}

void BallPhysics::GroundShot() {
    if (!groundShot || battingController == nullptr) return;
    const std::int32_t frameMs = FrameMs();
    Batting& bat = *battingController;
    groundRolling = true;
    reactionTimer += frameMs;
    msSinceHit += frameMs;
    SwitchCameraAfterHit(kGroundShotCameraMs);
    // A held ball stays at the fielder's position, with its clocks still running; a camera lock of
    // 1 lets it move on regardless.
    if (ballHeld && cameraLocked != 1) {
        SetPosition(heldPosition);
        return;
    }
    MoveWithShot(frameMs);
    // The armed flag lets the rope act once. Without it the speed would be cut again on each frame
    // beyond the rope.
    if (distanceFromCentre > kBoundaryRadius && boundaryArmed) {
        boundaryReached = true;
        bat.shotSpeed.y = 1;
        bat.shotSpeed.x = sim::fx(bat.shotSpeed.x, kGroundSpeedAtRope);
        bat.shotSpeed.z = sim::fx(bat.shotSpeed.z, kGroundSpeedAtRope);
        boundaryArmed = false;
        // Starting from the old launch point does not pull the ball back, because only the arc's
        // height is read; x and z go on from the model's position.
        Launch(launchPoint, {static_cast<float>(bat.shotSpeed.x), 1.0f, static_cast<float>(bat.shotSpeed.z)},
               kOverTheRopeGravity);
    }
    // The arc's clock runs faster than the frame's: 70 ms advances it by 0.2 s.
    flight.update(static_cast<float>(frameMs) / 70.0f * 0.2f);
    Vector3 at = Position();
    at.y = sim::ToRaw(flight.current.y);
    SetPosition(at);
    // Friction comes after the move, so this frame still travels at the old speed.
    bat.shotSpeed.x = Slowed(bat.shotSpeed.x, frameMs);
    bat.shotSpeed.z = Slowed(bat.shotSpeed.z, frameMs);
    RefreshDistanceFromCentre();
    if (boundaryReached) {
        boundaryTimer += frameMs;
        // The four is reported 1500 ms after the rope, leaving the ball time to run on. Clearing
        // groundShot then stops this state from moving it.
        if (boundaryTimer > kFourAfterMs) {
            four = true;
            groundShot = false;
        }
    }
}

void BallPhysics::LoftedShot() {
    if (battingController == nullptr) return;
    const std::int32_t frameMs = FrameMs();
    Batting& bat = *battingController;
    // Done here once, since the contact test does not launch a lofted shot. The arc has only
    // vertical speed, because MoveWithShot carries the ball across the field.
    if (loftedStart) {
        bat.shotDirection.Normalizex();
        reactionTimer += frameMs;
        loftedShot = true;
        loftedStart = false;
        Launch(launchPoint, {0.0f, static_cast<float>(bat.shotSpeed.y), 0.0f}, kLoftedGravity);
    }
    // Once the ball is caught or the boundary reported, the ball and its clocks stop.
    if (!loftedShot || (fieldingController != nullptr && fieldingController->caught)) return;
    reactionTimer += frameMs;
    msSinceHit += frameMs;
    SwitchCameraAfterHit(kLoftedShotCameraMs);
    if (!ballHeld || cameraLocked == 1) {
        // Kept from before the move, so the boundary test below needs a ball that was already over
        // the rope when the frame began.
        const std::int32_t lastDistance = distanceFromCentre;
        MoveWithShot(frameMs);
        flight.setRestitutionFactor({0.0f, 0.5f, 0.0f});
        // A 70 ms frame advances the arc by 0.1 s, half the ground shot's rate.
        flight.update(static_cast<float>(frameMs) / 70.0f * 0.1f);
        Vector3 at = Position();
        at.y = sim::ToRaw(flight.current.y);
        SetPosition(at);
        // Ground contact inside the rope rules out a six for the rest of the delivery.
        if (flight.collided && noBounceInside && distanceFromCentre <= kBoundaryRadius)
            noBounceInside = false;
        // Crossing the rope in the air is not enough: the boundary starts only when the arc also
        // reports ground contact.
        if (lastDistance > kBoundaryRadius && boundaryArmed && flight.collided) {
            boundaryReached = true;
            bat.shotSpeed.y = 1;
            bat.shotSpeed.x = sim::fx(bat.shotSpeed.x, kLoftedSpeedAtRope);
            bat.shotSpeed.z = sim::fx(bat.shotSpeed.z, kLoftedSpeedAtRope);
            boundaryArmed = false;
            Launch(launchPoint,
                   {static_cast<float>(bat.shotSpeed.x), 1.0f, static_cast<float>(bat.shotSpeed.z)},
                   kOverTheRopeGravity);
        }
    }
    RefreshDistanceFromCentre();
    if (!boundaryReached) return;
    boundaryTimer += frameMs;
    const bool smallLayout = engine != nullptr && engine->GetDeviceId() != 0;
    if (boundaryTimer > (smallLayout ? kSixSmallLayoutMs : kFourAfterMs)) {
        reactionTimer = 0;
        loftedShot = false;
        // Both results come from this one place: a ball that first landed beyond the rope scores
        // six, one that bounced inside scores four.
        if (noBounceInside) {
            six = true;
        } else {
            four = true;
        }
    }
}

void BallPhysics::Throw() {
    const std::int32_t frameMs = FrameMs();
    std::int32_t* throwTimer =
        commonData != nullptr ? &commonData->sharedValues[SharedValue::kThrowTimer] : nullptr;
    if (throwRequested) {
        const Fixed d = Distance3(Position(), throwTarget);
        shortThrow = d < kShortThrow;
        // Flight time grows with distance under either rule: 1500000 raw (22.9 m) takes 1.0 s as a
        // short throw, and 3000000 (45.8 m) takes 1.33 s as a long one.
        throwTime = shortThrow ? static_cast<float>(static_cast<double>(d) / 4500000.0 * 3.0)
                               : static_cast<float>(2.0 * static_cast<double>(d) / 4500000.0);
        if (throwTimer != nullptr) *throwTimer = 0;
        CalculateLaunchVector(throwStart, throwTarget, throwTime);
        // The request is used up and becomes a flight; UpdateBallStates stays in the throw state
        // while throwInFlight holds.
        throwRequested = false;
        throwLaunched = true;
        throwInFlight = true;
    }
    if (!throwInFlight) return;
    if (throwTimer != nullptr) *throwTimer += frameMs;
    // Ground contact is off, so the arc runs straight to its target without a bounce.
    flight.enablePhysics(false);
    const Fixed d = Distance3(Position(), throwTarget);
    bool arrived = d < kThrowAtOnce;
    if (d >= kThrowNear) {
        // More than 2 m out, the step follows the frame's length: 70 ms gives 0.05 s or 0.06 s of
        // flight.
        UpdateBall(static_cast<float>(frameMs) / 70.0f * (shortThrow ? 0.05f : 0.06f));
    } else if (!arrived) {
        // Within 2 m the ball moves in steps of 0.01 s, with a distance test after each, so it
        // does not overshoot in one jump. Starting from 3 m keeps the first comparison from seeing
        // a false increase.
        Fixed previous = kThrowFirstCompare;
        const int steps = shortThrow ? 5 : 6;
        for (int i = 0; i < steps && !arrived; ++i) {
            UpdateBall(0.01f);
            const Fixed now = Distance3(Position(), throwTarget);
            // Arrival is under 1 m or the first step that increases the distance, which means the
            // ball has passed its closest point.
            arrived = now <= kThrowHome || now > previous;
            previous = now;
        }
    }
    if (arrived) {
        throwDone = true;
        throwArrived = true;
        // Ends the state: UpdateBallStates returns the ball to waiting in this same frame.
        throwInFlight = false;
    }
}

void BallPhysics::StumpsReaction() {
    const std::int32_t frameMs = FrameMs();
    // Runs once per bowled ball; clearing the flag hands the following frames to the drift below.
    if (bowled) {
        bounced = false;
        bowled = false;
        bowledReaction = true;
        // The launch speed scales with the length of this one frame: 70 ms gives the full 1.8 m/s
        // downwards, 35 ms half of it.
        const float f = static_cast<float>(frameMs) / 70.0f;
        const Vector3 at = Position();
        Launch(sim::ToMetres(at), {0.1f * f, -1.8f * f, -0.1f * f}, kShotGravity);
        // The shot direction is borrowed as the drift direction, with equal parts across and along
        // the pitch.
        if (battingController != nullptr) battingController->shotDirection = Vector3{1000, 0, 1000};
    }
    if (!bowledReaction || battingController == nullptr) return;
    const Vector3& direction = battingController->shotDirection;
    Vector3 at = Position();
    at.x = WrapAdd(at.x, sim::fx(sim::fx(direction.x, kStumpsDrift), frameMs));
    at.z = WrapAdd(at.z, sim::fx(sim::fx(direction.z, kStumpsDrift), frameMs));
    // A fixed 0.1 s a frame, so the height changes by frame count while the sideways drift follows
    // milliseconds.
    flight.update(0.1f);
    at.y = sim::ToRaw(flight.current.y);
    SetPosition(at);
}

void BallPhysics::BodyReaction() {
    if (!bodyReaction) return;
    const std::int32_t frameMs = FrameMs();
    reactionTimer += frameMs;
    // The frame that passes 3000 ms still moves the ball; from the next one it lies still.
    if (reactionTimer > kBodyReactionMs) {
        bodyReaction = false;
        reactionTimer = 0;
    }
    // Both z values are forced negative, so the ball comes back from the striker towards the
    // bowler's end, whatever direction the shot had.
    if (battingController != nullptr && battingController->shotDirection.z > 0)
        battingController->shotDirection.z = -battingController->shotDirection.z;
    if (bodyDriftZ > 0) bodyDriftZ = -bodyDriftZ;
    Vector3 at = Position();
    at.x = WrapAdd(at.x, sim::fx(sim::fx(bodyDriftX, kBodyDriftAcross), frameMs));
    // A drift of -40000 times 75 is -3000000, which over 50 ms moves the ball about 2289 raw, or
    // 0.035 m, down the pitch.
    at.z = WrapAdd(at.z, sim::fx(sim::fx(bodyDriftZ, kBodyDriftAlong), frameMs));
    flight.update(static_cast<float>(frameMs) / 70.0f * 0.1f);
    at.y = sim::ToRaw(flight.current.y);
    SetPosition(at);
}
