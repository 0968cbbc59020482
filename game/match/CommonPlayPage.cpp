// The common play page's update: one delivery from its set-up to the shot or the keeper's take.

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/SkippedScene.h"
#include "game/match/Stadium.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/HawkEye.h"
#include "game/simulation/UserBatting.h"

namespace {

// The batting matrix region whose deliveries the bat reaches more easily.
constexpr std::int32_t kGenerousBatRegion = 2;

// Where the striker takes guard, by hand (16.16 m), and where the non-striker waits.
constexpr Vector3 kRightHandedGuard{-21384, 0, 741384};
// Not a plain mirror of the right-hander's mark: x is 0.49 m against -0.33 m, and z is 5000 units,
// about 0.08 m, further on.
constexpr Vector3 kLeftHandedGuard{32384, 0, 746384};
// The striker's end has positive z and the bowler's end negative, so this mark is about 12.3 m the
// other way from the middle.
constexpr Vector3 kNonStrikerMark{-88473, 0, -807328};
// Angles are degrees in 16.16, so the half turn is written as 180 times one.
constexpr Fixed kStrikerYaw = 180 * kFixedOne;
// The pitch marker sits this high over the bowler's aim while the delivery is set up.
constexpr Fixed kMarkerHeight = 10000;
// A wide is signalled only for a ball the keeper takes beyond this z (13.12 m).
constexpr Fixed kWideSignalZ = 860000;
// The umpire's resting clip: SetUpDelivery starts it and CallNoBall returns to it after a signal.
constexpr const char* kUmpireAlertClip = "umpire_alert.a3d";
constexpr const char* kUmpireNoBallClip = "umpire_no_ball.a3d";
constexpr const char* kLegGlanceClip = "leg_glance.a3d";
// A fixed step for each call, not the frame time, so the signal's pace follows the call rate: at
// 30 calls a second, 2100 ms of clip pass in one second.
constexpr std::int32_t kUmpireSignalStepMs = 70;
constexpr float kHawkEyeFlightSeconds = 0.5F;
// A run-up whose clip has run longer than this marks the bowler's long-run-up flag.
constexpr std::int32_t kLongRunUpMs = 4000;

/// Until the striker has chosen a shot the ball's delivery flags stand down: the running flag, and
/// the no-shot flag hands over to its copy.
void SettleShotWindow(BallPhysics& ball, const Batting& batting, bool bothFlags) {
    // An empty shot name means no shot has been chosen. Once there is a name both flags are left
    // as the ball physics set them.
    if (!batting.shotName.empty()) {
        return;
    }
    ball.deliveryRunning = false;
    if (bothFlags && ball.noShotPlayed) {
        ball.noShotPlayed = false;
        ball.noShotPlayedCopy = true;
    }
}

}  // namespace

// Works the region out from the stored row and column and keeps it in `delivery`, where the page
// update reads it for the bat's reach.
std::int32_t CGamePlayModule::GetBattingMatrixRegion() {
    delivery.battingMatrixRegion =
        BattingMatrixRegion(delivery.battingMatrixRow, delivery.battingMatrixColumn);
    return delivery.battingMatrixRegion;
}

// Slows a replay by rewriting the engine's own frame time, so it has to run before the page update
// reads that time. Whatever reads frameDeltaMs later in the frame gets the changed value too.
void CGamePlayModule::UpdateCinematicReplayCameraStates() {
    if (engine == nullptr) {
        return;
    }
    if (replayActive == 0) {
        // Outside a replay both deltas equal the real frame, and the phase returns to 0 so that
        // the next replay starts in the warped phase.
        delivery.replayNormalDelta = engine->frameDeltaMs;
        delivery.replayDelta = engine->frameDeltaMs;
        delivery.replayWarpPhase = 0;
        return;
    }
    if (delivery.replayWarpPhase == 0) {
        // The true frame time is saved before the next line overwrites it.
        delivery.replayNormalDelta = engine->frameDeltaMs;
        engine->frameDeltaMs = ReplayFrameMs(engine->frameDeltaMs);
        delivery.replayDelta = engine->frameDeltaMs;
    }
}

void CGamePlayModule::ResetReplay() {
    if (commonData != nullptr && commonData->replaysOff != 0) {
        replayActive = 0;
    }
}

