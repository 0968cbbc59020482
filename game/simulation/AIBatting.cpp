/*
 * Plays the computer striker's shot for one ball, as a sequence driven by the match state that
 * Update reads each frame. ResetBatting puts both batsmen on guard and arms one shot, the run-up
 * frames choose which shot it is, and after delivery the ball's z position triggers it. A live
 * shot then gets its timing, speed, direction and loft from the simulation's batting AI, and its
 * final values are kept in the replay fields. A replay skips those calculations and starts the
 * shot from the kept values at the trigger. The flags shotPending, shotTriggered and shotStarted
 * carry the progress between frames, so the reset and the run-up must come before the delivery.
 */
#include "game/simulation/AIBatting.h"

#include <algorithm>
#include <array>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/MatchClipSets.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/MatchStateIds.h"
#include "game/simulation/SimMath.h"
#include "game/simulation/SimulationClips.h"

namespace {

// Speeds, timings and positions here are 16.16 fixed point, where 65536 is 1.0. A timing of 40000
// is therefore about 0.61.
constexpr Fixed kBaseShotSpeed = 117964800;  // 1800.0
constexpr Fixed kDefenceTiming = 40000;
constexpr Fixed kDefenceSpeed = 32000000;
constexpr std::int32_t kLeastPower = 8;
constexpr std::int32_t kCleanTiming = 60000;
// This is a team id, not a timing: it puts the side in the 0.95 group of TeamTiming.
constexpr std::int32_t kUserTeamTiming = 9;
// The two guards are not mirror images: x is about -0.33 for a right-hander and 0.52 for a
// left-hander, with the same z.
constexpr Vector3 kRightHandGuard{-21384, 0, 716384};
constexpr Vector3 kLeftHandGuard{34384, 0, 716384};
constexpr Vector3 kNonStrikerGuard{-88473, 0, -807328};

// Two angles in degrees, of which ShotAngle uses the smaller. The order does not matter, and {15,
// 345} yields 15.
struct AnglePair {
    std::int32_t a, b;
    [[nodiscard]] constexpr std::int32_t Lowest() const { return a < b ? a : b; }
};
// Indexed by shot id. Entry 0 is a placeholder, since ShotAngle adds nothing for shot 0.
constexpr std::array<AnglePair, kShotIdCount> kLeftHanded{{{0, 0},
                                                           {135, 165},
                                                           {165, 195},
                                                           {195, 225},
                                                           {250, 290},
                                                           {270, 290},
                                                           {250, 270},
                                                           {315, 345},
                                                           {15, 345},
                                                           {15, 45},
                                                           {15, 45},
                                                           {270, 315}}};
constexpr std::array<AnglePair, kShotIdCount> kRightHanded{{{0, 0},
                                                            {15, 45},
                                                            {15, 345},
                                                            {300, 325},
                                                            {250, 260},
                                                            {250, 270},
                                                            {270, 290},
                                                            {195, 225},
                                                            {165, 195},
                                                            {135, 165},
                                                            {15, 45},
                                                            {270, 315}}};

struct Trigger {
    Fixed distance;
    std::int32_t windowMs;
};
// Gives the ball z at which a shot triggers and its window in milliseconds. Ids without a case,
// including the -1 set by ResetBatting, get the default.
constexpr Trigger TriggerOf(std::int32_t shot) {
    switch (shot) {
        case 1:
            return {300000, 600};
        case 2:
        case 8:
            return {300000, 800};
        case 4:
            return {150000, 500};
        case 9:
        case 11:
            return {150000, 300};
        default:
            return {150000, 600};
    }
}

}  // namespace

AIBatting::AIBatting(MatchServices* ownerIn, CricketAISimulation* simulation)
    : Batting(ownerIn), aiSimulation(simulation) {
    chosenShotName.reserve(match_clips::kLongestClipName);
}

// The clock adds 0 to 59 degrees to the base angle, so the second angle of a pair is no upper
// limit. For right-handed shot 3, a remainder of 20 gives 300 + 20 = 320. The sum is not wrapped:
// left-handed shot 7 can reach 315 + 59 = 374. An id outside the table leaves just the remainder.
std::int32_t AIBatting::ShotAngle(std::int64_t timerMs, std::int32_t shotIdIn, bool leftHand) {
    std::int32_t angle = ClockRemainder(timerMs, 60);
    if (shotIdIn != 0 && shotIdIn > 0 && shotIdIn < kShotIdCount) {
        const auto& table = leftHand ? kLeftHanded : kRightHanded;
        angle += table[static_cast<std::size_t>(shotIdIn)].Lowest();
    }
    return angle;
}

