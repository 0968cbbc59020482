// The scenes of a possible dismissal: the fielders' appeal to the umpire, and the stumps broken by
// a throw or the wicket-keeper while play goes on.

#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/AppealDecisions.h"
#include "game/scenes/CutScenePage.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameSound.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SceneMarks.h"
#include "game/shell/assets/UmpireFigure.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/SkipButton.h"

namespace {

// The bowler appeals from two metres to the side of the pitch's middle.
constexpr Fixed kAppealOffsetX = static_cast<Fixed>(scene_marks::kAppeal[0] * kFixedOne);
// The camera follows the thrown ball until it is this close to its target (3.0 m, 16.16).
constexpr std::int64_t kThrowNearTarget = 196608;
// The batsmen wait this long before the running logic takes over.
constexpr std::int32_t kRunLogicDelayMs = 100;
// Play goes on this long before the next delivery is set up.
constexpr std::int32_t kStumpsBrokenMs = 3000;
// The keeper's heading toward the throw (whole degrees) up to which the stumps fly the normal way.
constexpr std::int32_t kNormalStumpsMostHeading = 150;
// The pivot frame on which the bails leave the stumps.
constexpr std::int32_t kStumpsHitFrame = 1;

bool FarFrom(Vector3 a, Vector3 b, std::int64_t distance) {
    const std::int64_t dx = std::int64_t{a.x} - b.x;
    const std::int64_t dy = std::int64_t{a.y} - b.y;
    const std::int64_t dz = std::int64_t{a.z} - b.z;
    // Squared distances of a ground this size fit in 64 bits.
    return dx * dx + dy * dy + dz * dz > distance * distance;
}

void StartRunOutStumps(Model* stumps, const char* clip) {
    if (stumps == nullptr) {
        return;
    }
    stumps->EnableAnimation(clip);
    stumps->SetCurrentFrameNumber(kAnimationPivot, 0);
    // Each update shows the current frame and moves on by one, whatever time it is given.
    stumps->SetAnimationMode(kAnimationModeFrames);
    stumps->Update(0, true);
}

bool AtFrame(const Model* stumps, std::int32_t frame) {
    return stumps != nullptr && stumps->GetCurrentFrameNumber(kAnimationPivot, 0) == frame;
}

void StepRunOutStumps(Model* stumps) {
    if (stumps != nullptr && !stumps->IsAnimOver(kAnimationPivot, 0)) {
        stumps->Update(0, true);
    }
}

}  // namespace

void CutScenePage::AppealSetUp() {
    FieldersToAlert();
    Puppet* bowler = Bowler();
    sceneClipPlaying_ = false;
    if (bowler == nullptr) {
        Log("> Cut scene figure not loaded for " + std::string(player_clips::kFielderAppeal) + "\n");
    } else {
        // The bowler keeps his animation mode.
        bowler->EnableAnimation(player_clips::kFielderAppeal, false);
        bowler->SetRotation(0, 0, 0);
        if (match_.engine != nullptr && match_.engine->renderer != nullptr) {
            match_.engine->renderer->frontFaceCulling = false;
        }
        bowler->scale = Vector3{kFixedOne, kFixedOne, kFixedOne};
        bowler->SetCurrentFrameNumber(kAnimationVertex, 0);
        bowler->SetTranslation(kAppealOffsetX, 0, 0);
        // His placement is taken into his matrix by an update: without it the step aside would be
        // lost and he would appeal from the middle of the pitch.
        bowler->Update(0, true);
        const Vector3 root = ICommonModuleDataBase::GetPuppetBonePosition(bowler, 0);
        bowler->SetTranslation(root.x, 0, root.z);
        bowler->Update(0, true);
        sceneClipPlaying_ = bowler->GetCurrentAnimName(kAnimationBone, 0) == player_clips::kFielderAppeal;
        if (!sceneClipPlaying_) {
            Log("> Cut scene clip missing, the scene ends: " + std::string(player_clips::kFielderAppeal) +
                "\n");
        }
    }
    StartCamera(camera_paths::kAppeal, false);
}

void CutScenePage::AppealStep() {
    AddSceneTime();
    Puppet* bowler = Bowler();
    for (Puppet* figure : {Keeper(), Striker(), NonStriker(), bowler}) {
        Advance(figure);
    }
    if (match_.ballPhysics != nullptr) {
        match_.ballPhysics->FromCommonPage();
    }
    UpdateCameras();
    if (ClipOver(bowler, sceneClipPlaying_) || IsSkipPressed(match_.services, match_.skipReleased)) {
        match_.sceneTime = 0;
        const bool noBall = match_.bowling != nullptr && match_.bowling->noBall;
        const bool oneDay = match_.commonData != nullptr && match_.commonData->oneDayMode != 0;
        match_.SetNewState(STATE_UMPIRE_SIGNAL, AppealSignal(noBall, match_.delivery.lbwOut != 0, oneDay));
        match_.ResetAllSkipClickVariables();
    }
}

void CutScenePage::StumpsBrokenSetUp() {
    StartRunOutStumps(match_.stumpsRunOut.get(), match_models::kStumpsRunOut.clip);
    StartRunOutStumps(match_.stumpsReverseRunOut.get(), match_models::kStumpsReverseRunOut.clip);
}

