// Carrying out the fielding plan frame by frame: the catcher's run and catch, the cut-off with its
// pick-up and throw, and the chase to the rope.

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/MatchStateIds.h"
#include "game/simulation/SimMath.h"
#include "game/simulation/SimulationClips.h"

namespace {

constexpr std::int32_t kCatchFloorTolerance = 25000;
constexpr Fixed kCatchToleranceLarge = 65536;
constexpr Fixed kCatchToleranceSmall = 196608;
constexpr Fixed kCatchHeight = 65536;
constexpr std::int32_t kCatchAnimLead = 100;
constexpr std::int32_t kForwardCatchMs = 800;
constexpr std::int32_t kHighCatchMs = 1100;
constexpr Fixed kBatsmanEndZ = 1966080;  // 30 m
constexpr std::int32_t kNoCatchCollectAfterMs = 1000;
constexpr std::int32_t kCollectFromMs = 1150;
constexpr std::int32_t kCollectThrowAfterMs = 1400;
constexpr Fixed kSlowDownDistance = 4000000;  // 61.04 m
constexpr Fixed kSlowRun = 8192000;           // 125.0
constexpr Fixed kHeadingLead = 13107200;      // 200.0
constexpr Fixed kFarPickup = 1500000;
constexpr Fixed kNearPickup = 999999;
constexpr Fixed kKeeperNear = 349999;
constexpr std::int32_t kThrowHand = 16;
// Read in a circle by pickupPattern for balls at middle distance: 1 takes the quick clip, 2 the
// action clip.
constexpr std::array<std::int32_t, 20> kPickupPattern{2, 1, 2, 1, 2, 1, 1, 2, 2, 1,
                                                      1, 2, 2, 1, 1, 2, 1, 2, 1, 2};

struct Pickup {
    const char* clip;
    std::int32_t hold;
    std::int32_t release;
};
constexpr Pickup kAction{clips::kPickUpAction, 400, 1220};
constexpr Pickup kQuick{clips::kQuickPickUp, 333, 820};

// The differences are widened first: a gap of 30 m is 1966080 raw, and its square does not fit 32
// bits. A root too large for Fixed is held at INT32_MAX, so it still compares as far away.
Fixed Distance3(const Vector3& a, const Vector3& b) {
    const std::int64_t dx = static_cast<std::int64_t>(a.x) - b.x;
    const std::int64_t dy = static_cast<std::int64_t>(a.y) - b.y;
    const std::int64_t dz = static_cast<std::int64_t>(a.z) - b.z;
    const auto root = IntSqrt64(static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy) +
                                static_cast<std::uint64_t>(dz * dz));
    return root > INT32_MAX ? INT32_MAX : static_cast<Fixed>(root);
}

bool IsCatchClip(std::string_view clip) { return clip == clips::kCatchForward || clip == clips::kCatchHigh; }
bool IsPickupClip(std::string_view clip) {
    return clip == clips::kPickUpAction || clip == clips::kQuickPickUp;
}

}  // namespace

void AIFielding::Face(Puppet* figure, Fixed x, Fixed z) {
    if (figure == nullptr || owner == nullptr) return;
    figure->SetRotation(owner->LookAtPosNew(figure->translation.x, figure->translation.z, x, z), 0, 0);
}

// The run-up clip carries the bowler's body away from his translation, so his place on the ground
// is taken from bone 0. The pending flag lets this happen once, which is why it can be called
// every frame; for other fielders it does nothing.
void AIFielding::StepBowlerOffRunUp(std::int32_t fielder) {
    if (!IsBowler(fielder) || !bowlerStepPending) return;
    bowlerStepPending = false;
    Puppet* bowler = fielders[static_cast<std::size_t>(fielder)];
    if (bowler != nullptr) {
        const Vector3 root = figures().BonePosition(bowler, 0);
        bowler->translation = Vector3{root.x, 0, root.z};
    }
    if (bowlingController != nullptr) bowlingController->runUpActive = false;
}

