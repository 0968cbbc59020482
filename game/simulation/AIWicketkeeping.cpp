/*
 * Places and animates the wicket-keeper according to the match state: waiting, crouching,
 * gathering the delivery or taking a fielder's throw. `Update` runs the handler for the state and
 * then `AfterState`, which advances the clip and reports the glove position to the ball. The
 * waiting and delivery handlers also re-arm the flags that limit each gather and each take to once
 * per ball, so the throw handling relies on those states having run before it. The end of a take
 * moves the match on to the next delivery or to the umpire.
 */
#include "game/simulation/AIWicketkeeping.h"

#include <array>

#include "commonSrc/scene/Puppet.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/MatchStateIds.h"
#include "game/simulation/SimulationClips.h"

namespace {

constexpr Fixed kStandingZ = 1245184;      // 19.0 m
constexpr Fixed kUpToTheStumps = -245184;  // for spinners
constexpr Fixed kLeftHanderX = -20340;
constexpr Fixed kRightHanderX = 29660;
constexpr Fixed kDefaultX = 19660;
constexpr double kPaceGatherFlight = 993.0;  // ms of scaled flight
constexpr double kSpinGatherFlight = 793.0;
constexpr Fixed kPaceBehindZ = 1267980;
constexpr Fixed kSpinBehindZ = 877980;
constexpr Fixed kStumpsZ = 905184;
// Scaled by half the frame time and shifted right by 14. A 16 ms frame moves 8 * 13000000 >> 14,
// about 6348 units or 0.1 m, so the run from 19.0 m to the stumps line takes 54 such frames.
constexpr std::int64_t kRunStep = -13000000;
constexpr std::int32_t kStumpingShowsBallMs = 400;
constexpr Fixed kThrowerFromX = 65536;
constexpr Fixed kThrowerFromZ = 700000;
constexpr Fixed kStumpingReach = 849999;
constexpr std::int32_t kGatheredAfterMs = 460;
constexpr Fixed kGloveOffset = 16767;
constexpr Fixed kStepTolerance = 5000;
constexpr Fixed kStepSize = 4000;
constexpr std::int32_t kGlove = 16;
constexpr std::int32_t kTakeLeadMs = 50;

// One sector of throw directions and the keeper's place and facing for it. The bounds are
// inclusive whole degrees, so the sectors in the table meet without gaps only for an integer
// heading.
struct TakePlace {
    std::int32_t from, to;  // whole degrees of the thrower's heading
    Fixed x, z;
    bool keepX;
    std::int32_t heading;
};
constexpr std::array<TakePlace, 7> kTakePlaces{{
    {0, 60, -45000, 765184, false, 45},
    {61, 120, -85000, 815184, false, 90},
    {121, 150, -45000, 855184, false, 135},
    {151, 210, 0, 875184, true, 180},
    {211, 250, 45000, 855184, false, 225},
    {251, 300, 65000, 815184, false, 270},
    {301, 360, 45000, 765184, false, 315},
}};

// The centre gather clip also serves as the plain take of a throw, so code testing for a gather
// sees both uses.
bool IsGather(std::string_view clip) {
    return clip == clips::kKeeperGatherRight || clip == clips::kKeeperGather ||
           clip == clips::kKeeperGatherLeft;
}

bool IsRunning(std::string_view clip) {
    return clip == clips::kBatsmanRun || clip == clips::kTurnForNextRun || clip == clips::kSlideIn ||
           clip == clips::kTurnToCancel;
}

}  // namespace

// Falls back to the fast style when there is no match data, which puts the keeper in the deeper
// position.
std::int32_t AIWicketkeeping::BowlerStyle() const {
    ICommonModuleDataBase* data = module != nullptr ? module->commonData() : nullptr;
    return data != nullptr ? BowlerStyleOf(data->bowlingTeam, data->currentBowler).style
                           : std::int32_t{kStyleFast};
}

