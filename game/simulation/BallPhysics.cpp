/*
 * Runs the ball as a state machine, one state a frame: wait for the bowler, release, fly to the
 * pitch, fly on towards the keeper, then hand over to a shot, a throw or a stumps or body
 * reaction. Both legs of a delivery are arcs in the shared `flight`, whose position is copied into
 * the ball model, and contact tests after each step decide the next state. A live delivery writes
 * its points and times into the replay record, and a batsman replay reads them back in place of
 * new ones. Reset must run before each delivery, since the state, contact latch and result flags
 * last until then.
 */
#include "game/simulation/BallPhysics.h"

#include <algorithm>
#include <cmath>

#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Model.h"
#include "game/match/MatchClipSets.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/Batting.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/SimMath.h"

namespace {

constexpr float kGravity = -9.8f;
constexpr std::int32_t kTopBowlingSpeed = 16;
constexpr Fixed kPitchingHeight = 10000;  // 0.1526 m
// About 0.076 m, below the 0.153 m the first arc aims at, so the ball drops through the aimed
// point before it counts as pitched.
constexpr Fixed kBounceHeight = 5001;     // below it the ball has pitched
// Added once a frame whatever the frame's real length, so the hand-off clock counts frames in
// steps of 70.
constexpr std::int32_t kClockPerFrame = 70;
// Between these z the ball has gone past the striker.
constexpr Fixed kPassedFromZ = 920001;
// The window runs from about 14.04 m to 14.31 m.
constexpr Fixed kPassedToZ = 937979;
constexpr Fixed kStrikerCreaseZ = 716384;  // 10.9312 m

// Swing distance by bowling style, 16.16 metres; styles above 6 swing the least.
constexpr std::array<Fixed, 7> kSwingTable{41845, 51845, 61845, 61845, 61845, 61845, 41845};
constexpr Fixed kLeastSwing = 21845;

// A float count of frames as an integer, held inside the 32-bit range.
std::int32_t WholeFrames(double value) {
    // NaN is the one value unequal to itself. It would pass through the clamp, and converting it
    // to an integer is undefined.
    if (!(value == value)) return 0;
    return static_cast<std::int32_t>(std::clamp(value, -2.0e9, 2.0e9));
}

}  // namespace

BallPhysics::BallPhysics(Engine* engineIn, ICommonModuleDataBase* commonDataIn)
    : engine(engineIn), commonData(commonDataIn) {
    // Recording the shot played then allocates nothing.
    recordedShotName.reserve(match_clips::kLongestClipName);
}

std::int32_t BallPhysics::FrameMs() const { return engine != nullptr ? engine->frameDeltaMs : 0; }

bool BallPhysics::BatsmanReplaying() const {
    return battingController != nullptr && battingController->replaying;
}

bool BallPhysics::BowlerReplaying() const {
    return bowlingController != nullptr && bowlingController->replaying;
}

Vector3 BallPhysics::Position() const { return ballModel != nullptr ? ballModel->translation : Vector3{}; }

void BallPhysics::SetPosition(Vector3 position) {
    if (ballModel != nullptr) ballModel->translation = position;
}

// The positions before and after the step give RenderBall the frame's travel, from which it turns
// the ball.
void BallPhysics::FromCommonPage() {
    ballBefore = Position();
    UpdateBallStates();
    ballAfter = Position();
}

void BallPhysics::UpdateBallStates() {
    switch (ballState) {
        case kBallWaiting:
            WaitForRelease();
            break;
        case kBallRelease:
            Release();
            break;
        case kBallBeforeBounce: {
            FlyBeforeBounce();
            // No contact is tested until the ball is past the middle of the pitch, on the
            // striker's side.
            const bool hit = Position().z > 0 && CheckBatAndBodyCollision();
            // Comes before AfterContactTest so that a contact in the frame of the bounce overrides
            // the move to the second flight.
            if (bounced) ballState = kBallAfterBounce;
            AfterContactTest(hit);
            break;
        }
        case kBallAfterBounce:
            FlyAfterBounce();
            AfterContactTest(CheckBatAndBodyCollision());
            break;
        case kBallGroundShot:
            GroundShot();
            // The shot still takes its step this frame; Throw starts on the next one.
            if (throwRequested) ballState = kBallThrow;
            break;
        case kBallLoftedShot:
            LoftedShot();
            if (throwRequested) ballState = kBallThrow;
            break;
        case kBallThrow:
            Throw();
            if (!throwInFlight) ballState = kBallWaiting;
            break;
        // This state and the body state have no exit here; Reset takes the ball back to waiting.
        case kBallStumpsHit:
            StumpsReaction();
            break;
        case kBallBodyHit:
            BodyReaction();
            break;
        default:
            break;
    }
}

