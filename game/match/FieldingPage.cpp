// Page 3: the ball in play after a shot. The fielders chase, gather and throw, the batsmen run, and
// the page decides how the delivery ends: boundary, catch, run out, referral or a dead ball.

#include <cmath>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/competitions/MatchHelpSettings.h"
#include "game/match/GamePlayModule.h"
#include "game/match/SkippedScene.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"

namespace {

// A ball still in play this long after the shot is dead.
constexpr std::int32_t kDeadBallMs = 12000;
// The computer batsman sets off at once for a shot projected to carry beyond 30.5 m.
constexpr std::int64_t kRunningCarry = 2000000;
// Dice for the computer's run: a clock reading whose remainder by 5 is 3, such as 12348, sends the
// batsmen off whatever the shot's carry.
constexpr std::uint64_t kRunChanceFaces = 5;
constexpr std::uint64_t kRunChanceFace = 3;
// The non-striker hurries once the bowler's clip has run this long.
constexpr std::int32_t kBowlerSettledMs = 4000;
// Throws and the camera: a ball this close to its throw target has arrived (3.0 m).
constexpr std::int64_t kThrowArrival = 196608;
// Frame times add up in runDelayMs until they pass this. From zero with 33 ms frames the sum goes
// 33, 66, 99, 132, so RunLogic starts on the fifth frame.
constexpr std::int32_t kRunLogicDelayMs = 100;
// The boundary: the effect past 70.19 m, the cheer and the call at these times of its clock.
constexpr std::int32_t kBoundaryEffectDistance = 4600000;
// Both times are read against boundaryTimer, which StartBallInPlay sets back to zero.
constexpr std::int32_t kBoundaryCheerMs = 700;
constexpr std::int32_t kBoundaryCallMs = 1400;
constexpr std::int32_t kTopGrade = 3;
// The entry of aiFielding->order the camera follows while nobody is fielding or catching the ball.
constexpr std::size_t kTrackedOrderEntry = 9;
constexpr const char* kUmpireAlertClip = "umpire_alert.a3d";
constexpr const char* kUmpireNoBallClip = "umpire_no_ball.a3d";
// A fixed step for each frame, so the signal's speed follows the frame rate and not the frame's
// length.
constexpr std::int32_t kUmpireSignalStepMs = 70;

// Takes 64 bits because 16.16 values outgrow 32 bits when squared: 3 m is 196608, and its square
// is about 38.7 billion.
std::int64_t Square(std::int64_t v) { return v * v; }

// The 16.16 distance between two points.
std::int64_t Distance(const Vector3& a, const Vector3& b) {
    // The squares are summed as doubles, since three large ones could pass the 64-bit range. The
    // root of a squared 16.16 value is 16.16 again: 196608 and 262144 (3 m and 4 m) give 327680,
    // which is 5 m.
    const auto squares = static_cast<double>(Square(a.x - b.x)) + static_cast<double>(Square(a.y - b.y)) +
                         static_cast<double>(Square(a.z - b.z));
    return static_cast<std::int64_t>(std::sqrt(squares));
}

// Multiplies a by b, drops 16 bits, then does the same with t. For 65536, 131072 and 98304 the
// first step gives 131072 and the second 196608. Shifting between the two products keeps the
// middle value small.
std::int64_t Product(std::int32_t a, std::int32_t b, std::int32_t t) {
    return ((static_cast<std::int64_t>(a) * b) >> 16) * t >> 16;
}

}  // namespace

// Callers use commonData->gameSound straight after this returns true, so the null tests here must
// stay with the setting's test.
bool CGamePlayModule::SoundOn() const {
    return commonData != nullptr && commonData->soundOn != 0 && commonData->gameSound != nullptr;
}

// Names the signal that follows a no-ball, for both EndDeadBall and SkipBoundaryScene. Without
// common data it falls back to the free hit signal.
std::uint8_t CGamePlayModule::ExtraSignal() const {
    return commonData != nullptr && commonData->oneDayMode != 0 ? kSignalNoBall : kSignalFreeHit;
}