void AIWicketkeeping::Update(std::uint32_t ms) {
    if (module == nullptr || keeper == nullptr) return;
    // The cap is applied while the value is still unsigned, so a huge frame time cannot turn
    // negative in the conversion.
    const auto frameMs = static_cast<std::int32_t>(ms > 100000 ? 100000 : ms);
    switch (module->CurrentState()) {
        case sim::kStateNextDelivery:
            WaitForDelivery();
            break;
        case sim::kStateRunUp:
            CrouchForRunUp();
            break;
        case sim::kStateBallDelivered:
            GatherDelivery();
            break;
        case sim::kStateBallInPlay:
        case sim::kStateStumpsBroken:
            TakeThrow(frameMs);
            break;
        default:
            Stand();
            break;
    }
    AfterState(frameMs);
}

void AIWicketkeeping::WaitForDelivery() {
    FigureAnimator& figures = module->figures();
    gatheringDelivery = false;
    deliveryDone = false;
    // Arms the single gather of the coming ball; `GatherDelivery` spends it.
    readyToCollect = true;
    const Fixed z = kStandingZ + (IsSpinStyle(BowlerStyle()) ? kUpToTheStumps : 0);
    keeper->translation = Vector3{module->StrikerLeftHanded() ? kLeftHanderX : kRightHanderX, 0, z};
    keeper->SetRotation(kDegrees180, 0, 0);
    throwComing = false;
    ballWithKeeper = false;
    // Restarting the clip on every waiting frame would hold it at its start. `standStarted` is
    // cleared during the delivery, so the first waiting frame after a ball starts it again.
    if (!standStarted || figures.IsOver(keeper)) {
        figures.Play(keeper, clips::kKeeperStand, false);
        standStarted = true;
    }
}

void AIWicketkeeping::CrouchForRunUp() {
    FigureAnimator& figures = module->figures();
    if (bowling != nullptr && bowling->runUpStartedForKeeper) {
        // Consumes the bowler's signal, so the move into the crouch starts once per run-up. When
        // that clip ends, the crouch clip follows and is played again each time it finishes.
        bowling->runUpStartedForKeeper = false;
        figures.Play(keeper, clips::kKeeperStandToCrouch, false);
    }
    if (figures.IsOver(keeper)) figures.Play(keeper, clips::kKeeperCrouch, false);
    ballWithKeeper = false;
    throwComing = false;
}

void AIWicketkeeping::GatherDelivery() {
    FigureAnimator& figures = module->figures();
    const bool spin = IsSpinStyle(BowlerStyle());
    // The flight time is in seconds and the thresholds in ms: at 0.8 s the keeper already gathers
    // a spinner, as 800 > 793, but waits until after 993 for pace.
    if (ball != nullptr && readyToCollect &&
        static_cast<double>(ball->flightElapsed) * 1000.0 > (spin ? kSpinGatherFlight : kPaceGatherFlight)) {
        readyToCollect = false;
        gatheringDelivery = true;
        const std::int32_t swing = bowling != nullptr ? bowling->swingType : Bowling::kStraightSwing;
        // Swing values 0 and 1 gather right, 2 gathers in the centre and higher ones gather left.
        figures.Play(keeper,
                     swing < 2    ? clips::kKeeperGatherRight
                     : swing == 2 ? clips::kKeeperGather
                                  : clips::kKeeperGatherLeft,
                     false);
    }
    if (figures.IsOver(keeper) && IsGather(figures.CurrentClip(keeper))) deliveryDone = true;
    standStarted = false;
    throwComing = false;
    // Both take flags are cleared while the ball is delivered, so the coming throw can choose its
    // own take.
    takeLatched = false;
    takeArmed = false;
    ballWithKeeper = ball != nullptr && ball->Position().z > (spin ? kSpinBehindZ : kPaceBehindZ);
}

