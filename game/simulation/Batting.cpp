/*
 * Holds what the batting controllers share: choosing a clip for a shot id, stepping the striker
 * sideways to meet the ball, pacing his animation and clearing the running state. The side-step
 * measures from the point where the bat meets the ball, not from the body, and records arrival in
 * reachedLine. The pacing depends on timeSinceRelease, which has to be advanced as the ball
 * travels.
 */
#include "game/simulation/Batting.h"

#include <algorithm>

#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/MatchClipSets.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/SimMath.h"
#include "game/simulation/SimulationClips.h"

namespace {

// The side-step runs only in the early part of a shot.
constexpr std::int32_t kSideStepWindowMs = 800;
// Squared 16.16 distances: farther than 10 m the target is ignored; within 0.39 m it is reached.
constexpr std::int32_t kSideStepFarSquared = 6553600;
constexpr std::int32_t kSideStepReachedSquared = 10000;

// How far outside the striker's line the bat meets the ball in each shot, 16.16 metres.
Fixed ReachOffset(std::string_view shot) {
    // Offsets run from about 0.46 m for the glance to 1.37 m for the cuts and the guide; shots not
    // named here use 0.76 m. They are for a right-hander, and the caller negates them for a
    // left-hander.
    if (shot == clips::kLegGlance) return 30000;
    if (shot == clips::kGuide || shot == clips::kSquareCut || shot == clips::kSquareCutMedium) return 90000;
    if (shot == clips::kCoverDrive) return 60000;
    return 50000;
}

std::int32_t FrameMs(MatchServices* owner) {
    Engine* engine = owner != nullptr ? owner->engine() : nullptr;
    return engine != nullptr ? engine->frameDeltaMs : 0;
}

}  // namespace

Batting::Batting(MatchServices* ownerIn) : Controller(ownerIn) {
    shotName.reserve(match_clips::kLongestClipName);
    replayShotName.reserve(match_clips::kLongestClipName);
}

// Several ids share a clip, such as 4, 5 and 6, so the clip cannot be turned back into its id.
std::string_view Batting::ConvertAnimID(std::int32_t id) {
    switch (id) {
        case 0:
        case 11:
            return clips::kDefence;
        case 1:
        case 10:
            return clips::kGuide;
        case 2:
            return clips::kSquareCutMedium;
        case 3:
            return clips::kCoverDrive;
        case 4:
        case 5:
        case 6:
            return clips::kStraightDrive;
        case 7:
        case 8:
            return clips::kPull;
        case 9:
            return clips::kLegGlance;
        default:
            return {};
    }
}

// Only x changes, so a gap in z remains. Once reachedLine is set the striker stands still, until
// the target is 10 m or more away or the shot is empty or a defence.
void Batting::BatsmanAdjustXDist(std::string_view shot) {
    if (shot.empty() || shot == clips::kDefence) {
        reachedLine = false;
        return;
    }
    if (owner == nullptr || puppet == nullptr) return;
    if (owner->figures().ClipTime(puppet) >= kSideStepWindowMs) return;

    Fixed reach = ReachOffset(shot);
    if (leftHanded) reach = -reach;
    const Vector3 bat{WrapAdd(puppet->translation.x, reach), puppet->translation.y, puppet->translation.z};
    const std::int32_t squared = sim::SquaredDistance(adjustTarget, bat);
    if (squared >= kSideStepFarSquared) {
        reachedLine = false;
    } else if (squared < kSideStepReachedSquared) {
        reachedLine = true;
    } else if (!reachedLine) {
        Vector3 step = adjustTarget - bat;
        step.Normalizex();
        // The floor of 1 avoids a division by zero for frames under 10 ms or a missing engine.
        const std::int32_t divisor = std::max(FrameMs(owner) / 10, 1);
        puppet->translation.x = WrapAdd(puppet->translation.x, step.x / divisor);
    }
}

std::int32_t Batting::DetermineAnimationSpeed() const {
    const float frame = static_cast<float>(FrameMs(owner));
    const auto t = static_cast<float>(timeSinceRelease);
    // At t = 1000 ms the step grows without bound, so the frame time is the smaller one.
    float rate = frame;
    if (timeSinceRelease != 1000) {
        // With a 33 ms frame at t = 500 this gives 28.875 + 0.5, so 29 is returned. From about t =
        // 533 the frame time is the smaller, and past 1000 the step turns negative, which yields
        // 100.
        const float step = frame * t * 0.875f / (1000.0f - t) + 0.5f;
        rate = std::min(frame, step);
    }
    return rate > 10.0f ? static_cast<std::int32_t>(rate) : 100;
}

// Clearing runCounted lets RunLogic start a run again, and the end flag is true because the
// striker's first run goes to the bowler's end.
void Batting::ResetRunning() {
    runDelayMs = 0;
    runsCompleted = 0;
    runCounted = false;
    runToBowlerEnd = true;
    runRequested = false;
    runButtonPressed = false;
}
