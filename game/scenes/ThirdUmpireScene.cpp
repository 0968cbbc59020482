// The third umpire's review of a run out or stumping: the moment replayed in slow motion, back and
// forth, and the verdict from the batsman's recorded position.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/AppealDecisions.h"
#include "game/scenes/CutScenePage.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/FielderNameBar.h"
#include "game/simulation/SkipButton.h"

namespace {

// The review looks through this frame of its camera path.
constexpr std::int32_t kReviewCameraFrame = 2;
// The keeper's clip plays forward up to, and backward down from, these times (ms).
constexpr std::int32_t kForwardEndMs = 1000;
constexpr std::int32_t kBackwardEndMs = 1049;
// From this phase on a step comes only every fourth frame.
constexpr std::int32_t kFirstSlowPhase = 4;
constexpr std::int32_t kSlowStepFrames = 4;
// The stumps break while the keeper's clip is past this time, and start again from whole while it
// is in the window below `kStumpsRestartEndMs`.
constexpr std::int32_t kStumpsBreakMs = 500;
constexpr std::int32_t kStumpsRestartEndMs = 540;
// The first frame that shows the bails off.
constexpr std::int32_t kStumpsHitFrame = match_models::kReviewWholeFrame + 1;

// The slow-motion divisor of the frame time in each phase.
constexpr std::int32_t kPhaseDivisor[] = {2, 2, 3, 3, 4, 4, 5};
constexpr std::int32_t kLastPhase = 6;

}  // namespace

void CutScenePage::ReviewSetUp() {
    FieldersToAlert();
    if (Puppet* bowler = Bowler()) {
        bowler->EnableAnimation(player_clips::kFielderAlert, true);
        Advance(bowler);
    }
    const bool striker = PrepareFigure(Striker(), player_clips::kBatsmanRunOutStumping, false);
    const bool keeper = PrepareFigure(Keeper(), player_clips::kKeeperRunOutStumping, false);
    sceneClipPlaying_ = striker && keeper;
    if (Model* stumps = match_.stumpsStumping.get()) {
        stumps->EnableAnimation(match_models::kStumpsReview.clip);
        stumps->SetCurrentFrameNumber(kAnimationPivot, match_models::kReviewWholeFrame);
        stumps->SetAnimationMode(kAnimationModeFrames);
        stumps->Update(0, true);
    }
    StartCamera(camera_paths::kRunOutReview, false);
    if (match_.commonData != nullptr) {
        ReviewPlayback& review = match_.commonData->review;
        review.backward = 0;
        review.phase = 0;
        review.forward = 1;
        review.stepRemainderMs = 0;
    }
    reviewDone_ = false;
    Advance(Striker());
    Advance(Keeper());
}

void CutScenePage::ReviewStep() {
    AddSceneTime();
    ICommonModuleDataBase* data = match_.commonData;
    CCameraManager* cameras = data != nullptr ? data->cameraManager.get() : nullptr;
    if (CinematicCamera* camera = cameras != nullptr ? cameras->cinematicCamera() : nullptr) {
        camera->SetCurrentFrameNumber(kReviewCameraFrame);
    }
    const std::int32_t z = match_.fielding.runOutBatsmanZ;
    Puppet* striker = Striker();
    Puppet* keeper = Keeper();
    if (striker != nullptr) {
        striker->SetTranslation(0, 0, ReviewStrikerOffset(z));
    }
    if (keeper != nullptr) {
        keeper->SetAnimationMode(kAnimationModeTime);
    }
    // Without its figures, camera path or playback record the review has nothing to show.
    if (!sceneClipPlaying_ || !cameraFound_ || data == nullptr) {
        reviewDone_ = true;
    } else {
        StepReview(data->review, z);
    }
    UpdateCameras();
    if (reviewDone_ || IsSkipPressed(match_.services, match_.skipReleased)) {
        DecideReview(z);
    }
}