void AIWicketkeeping::TakeThrow(std::int32_t ms) {
    FigureAnimator& figures = module->figures();
    // A gather begun for the delivery would take the hit ball out of play: the keeper lets it go.
    if (gatheringDelivery) {
        gatheringDelivery = false;
        if (IsGather(figures.CurrentClip(keeper))) figures.Play(keeper, clips::kFielderAlert, true);
    }
    // Until this ball's throw is on its way, the throw timer and the take clips are an earlier ball's.
    const bool throwLaunched = ball != nullptr && ball->throwLaunched;
    // While the ball is being fielded, the keeper runs in until he reaches the stumps line, then
    // stands alert. A stumping or gather clip already playing there is left to finish.
    if (fielding != nullptr && fielding->fieldIt) {
        if (keeper->translation.z > kStumpsZ) {
            if (!figures.IsPlaying(keeper, clips::kKeeperRun)) figures.Play(keeper, clips::kKeeperRun, true);
            keeper->translation.z =
                WrapAdd(keeper->translation.z,
                        static_cast<Fixed>((static_cast<std::int64_t>(ms / 2) * kRunStep) >> 14));
        } else {
            const std::string_view clip = figures.CurrentClip(keeper);
            if (clip != clips::kKeeperStumping && clip != clips::kKeeperGather &&
                clip != clips::kFielderAlert)
                figures.Play(keeper, clips::kFielderAlert, true);
        }
    }
    // Stays set after the ball leaves the fielder's hand, so the keeper keeps his place for the
    // throw during its flight.
    if (ball != nullptr && ball->ballHeld) throwComing = true;
    if (throwLaunched) EndOfTake();
    if (figures.IsPlaying(keeper, clips::kKeeperStumping) && figures.ClipTime(keeper) > kStumpingShowsBallMs)
        ballWithKeeper = true;
    if (throwComing) {
        std::int32_t heading = 0;
        if (fielding != nullptr) {
            const Puppet* thrower = fielding->fielders[fielding->chosenFielder];
            if (thrower != nullptr) {
                heading = module->LookAtPosNew(kThrowerFromX, kThrowerFromZ, thrower->translation.x,
                                               thrower->translation.z) >>
                          16;
            }
        }
        ICommonModuleDataBase* data = module->commonData();
        if (data != nullptr && data->cameraManager) data->cameraManager->keeperViewHeading = heading;
        // `takeLatched` remains set after `takeArmed` is spent; without it the next frame would
        // arm the take again and restart the clip.
        if (!takeLatched) {
            takeLatched = true;
            takeArmed = true;
        }
        if (takeArmed && throwLaunched && data != nullptr) {
            // The take starts 50 ms before the ball arrives: a throw of 1.5 s is due at 1450 on
            // the throw timer.
            const std::int32_t due =
                static_cast<std::int32_t>(static_cast<double>(ball->throwTime) * 1000.0) - kTakeLeadMs;
            if (data->sharedValues[SharedValue::kThrowTimer] >= due) {
                takeArmed = false;
                ChooseTake();
            }
        }
        PlaceForThrow(heading);
    }
    // Refreshed on each frame of play, so the throw's target follows the glove as the keeper
    // moves.
    if (ball != nullptr) ball->throwTarget = figures.BonePosition(keeper, kGlove);
}

// Closes the ball once a take clip has finished. A dismissal comes first, then a legal ball goes
// straight to the next delivery. A no-ball goes to the umpire from here only if no shot was
// played.
void AIWicketkeeping::EndOfTake() {
    FigureAnimator& figures = module->figures();
    const std::string_view clip = figures.CurrentClip(keeper);
    if (!figures.IsOver(keeper) || (clip != clips::kKeeperStumping && clip != clips::kKeeperGather)) return;
    if (ball != nullptr) ball->keeperHasBall = true;
    // A batsman still sliding in when the take ends gets his run, and `runCounted` prevents it
    // from being added twice.
    if (batting != nullptr && figures.IsPlaying(batting->puppet, clips::kSlideIn) && !batting->runCounted &&
        !batting->runCancelled) {
        ++batting->runsCompleted;
        batting->runCounted = true;
    }
    if (module->OutType() != sim::kNotOut) {
        module->SetNewState(sim::kStateUmpireSignal, sim::kUmpireOut);
    } else if (bowling == nullptr || !bowling->noBall) {
        module->SetNewState(sim::kStateNextDelivery, 0);
    } else if (ball != nullptr && !ball->groundShot && !ball->loftedShot) {
        ICommonModuleDataBase* data = module->commonData();
        const bool oneDay = data != nullptr && data->oneDayMode == 1;
        module->SetNewState(sim::kStateUmpireSignal, oneDay ? sim::kUmpireNoBall : sim::kUmpireFreeHit);
    }
}