void BallPhysics::AfterContactTest(bool hit) {
    // In this order; the last that holds wins.
    if (hit) {
        const bool loftedShotChosen = battingController != nullptr && battingController->lofted;
        if (loftedShotChosen) loftedStart = true;
        ballState = loftedShotChosen ? kBallLoftedShot : kBallGroundShot;
    }
    if (bowled) ballState = kBallStumpsHit;
    if (bodyHit) ballState = kBallBodyHit;
}

void BallPhysics::WaitForRelease() {
    if (bowlingController == nullptr) return;
    // Restored before the release because the pace of the second flight depends on the speed.
    if (BatsmanReplaying()) bowlingController->speed = bowlingController->replaySpeed;
    if (bowlingController->released) {
        ballState = kBallRelease;
        // The ball rests at the origin for this frame; Release puts it in the bowler's hand on the
        // next.
        SetPosition({});
    }
}

void BallPhysics::Release() {
    const std::int32_t frameMs = FrameMs();
    if (bowlingController == nullptr) return;
    if (battingController != nullptr && !BatsmanReplaying())
        battingController->CalculateTimeElapsedSinceBallReleased(frameMs);
    // Consumed here; left set, it would start another delivery as soon as the ball was waiting
    // again.
    bowlingController->released = false;
    Vector3 releasePoint = bowlingController->releasePoint;
    SetPosition(releasePoint);
    hideBall = false;
    // Turns ground contact off for the delivery: FlyBeforeBounce finds the bounce itself from the
    // height.
    flight.enablePhysics(false);

    Vector3 pitching{bowlingController->aim.x, kPitchingHeight, bowlingController->aim.z};
    firstFlightTime = kDeliveryFlightTime;
    secondFlightTime = kDeliveryFlightTime;
    // A replay takes release point, pitching point and flight time from the record, so it flies
    // the same first arc even if the aim has changed since.
    if (BatsmanReplaying()) {
        releasePoint = replayRecord.release;
        pitching = replayRecord.pitching;
        firstFlightTime = replayRecord.firstFlightTime;
        bowlingController->releasePoint = releasePoint;
        SetPosition(releasePoint);
    } else {
        replayRecord.release = releasePoint;
        replayRecord.pitching = pitching;
        replayRecord.firstFlightTime = firstFlightTime;
    }
    CalculateLaunchVector(releasePoint, pitching, firstFlightTime);
    if (!BowlerReplaying()) releaseCopy = releasePoint;
    // Capped before DecideTargetPositionofBall, which works out the height at the keeper from this
    // speed.
    bowlingController->speed = std::min(bowlingController->speed, kTopBowlingSpeed);

    flightElapsed = 0.0f;
    firstFlightFrame = true;
    inFlight = true;
    groundShot = false;
    PredictArrival(frameMs);
    if (commonData != nullptr) commonData->handOff.msSinceRelease = 0;
    DecideTargetPositionofBall();
    ballState = kBallBeforeBounce;
}