// Tells whether to show the end-of-over view. A replay, a fallen wicket or a disabled view rules
// it out. commonData is read without a test, so the caller must have checked it.
bool CGamePlayModule::EndOfOverReached() const {
    if (replayActive != 0 || matchStats == nullptr || matchStats->overComplete == 0 ||
        delivery.strikerOut != 0 || delivery.endOfOverViewEnabled == 0) {
        return false;
    }
    // The last over has no such view, because the innings ends there: with 5 overs a side, overs 1
    // to 4 can return true and the fifth cannot.
    if (matchStats->oversBowled == commonData->overs) {
        return false;
    }
    return !(matchStats->IsTest() && matchStats->inningsOver == 1);
}

// Judges the ball only while its z lies in the window around the striker. The call then stays in
// `delivery` after the ball has left the window, which EndDeliveryWithKeeper relies on.
void CGamePlayModule::CheckWide() {
    if (ballPhysics == nullptr || ballPhysics->ballModel == nullptr || batting == nullptr ||
        batting->puppet == nullptr) {
        return;
    }
    const Vector3 ball = ballPhysics->ballModel->translation;
    if (ball.z < kWideWindowNear || ball.z > kWideWindowFar) {
        return;
    }
    if (IsWide(ball.x, batting->puppet->translation.x, batting->leftHanded)) {
        delivery.wideCalled = 1;
        batting->shotPlayed = false;
    }
    // Comes after the wide test so that a ball touching the body cancels a call made on this frame
    // or an earlier one.
    if (ballPhysics->bodyHit) {
        delivery.wideCalled = 0;
    }
    batting->wide = delivery.wideCalled != 0;
}

// Turns the stored index into a puppet. It is null with no match data or an index outside the
// side, so callers test the result.
Puppet* CGamePlayModule::Striker() const {
    if (commonData == nullptr || commonData->striker < 0 ||
        static_cast<std::size_t>(commonData->striker) >= kSidePlayers) {
        return nullptr;
    }
    return battingPlayers[static_cast<std::size_t>(commonData->striker)].player;
}

Puppet* CGamePlayModule::NonStriker() const {
    if (commonData == nullptr || commonData->nonStriker < 0 ||
        static_cast<std::size_t>(commonData->nonStriker) >= kSidePlayers) {
        return nullptr;
    }
    return battingPlayers[static_cast<std::size_t>(commonData->nonStriker)].player;
}

// Runs once on each entry to the next-ball state and puts ball, stumps, camera, batsmen and umpire
// back to their starting places.
void CGamePlayModule::SetUpDelivery() {
    if (ballPhysics != nullptr) {
        ballPhysics->ballState = kBallWaiting;
        // In pass and play a person bats whichever side bowls: his bat has a person's reach.
        ballPhysics->userBowls = userSideBowling != 0 && commonData->passAndPlay == 0 ? 1 : 0;
    }
    if (stumps != nullptr) {
        // BreakStumps leaves the stumps at the end of their fall; frame 0 stands them up again.
        stumps->SetCurrentFrameNumber(kAnimationPivot, 0);
    }
    // A replay chooses its own view, so the camera is reset for a live ball only.
    if (replayActive == 0 && commonData->cameraManager != nullptr) {
        commonData->cameraManager->SetCameraView(kViewBowlersEnd);
    }
    const bool leftHanded = services.StrikerLeftHanded();
    if (Puppet* striker = Striker()) {
        // The left-hander is the same figure mirrored by a negative x scale, so one set of clips
        // serves both hands.
        striker->scale = {leftHanded ? -kFixedOne : kFixedOne, kFixedOne, kFixedOne};
        striker->SetTranslation(leftHanded ? kLeftHandedGuard : kRightHandedGuard);
        striker->SetRotation(kStrikerYaw, 0, 0);
        // A step of zero moves no clip time but applies the new place and scale at once.
        striker->Update(0, true);
    }
    if (Puppet* nonStriker = NonStriker()) {
        nonStriker->SetTranslation(kNonStrikerMark);
        nonStriker->Update(0, true);
    }
    // The batsmen may have changed ends since the last ball, so the controller is pointed at the
    // current pair. A missing puppet leaves the earlier pointer in place.
    if (batting != nullptr) {
        if (Puppet* striker = Striker()) {
            batting->SetPuppetPointer(striker);
        }
        if (Puppet* nonStriker = NonStriker()) {
            batting->nonStriker = nonStriker;
        }
    }
    if (umpire != nullptr) {
        umpire->EnableAnimation(kUmpireAlertClip, true);
        umpire->Update(0, true);
    }
    RestartPassNPlayPopUp();
}