void AIWicketkeeping::ChooseTake() {
    FigureAnimator& figures = module->figures();
    const Puppet* striker = batting != nullptr ? batting->puppet : nullptr;
    // On a run to the bowler's end it is the non-striker who approaches the keeper, so his
    // distance decides. Whether a run is on at all is still read from the striker's clip.
    const Puppet* tracked = batting != nullptr && batting->runToBowlerEnd ? batting->nonStriker : striker;
    const Fixed z = figures.BonePosition(tracked, 0).z;
    const bool stumping =
        IsRunning(figures.CurrentClip(striker)) && z >= -kStumpingReach && z <= kStumpingReach;
    figures.Play(keeper, stumping ? clips::kKeeperStumping : clips::kKeeperGather, false);
}

// The first matching sector wins. A heading of 100 puts the keeper at x = -85000, z = 815184,
// turned to 90 degrees. The sector around 180 keeps his present x, and a heading outside 0 to 360
// leaves him where he is.
void AIWicketkeeping::PlaceForThrow(std::int32_t heading) {
    for (const TakePlace& place : kTakePlaces) {
        if (heading < place.from || heading > place.to) continue;
        keeper->translation = Vector3{place.keepX ? keeper->translation.x : place.x, 0, place.z};
        keeper->SetRotation(place.heading * kFixedOne, 0, 0);
        return;
    }
}

void AIWicketkeeping::Stand() {
    ballWithKeeper = false;
    const Fixed z = kStandingZ + (IsSpinStyle(BowlerStyle()) ? kUpToTheStumps : 0);
    keeper->translation = Vector3{kDefaultX, 0, z};
    keeper->SetRotation(kDegrees180, 0, 0);
    module->figures().Play(keeper, clips::kKeeperStand, false);
}

void AIWicketkeeping::AfterState(std::int32_t ms) {
    FigureAnimator& figures = module->figures();
    // Read before the clip advances below, so the ball gets the glove depth of the pose the keeper
    // enters this frame with.
    if (ball != nullptr) ball->keeperZ = figures.BonePosition(keeper, kGlove).z;
    figures.SetMode(keeper, 1);
    const std::string_view clip = figures.CurrentClip(keeper);
    if (IsGather(clip) && ball != nullptr) {
        if (figures.ClipTime(keeper) > kGatheredAfterMs) ball->keeperGathered = true;
        // Aims the body about 0.26 m to one side of the ball's line, on the negative side for the
        // right-hand gather and the positive side for the others.
        const Fixed target =
            clip == clips::kKeeperGatherRight ? ball->targetX - kGloveOffset : ball->targetX + kGloveOffset;
        const Fixed gap = WrapSub(target, keeper->translation.x);
        // Moves 4000 units per frame, whatever its length, and only after the bounce. The step is
        // smaller than the tolerance of 5000, so he cannot overshoot and jitter: a gap of 27107
        // closes in six steps to 3107.
        if ((gap > kStepTolerance || gap < -kStepTolerance) && ball->bounced)
            keeper->translation.x = WrapAdd(keeper->translation.x, gap > 0 ? kStepSize : -kStepSize);
    }
    // The stumping clip runs at 0.8 speed, rounded down, so 16 ms advances it by 12. Its 400 ms
    // mark for showing the ball is therefore passed after 34 such frames, or 544 ms.
    figures.Update(keeper, clip == clips::kKeeperStumping ? static_cast<std::int32_t>(ms * 0.8) : ms);
}