std::int32_t AIBatting::TeamTiming(std::int32_t timingIn, std::int32_t battingTeam, std::int32_t bowlingTeam,
                                   std::int32_t userTeam) {
    std::int32_t team = bowlingTeam;
    if (team == userTeam) team = kUserTeamTiming;
    // This test comes last and wins: whenever the user is not batting, the batting team decides
    // the factor. The bowling team counts only when the user's team bats.
    if (userTeam != battingTeam) team = battingTeam;
    switch (team) {
        case 0:
        case 3:
        case 4:
        case 10:
            return timingIn;
        case 8:
        case 9:
        case 11:
        case 12:
            // The product is truncated: 65536 becomes 62259 here and 58982 in the default group.
            return static_cast<std::int32_t>(timingIn * 0.95);
        default:
            return static_cast<std::int32_t>(timingIn * 0.9);
    }
}

void AIBatting::Update() {
    if (owner == nullptr) return;
    leftHanded = owner->StrikerLeftHanded();
    const std::int32_t state = owner->CurrentState();
    if (state == sim::kStateRunUp) UpdateBowlerRunningState();
    if (state != sim::kStateBallDelivered) return;
    // The trigger is tested before the hit check so that a live shot starts in the same frame in
    // which the ball reaches its distance.
    SetTriggerForBattingShot();
    if (replaying) {
        UpdateReplayBattingState();
    } else {
        CheckBatsmanHitState();
    }
    BatsmanAdjustXDist(chosenShotName);
}

// Runs on each run-up frame, so the choice made on the last one stands. It clears the trigger
// flags but does not arm shotPending, which is left to ResetBatting.
void AIBatting::UpdateBowlerRunningState() {
    triggerClock = 0;
    shotStarted = false;
    shotTriggered = false;
    shotStartedCopy = false;
    shotName.clear();
    preShotTimer = true;
    shotId = aiSimulation != nullptr && aiSimulation->battingAI ? aiSimulation->battingAI->GetAnimID(0) : 0;
    chosenShotName = ConvertAnimID(shotId);
    // Slower balls swap in the medium clips. shotId stays as chosen, so the trigger distance and
    // angle still follow the original shot.
    if (aiSimulation != nullptr && aiSimulation->lastSpeed <= 16) {
        if (chosenShotName == clips::kSquareCut) chosenShotName = clips::kSquareCutMedium;
        if (chosenShotName == clips::kPull) chosenShotName = clips::kPullMedium;
    }
    shotName = chosenShotName;
}

void AIBatting::SetTriggerForBattingShot() {
    const Engine* engine = owner->engine();
    triggerClock += engine != nullptr ? engine->frameDeltaMs : 0;
    const Trigger trigger = TriggerOf(shotId);
    triggerWindow = trigger.windowMs;
    // The smallest window in the table is 300, so a fast bowler shortens whichever one applies,
    // for example 300 to 200.
    if (bowlerSpeed > 14 && triggerWindow > 200) triggerWindow -= 100;
    const Fixed z = ball != nullptr ? ball->Position().z : 0;
    // z grows towards the striker. Without a ball z counts as 0, which is below each trigger
    // distance, so nothing starts.
    if (z < trigger.distance) return;
    if (!replaying) {
        shotTriggered = true;
        return;
    }
    // The ball stays past the distance on later frames; this check keeps the replayed clip from
    // restarting.
    if (shotStarted) return;
    shotStarted = true;
    shotName = replayShotName;
    preShotTimer = false;
    owner->figures().Play(puppet, shotName, false);
    owner->figures().Update(puppet, 0);
    shotStartedCopy = true;
    lofted = replayLofted;
    shotSpeed = replayShotSpeed;
    shotDirection = replayShotDirection;
}