void BallPhysics::PredictArrival(std::int32_t frameMs) {
    // A frame of no time would predict an endless count of frames; a 1 ms frame stands in for it.
    const std::int32_t ms = std::max(frameMs, 1);
    // With 50 ms frames the step is 0.0381 s, so the pitch takes 0.7 / 0.0381 + 1, cut to 19
    // frames. If the keeper is twice as far from the reference as the crease, the second part is
    // half of 18.375 plus 1, cut to 10. The arrival is then 50 * 29 - 70 = 1380 ms.
    const double step = static_cast<double>(ms) / 1000.0 * kTopBowlingSpeed / 21.0;
    predictedStep = static_cast<float>(static_cast<double>(frameMs) / 1000.0 * kTopBowlingSpeed / 21.0);
    const double reference = static_cast<double>(predictionReference.z) / 65536.0;
    const double crease = static_cast<double>(kStrikerCreaseZ) / 65536.0;
    const double keeper = static_cast<double>(keeperZ) / 65536.0 - reference;
    const std::int32_t toPitch = WholeFrames(static_cast<double>(kDeliveryFlightTime) / step + 1.0);
    // A keeper exactly at the reference z would divide by zero, so one frame is assumed.
    const std::int32_t toBatsman =
        keeper != 0.0
            ? WholeFrames((crease - reference) / keeper * static_cast<double>(kDeliveryFlightTime) / step +
                          1.0)
            : 1;
    const std::int64_t arrival =
        static_cast<std::int64_t>(ms) * (static_cast<std::int64_t>(toPitch) + toBatsman) - 70;
    expectedArrivalMs = static_cast<std::int32_t>(std::clamp<std::int64_t>(arrival, INT32_MIN, INT32_MAX));
}

Fixed BallPhysics::GetSwingValuesForBowler() const {
    if (commonData == nullptr) return kLeastSwing;
    const std::int32_t style = BowlerStyleOf(commonData->bowlingTeam, commonData->currentBowler).style;
    return style < static_cast<std::int32_t>(kSwingTable.size())
               ? kSwingTable[static_cast<std::size_t>(style)]
               : kLeastSwing;
}

Vector3 BallPhysics::GetTargetPos() {
    Vector3 end;
    if (bowlingController == nullptr) return end;
    const Fixed x = bowlingController->aim.x;
    const Fixed swing = GetSwingValuesForBowler();
    // Types 0 and 4 move the end by the full swing, 1 and 3 by half, and others fly straight. With
    // x 10000 and swing 61845, type 0 ends at 71845, type 1 at 40922 and type 3 at -20922.
    const auto half = static_cast<Fixed>(static_cast<double>(swing) / 2.0);
    switch (bowlingController->swingType) {
        case 0:
            end.x = x + swing;
            break;
        case 1:
            end.x = x + half;
            break;
        case 3:
            end.x = x - half;
            break;
        case 4:
            end.x = x - swing;
            break;
        default:
            end.x = x;
            break;
    }
    targetX = end.x;
    // The height at the keeper grows with the speed's distance from 10: speed 10 gives 60000 (0.92
    // m), 12 gives 80000 (1.22 m), and 14 or more gives 100000 (1.53 m).
    const std::int64_t off = std::llabs(10000LL * bowlingController->speed - 100000LL);
    end.y = off < 40000 ? static_cast<Fixed>(off + 60000) : 100000;
    end.z = keeperZ;
    return end;
}

void BallPhysics::DecideTargetPositionofBall() {
    target = GetTargetPos();
    // The end point is swapped or recorded by the batsman's replay flag, while the copy below
    // follows the bowler's.
    if (BatsmanReplaying()) {
        target = replayRecord.end;
    } else {
        replayRecord.end = target;
    }
    if (!BowlerReplaying()) endCopy = target;
}

void BallPhysics::CalculateLaunchVector(Vector3 start, Vector3 end, float time) {
    flight.SetUp(sim::ToMetres(start), sim::ToMetres(end), kGravity, 0.0f, time);
}

void BallPhysics::ApplyForce(ProjectilePhysics& arc, float vx, float vy, float vz, const Model* model) {
    const Vec3 from = model != nullptr ? sim::ToMetres(model->translation) : Vec3{};
    arc.SetUp(from, Vec3{vx, vy, vz}, kGravity, 0.0f);
    arc.enablePhysics(true);
}

// Writes all three coordinates, unlike the shot states, which take only the height from the arc.
void BallPhysics::UpdateBall(float seconds) {
    flight.update(seconds);
    const Vec3 at = flight.getCurrentPos();
    SetPosition({sim::ToRaw(at.x), sim::ToRaw(at.y), sim::ToRaw(at.z)});
}