// Carries the plan left by CalculateFielderDirection forward by one frame. The first call settles
// the kind of play: a lofted ball is tried as a catch, which overrides a cut-off, and otherwise
// the chosen fielder of a cut-off starts to run. Each frame then goes either to the catch or to
// ChaseOrCutOff.
void AIFielding::FieldingTheBall() {
    if (owner == nullptr || ball == nullptr || battingController == nullptr) return;
    if (firstFrame) {
        firstFrame = false;
        if (battingController->lofted) catchMode = CanFielderCatchTheBall();
        if (catchMode && catcher >= 0) {
            fieldIt = false;
            // Comes before the run clip starts, so a bowler's place is read while his old clip is
            // still current.
            StepBowlerOffRunUp(catcher);
            Puppet* figure = fielders[static_cast<std::size_t>(catcher)];
            if (!figures().IsPlaying(figure, clips::kFielderRun))
                figures().Play(figure, clips::kFielderRun, true);
            Engine* e = engine();
            const std::int64_t ticks = e != nullptr && e->timer != nullptr ? e->timer->GetTicksMS() : 0;
            // One remainder in three gives the high catch. Without a timer the ticks are 0, which
            // gives the forward catch.
            const bool high = ClockRemainder(ticks, 3) == 1;
            catchAnim = high ? clips::kCatchHigh : clips::kCatchForward;
            catchAnimMs = high ? kHighCatchMs : kForwardCatchMs;
        } else if (fieldIt) {
            Puppet* figure = fielders[chosenFielder];
            if (!figures().IsPlaying(figure, clips::kFielderRun))
                figures().Play(figure, clips::kFielderRun, true);
        }
    }
    if (catchMode) {
        if (!replaying) Catch();
        return;
    }
    ChaseOrCutOff();
}

// Runs the catcher along catcherDirection, fits his catch clip to fallMs and then settles the
// play: a fair catch leads to the walk-off, while a no-ball or free hit leads to a collect and
// throw. CanFielderCatchTheBall must have set the catcher, landing point and times first.
void AIFielding::Catch() {
    if (catcher < 0 || catcher >= kOutfielders) return;
    Puppet* figure = fielders[static_cast<std::size_t>(catcher)];
    if (figure == nullptr) return;
    const std::int32_t frameMs = FrameMs();
    Engine* e = engine();
    const Fixed d =
        sim::PlanarDistance(figure->translation.x, figure->translation.z, landingPoint.x, landingPoint.z);
    const Fixed e3 = Distance3(ball->Position(), Vector3{landingPoint.x, kCatchHeight, landingPoint.z});
    // On device 0 the ball must be within 1.0 m of a point 1 m above the landing point; other
    // devices, or no engine, allow 3.0 m.
    const Fixed tolerance =
        e != nullptr && e->GetDeviceId() == 0 ? kCatchToleranceLarge : kCatchToleranceSmall;
    // The direction is fixed when the catch is planned, so without this stop at about 0.38 m he
    // would run on past the landing point.
    if (d > kCatchFloorTolerance) {
        figure->translation.x =
            WrapAdd(figure->translation.x, sim::fx(frameMs, sim::fx(runSpeed, catcherDirection.x)));
        figure->translation.z =
            WrapAdd(figure->translation.z, sim::fx(frameMs, sim::fx(runSpeed, catcherDirection.z)));
    }
    if (elapsedMs >= fallMs - kCatchAnimLead) {
        if (catchAnimPending) {
            catchAnimPending = false;
            figures().Play(figure, catchAnim, false);
            // The clip is entered 100 ms before its catching moment. With a fall of 1400 ms the
            // forward clip starts at 700 once 1300 ms have passed, and reaches 800 as the ball
            // arrives.
            figures().SetClipTime(figure, catchAnimMs - kCatchAnimLead);
        }
        if (e3 < tolerance) {
            caught = true;
            ball->loftedShot = false;
            ball->ballHeld = true;
            ball->groundShot = false;
        }
    }
    if (figures().IsPlaying(figure, clips::kFielderRun)) {
        Face(figure, landingPoint.x, landingPoint.z);
    } else {
        Face(figure, 0, kBatsmanEndZ);
    }
    figures().Update(figure, frameMs);

    const bool fair = (bowlingController == nullptr || !bowlingController->noBall) && !freeHit;
    const std::string_view clip = figures().CurrentClip(figure);
    if (fair) {
        // Only a ball that was held sends the batsman off.
        if (caught && IsCatchClip(clip) && figures().IsOver(figure))
            owner->SetNewState(sim::kStateCaughtWalkOff, 0);
        return;
    }
    // The high clip was entered at 1000, so it gives way almost at once; the forward clip, entered
    // at 700, plays about 300 ms first. The collect clip then runs from 1150 and throws after
    // 1400.
    if (IsCatchClip(clip) && figures().ClipTime(figure) > kNoCatchCollectAfterMs) {
        figures().Play(figure, clips::kStraightCollect, false);
        figures().SetClipTime(figure, kCollectFromMs);
    }
    if (figures().IsPlaying(figure, clips::kStraightCollect) &&
        figures().ClipTime(figure) > kCollectThrowAfterMs && !ball->throwInFlight && !ball->keeperHasBall) {
        const Vector3 hand = figures().BonePosition(figure, kThrowHand);
        ball->heldPosition = hand;
        ball->throwStart = hand;
        ball->loftedShot = false;
        ball->groundShot = false;
        ball->throwRequested = true;
    }
}