// Ends a ball that the keeper has finished with, and returns true if it asked for another state.
// The order of the tests settles clashes: replay, then no-ball, then wide, then the walk back. A
// ball that is both no-ball and wide is therefore signalled as a no-ball.
bool CGamePlayModule::EndDeliveryWithKeeper() {
    if (wicketKeeping == nullptr || !wicketKeeping->deliveryDone || outType != -1) {
        return false;
    }
    // Cleared at once so that one take ends one delivery only.
    wicketKeeping->deliveryDone = false;
    if (batting != nullptr) {
        batting->timeSinceRelease = 0;
    }
    const bool noBall = bowling != nullptr && bowling->noBall;
    if (replayActive != 0) {
        // A replayed ball was signalled when it was live, so it goes straight back to the next
        // ball.
        EndReplay(STATE_NEXT_BALL);
    } else if (noBall) {
        SetNewState(STATE_UMPIRE_SIGNAL, commonData->oneDayMode != 0 ? kSignalNoBall : kSignalFreeHit);
    } else if (delivery.wideCalled != 0 && ballPhysics != nullptr && !ballPhysics->bodyHit &&
               ballPhysics->ballModel != nullptr && ballPhysics->ballModel->translation.z > kWideSignalZ) {
        // The wide judgement stays until the delivery is scored.
        SetNewState(STATE_UMPIRE_SIGNAL, kSignalWide);
    } else if (commonData->cutScenesSkipped != 0) {
        CutSceneOff(kSkipWalkBack);
    } else {
        SetNewState(STATE_BOWLER_WALK_BACK, 0);
    }
    return true;
}

void CGamePlayModule::AdvanceStriker(std::int32_t frameMs) {
    Puppet* striker = batting != nullptr ? batting->puppet : Striker();
    if (striker == nullptr) {
        return;
    }
    striker->SetAnimationMode(1);
    // The human batsman is the match's own controller of that kind, whichever side bats in pass and
    // play.
    const bool personBats = batting != nullptr && batting == userBatting.get();
    // The cast is valid only because personBats has shown that `batting` is the user's controller;
    // the && keeps it from running otherwise.
    const bool shotTimed = personBats && static_cast<const UserBatting*>(batting)->shotTimed != 0;
    // The clip's step is not always the frame time: StrikerAnimationStep weighs the state, the
    // kind of batsman, the shot's timing and the leg glance clip.
    const std::int32_t step =
        StrikerAnimationStep(frameMs, currentState == STATE_BALL_DELIVERED, personBats, shotTimed,
                             batting != nullptr ? batting->GetBatsmanAnimationTime() : 0,
                             services.figures().IsPlaying(striker, kLegGlanceClip));
    striker->Update(step, true);
}

// Hands one delivery's path to the ball tracker. It waits until the ball's z has passed the middle
// of the pitch, and the pending flag makes it happen once for each live ball.
void CGamePlayModule::RecordForHawkEye() {
    if (currentState != STATE_BALL_DELIVERED || delivery.hawkEyeRecordPending == 0 || replayActive != 0 ||
        hawkEye == nullptr || ballPhysics == nullptr || ballPhysics->ballModel == nullptr ||
        bowling == nullptr || ballPhysics->ballModel->translation.z < 1) {
        return;
    }
    delivery.hawkEyeRecordPending = 0;
    hawkEye->SetStartPos(ballPhysics->releaseCopy);
    // The bounce mark is the bowler's aim put down at ground height.
    hawkEye->SetMarkerPos(Vector3{bowling->aim.x, 0, bowling->aim.z});
    hawkEye->SetTime(kHawkEyeFlightSeconds);
    hawkEye->SetEndPos(ballPhysics->endCopy);
}

