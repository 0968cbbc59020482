// The choice of the fielder who goes for a hit ball: who reaches its track first, who meets it low
// enough to gather it, who can catch it, and who chases it to the rope.

#include <cmath>
#include <cstdlib>

#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/SimMath.h"

namespace {

constexpr std::int32_t kPredictionSteps = 401;
constexpr double kPredictionStep = 0.001;
constexpr double kSlowGroundSpeed = 40.0;
constexpr double kGroundSlowing = 20.0;
constexpr std::int32_t kNoTime = 1000000;
// Replaces the first choice's time when the ball would pass over him. It is below kRescanBound, so
// he can still be picked if no one earlier serves, but above kCutOffTime, so he then chases
// instead of cutting off.
constexpr std::int32_t kTooHighTime = 15000;
constexpr std::int32_t kRescanBound = 50000;
constexpr std::int32_t kCutOffTime = 9000;
constexpr double kGatherHeight = 1.0;
constexpr std::int32_t kFieldingCameraView = 10;
constexpr Fixed kFarAway = 65536000;  // 1000 m
constexpr Fixed kCatchReach = 35000;
constexpr std::int32_t kCatchStepMs = 70;
// Bounds on searches whose step can be zero or whose arc never falls.
constexpr std::int32_t kMostBoundarySteps = 1 << 20;
constexpr std::int32_t kMostCatchSteps = 100000;

// One ground speed slowed by the rolling ball: its magnitude falls by 20 while above 40.
double Slowed(double speed) {
    // The test drops the fraction: 100 goes to 80, 60, 40 and then 0, while 60.5 falls to 40.5,
    // whose whole part no longer exceeds 40, and stops next. The sign is kept because a component
    // may be negative.
    if (std::fabs(std::trunc(speed)) > kSlowGroundSpeed)
        return speed > 0 ? speed - kGroundSlowing : speed + kGroundSlowing;
    return 0.0;
}

double Planar(double x1, double z1, double x2, double z2) { return std::hypot(x1 - x2, z1 - z2); }

}  // namespace

double AIFielding::HeightAt(std::int32_t time) const {
    if (ball == nullptr) return 0.0;
    // The height is reckoned at whole 70 ms steps of the flight.
    const std::int32_t steps = time / 70;
    // Each 70 ms is 0.1 of the flight's own time unit. At 1400 ms t is 2.0, so a ball from height
    // 0.5 with upward speed 8 is at 0.5 + 16 - 16 = 0.5; 1469 ms still gives the same step.
    const double t = static_cast<double>(steps) * 0.1;
    return static_cast<double>(ball->flight.start.y) + static_cast<double>(ball->flight.verticalSpeed) * t -
           4.0 * t * t;
}

// Steps the ball along its path and at each step lets the fielder in fielderRaw run straight from
// his start towards the ball's place at that moment. The first step where his run covers the gap
// is the meeting. Results also come back in interceptTime, predictedBall and reachPoint, which the
// next call overwrites. The call clears the pick-up and ball-holding state, so it belongs to
// planning, not to a play in progress.
Vec3 AIFielding::GetFielderDirection() {
    ICommonModuleDataBase* data = commonData();
    Vec3 result;
    if (battingController == nullptr || ball == nullptr) return result;
    const Batting& bat = *battingController;
    if (data != nullptr) data->handOff.loftedShot = bat.lofted ? 1 : 0;
    double sx = bat.shotSpeed.x / 65536.0;
    double sz = bat.shotSpeed.z / 65536.0;
    const double fx = static_cast<double>(fielderRaw.x) / 65536.0;
    const double fz = static_cast<double>(fielderRaw.z) / 65536.0;
    const Vector3 at = ball->Position();
    double bx = at.x / 65536.0;
    double bz = at.z / 65536.0;
    const double dx = bat.shotDirection.x / 65536.0;
    const double dz = bat.shotDirection.z / 65536.0;
    const double v = runSpeed / 65536.0;
    double t = 0.0;
    double rx = 0.0;
    double rz = 0.0;
    double reachX = fx;
    double reachZ = fz;
    for (std::int32_t step = 0; step < kPredictionSteps; ++step) {
        bx += sx * dx * kPredictionStep;
        bz += sz * dz * kPredictionStep;
        t += kPredictionStep;
        if (!bat.lofted) {
            sx = Slowed(sx);
            sz = Slowed(sz);
        }
        const double toBall = Planar(fx, fz, bx, bz);
        // A fielder standing on the ball gets a zero direction instead of a division by zero, and
        // the test below ends the search at once.
        rx = toBall > 0.0 ? (bx - fx) / toBall : 0.0;
        rz = toBall > 0.0 ? (bz - fz) / toBall : 0.0;
        reachX = fx + rx * v * t;
        reachZ = fz + rz * v * t;
        if (toBall <= Planar(fx, fz, reachX, reachZ)) break;
    }
    predictedBall = Vec3{static_cast<float>(bx), 0.0f, static_cast<float>(bz)};
    reachPoint = Vec3{static_cast<float>(reachX), 0.0f, static_cast<float>(reachZ)};
    scratchRunDirection = Vec3{static_cast<float>(rx), 0.0f, static_cast<float>(rz)};
    // One unit of t is 65536 ms. At speed 300 a still ball 29.9 m away is met at t = 0.1, which
    // gives 6553 ms. When the 401 steps run out without a meeting, the time is about 26280 ms, far
    // beyond kCutOffTime.
    interceptTime = static_cast<std::int32_t>(t * 65536.0);
    pickupStarted = false;
    firstPickup = true;
    ball->ballHeld = false;
    ball->keeperHasBall = false;
    return scratchRunDirection;
}