// Runs once for each entry to the state, from the first-entry flag in FieldingPageUpdate. It uses
// commonData untested, because that caller has already checked it.
void CGamePlayModule::StartBallInPlay() {
    commonData->sharedValues[SharedValue::kThrowTimer] = 0;
    commonData->sharedValues[SharedValue::kFielderHasBall] = 0;
    commonData->sharedFlags[SharedFlag::kStopRunLatch] = 1;
    running.firstRunVeer = 1;
    fielding.boundaryCallPlayed = 0;
    // The computer decides on a run only when it bats: the user's side is in the field and no
    // second person holds the bat.
    if (userSideBowling != 0 && commonData->passAndPlay == 0 && batting != nullptr && aiFielding != nullptr) {
        // The carry is how far the shot travels over the ground by the time of the interception.
        // Height is left out, so a high, short shot does not count as a long one.
        const std::int32_t t = aiFielding->interceptTime;
        const std::int64_t x = Product(batting->shotDirection.x, batting->shotSpeed.x, t);
        const std::int64_t z = Product(batting->shotDirection.z, batting->shotSpeed.z, t);
        const auto carry = static_cast<std::int64_t>(
            std::sqrt(static_cast<double>(Square(x)) + static_cast<double>(Square(z))));
        // The clock is made unsigned before the remainder is taken, so the result stays between 0
        // and 4.
        const bool chance = static_cast<std::uint64_t>(TimerMs()) % kRunChanceFaces == kRunChanceFace;
        if (carry > kRunningCarry || chance) {
            running.computerRunRequest = 1;
        }
    }
    if (ballPhysics != nullptr) {
        // The cheer and the call are timed by this clock; a value kept from an earlier ball would
        // bring them too soon.
        ballPhysics->boundaryTimer = 0;
    }
}

void CGamePlayModule::SaveTickStartUpFile() {
    if (commonData != nullptr) {
        match_help::SaveTickStartUpFile(engine != nullptr ? engine->fileManager : nullptr, *commonData,
                                        hint.dontShowAgain);
    }
}

// Returns true while the tip holds the page. FieldingPageUpdate then leaves before it moves
// anything, so the dead-ball clock stands still too. A replay runs on without the tip.
bool CGamePlayModule::TakeRunTipShowing() {
    if (commonData->takeRunTipShowing == 0 || replayActive != 0) {
        return false;
    }
    // The hint setting and the skip release are both handled only in a frame where this returns 1.
    if (updateTickSelection() == 1) {
        // The two settings are opposites: ticking "don't show again" turns the take-run hint off.
        commonData->takeRunHint = hint.dontShowAgain == 0 ? 1 : 0;
        if (skipReleased != 0) {
            // The release is used up here so that it closes just the tip. The method still returns
            // true for this frame, and play resumes on the next.
            skipReleased = 0;
            commonData->takeRunTipShowing = 0;
            SaveTickStartUpFile();
        }
    }
    return true;
}

// A replay is tested first, so replaying a no-ball goes on to the next ball without a second
// umpire's signal.
void CGamePlayModule::EndDeadBall() {
    const bool noBall = bowling != nullptr && bowling->noBall;
    if (replayActive != 0) {
        EndReplay(STATE_NEXT_BALL);
    } else if (noBall) {
        SetNewState(STATE_UMPIRE_SIGNAL, ExtraSignal());
    } else {
        SetNewState(STATE_NEXT_BALL, 0);
    }
}

// celebrationPending is a latch shared with CelebrateBoundary and CheckRunOut: the first of them
// to clear it takes the delivery's one effect.
void CGamePlayModule::CelebrateCatch() {
    if (aiFielding == nullptr || !aiFielding->caught || delivery.celebrationPending == 0) {
        return;
    }
    const bool noBall = bowling != nullptr && bowling->noBall;
    // A catch off a no-ball or a free hit leaves the latch set, so a boundary or a run out later
    // in the same delivery can still claim it.
    if (noBall || FreeHitInForce()) {
        return;
    }
    delivery.celebrationPending = 0;
    wicketEffect = 1;
    if (SoundOn()) {
        // The cheer has its own flag, shared with the boundary, so the crowd cheers once for the
        // delivery whichever comes first.
        if (delivery.crowdCheerPlayed == 0) {
            delivery.crowdCheerPlayed = 1;
            commonData->gameSound->PlaySoundCrowdCheer();
        }
        commonData->gameSound->PlayCaughtSound();
    }
}