void CutScenePage::StepReview(ReviewPlayback& review, std::int32_t z) {
    Puppet* striker = Striker();
    Puppet* keeper = Keeper();
    const std::int32_t k = keeper->GetAccumTime(kAnimationBone, 0);
    const bool forwardLive = review.forward != 0 && k >= 0 && k < kForwardEndMs;
    const bool backwardLive = review.backward != 0 && k >= 0 && k <= kBackwardEndMs;
    if (!forwardLive && !backwardLive) {
        // The clip stands outside the stretch the review plays back and forth: nothing more to see.
        reviewDone_ = true;
        return;
    }
    if (review.frameDivider < kSlowStepFrames) {
        ++review.frameDivider;
    }
    if (review.phase >= kFirstSlowPhase) {
        if (review.frameDivider < kSlowStepFrames) {
            return;
        }
        review.frameDivider = 0;
    }
    if (review.phase < 0 || review.phase > kLastPhase) {
        reviewDone_ = true;
        return;
    }
    const bool forward = review.forward != 0;
    // A long frame must not carry the clips out of the stretch the review plays back and forth.
    const std::int32_t step =
        SlowMotionStepMs(FrameMs(), kPhaseDivisor[static_cast<std::size_t>(review.phase)],
                         forward ? kBackwardEndMs - k : k, review.stepRemainderMs);
    striker->Update(forward ? step : -step, true);
    keeper->Update(forward ? step : -step, true);
    const std::int32_t now = keeper->GetAccumTime(kAnimationBone, 0);
    switch (NextReviewTurn(review.phase, now, z)) {
        case ReviewTurn::kGoOn:
            break;
        case ReviewTurn::kTurn:
            review.forward = forward ? 0 : 1;
            review.backward = forward ? 1 : 0;
            ++review.phase;
            break;
        case ReviewTurn::kDone:
            reviewDone_ = true;
            break;
    }
    Model* stumps = match_.stumpsStumping.get();
    if (stumps == nullptr) {
        return;
    }
    if (forward) {
        if (now >= kStumpsBreakMs && now < kStumpsRestartEndMs) {
            review.stumpsFrameCounter = match_models::kReviewWholeFrame;
        }
        // A counter run back below the first frame waits there until the window sets it again.
        if (now >= kStumpsBreakMs && review.stumpsFrameCounter >= 0) {
            stumps->SetCurrentFrameNumber(kAnimationPivot, review.stumpsFrameCounter);
            if (review.stumpsFrameCounter == kStumpsHitFrame && match_.commonData->soundOn != 0 &&
                match_.commonData->gameSound != nullptr) {
                match_.commonData->gameSound->PlayStumpsSound();
            }
            stumps->Update(0, true);
            // The stumps rest on their last frame however long the clip plays on.
            review.stumpsFrameCounter =
                std::min(review.stumpsFrameCounter + 1, match_models::kReviewLastFrame);
        }
    } else if (review.stumpsFrameCounter >= 0) {
        review.stumpsFrameCounter = std::min(review.stumpsFrameCounter, match_models::kReviewLastFrame);
        stumps->SetCurrentFrameNumber(kAnimationPivot, review.stumpsFrameCounter);
        --review.stumpsFrameCounter;
        stumps->Update(0, true);
    }
}

void CutScenePage::DecideReview(std::int32_t z) {
    ICommonModuleDataBase* data = match_.commonData;
    GameSound* sound = data != nullptr && data->soundOn != 0 ? data->gameSound.get() : nullptr;
    if (sound != nullptr && data->game != nullptr && data->game->tapped != 0) {
        sound->PlayButtonClickSound();
    }
    match_.sceneTime = 0;
    reviewDone_ = false;
    if (ReviewRunOut(z)) {
        match_.wicketEffect = 1;
        if (sound != nullptr) {
            sound->PlaySoundCrowdCheer();
        }
        match_.outType = kOutRunOut;
        match_.delivery.wicketThisDelivery = 1;
        // As after the umpire's own out, a no-ball's signal, and with it the free hit, comes in
        // place of the walk-off.
        if (match_.bowling != nullptr && match_.bowling->noBall) {
            const bool oneDay = data != nullptr && data->oneDayMode != 0;
            match_.SetNewState(STATE_UMPIRE_SIGNAL, oneDay ? kSignalNoBall : kSignalFreeHit);
        } else {
            match_.SetNewState(STATE_BATSMAN_WALK_OFF, 0);
        }
        if (sound != nullptr) {
            sound->PlayThirdUmpireSound();
        }
        return;
    }
    Batting* batting = match_.batting;
    const Puppet* striker = Striker();
    if (batting != nullptr && striker != nullptr && !batting->runCounted && !batting->runCancelled) {
        const std::string_view clip = striker->GetCurrentAnimName(kAnimationBone, 0);
        if (clip == player_clips::kSlideIntoCompleteRun || clip == player_clips::kBatsmanRunOutStumping) {
            ++batting->runsCompleted;
            batting->runCounted = true;
        }
    }
    const auto innings = match_.CurrentInnings();
    const std::int32_t runs = batting != nullptr ? batting->runsCompleted : 0;
    if (!innings.has_value() || runs + innings->runs < innings->target) {
        match_.thirdUmpireEffect = 1;
    }
    match_.EndDeadBall();
}

void CutScenePage::DrawReviewScene() {
    DrawStadium();
    DrawProp(match_.stumpsStumping.get());
    DrawUnmirroredWithShadow(Striker(), player_figures::kBatsmanShadowBones[0],
                             player_figures::kBatsmanShadowBones[1]);
    DrawUnmirroredWithShadow(Keeper(), player_figures::kFielderShadowBones[0],
                             player_figures::kFielderShadowBones[1]);
}

void CutScenePage::DrawKeeperNameBar() {
    if (LargeLayout()) {
        ShowWicketKeeperNameBar(match_.services, match_.buttonSheetImageId,
                                match_.FieldingSideNames().keeper);
    } else {
        match_.ShowWicketKeeperNameBarIphone();
    }
}

void CutScenePage::DrawReviewOverlay() {
    DrawKeeperNameBar();
    DrawSkip();
}
