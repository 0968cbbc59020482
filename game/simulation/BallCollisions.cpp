// Whether the ball meets the bat, the striker's body or the stumps: point tests against the points
// the match module writes into the ball every frame.

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/SimMath.h"

namespace {

// Squared 16.16 hit thresholds of the bat: narrow for smooth frames, wide for slow ones, wider still
// for the computer batsman and a ball he must reach for.
constexpr std::int32_t kSlowFrameMs = 40;
// These are compared with squared distances: 12000 raw is 0.183 square metres, a reach of about
// 0.43 m, while 80000 reaches about 1.1 m.
constexpr std::int32_t kHumanBat = 12000;
constexpr std::int32_t kComputerBat = 20400;
constexpr std::int32_t kHumanBatSlow = 40000;
constexpr std::int32_t kComputerBatSlow = 68000;
constexpr std::int32_t kComputerReach = 80000;
constexpr std::int32_t kReplayNear = 60000;
constexpr std::int32_t kUpperBody = 8000;
constexpr std::int32_t kLegs = 4000;
constexpr std::int32_t kFirstLegPoint = 4;
constexpr std::int32_t kStumps = 16384;
constexpr std::int32_t kDriftDraws = 30000;
constexpr std::int32_t kDriftBack = 30000;

// The shot and body states read back only the arc's height, so just the y part shows: being
// negative, it sends the ball down to the ground first. Travel across the field comes from the
// shot speed or the body drift.
const Vec3 kOffTheBat{0.1f, -1.8f, -0.1f};
const Vec3 kOffTheBody{0.00625f, -0.1125f, -0.0166667f};
constexpr float kShotGravity = -3.8f;

}  // namespace