void AIFielding::CalculateFielderDirection() {
    if (battingController == nullptr || ball == nullptr) return;
    const Batting& bat = *battingController;
    runSpeedX = runSpeed;
    runSpeedZ = runSpeed;
    elapsedMs = 0;
    scratchRunSpeed = Vec3{sim::ToMetres(runSpeed), 0.0f, sim::ToMetres(runSpeed)};
    scratchShotSpeed = Vec3{sim::ToMetres(bat.shotSpeed.x), 0.0f, sim::ToMetres(bat.shotSpeed.z)};
    scratchShotDirection = Vec3{sim::ToMetres(bat.shotDirection.x), 0.0f, sim::ToMetres(bat.shotDirection.z)};

    std::array<std::int32_t, kOutfielders> times{};
    std::array<Vec3, kOutfielders> directions{};
    std::int32_t best = kNoTime;
    for (std::int32_t i = 0; i < kOutfielders; ++i) {
        const Vector3 at = FielderPosition(i);
        fielderRaw = Vec3{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.z)};
        const Vec3 direction = GetFielderDirection();
        times[static_cast<std::size_t>(i)] = interceptTime;
        directions[static_cast<std::size_t>(i)] = direction;
        if (interceptTime < best) {
            best = interceptTime;
            chosenFielder = static_cast<std::uint8_t>(i);
            chosenDirection = {direction.x, 0.0f, direction.z};
            interceptPointX = sim::ToRaw(predictedBall.x);
            interceptPointZ = sim::ToRaw(predictedBall.z);
        }
    }
    // After the loop this member holds the last fielder's time, not the winner's.
    interceptTime = best;

    // The first to reach the track may find the ball too high. The second pass takes the earliest
    // time at which it is low enough: from 2000 (too high), 2600 (low) and 3100 (low) it picks
    // 2600.
    if (HeightAt(best) >= kGatherHeight) {
        times[chosenFielder] = kTooHighTime;
        std::int32_t bound = kRescanBound;
        for (std::int32_t i = 0; i < kOutfielders; ++i) {
            const std::int32_t time = times[static_cast<std::size_t>(i)];
            if (time < bound && HeightAt(time) <= kGatherHeight) {
                chosenFielder = static_cast<std::uint8_t>(i);
                interceptTime = time;
                const Vec3& direction = directions[static_cast<std::size_t>(i)];
                chosenDirection = {direction.x, 0.0f, direction.z};
                bound = time;
            }
        }
    }
    if (ICommonModuleDataBase* data = commonData()) data->handOff.fieldingCamera = kFieldingCameraView;
    fieldIt = sim::PlanarDistance(interceptPointX, interceptPointZ, 0, 0) <= BallPhysics::kBoundaryRadius &&
              interceptTime <= kCutOffTime;
    // CutOff casts these to Fixed, so the unit direction is scaled here to 65536 for 1.0.
    chosenDirection[0] *= 65536.0f;
    chosenDirection[2] *= 65536.0f;

    if (!fieldIt) {
        const Engine* e = engine();
        // A frame of no time would never move the search point; it steps as a 1 ms frame instead.
        const std::int32_t frameMs = e != nullptr && e->frameDeltaMs > 0 ? e->frameDeltaMs : 1;
        const Fixed moveX = sim::fx(frameMs, sim::fx(bat.shotSpeed.x, bat.shotDirection.x));
        const Fixed moveZ = sim::fx(frameMs, sim::fx(bat.shotSpeed.z, bat.shotDirection.z));
        Vector3 point = ball->Position();
        // Moves the ball on by one frame's travel at a time to the first point beyond the rope. A
        // ball with no movement on either axis skips the loop, and its own position becomes the
        // boundary point.
        for (std::int32_t step = 0;
             step < kMostBoundarySteps && (moveX != 0 || moveZ != 0) &&
             sim::PlanarDistance(point.x, point.z, 0, 0) <= BallPhysics::kBoundaryRadius;
             ++step) {
            point.x = WrapAdd(point.x, moveX);
            point.z = WrapAdd(point.z, moveZ);
        }
        boundaryPoint = point;
        Fixed nearest = kFarAway;
        for (std::int32_t i = 0; i < kOutfielders; ++i) {
            const Vector3 at = FielderPosition(i);
            const Fixed distance = sim::PlanarDistance(at.x, at.z, boundaryPoint.x, boundaryPoint.z);
            orderDistance[static_cast<std::size_t>(i)] = distance;
            if (distance < nearest) {
                nearest = distance;
                chosenFielder = static_cast<std::uint8_t>(i);
            }
        }
        // The numbers restart in index order to match the distances just stored; Sort then moves
        // both arrays together.
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<std::uint8_t>(i);
    }
    Sort();
    if (owner != nullptr) figures().SetMode(fielders[chosenFielder], 1);
}