void CutScenePage::StumpsBrokenStep() {
    AddSceneTime();
    const std::int32_t frameMs = FrameMs();
    if (match_.aiFielding != nullptr) {
        match_.aiFielding->Update();
    }
    Advance(Striker());
    Advance(NonStriker());
    CCameraManager* cameras = match_.commonData != nullptr ? match_.commonData->cameraManager.get() : nullptr;
    if (BallPhysics* ball = match_.ballPhysics.get()) {
        ball->FromCommonPage();
        if (FarFrom(ball->Position(), ball->throwTarget, kThrowNearTarget) && !ball->throwArrived &&
            cameras != nullptr) {
            cameras->targetPoint = ball->Position();
        }
    }
    if (Batting* batting = match_.batting) {
        if (batting->runDelayMs <= kRunLogicDelayMs) {
            batting->runDelayMs += frameMs;
        } else {
            match_.running.RunLogic();
        }
    }
    if (match_.wicketKeeping != nullptr) {
        match_.wicketKeeping->Update(static_cast<std::uint32_t>(frameMs < 0 ? 0 : frameMs));
    }
    Puppet* keeper = Keeper();
    if (keeper != nullptr) {
        keeper->SetAnimationMode(kAnimationModeTime);
    }
    if (match_.outType == -1) {
        match_.CheckRunOut();
    }
    if (keeper != nullptr && keeper->GetAccumTime(kAnimationBone, 0) >= player_clips::kStumpingBailsOffMs &&
        keeper->GetCurrentAnimName(kAnimationBone, 0) == player_clips::kKeeperStumping) {
        match_.delivery.stumpsBroken = 1;
        Model* normal = match_.stumpsRunOut.get();
        Model* reverse = match_.stumpsReverseRunOut.get();
        if ((AtFrame(normal, kStumpsHitFrame) || AtFrame(reverse, kStumpsHitFrame)) &&
            match_.commonData->soundOn != 0 && match_.commonData->gameSound != nullptr) {
            match_.commonData->gameSound->PlayStumpsSound();
        }
        const std::int32_t heading = cameras != nullptr ? cameras->keeperViewHeading : 0;
        StepRunOutStumps(heading <= kNormalStumpsMostHeading ? normal : reverse);
    }
    // A signal the run-out check asked for in this frame (the third umpire) goes before the time-out.
    if (match_.sceneTime > kStumpsBrokenMs && match_.statePending == 0) {
        match_.EndDeadBall();
    }
    UpdateCameras();
}

void CutScenePage::DrawAppealScene() {
    using player_figures::kBatsmanShadowBones;
    using player_figures::kFielderShadowBones;
    DrawStadium();
    DrawStumps();
    DrawStrikerMirroredIfLeftHanded();
    DrawWithShadow(NonStriker(), kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
    DrawWithShadow(Keeper(), kFielderShadowBones[0], kFielderShadowBones[1]);
    DrawUmpire();
    if (match_.ballPhysics != nullptr) {
        match_.ballPhysics->RenderBall();
    }
    // The appealing bowler faces the umpire in his own kit, whichever arm he bowls with.
    if (Puppet* bowler = Bowler()) {
        bowler->SetRotation(0, 0, 0);
        bowler->scale = Vector3{kFixedOne, kFixedOne, kFixedOne};
        DrawUnmirroredWithShadow(bowler, kFielderShadowBones[0], kFielderShadowBones[1]);
    }
    DrawFieldersWithShadows(true);
}

void CutScenePage::DrawStumpsBrokenScene() {
    using player_figures::kBatsmanShadowBones;
    using player_figures::kFielderShadowBones;
    DrawStadium();
    const CCameraManager* cameras =
        match_.commonData != nullptr ? match_.commonData->cameraManager.get() : nullptr;
    const std::int32_t heading = cameras != nullptr ? cameras->keeperViewHeading : 0;
    DrawProp(heading <= kNormalStumpsMostHeading ? match_.stumpsRunOut.get()
                                                 : match_.stumpsReverseRunOut.get());
    DrawStrikerMirroredIfLeftHanded();
    DrawUnmirroredWithShadow(NonStriker(), kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
    DrawUmpire();
    const Puppet* bowler = Bowler();
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        Puppet* fielder = match_.fieldingPlayers[slot].player;
        if (fielder == nullptr) {
            continue;
        }
        // Everyone but the keeper waits on his spot while the third umpire may be called.
        if (slot != kKeeperSlot &&
            fielder->GetCurrentAnimName(kAnimationBone, 0) != player_clips::kFielderAlert) {
            const Vector3 root = ICommonModuleDataBase::GetPuppetBonePosition(fielder, 0);
            fielder->EnableAnimation(player_clips::kFielderAlert, true);
            fielder->SetTranslation(root.x, 0, root.z);
            Advance(fielder);
        }
        if (fielder == bowler) {
            DrawBowlerMirroredIfLeftArm(true);
        } else {
            DrawWithShadow(fielder, kFielderShadowBones[0], kFielderShadowBones[1]);
        }
    }
}

void CutScenePage::DrawStumpsBrokenOverlay() { DrawKeeperNameBar(); }