std::int32_t BallPhysics::CheckBatCollision() {
    const std::int32_t frameMs = FrameMs();
    const bool human = userBowls == 0;
    std::int32_t threshold = 0;
    // In a long frame the ball covers more ground between two tests and could jump past a narrow
    // threshold, so from 40 ms up the wide values apply.
    if (frameMs < kSlowFrameMs) {
        threshold = human ? kHumanBat : (wideReach != 0 ? kComputerReach : kComputerBat);
    } else {
        threshold = human ? kHumanBatSlow : (wideReach != 0 ? kComputerReach : kComputerBatSlow);
    }
    const Vector3 ball = Position();
    for (std::size_t i = 0; i < batPoints.size(); ++i)
        batPointRanges[i] = batCollisionRange;
    // Live play stops at the first point in reach. The latch is shared with the body and stump
    // tests, so a delivery gets one contact until Reset clears it.
    if (!BatsmanReplaying()) {
        for (std::size_t i = 0; i < batPoints.size(); ++i) {
            if (sim::SquaredDistance(ball, batPoints[i]) < threshold && hitLatch != 1) {
                hitLatch = 1;
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    // A replay ignores the latch. Once some point has been within 60000, the next point found
    // outside it counts as the contact, so a replayed hit is not lost when its frames fall
    // differently.
    for (std::size_t i = 0; i < batPoints.size(); ++i) {
        const std::int32_t squared = sim::SquaredDistance(ball, batPoints[i]);
        if (squared < kReplayNear) {
            ballWasNear = true;
            ballNearNow = true;
            if (squared < threshold) return static_cast<std::int32_t>(i);
        } else {
            ballNearNow = false;
            // For example, with a threshold of 12000, point 0 at 59000 only marks the ball as
            // near; point 1 at 61000 then returns 1.
            if (ballWasNear) return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::int32_t BallPhysics::CheckBodyCollision() {
    const Vector3 ball = Position();
    for (std::size_t i = 0; i < bodyPoints.size(); ++i) {
        // Points 0 to 3 reach about 0.35 m, points 4 to 6 about 0.25 m.
        const std::int32_t threshold = static_cast<std::int32_t>(i) < kFirstLegPoint ? kUpperBody : kLegs;
        if (sim::SquaredDistance(ball, bodyPoints[i]) < threshold && hitLatch != 1) {
            hitLatch = 1;
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::int32_t BallPhysics::CheckStumpCollision() {
    // Bat and body come first. Both -2 (not tested since Reset) and -1 (tested, missed) let the
    // stump test run.
    if (batHitIndex >= 0 || bodyHitIndex >= 0) return -1;
    const Vector3 ball = Position();
    for (std::size_t i = 0; i < stumpPoints.size(); ++i) {
        if (sim::SquaredDistance(ball, stumpPoints[i]) < kStumps && hitLatch != 1) {
            hitLatch = 1;
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool BallPhysics::CheckBatAndBodyCollision() {
    if (battingController == nullptr) return false;
    Batting& bat = *battingController;
    MatchServices* owner = bat.owner;
    FigureAnimator* figures = owner != nullptr ? &owner->figures() : nullptr;
    const std::int32_t strikerTime = figures != nullptr ? figures->ClipTime(bat.puppet) : 0;

    if (!BatsmanReplaying()) {
        // Cleared on each live frame and set again on a hit. The hit also ends the flight states,
        // so the flag survives for the replay.
        recordedBatHit = false;
        batHitIndex = CheckBatCollision();
    } else if (recordedBatHit && figures != nullptr && figures->IsPlaying(bat.puppet, bat.replayShotName)) {
        batHitIndex = CheckBatCollision();
    }
    if (!BatsmanReplaying()) {
        recordedBodyHit = false;
        // The body is tested only when the bat missed, so one live frame cannot report both.
        if (batHitIndex < 0) bodyHitIndex = CheckBodyCollision();
    } else if (recordedBodyHit && strikerTime >= bodyHitAnimTime) {
        // A replay does not measure the body again: the contact returns when the striker's clip
        // reaches the recorded time, and index 0 merely stands for a hit.
        bodyHitIndex = 0;
    }

    if (bodyHitIndex >= 0) {
        if (!BatsmanReplaying()) {
            recordedBodyHit = true;
            bodyHitAnimTime = strikerTime;
        }
        launchPoint = sim::ToMetres(Position());
        bounced = false;
        launchVelocity = kOffTheBody;
        bodyHit = true;
        lbwPending = true;
        Launch(launchPoint, launchVelocity, kShotGravity);
        Timer* timer = engine != nullptr ? engine->timer : nullptr;
        const std::int64_t g1 = timer != nullptr ? timer->GetTimeMS() : 0;
        const std::int64_t g2 = timer != nullptr ? timer->GetTimeMS() : 0;
        const std::int64_t g3 = timer != nullptr ? timer->GetTimeMS() : 0;
        bodyDriftX = ClockRemainder(g1, kDriftDraws) / 2;
        // Both halves are subtracted along with a fixed 30000, so remainders of 10000 give -(5000
        // + 5000) - 30000 = -40000, which is back down the pitch.
        bodyDriftZ =
            -(ClockRemainder(g3, kDriftDraws) / 2 + ClockRemainder(g2, kDriftDraws) / 2) - kDriftBack;
        if (BowlerReplaying()) {
            bat.shotDirection = bat.savedShotDirection;
        } else {
            bat.savedShotDirection = bat.shotDirection;
        }
        bodyReaction = true;
        bat.bodyHit = true;
    }

    // A body contact also leaves here with false; its state change comes from bodyHit in
    // AfterContactTest. A bat contact without a named shot starts nothing.
    if (batHitIndex < 0 || bat.shotName.empty()) return false;
    if (!BatsmanReplaying()) {
        recordedBatHit = true;
        batHitAnimTime = strikerTime;
        recordedShotName = bat.shotName;
    }
    // MoveWithShot multiplies speed by this direction, so it must have unit length or it would
    // change the ball's pace.
    bat.shotDirection.Normalizex();
    inFlight = false;
    deliveryRunning = false;
    msSinceHit = 0;
    bounced = false;
    if (bat.lofted) {
        loftedStart = true;
    } else {
        groundShot = true;
    }
    hitPoint = Position();
    launchPoint = sim::ToMetres(hitPoint);
    // A lofted shot is launched by LoftedShot on its first frame, with the shot's own upward
    // speed. The launch point is kept for both, as the boundary code launches from it again.
    if (!bat.lofted) Launch(launchPoint, kOffTheBat, kShotGravity);
    boundaryArmed = true;
    return true;
}