// The effect and the sounds are separate. The effect goes by distance and the shared latch; the
// sounds go by boundaryReached and the boundary clock, and play even if the latch is already
// spent.
void CGamePlayModule::CelebrateBoundary() {
    if (ballPhysics == nullptr) {
        return;
    }
    if (ballPhysics->distanceFromCentre > kBoundaryEffectDistance && delivery.celebrationPending != 0 &&
        replayActive == 0) {
        delivery.celebrationPending = 0;
        const bool lofted = batting != nullptr && batting->lofted;
        // The ball must have been hit in the air and not have bounced for the six effect; with no
        // batting object it counts as a four.
        if (lofted && !ballPhysics->bounced) {
            sixEffect = 1;
        } else {
            fourEffect = 1;
        }
    }
    if (!SoundOn() || !ballPhysics->boundaryReached) {
        return;
    }
    const std::int32_t clock = ballPhysics->boundaryTimer;
    if (clock >= kBoundaryCheerMs && delivery.crowdCheerPlayed == 0) {
        delivery.crowdCheerPlayed = 1;
        commonData->gameSound->PlaySoundCrowdCheer();
    }
    // Once, on the first frame at or past the call's time: a long frame never skips it.
    if (clock >= kBoundaryCallMs && fielding.boundaryCallPlayed == 0 && replayActive == 0) {
        fielding.boundaryCallPlayed = 1;
        const bool sixCall = batting != nullptr && batting->lofted && batting->timingClass == kTopGrade;
        if (sixCall) {
            commonData->gameSound->PlaySixSound();
        } else {
            commonData->gameSound->PlayFourSound();
        }
    }
}

// Returns true once it has picked the next state, and the update must then stop, or a later test
// in the same frame could replace that state.
bool CGamePlayModule::EndWithBoundary() {
    if (ballPhysics == nullptr || (!ballPhysics->four && !ballPhysics->six)) {
        return false;
    }
    commonData->stateBytes[StateByte::kContinueLatch] = 0;
    if (aiFielding != nullptr) {
        aiFielding->fieldChanged = false;
        // The dead-ball limit is measured on this clock, so it goes back to zero with the end of
        // the delivery.
        aiFielding->elapsedMs = 0;
    }
    // A replayed boundary was already signalled, so it ends the replay and skips both the umpire
    // and the cut scenes.
    if (replayActive != 0) {
        commonData->takeRunTipShowing = 0;
        EndReplay(STATE_NEXT_BALL);
        return true;
    }
    const bool skipped = commonData->cutScenesSkipped != 0;
    // Six is tested before four, so a ball with both flags set counts as a six. SkipBoundaryScene
    // settles it the same way.
    if (ballPhysics->six) {
        if (skipped) {
            CutSceneOff(kSkipSix);
        } else {
            SetNewState(STATE_UMPIRE_SIGNAL, kSignalSix);
        }
    } else if (skipped) {
        CutSceneOff(kSkipFour);
    } else {
        SetNewState(STATE_UMPIRE_SIGNAL, kSignalFour);
    }
    return true;
}

// Picks the fielder to follow in this order: the one fielding the ball, then the catcher, then the
// default entry of the order.
void CGamePlayModule::TrackFielderWithCamera() {
    CCameraManager* cameras = commonData->cameraManager.get();
    if (cameras == nullptr || aiFielding == nullptr) {
        return;
    }
    std::size_t tracked = aiFielding->order[kTrackedOrderEntry];
    if (aiFielding->fieldIt) {
        // The catcher is signed and negative when there is none. It is tested before the cast,
        // which would turn -1 into a huge index.
        tracked = aiFielding->chosenFielder;
    } else if (aiFielding->catchMode && aiFielding->catcher >= 0) {
        tracked = static_cast<std::size_t>(aiFielding->catcher);
    }
    // An index outside the side leaves the camera with the fielder position it had.
    if (tracked < kSidePlayers) {
        cameras->SetFielderPosition(
            ICommonModuleDataBase::GetPuppetBonePosition(fieldingPlayers[tracked].player, 0));
    }
    cameras->SetFielderThrowStatus(ballPhysics != nullptr && ballPhysics->throwInFlight);
    if (batting != nullptr) {
        cameras->SetSelectedShotId(batting->shotName);
    }
    // Comes last so that the camera moves with this frame's fielder, throw and shot.
    cameras->Update();
}

