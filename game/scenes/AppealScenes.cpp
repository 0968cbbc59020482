// The scenes of a possible dismissal: the fielders' appeal to the umpire.

#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/AppealDecisions.h"
#include "game/scenes/CutScenePage.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/SkipButton.h"

namespace {

// The bowler appeals from two metres to the off side of his follow-through.
constexpr Fixed kAppealOffsetX = 2 * kFixedOne;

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
