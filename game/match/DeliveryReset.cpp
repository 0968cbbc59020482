// The scoring of a finished delivery and the reset that prepares the next.

#include <cmath>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/DeliveryOutcome.h"
#include "game/match/GamePlayModule.h"
#include "game/match/ScreenEffects.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"

namespace {

// Throws from a shot that stops within this distance of the middle (16.16 m) travel at their
// normal speed, or slower close to the keeper.
constexpr double kNearShot = 2500000.0;
// 327680 is 5 m in 16.16; the 2500000 of kNearShot is about 38.15 m.
constexpr double kNearKeeper = 327680.0;
constexpr float kSlowThrow = 0.8F;
constexpr float kNormalThrow = 1.0F;
constexpr float kFastThrow = 1.5F;
// The pitch marker's pop starts again from 0.02 of its size, tilted to 348 degrees.
constexpr Fixed kMarkerPopScale = 1310;
constexpr Fixed kMarkerPopPitch = 348 * kFixedOne;
constexpr std::int32_t kMarkerPopMs = 20;

// Measures along the ground only, so height is ignored. The work is done in double because squares
// of 16.16 values outgrow 32 bits: 2500000 squared is 6.25e12.
double GroundDistance(const Vector3& a, const Vector3& b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dz = static_cast<double>(a.z) - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Settles the dismissal and scores the delivery once. ResetAllData calls it on each reset, but
// nothing is scored unless ballToScore is set.
void CGamePlayModule::UpdateRun() {
    const bool noBall = bowling != nullptr && bowling->noBall;
    bool freeHit = aiFielding != nullptr && aiFielding->freeHit;
    // A catch counts only from a legal ball that is neither a free hit nor a replay. This runs
    // before the ballToScore test, so outType can become a catch even when nothing is scored.
    if (aiFielding != nullptr && aiFielding->caught && !noBall && !freeHit && replayActive == 0) {
        outType = kOutCaught;
    }
    if (delivery.ballToScore == 0) {
        return;
    }
    // Cleared before the scoring, so another reset cannot score the same ball twice.
    delivery.ballToScore = 0;
    DeliveryFacts facts;
    facts.outType = outType;
    facts.four = ballPhysics != nullptr && ballPhysics->four;
    facts.six = ballPhysics != nullptr && ballPhysics->six;
    facts.noBall = noBall;
    // A shot played at the ball cancels the wide; the wide test clears that flag whenever it judges
    // the ball wide.
    facts.wide = delivery.wideCalled != 0 && !(batting != nullptr && batting->shotPlayed);
    facts.freeHit = freeHit;
    facts.replay = replayActive != 0;
    facts.runsCompleted = batting != nullptr ? batting->runsCompleted : 0;
    facts.runOutBatsman = runOutBatsman;
    facts.striker = commonData != nullptr ? commonData->striker : 0;
    lastDelivery = ScoreDelivery(facts);
    // The verdict is written back because ScoreDelivery may cancel a dismissal, for instance one
    // on a no-ball; ResetAllData later copies it to lastOutType.
    outType = lastDelivery.outType;
    ScoreOnCard();

    // The free hit moves on only with a delivery that was scored.
    if (aiFielding != nullptr && commonData != nullptr) {
        // freeHit is a local copy that StepFreeHit changes by reference. The facts above took it
        // before this step, so the ball just scored is still judged as a free hit, and the next
        // one sees the new value.
        StepFreeHit(freeHit, delivery.freeHitStep, delivery.freeHitBallCounts, noBall,
                    commonData->totalBallsBowled);
        aiFielding->freeHit = freeHit;
    }
}

void CGamePlayModule::ScoreOnCard() {
    if (matchStats == nullptr) {
        return;
    }
    // Without a wicket the slot is -1, which the cast to a byte would turn into 255. The striker's
    // slot is used instead, or 0 without common data; the dismissal type passed below tells
    // whether anyone is out.
    const std::int32_t dismissed = lastDelivery.dismissedBatsman >= 0
                                       ? lastDelivery.dismissedBatsman
                                       : (commonData != nullptr ? commonData->striker : 0);
    matchStats->dismissedBatsman = static_cast<std::uint8_t>(dismissed);
    matchStats->UpdateDataAfterEveryBall(lastDelivery.runs, static_cast<OutType>(lastDelivery.outType),
                                         lastDelivery.noBall, lastDelivery.wide);
    // A new Test innings starts the scorecard's copy afresh.
    matchStats->isUserBowling = userSideBowling;
    // The flag works once: it is cleared here, and the batting controller then moves to the new
    // striker.
    if (matchStats->strikeChanged != 0) {
        matchStats->strikeChanged = 0;
        RebindBatsmen();
    }
    CheckAchievements();
}

// Hands the one batting controller to the striker's slot and tells it who the non-striker is.
// commonData must already hold the new pair of slots.
void CGamePlayModule::RebindBatsmen() {
    if (batting == nullptr || commonData == nullptr) {
        return;
    }
    // A slot that is negative or beyond the side falls back to 0, so the array index stays in
    // range.
    const auto slotOf = [](std::int32_t slot) {
        return slot >= 0 && static_cast<std::size_t>(slot) < kSidePlayers ? static_cast<std::size_t>(slot)
                                                                          : 0;
    };
    // The controller is first taken from whichever slot holds it; otherwise the former striker
    // would keep it too.
    for (PlayerController& holder : battingPlayers) {
        if (holder.controller == batting) {
            holder.controller = nullptr;
        }
    }
    PlayerController& striker = battingPlayers[slotOf(commonData->striker)];
    striker.controller = batting;
    batting->SetPuppetPointer(striker.player);
    if (striker.player != nullptr) {
        // The batsmen face each other: the striker looks down negative z, where the non-striker
        // stands, and the non-striker looks back along positive z.
        striker.player->forward = Vector3{0, 0, -kFixedOne};
    }
    batting->nonStriker = battingPlayers[slotOf(commonData->nonStriker)].player;
    if (batting->nonStriker != nullptr) {
        batting->nonStriker->forward = Vector3{0, 0, kFixedOne};
    }
}

// Picks the throw time from where the ball lies. At 20 m from the middle and 3 m from the keeper
// it is 0.8, at 20 m and far from him 1.0, and at 60 m it is 1.5 as long as the latch is still 0.
void CGamePlayModule::SetThrowSpeed() {
    if (ballPhysics == nullptr || ballPhysics->ballModel == nullptr) {
        return;
    }
    const Vector3 ball = ballPhysics->ballModel->translation;
    if (GroundDistance(ball, Vector3{}) < kNearShot) {
        delivery.throwSpeedLatch = 1;
        const Puppet* keeper = fieldingPlayers[kKeeperSlot].player;
        const bool nearKeeper = keeper != nullptr && GroundDistance(ball, keeper->translation) < kNearKeeper;
        ballPhysics->throwTime = nearKeeper ? kSlowThrow : kNormalThrow;
    }
    // Once a ball has been within the near distance, the latch keeps the fast value from being
    // set; a far ball then leaves throwTime as it was. ResetAllData does not clear the latch.
    if (delivery.throwSpeedLatch == 0) {
        ballPhysics->throwTime = kFastThrow;
    }
}

// Scores the finished ball, then prepares the next. The order matters: UpdateRun reads the ball,
// batting, bowling and fielding objects as well as outType and wideCalled, so it must come before
// any of these is reset.
void CGamePlayModule::ResetAllData() {
    ResetReplay();
    delivery.lbwAppeal = 0;
    delivery.lbwOut = 0;
    if (ballPhysics != nullptr) {
        ballPhysics->batHitIndex = -2;
    }
    delivery.replayWarpPhase = 0;
    // Once per delivery: the batsmen's alert poses, the take-run tip and the radar's trail start.
    running.alert3Request = 1;
    running.nonStrikerIdleRequest = 1;
    running.takeRunTipArmed = 1;
    fieldSettings.trailStart = 1;
    delivery.crowdCheerPlayed = 0;
    if (LargeLayout()) {
        if (vfx != nullptr) {
            vfx->effectFinished = 0;
        }
    } else if (vfxSmall != nullptr) {
        vfxSmall->effectFinished = 0;
    }
    if (aiFielding != nullptr) {
        aiFielding->initialPositionsRequested = false;
    }
    // In this state the replay flag is dropped before UpdateRun, so the scoring below sees a live
    // ball and not a replay.
    if (currentState == STATE_NEXT_BALL) {
        replayActive = 0;
        if (commonData != nullptr && commonData->cameraManager != nullptr) {
            commonData->cameraManager->SetCameraView(kViewBowlersEnd);
        }
    }
    UpdateRun();
    if (ballPhysics != nullptr) {
        ballPhysics->Reset();
    }
    if (vfx != nullptr) {
        vfx->Reset();
    }
    if (vfxSmall != nullptr) {
        vfxSmall->Reset();
    }
    if (commonData != nullptr && commonData->cameraManager != nullptr) {
        commonData->cameraManager->groundShot = 0;
        commonData->cameraManager->loftedShot = 0;
        commonData->cameraManager->perShotWord = 0;
    }
    // The lock is tested here, ahead of ResetBowling, and released so that the pop starts once for
    // each locked marker. Only the pitch angle is replaced; yaw and roll are kept.
    if (bowling != nullptr && bowling->markerLocked) {
        bowling->markerLocked = false;
        if (pitchMarker != nullptr) {
            pitchMarker->scale = {kMarkerPopScale, kMarkerPopScale, kMarkerPopScale};
            pitchMarker->SetRotation(pitchMarker->yaw, kMarkerPopPitch, pitchMarker->roll);
            pitchMarker->Update(kMarkerPopMs, true);
        }
    }
    // The fielders are reset only when a reset is due, and the request is used up by it.
    if (delivery.fieldingResetPending != 0 && aiFielding != nullptr) {
        delivery.fieldingResetPending = 0;
        aiFielding->ResetAllFieldingData();
    }
    if (batting != nullptr) {
        batting->ResetBatting();
    }
    if (bowling != nullptr) {
        bowling->ResetBowling();
    }
    if (Puppet* keeper = fieldingPlayers[kKeeperSlot].player) {
        keeper->EnableAnimation(player_clips::kFielderAlert, true);
    }
    // The verdict is saved before it is cleared; swapping these two lines would lose it.
    delivery.lastOutType = outType;
    outType = kNotOut;
    // -1 stands for nobody, since 0 is a real batting slot.
    runOutBatsman = -1;
    if (stumps != nullptr) {
        stumps->EnableAnimation(match_models::kStumps.clip);
        // The stumps' clip goes back to its first frame, and the update of 0 ms follows without
        // moving it on.
        stumps->SetCurrentFrameNumber(kAnimationPivot, 0);
        stumps->SetAnimationMode(0);
        stumps->Update(0, true);
    }
    // Each delivery slides its information bar in again; the milestone's batsman stays.
    infoBar.slide = InfoBarState{}.slide;
    infoBar.restMs = 0;
    infoBar.showsBatsmen = 0;
    delivery.strikerOut = 0;
    delivery.wicketThisDelivery = 0;
    delivery.stumpsBroken = 0;
    delivery.stumpsSoundPlayed = 0;
    delivery.hawkEyeRecordPending = 1;
    // A reset during a replay does not arm the celebration again, so one already used by the live
    // ball is not repeated.
    if (replayActive == 0) {
        delivery.celebrationPending = 1;
    }
    wicketEffect = 0;
    fourEffect = 0;
    sixEffect = 0;
    thirdUmpireEffect = 0;
    // The wide judgement lasts until the delivery has been scored.
    delivery.wideCalled = 0;
    if (matchStats != nullptr) {
        matchStats->barTimer = 0;
    }
    fielding.takeRunTipRepeats = 0;
    if (ballPhysics != nullptr) {
        ballPhysics->bodyHit = false;
    }
    // The batting controllers' own reset keeps it; a run turned back belongs to its ball alone.
    if (batting != nullptr) {
        batting->runCancelled = false;
    }
}