// Acts only while the no-ball clip is the umpire's current one. Once the clip ends the alert clip
// takes over, and from then on the name test returns early.
void CGamePlayModule::FinishNoBallCall() {
    if (umpire == nullptr) {
        return;
    }
    if (umpire->GetCurrentAnimName(kAnimationBone, 0) != kUmpireNoBallClip) {
        return;
    }
    if (umpire->IsAnimOver(kAnimationBone, 0)) {
        umpire->EnableAnimation(kUmpireAlertClip, false);
    } else {
        umpire->Update(kUmpireSignalStepMs, true);
    }
}

// The order matters: the tip can stop the frame before any clock moves, the ball moves before the
// camera aims at it, and each way of ending the delivery returns before the fielder camera and the
// wicketkeeper are updated.
void CGamePlayModule::FieldingPageUpdate() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    if (replayActive != 0) {
        UpdateCinematicReplayCameraStates();
    }
    if (stateFirstEntry[STATE_BALL_IN_PLAY] != 0) {
        stateFirstEntry[STATE_BALL_IN_PLAY] = 0;
        StartBallInPlay();
    }
    if (TakeRunTipShowing()) {
        return;
    }
    const std::int32_t frameMs = engine->frameDeltaMs;
    if (aiFielding != nullptr) {
        aiFielding->elapsedMs += frameMs;
        if (aiFielding->elapsedMs > kDeadBallMs) {
            EndDeadBall();
        }
        aiFielding->Update();
    }
    // Once a batsman is out no throw is judged. The ball takes its own step further down, so the
    // verdict uses the flags as they stand before it.
    if (outType == kNotOut) {
        CheckRunOut();
    }
    Puppet* nonStriker =
        batting != nullptr && batting->nonStriker != nullptr ? batting->nonStriker : NonStriker();
    Puppet* striker = batting != nullptr && batting->puppet != nullptr ? batting->puppet : Striker();
    const Puppet* bowlerFigure = bowling != nullptr ? bowling->puppet : nullptr;
    // This update comes on top of the regular one below, so the non-striker's clip advances two
    // frame times in one frame: 66 ms for a 33 ms frame.
    if (bowlerFigure != nullptr && nonStriker != nullptr &&
        bowlerFigure->GetAccumTime(kAnimationBone, 0) > kBowlerSettledMs) {
        nonStriker->Update(frameMs, true);
    }
    running.UpdateBatsmanAlertAnimations();
    if (striker != nullptr) {
        striker->Update(frameMs, true);
    }
    if (nonStriker != nullptr) {
        nonStriker->Update(frameMs, true);
    }
    if (bowling != nullptr) {
        bowling->Update();
    }
    if (ballPhysics != nullptr) {
        ballPhysics->cameraLocked = commonData->game != nullptr ? commonData->game->cameraLock : 0;
        ballPhysics->FromCommonPage();
        const bool nearTarget = Distance(ballPhysics->Position(), ballPhysics->throwTarget) < kThrowArrival;
        // The camera stops aiming at the ball when it is held or within 3 m of its throw target,
        // and keeps the last point it was given.
        if (!nearTarget && !ballPhysics->ballHeld && commonData->cameraManager != nullptr) {
            commonData->cameraManager->targetPoint = ballPhysics->Position();
        }
    }
    if (batting != nullptr) {
        batting->Update();
        if (batting->runDelayMs <= kRunLogicDelayMs) {
            batting->runDelayMs += frameMs;
        } else {
            running.RunLogic();
        }
    }
    // The catch goes before the boundary and so has first claim on the shared latch.
    CelebrateCatch();
    CelebrateBoundary();
    if (EndWithBoundary()) {
        return;
    }
    // The throw must be in flight: a hit ball that merely passes near the target does not end the
    // play.
    if (ballPhysics != nullptr && ballPhysics->throwInFlight &&
        Distance(ballPhysics->Position(), ballPhysics->throwTarget) < kThrowArrival) {
        SetNewState(STATE_STUMPS_BROKEN, 0);
        if (commonData->cameraManager != nullptr) {
            // The return below skips TrackFielderWithCamera, so the camera is told of the new
            // state and updated here.
            commonData->cameraManager->matchState = currentState;
            commonData->cameraManager->Update();
        }
        return;
    }
    TrackFielderWithCamera();
    if (wicketKeeping != nullptr) {
        wicketKeeping->Update(static_cast<std::uint32_t>(frameMs));
    }
    FinishNoBallCall();
    if (commonData->cameraManager != nullptr && aiFielding != nullptr) {
        // True while no fielder is fielding the ball or going for a catch.
        commonData->cameraManager->SetSixRunHitStatus(!aiFielding->fieldIt && !aiFielding->catchMode);
    }
}