// Bubble sort with the farthest fielder first. Chase depends on this, since it takes its runners
// from the high places of order. Distances 10, 40, 25 for fielders 0, 1, 2 give the order 1, 2, 0.
// Equal distances swap too, so only the fixed number of passes ends the work.
void AIFielding::Sort() {
    for (std::int32_t pass = 0; pass < kOutfielders - 1; ++pass) {
        for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(kOutfielders); ++i) {
            if (orderDistance[i + 1] >= orderDistance[i]) {
                std::swap(orderDistance[i], orderDistance[i + 1]);
                std::swap(order[i], order[i + 1]);
            }
        }
    }
}

// Stores the nearest fielder as catcher, and the bowler's position on the way. The returned
// direction runs from that fielder to the landing point.
Vector3 AIFielding::ForCatchGetDirectionIfEndPosGiven(Vector3 landing) {
    Fixed nearest = kFarAway;
    Vector3 from;
    for (std::int32_t i = 0; i < kOutfielders; ++i) {
        const Vector3 at = FielderPosition(i);
        if (IsBowler(i)) bowlerPosition = at;
        const Fixed distance = sim::PlanarDistance(at.x, at.z, landing.x, landing.z);
        if (distance < nearest) {
            nearest = distance;
            catcher = static_cast<std::int8_t>(i);
            from = at;
        }
    }
    Vector3 direction{WrapSub(landing.x, from.x), 0, WrapSub(landing.z, from.z)};
    direction.Normalizex();
    return direction;
}

bool AIFielding::CanFielderCatchTheBall() {
    if (battingController == nullptr || ball == nullptr) return false;
    const Batting& bat = *battingController;
    std::int32_t steps = 0;
    double t = 0.0;
    do {
        t += 0.1;
        ++steps;
    } while (steps<kMostCatchSteps&& static_cast<double>(ball->flight.start.y) +
                   static_cast<double>(ball->flight.verticalSpeed) * t - 4.0 * t * t>
                 kGatherHeight);
    // From height 0.5 with upward speed 8 the ball is at 1.26 after 19 steps and 0.5 after 20, so
    // it falls for 20 * 70 = 1400 ms. The least result is one step, 70 ms.
    fallMs = steps * kCatchStepMs;
    const Vector3 at = ball->Position();
    landingPoint = Vector3{WrapAdd(at.x, sim::fx(sim::fx(bat.shotSpeed.x, bat.shotDirection.x), fallMs)), 0,
                           WrapAdd(at.z, sim::fx(sim::fx(bat.shotSpeed.z, bat.shotDirection.z), fallMs))};
    // A ball that comes down beyond the rope cannot be caught or cut off; with both flags cleared,
    // FieldingTheBall goes on to the chase.
    if (sim::PlanarDistance(landingPoint.x, landingPoint.z, 0, 0) >= BallPhysics::kBoundaryRadius + 1) {
        fieldIt = false;
        catchMode = false;
        return false;
    }
    catcherDirection = ForCatchGetDirectionIfEndPosGiven(landingPoint);
    catcherRunMs = 0;
    Vector3 point = catcher >= 0 ? FielderPosition(catcher) : Vector3{};
    const Fixed stepX = sim::fx(sim::fx(runSpeed, catcherDirection.x), kCatchStepMs);
    const Fixed stepZ = sim::fx(sim::fx(runSpeed, catcherDirection.z), kCatchStepMs);
    for (std::int32_t step = 0;
         step < kMostCatchSteps &&
         sim::PlanarDistance(point.x, point.z, landingPoint.x, landingPoint.z) > kCatchReach;
         ++step) {
        point.x = WrapAdd(point.x, stepX);
        point.z = WrapAdd(point.z, stepZ);
        catcherRunMs += kCatchStepMs;
    }
    // The catcher must arrive strictly before the ball: a run of 1330 ms beats a fall of 1400, but
    // a run of 1400 does not. A run that never gets there ends at the step bound with 7,000,000
    // ms, which no fallMs exceeds.
    catchMode = catcherRunMs < fallMs;
    return catchMode;
}