// The camera follows the bowler in the run-up and the ball afterwards. It must run before the
// camera manager's update in the same frame, which would otherwise work from the last frame's
// target.
void CGamePlayModule::AimCamera() {
    CCameraManager* cameras = commonData->cameraManager.get();
    if (cameras == nullptr) {
        return;
    }
    const Puppet* bowler = bowling != nullptr ? bowling->puppet : nullptr;
    if (currentState == STATE_RUN_UP) {
        if (bowler != nullptr) {
            cameras->targetPoint = bowler->translation;
        }
        return;
    }
    // From the bowler's end the target is left as it is while the next ball is awaited.
    if (cameras->currentView == kViewBowlersEnd && currentState == STATE_NEXT_BALL) {
        return;
    }
    if (ballPhysics == nullptr || ballPhysics->ballModel == nullptr) {
        return;
    }
    const Vector3 ball = ballPhysics->ballModel->translation;
    // A ball at x 0 and z 0 is taken as not yet placed, so the bowler stands in for it; the height
    // is not looked at.
    if (ball.x == 0 && ball.z == 0 && bowler != nullptr) {
        cameras->targetPoint = bowler->translation;
    } else {
        cameras->targetPoint = ball;
    }
}

// A signal already playing is dealt with first and returns, so a frame that advances the clip
// cannot also restart it from the beginning.
void CGamePlayModule::CallNoBall() {
    if (umpire == nullptr || bowling == nullptr) {
        return;
    }
    if (services.figures().IsPlaying(umpire.get(), kUmpireNoBallClip)) {
        if (umpire->IsAnimOver(kAnimationBone, 0)) {
            umpire->EnableAnimation(kUmpireAlertClip, false);
        } else {
            umpire->Update(kUmpireSignalStepMs, true);
        }
        return;
    }
    // The signal waits until the ball has left the hand, though the no-ball may be known sooner.
    if (bowling->noBall && currentState == STATE_BALL_DELIVERED && ballPhysics != nullptr &&
        ballPhysics->inFlight) {
        umpire->EnableAnimation(kUmpireNoBallClip, false);
    }
}

// Plays the stumps' fall over several frames, then asks for the next state and returns true, on
// which the page update stops for that frame. While the clip runs it returns false and play goes
// on.
bool CGamePlayModule::BreakStumps(std::int32_t frameMs) {
    if (delivery.strikerOut == 0 || stumps == nullptr) {
        return false;
    }
    if (!stumps->IsAnimOver(kAnimationPivot, 0)) {
        stumps->Update(frameMs, true);
        return false;
    }
    stumps->Update(0, true);
    const bool noBall = bowling != nullptr && bowling->noBall;
    // A hit on the stumps does not always mean out. A no-ball is signalled, a free hit moves on to
    // the next ball, a replay leads to the walk off, and only what remains gets the out signal.
    if (noBall) {
        SetNewState(STATE_UMPIRE_SIGNAL, commonData->oneDayMode != 0 ? kSignalNoBall : kSignalFreeHit);
    } else if (FreeHitInForce()) {
        SetNewState(STATE_NEXT_BALL, 0);
    } else if (replayActive != 0) {
        EndReplay(STATE_BATSMAN_WALK_OFF);
    } else {
        // Both flags guard against repeats: the pending one starts the wicket effect once, and the
        // cheer has its own in case it has been played already.
        if (delivery.celebrationPending != 0) {
            delivery.celebrationPending = 0;
            wicketEffect = 1;
            if (commonData->soundOn != 0 && commonData->gameSound != nullptr &&
                delivery.crowdCheerPlayed == 0) {
                delivery.crowdCheerPlayed = 1;
                commonData->gameSound->PlaySoundCrowdCheer();
            }
        }
        SetNewState(STATE_UMPIRE_SIGNAL, kSignalOut);
    }
    return true;
}