// The order matters: CheckEnableFielderAnim may start the pick-up and sets its times,
// FieldingAnimTrigger reads them, and then the figures move and their clips advance. Movement ends
// at interceptTime, but the clips go on so that a pick-up and throw can finish.
void AIFielding::ChaseOrCutOff() {
    const std::int32_t frameMs = FrameMs();
    Puppet* chosen = fielders[chosenFielder];
    if (elapsedMs < interceptTime && figures().IsPlaying(chosen, clips::kFielderAlert))
        figures().Play(chosen, clips::kFielderRun, true);
    if (!pickupStarted) CheckEnableFielderAnim();
    if (fieldIt) FieldingAnimTrigger();
    StepBowlerOffRunUp(chosenFielder);
    if (elapsedMs < interceptTime) {
        if (fieldIt) {
            CutOff(frameMs);
        } else {
            Chase(frameMs);
        }
    }
    if (!fieldIt) {
        if (chaseTimerMs == 0) chaseTimerRunning = true;
        chaseTimerMs += frameMs;
        // This advances the chosen fielder's clip too, so the return below keeps him from being
        // updated twice in a frame.
        for (std::int32_t i = 0; i < kOutfielders; ++i)
            figures().Update(fielders[static_cast<std::size_t>(i)], frameMs);
        return;
    }
    const std::string_view clip = figures().CurrentClip(chosen);
    const bool picking = IsPickupClip(clip);
    // The pick-up clips play a quarter faster: a frame of 16 ms advances them by 20 ms.
    figures().Update(chosen,
                     picking ? static_cast<std::int32_t>(static_cast<double>(frameMs) * 1.25) : frameMs);
    if (picking && figures().IsOver(chosen) && chosen != nullptr) {
        // The pick-up clip has moved his body off his translation. Taking over bone 0's place on
        // the ground keeps him from jumping back when the alert clip starts.
        const Vector3 root = figures().BonePosition(chosen, 0);
        chosen->translation = Vector3{root.x, 0, root.z};
        figures().Play(chosen, clips::kFielderAlert, true);
        figures().Update(chosen, 0);
    }
}

void AIFielding::CutOff(std::int32_t frameMs) {
    Puppet* chosen = fielders[chosenFielder];
    if (chosen == nullptr) return;
    const auto cx = static_cast<Fixed>(chosenDirection[0]);
    const auto cz = static_cast<Fixed>(chosenDirection[2]);
    if (pickupStarted) {
        if (Puppet* keeper = fielders[kKeeperNumber])
            Face(chosen, keeper->translation.x, keeper->translation.z);
    } else if (IsBowler(chosenFielder)) {
        Face(chosen, interceptPointX, interceptPointZ);
    } else {
        // A point ahead on his own line keeps the heading steady: 1000 ms with a direction of 1.0
        // puts it 200000 raw, about 3 m, in front.
        Face(chosen, WrapAdd(chosen->translation.x, sim::fx(interceptTime, sim::fx(cx, kHeadingLead))),
             WrapAdd(chosen->translation.z, sim::fx(interceptTime, sim::fx(cz, kHeadingLead))));
    }
    chosen->translation.x = WrapAdd(chosen->translation.x, sim::fx(frameMs, sim::fx(runSpeedX, cx)));
    chosen->translation.z = WrapAdd(chosen->translation.z, sim::fx(frameMs, sim::fx(runSpeedZ, cz)));
}

// Sends up to three fielders after the ball, from places 7 to 9 of order, where Sort leaves those
// nearest the boundary point. The bowler is passed over and no one takes his place. Each runner's
// direction is taken anew from the ball every frame.
void AIFielding::Chase(std::int32_t frameMs) {
    ICommonModuleDataBase* data = commonData();
    std::uint8_t* latch = data != nullptr ? &data->sharedFlags[SharedFlag::kStopRunLatch] : nullptr;
    const bool slowDown = ball->distanceFromCentre > kSlowDownDistance && latch != nullptr && *latch != 0;
    const Vector3 at = ball->Position();
    for (std::size_t k = 7; k <= 9; ++k) {
        const std::int32_t number = order[k];
        if (number >= kOutfielders || IsBowler(number)) continue;
        Puppet* figure = fielders[static_cast<std::size_t>(number)];
        if (figure == nullptr) continue;
        const std::string_view clip = figures().CurrentClip(figure);
        if (clip != clips::kFielderRun && clip != clips::kFielderRunStop && clip != clips::kFielderMiss) {
            figures().Play(figure, clips::kFielderRun, true);
            figures().SetMode(figure, 1);
        }
        // The clip changes before the movement below, so a stopping runner already moves at
        // kSlowRun in this frame. A figure in the miss clip neither turns nor moves.
        if (slowDown && figures().IsPlaying(figure, clips::kFielderRun))
            figures().Play(figure, clips::kFielderRunStop, false);
        const bool running = figures().IsPlaying(figure, clips::kFielderRun);
        const bool stopping = figures().IsPlaying(figure, clips::kFielderRunStop);
        if (running || stopping) Face(figure, at.x, at.z);
        Vector3 toBall{WrapSub(at.x, figure->translation.x), 0, WrapSub(at.z, figure->translation.z)};
        toBall.Normalizex();
        if (stopping) {
            figure->translation.x =
                WrapAdd(figure->translation.x, sim::fx(frameMs, sim::fx(toBall.x, kSlowRun)));
            figure->translation.z =
                WrapAdd(figure->translation.z, sim::fx(frameMs, sim::fx(toBall.z, kSlowRun)));
        } else if (running) {
            figure->translation.x =
                WrapAdd(figure->translation.x, sim::fx(frameMs, sim::fx(runSpeedX, toBall.x)));
            figure->translation.z =
                WrapAdd(figure->translation.z, sim::fx(frameMs, sim::fx(runSpeedZ, toBall.z)));
        }
    }
    // Lowered once used, so the stop is ordered in one frame; figures already in the stop clip are
    // left in it by the clip test above.
    if (slowDown) *latch = 0;
}