// Judges a throw once. The latch is cleared before the verdict, so even a not-out decision uses it
// up, and a boundary later in that delivery shows no effect.
void CGamePlayModule::CheckRunOut() {
    if (delivery.celebrationPending == 0 || ballPhysics == nullptr || !ballPhysics->throwArrived) {
        return;
    }
    delivery.celebrationPending = 0;
    // One flag picks both the figure that is measured and the batsman recorded as run out, so the
    // two always name the same man.
    const bool judgeNonStriker = batting != nullptr && batting->runToBowlerEnd;
    const Puppet* judged = judgeNonStriker ? NonStriker() : Striker();
    // Only z, the axis along the pitch, goes to the verdict.
    fielding.runOutBatsmanZ = ICommonModuleDataBase::GetPuppetBonePosition(judged, 0).z;
    // The delivery's scoring dismisses this batsman when he is given out, here or by the third umpire.
    if (commonData != nullptr) {
        runOutBatsman = judgeNonStriker ? commonData->nonStriker : commonData->striker;
    }
    switch (JudgeRunOut(fielding.runOutBatsmanZ)) {
        case RunOutVerdict::kOut:
            wicketEffect = 1;
            delivery.stumpsBroken = 1;
            outType = kOutRunOut;
            if (SoundOn()) {
                commonData->gameSound->PlayRunOutSound();
            }
            break;
        case RunOutVerdict::kThirdUmpire:
            // outType stays as it was here, because the third umpire has yet to decide.
            SetNewState(STATE_UMPIRE_SIGNAL, kSignalThirdUmpire);
            break;
        case RunOutVerdict::kNotOut:
            break;
    }
}

// Picks what follows a boundary whose scenes are skipped: the next ball, a no-ball signal or a
// replay. The innings' runs are taken as not yet including this boundary, so it is added on here.
void CGamePlayModule::SkipBoundaryScene() {
    if (ballPhysics == nullptr || commonData == nullptr) {
        SetNewState(STATE_NEXT_BALL, 0);
        return;
    }
    std::int32_t boundary = 0;
    if (ballPhysics->four) {
        boundary = 4;
    }
    if (ballPhysics->six) {
        boundary = 6;
    }
    const std::optional<InningsView> scored = CurrentInnings();
    const std::int32_t runs = scored.has_value() ? scored->runs : 0;
    // Without an innings the target is the largest integer, so no boundary can complete a chase.
    const std::int32_t target =
        scored.has_value() ? scored->target : std::numeric_limits<std::int32_t>::max();
    const bool noBall = bowling != nullptr && bowling->noBall;
    if (runs + boundary >= target) {
        SetNewState(STATE_NEXT_BALL, 0);
        return;
    }
    // A no-ball is never the last ball of an over: its signal, and with it the free hit, follows
    // unless the extra run completes the chase.
    if (noBall) {
        // With a target of 150 and 145 runs, a four makes 149 and a no-ball's extra run 150: the
        // chase is over and no signal follows.
        if (runs + boundary + 1 >= target) {
            SetNewState(STATE_NEXT_BALL, 0);
        } else {
            SetNewState(STATE_UMPIRE_SIGNAL, ExtraSignal());
        }
        return;
    }
    // The over ends with this ball, so play moves on without a replay.
    if (scored.has_value() && scored->ballOfOver == kLastBallOfOver) {
        SetNewState(STATE_NEXT_BALL, 0);
        return;
    }
    if (commonData->cameraManager != nullptr) {
        commonData->cameraManager->SetCameraView(kViewBowlersEnd);
    }
    StartReplay(commonData->passAndPlay == 0);
}