// One frame of play. The calls form a chain in which later steps read what earlier ones set, and a
// step that changes the state mostly returns at once so that nothing more is done under the old
// one.
void CGamePlayModule::CommonPlayPageUpdate() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    GetBattingMatrixRegion();
    if (ballPhysics != nullptr) {
        ballPhysics->wideReach = delivery.battingMatrixRegion == kGenerousBatRegion ? 1 : 0;
    }
    if (replayActive != 0) {
        UpdateCinematicReplayCameraStates();
    }
    // The no-ball hint holds the run-up until its Continue.
    if (ShowScreenForStartUpNoBall() != 0) {
        // The first-entry flag is still set at this point, so SetUpDelivery waits until the hint
        // is closed.
        return;
    }
    const auto state = static_cast<std::size_t>(currentState);
    if (stateFirstEntry[state] != 0) {
        // Cleared before the work, so the set-up runs once for each entry however many frames the
        // state lasts.
        stateFirstEntry[state] = 0;
        if (currentState == STATE_NEXT_BALL) {
            SetUpDelivery();
        }
    }
    // So does the power-play rules card before the first ball.
    if (commonData->powerPlayMode != 0 && ShowScoreLoopPointsTips() != 0) {
        return;
    }
    // Read after the replay step above, so in a replay this is the slowed time and everything
    // below moves at that pace.
    const std::int32_t frameMs = engine->frameDeltaMs;

    if (currentState == STATE_BALL_DELIVERED) {
        if (batting != nullptr && bowling != nullptr) {
            batting->bowlerSpeed = static_cast<std::uint8_t>(bowling->speed);
            // Counts the time since the ball left the hand; the hand-off further down sets it back
            // to 0 at the release.
            batting->timeSinceRelease += frameMs;
        }
        if (EndDeliveryWithKeeper()) {
            return;
        }
    }
    // The three tests run in this order and stop at the first that is true: a finished match hides
    // a finished innings, and SwitchStates is asked only if neither holds. The camera is still
    // updated, as the usual call near the end is skipped.
    if (CheckForWinLose() || CheckForInningsOver() || SwitchStates()) {
        if (commonData->cameraManager != nullptr) {
            commonData->cameraManager->matchState = currentState;
            commonData->cameraManager->Update();
        }
        return;
    }
    if (EndOfOverReached()) {
        if (commonData->cutScenesSkipped != 0) {
            CutSceneOff(kSkipEndOfOver);
            return;
        }
        SetNewState(STATE_OVER_HAWKEYE, 0);
        if (hawkEye != nullptr) {
            hawkEye->SetHawkEyeState(true);
        }
        if (commonData->cameraManager != nullptr) {
            commonData->cameraManager->matchState = currentState;
            commonData->cameraManager->Update();
        }
        return;
    }
    if (currentState == STATE_BALL_DELIVERED && replayActive == 0) {
        // Marked for a live ball only; a replay must not have its ball scored a second time.
        delivery.ballToScore = 1;
        delivery.fieldingResetPending = 1;
    }
    running.UpdateBatsmanAlertAnimations();
    // The release flag is used up here. Clearing the time drops what this frame added earlier, so
    // the count starts from the release.
    if (requestedState == STATE_BALL_DELIVERED && commonData->handOff.ballReleased != 0) {
        commonData->handOff.ballReleased = 0;
        if (batting != nullptr) {
            batting->timeSinceRelease = 0;
        }
    }
    // The mark is only set here, never cleared: a clip time of 4001 ms sets it, 4000 does not.
    if (bowling != nullptr && bowling->puppet != nullptr &&
        bowling->puppet->GetAccumTime(kAnimationBone, 0) > kLongRunUpMs) {
        bowling->fourSecondMark = true;
    }
    // The non-striker moves with the run-up only when no idle clip has been requested for him.
    if (bowling != nullptr && bowling->runUpActive && running.nonStrikerIdleRequest == 0) {
        if (Puppet* nonStriker = NonStriker()) {
            nonStriker->Update(frameMs, true);
        }
    }
    if (batting != nullptr && commonData->cameraManager != nullptr) {
        // The camera takes the kind of shot as two opposite flags, so they must change together.
        commonData->cameraManager->loftedShot = batting->lofted ? 1 : 0;
        commonData->cameraManager->groundShot = batting->lofted ? 0 : 1;
    }
    if (pitchMarker != nullptr) {
        pitchMarker->Update(frameMs, true);
    }
    if (aiFielding != nullptr) {
        if (userSideBowling != 0 && currentState == STATE_NEXT_BALL) {
            aiFielding->Update();
            // The fielding HUD runs only when the information bar is hidden, matching the render
            // pass, which draws the field settings in that case alone.
            if (infoBarShown == 0) {
                aiFielding->UpdateFieldingHud();
            }
        }
        aiFielding->Update();
    }
    if (bowling != nullptr) {
        bowling->Update();
    }
    // The striker is posed before CollisionCheck, which samples the skinned bat and bones. The
    // other way round, the ball would meet the bat where it was a frame ago.
    AdvanceStriker(frameMs);
    if (batting != nullptr) {
        batting->Update();
    }
    CollisionCheck();
    if (currentState == STATE_NEXT_BALL && pitchMarker != nullptr && bowling != nullptr) {
        // Follows the aim while the bowler can still move it, held about 0.15 m up.
        pitchMarker->SetTranslation(bowling->aim.x, kMarkerHeight, bowling->aim.z);
    }
    if (ballPhysics != nullptr && ballPhysics->ballPassedBatsman) {
        // The ball going by behind the striker is no shot to follow.
        ballPhysics->ballPassedBatsman = false;
    } else if (currentState == STATE_BALL_DELIVERED && batting != nullptr && ballPhysics != nullptr &&
               ballPhysics->ballModel != nullptr) {
        // Handed over only when it changes, so that a frame of play copies no name.
        if (commonData->cameraManager != nullptr &&
            commonData->cameraManager->selectedShot != batting->shotName) {
            commonData->cameraManager->SetSelectedShotId(batting->shotName);
        }
        batting->adjustTarget = ballPhysics->ballModel->translation;
    }
    if (ballPhysics != nullptr && batting != nullptr) {
        // This first pass also hands over the no-shot flag. The second, after the stumps have been
        // checked, stands only the running flag down again.
        SettleShotWindow(*ballPhysics, *batting, true);
    }
    if (currentState == STATE_BALL_DELIVERED) {
        // The result is not needed: a hit sets strikerOut, which BreakStumps reads just below in
        // the same frame.
        CheckForBowledOut();
    }
    if (BreakStumps(frameMs)) {
        return;
    }
    if (ballPhysics != nullptr && batting != nullptr) {
        SettleShotWindow(*ballPhysics, *batting, false);
    }
    if (wicketKeeping != nullptr) {
        wicketKeeping->Update(static_cast<std::uint32_t>(frameMs));
    }
    if (delivery.lbwAppeal != 0) {
        // CollisionCheck raised this earlier in the frame; it is cleared before the state changes
        // so that one hit brings one appeal.
        delivery.lbwAppeal = 0;
        SetNewState(STATE_APPEAL, 0);
        return;
    }
    if (ballPhysics != nullptr) {
        // The lock is copied before FromCommonPage, so the ball's step works with this frame's
        // value.
        ballPhysics->cameraLocked = commonData->game != nullptr ? commonData->game->cameraLock : 0;
        ballPhysics->FromCommonPage();
    }
    RecordForHawkEye();
    AimCamera();
    // The request is dropped after the fielders are placed, so they are reset once and not on
    // every frame.
    if (aiFielding != nullptr && aiFielding->initialPositionsRequested) {
        aiFielding->SetInitialFielderPositions();
        aiFielding->initialPositionsRequested = false;
    }
    if (ballPhysics != nullptr && delivery.strikerOut != 0) {
        // A ball that meets the bat after the stumps are broken starts no shot.
        ballPhysics->groundShot = false;
        ballPhysics->groundRolling = false;
    }

    const bool shotStarted = ballPhysics != nullptr && (ballPhysics->groundShot || ballPhysics->loftedShot);
    // With no shot off the bat the frame ends here: the camera moves, then a delivered ball is
    // tested for a wide and a no-ball may be signalled.
    if (!shotStarted) {
        if (commonData->cameraManager != nullptr) {
            commonData->cameraManager->matchState = currentState;
            commonData->cameraManager->Update();
        }
        if (currentState == STATE_BALL_DELIVERED) {
            CheckWide();
        }
        CallNoBall();
        if (currentState == STATE_NEXT_BALL && aiSimulation != nullptr) {
            const bool leftHanded = services.StrikerLeftHanded();
            // Repeated while the next ball is awaited, so the simulation and its bowling side know
            // the hand of whoever is on strike.
            aiSimulation->GetBatsmanType(leftHanded);
            if (aiSimulation->bowlingAI != nullptr) {
                aiSimulation->bowlingAI->leftHandedBatsman = leftHanded ? 1 : 0;
            }
        }
        return;
    }
    // A ball that came off the bat was within the striker's reach, whatever the wide test judged
    // as it passed him.
    delivery.wideCalled = 0;
    if (commonData->soundOn != 0 && commonData->gameSound != nullptr) {
        commonData->gameSound->PlaySoundBatsmanHit();
    }
    // From here the ball belongs to the fielding state; the fielders' direction and the throw
    // speed are worked out once, on this change.
    SetNewState(STATE_BALL_IN_PLAY, 0);
    if (aiFielding != nullptr) {
        aiFielding->CalculateFielderDirection();
    }
    SetThrowSpeed();
}