// Called each frame until the pick-up starts, so clip and times follow the ball's distance until
// then and stay fixed afterwards for FieldingAnimTrigger. A replay uses the recorded clip with its
// own set of times.
void AIFielding::CheckEnableFielderAnim() {
    Pickup pickup = kQuick;
    if (replaying) {
        pickupAnim = recordedPickup;
        if (recordedPickup == clips::kStraightCollect) {
            pickup = {clips::kStraightCollect, 865, 1480};
        } else if (recordedPickup == clips::kQuickPickUp) {
            pickup = {clips::kQuickPickUp, 188, 400};
        } else if (recordedPickup == clips::kPickUpAction) {
            pickup = {clips::kPickUpAction, 235, 1050};
        }
    } else {
        const Fixed d = ball->distanceFromCentre;
        // Beyond about 22.9 m from the centre the action clip is used, up to about 15.3 m the
        // quick one, and between them the pattern decides.
        if (d > kFarPickup) {
            pickup = kAction;
        } else if (d > kNearPickup) {
            const std::int32_t p = kPickupPattern[static_cast<std::size_t>(pickupPattern)];
            pickup = p == 1 ? kQuick : kAction;
        }
        pickupAnim = pickup.clip;
    }
    // Half the hold in whole milliseconds, then a quarter of it exactly.
    const std::int32_t halfHold = pickup.hold / 2;
    // A hold of 400 gives 200 + 100 = 300; 333 gives 166 + 83.25, cut to 249.
    pickupHoldMs = static_cast<std::int32_t>(static_cast<double>(halfHold) + pickup.hold * 0.25);
    pickupReleaseMs = pickup.release;
    Puppet* keeper = fielders[kKeeperNumber];
    const Fixed k = keeper != nullptr ? Distance3(keeper->translation, ball->Position()) : INT32_MAX;
    // With an interceptTime of 3000 and a hold of 300, the pick-up starts on the first frame after
    // 2700. From 3000 on it needs the ball within about 5.3 m of the keeper; without a keeper, k
    // is INT32_MAX and rules that out.
    if (elapsedMs > interceptTime - pickupHoldMs && !pickupStarted &&
        (elapsedMs < interceptTime || k <= kKeeperNear)) {
        pickupPattern = pickupPattern >= 19 ? 0 : pickupPattern + 1;
        if (!replaying) recordedPickup = pickupAnim;
        pickupStarted = true;
        figures().Play(fielders[chosenFielder], pickupAnim, false);
    }
}

// Follows the clip's time, not the play's: from pickupHoldMs the ball goes with the hand bone, and
// from pickupReleaseMs the throw is requested from that position. The action clip holds from 300
// and releases from 1220.
void AIFielding::FieldingAnimTrigger() {
    if (!pickupStarted) return;
    Puppet* chosen = fielders[chosenFielder];
    const std::int32_t time = figures().ClipTime(chosen);
    if (time >= pickupHoldMs) {
        ball->ballHeld = true;
        // GetFielderDirection sets firstPickup again when planning, so the release is armed once
        // for each plan and later frames do not repeat the throw.
        if (firstPickup) {
            releasePending = true;
            firstPickup = false;
        }
        ball->heldPosition = figures().BonePosition(chosen, kThrowHand);
    }
    if (ball->ballHeld && releasePending && time >= pickupReleaseMs) {
        releasePending = false;
        ball->loftedShot = false;
        ball->groundShot = false;
        ball->throwRequested = true;
        ball->throwStart = ball->heldPosition;
    }
}