void AIBatting::CheckBatsmanHitState() {
    Engine* engine = owner->engine();
    const std::int32_t frameMs = engine != nullptr ? engine->frameDeltaMs : 0;
    if (preShotTimer) preShotMs += frameMs;
    // Allows one live shot per ResetBatting: the flag is cleared below once the shot is triggered,
    // while shotTriggered stays set.
    if (!shotPending) return;
    shotSpeed.x = kBaseShotSpeed;
    shotSpeed.z = kBaseShotSpeed;
    replayLofted = lofted;
    if (!shotTriggered) return;

    const bool defence = shotName == clips::kDefence;
    lofted = !defence && aiSimulation != nullptr && aiSimulation->battingAI &&
             aiSimulation->battingAI->GetLofted(0);
    windowCopy = triggerWindow;
    timing =
        aiSimulation != nullptr && aiSimulation->battingAI ? aiSimulation->battingAI->GetShotTiming(0) : 0;
    shotPending = false;
    const ICommonModuleDataBase* data = owner->commonData();
    if (data != nullptr) timing = TeamTiming(timing, data->battingTeam, data->bowlingTeam, data->userTeam);
    // Judged on the timing after the team factor and before a defence replaces it, so timingClass
    // and timingCopy keep the computed value.
    timingClass = timing < kCleanTiming ? 1 : 3;
    timingCopy = timing;
    // Power is a plain integer, unlike the fixed-point x and z. A timing of 58982 gives 15.3, cut
    // to 15; 30000 gives 7, raised to 8.
    const auto power = static_cast<std::int32_t>(static_cast<double>(timing) / 65536.0 * 17.0);
    shotSpeed.y = std::max(power, kLeastPower);
    if (defence) {
        timing = kDefenceTiming;
        // A defensive shot has a fixed z speed and no x speed, but keeps the power computed above.
        shotSpeed.z = kDefenceSpeed;
        shotSpeed.x = 0;
    } else {
        shotSpeed.x = sim::fx(kBaseShotSpeed, timing);
        shotSpeed.z = sim::fx(kBaseShotSpeed, timing);
    }
    pitchingArea = 2;
    owner->figures().Play(puppet, shotName, false);
    preShotTimer = false;

    Timer* timer = engine != nullptr ? engine->timer : nullptr;
    // Without a timer the reading is 0, so the shot goes at the lowest angle of its pair.
    const std::int32_t angle = ShotAngle(timer != nullptr ? timer->GetTimeMS() : 0, shotId, leftHanded);
    shotDirection = Vector3{sim::TableCosine(angle), shotSpeed.y, sim::TableSine(angle)};
    shotDirection.Normalizex();
    shotStarted = true;
    shotStartedCopy = true;
    // Multiplying before dividing keeps the integer result useful: 40000 * 18 / 70000 is 10,
    // whereas dividing first would give 0.
    animationSpeedHint = timing * 18 / 70000;
    animationTime = frameMs;
    // Copied last, when all values are final, because a replay takes them as they are.
    replayShotSpeed = shotSpeed;
    replayShotName = shotName;
    replayShotDirection = shotDirection;
    replayLofted = lofted;
}

// Advances the pre-shot clock; SetTriggerForBattingShot starts the replayed shot and stops this
// clock.
void AIBatting::UpdateReplayBattingState() {
    const Engine* engine = owner->engine();
    if (preShotTimer) preShotMs += engine != nullptr ? engine->frameDeltaMs : 0;
}

// Leaves shotPending and shotTriggered alone, so it does not arm another shot.
void AIBatting::Reset() {
    shotName.clear();
    lofted = false;
    shotStarted = false;
    shotStartedCopy = false;
}

void AIBatting::MoveBatsman() {
    Engine* engine = owner != nullptr ? owner->engine() : nullptr;
    if (puppet == nullptr || engine == nullptr || engine->timer == nullptr) return;
    constexpr Fixed kNudge = 6553;  // 0.1 m
    const bool even = ClockRemainder(engine->timer->GetTimeMS(), 2) == 0;
    puppet->translation.x = WrapAdd(puppet->translation.x, even ? kNudge : -kNudge);
}

// Must run before each live ball, as it sets shotPending. Either figure may be null and is then
// skipped, while the shot state is still reset.
void AIBatting::ResetBatting() {
    if (owner == nullptr) return;
    FigureAnimator& figures = owner->figures();
    if (puppet != nullptr) puppet->forward = Vector3{0, 0, -kFixedOne};
    if (nonStriker != nullptr) nonStriker->forward = Vector3{0, 0, kFixedOne};
    shotId = -1;
    shotName.clear();
    shotDirection.x = shotDirection.z = 0;
    shotSpeed.x = shotSpeed.z = 0;
    preShotMs = 0;
    lofted = false;
    preShotTimer = true;
    shotPending = true;
    shotTriggered = false;
    shotStarted = false;
    shotStartedCopy = false;
    leftHanded = owner->StrikerLeftHanded();
    if (puppet != nullptr) {
        // A negative x scale mirrors the figure, so a left-hander uses the same clips as a
        // right-hander.
        puppet->scale = Vector3{leftHanded ? -kFixedOne : kFixedOne, kFixedOne, kFixedOne};
        puppet->translation = leftHanded ? kLeftHandGuard : kRightHandGuard;
        figures.Play(puppet, clips::kBatsmanAlert2, true);
        puppet->SetRotation(kDegrees180, 0, 0);
        figures.Update(puppet, 0);
    }
    if (nonStriker != nullptr) {
        figures.Play(nonStriker, clips::kNonStrikerAlert, true);
        nonStriker->SetRotation(0, 0, 0);
        nonStriker->translation = kNonStrikerGuard;
        figures.Update(nonStriker, 0);
    }
    ResetRunning();
}