void BallPhysics::AdvanceDeliveryClocks(std::int32_t frameMs) {
    const std::int32_t speed = bowlingController != nullptr ? bowlingController->speed : kTopBowlingSpeed;
    // Only speeds 14 to 16 make a difference here. In a 70 ms frame speed 16 advances the second
    // flight by 0.0667 s and speed 14 by 0.0583 s, so a slower ball takes more frames over the
    // same arc.
    const double clamped = std::clamp(speed, 14, 16);
    stepFactor = static_cast<float>(clamped / 24.0 * 0.1);
    predictedStep = stepFactor * static_cast<float>(frameMs) / 70.0f;
    if (battingController != nullptr && !BatsmanReplaying())
        battingController->CalculateTimeElapsedSinceBallReleased(frameMs);
    flightElapsed += predictedStep;
    firstFlightFrame = false;
}

void BallPhysics::FlyBeforeBounce() {
    const std::int32_t frameMs = FrameMs();
    AdvanceDeliveryClocks(frameMs);
    deliveryRunning = true;
    if (commonData != nullptr) commonData->handOff.msSinceRelease += kClockPerFrame;
    // One frame without a named shot sets both flags, and a shot chosen later does not clear them
    // here; Reset does.
    if (battingController != nullptr && battingController->shotName.empty()) {
        noShotPlayed = true;
        noShotPlayedCopy = true;
    }
    // The first leg runs in real seconds; the second uses the step scaled by bowling speed.
    UpdateBall(static_cast<float>(frameMs) / 1000.0f);
    if (Position().y >= kBounceHeight) return;

    inFlight = false;
    Vector3 bouncePoint = Position();
    // The live bounce point depends on where a frame happened to end. Using the recorded one keeps
    // the replay's second arc the same at another frame rate.
    if (BatsmanReplaying()) {
        bouncePoint = replayRecord.bounce;
        secondFlightTime = replayRecord.secondFlightTime;
        target = replayRecord.end;
    } else {
        replayRecord.bounce = bouncePoint;
        replayRecord.secondFlightTime = secondFlightTime;
    }
    // The same `flight` is aimed again from the bounce to the end point; UpdateBallStates sees
    // `bounced` and changes state.
    CalculateLaunchVector(bouncePoint, target, secondFlightTime);
    secondFlightVector = target - bouncePoint;
    bounced = true;
}

void BallPhysics::FlyAfterBounce() {
    AdvanceDeliveryClocks(FrameMs());
    UpdateBall(predictedStep);
    const Fixed z = Position().z;
    if (z < kPassedFromZ || z > kPassedToZ || battingController == nullptr) return;
    const Batting& bat = *battingController;
    // The ball is not counted as past while no shot is named but a direction is set.
    if (!bat.shotName.empty() || (bat.shotDirection.x == 0 && bat.shotDirection.z == 0))
        ballPassedBatsman = true;
}

void BallPhysics::Reset() {
    ballState = kBallWaiting;
    // -2 means not tested yet and -1 a miss; code that asks for a hit checks for 0 or more.
    batHitIndex = -2;
    bodyHitIndex = -2;
    // Frees the single contact of the delivery; while it is 1, live bat, body and stump tests all
    // miss.
    hitLatch = -1;
    throwTime = 1.5f;
    // Assumed true until a lofted ball lands inside the rope; it decides between six and four.
    noBounceInside = true;
    hideBall = true;
    bounced = inFlight = groundShot = loftedShot = loftedStart = groundRolling = false;
    reactionTimer = 0;
    ballPassedBatsman = noShotPlayed = noShotPlayedCopy = deliveryRunning = false;
    msSinceHit = frameMoveX = frameMoveZ = 0;
    ballHeld = throwRequested = throwInFlight = false;
    four = six = throwLaunched = throwArrived = throwDone = false;
    bodyHit = lbwPending = bowled = bowledReaction = bodyReaction = false;
    boundaryArmed = boundaryReached = false;
    boundaryTimer = 0;
    flightElapsed = 0.0f;
    distanceFromCentre = 0;
    wideReach = 0;
    keeperHasBall = keeperGathered = false;
    ballWasNear = ballNearNow = false;
    // The recorded hits and the replay record are left alone, so a replay can follow this reset.
    if (battingController != nullptr) {
        battingController->bodyHit = false;
        battingController->timeSinceRelease = 0;
    }
    if (bowlingController != nullptr) bowlingController->released = false;
}
