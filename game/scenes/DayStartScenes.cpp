// The day's entry scene and the openers' walk to the crease that follows it.

#include "game/scenes/DayStartScenes.h"

#include <cstddef>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/scenes/SceneScorecard.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/UmpireFigure.h"
#include "game/simulation/SkipButton.h"

namespace {

// The longest frames the two scenes let through.
constexpr std::int32_t kEntryFrameMs = 55;
// The walk-in applies its limit on every update, the entry only once when it is set up.
constexpr std::int32_t kWalkInFrameMs = 50;

}  // namespace

// The entry's clips loop, so no figure can end the scene; the camera path does, or Skip. The clip
// tables set how many of each side take part, filled from slot 0 up.
void DayStartScenes::InitialiseEntryCutscene() {
    CGamePlayModule& match = page_.match_;
    for (std::size_t i = 0; i < player_clips::kEntryBatsmen.size(); ++i) {
        page_.PrepareFigure(match.battingPlayers[i].player, player_clips::kEntryBatsmen[i], true, false);
    }
    for (std::size_t i = 0; i < player_clips::kEntryFielders.size(); ++i) {
        page_.PrepareFigure(match.fieldingPlayers[i].player, player_clips::kEntryFielders[i], true);
    }
    if (match.umpire != nullptr) {
        page_.PrepareFigure(match.umpire.get(), player_clips::kUmpireEntry, true, false);
    }
    page_.StartCamera(camera_paths::kEntryScene, false);
    page_.LimitFrameTime(kEntryFrameMs);
    if (match.commonData != nullptr && match.commonData->cameraManager != nullptr) {
        match.commonData->cameraManager->SetCameraView(kViewPath);
    }
    // Needs the path started and its view selected first, so that the camera is on the path before
    // the first frame is drawn.
    page_.UpdateCameras();
    // The name bar over the entry names the openers from the innings, so the names go in now.
    TakeRosterNames();
}

// Both set-ups call this. The pending flag lets the copy happen once: the first call that finds a
// scorecard and data clears it, and a later one then does nothing.
void DayStartScenes::TakeRosterNames() {
    CGamePlayModule& match = page_.match_;
    SceneScorecard* card = page_.scorecard;
    const ICommonModuleDataBase* data = match.commonData;
    // The names wait for a scorecard to take them.
    if (match.scorecardNamesPending != 0 && card != nullptr && data != nullptr) {
        match.scorecardNamesPending = 0;
        card->CopyRosterNames(data->battingTeam, data->bowlingTeam);
    }
}

void DayStartScenes::UpdateEntryCutscene() {
    CGamePlayModule& match = page_.match_;
    page_.AddSceneTime();
    page_.UpdateCameras();
    for (std::size_t i = 0; i < player_clips::kEntryBatsmen.size(); ++i) {
        page_.Advance(match.battingPlayers[i].player);
    }
    for (std::size_t i = 0; i < player_clips::kEntryFielders.size(); ++i) {
        page_.Advance(match.fieldingPlayers[i].player);
    }
    page_.Advance(match.umpire.get());
    // The path is tested first: a Skip press on its last frame would carry its pulse into the walk-in.
    if (page_.CameraOver() || IsSkipPressed(match.services, match.skipReleased)) {
        // From here on CutScenePage::DrawEntryScene draws the walk to the crease in place of the
        // entry.
        page_.opening.entryFinished = 1;
        page_.opening.entryDrawn = 0;
    }
}

void DayStartScenes::RenderEntryCutscene() {
    CGamePlayModule& match = page_.match_;
    // Notes that the entry has been on screen; UpdateEntryCutscene clears it when the scene ends.
    page_.opening.entryDrawn = 1;
    page_.DrawStadium();
    // The openers walk with the others but stay out of the picture.
    for (std::size_t i = 0; i < player_clips::kEntryFielders.size(); ++i) {
        page_.DrawWithShadow(match.fieldingPlayers[i].player, player_figures::kFielderShadowBones[0],
                             player_figures::kFielderShadowBones[1]);
    }
    page_.DrawUmpire();
}

void DayStartScenes::InitialiseMorningSession() {
    CGamePlayModule& match = page_.match_;
    Puppet* striker = page_.Striker();
    // Only the striker's clip decides when the walk ends. If it could not be started, ClipOver
    // gets false and the first update ends the scene.
    walkPlaying_ = page_.PrepareFigure(striker, player_clips::kWalkToPitch, false);
    page_.PrepareFigure(page_.NonStriker(), player_clips::kWalkToPitchPartner, false);
    page_.StartCamera(camera_paths::kBatsmanWalkIn, true);
    ICommonModuleDataBase* data = match.commonData;
    if (data != nullptr && data->cameraManager != nullptr) {
        data->cameraManager->SetCameraView(kViewClose);
    }
    page_.TrackFigure(striker);
    SceneScorecard* card = page_.scorecard;
    TakeRosterNames();
    match.sceneTime = 0;
    if (card != nullptr) {
        card->StartFirstSession();
        card->RestartScoreStrip();
    }
}

void DayStartScenes::UpdateMorningSession() {
    CGamePlayModule& match = page_.match_;
    // Capped before AddSceneTime, so a long frame moves the scene's clock by no more than the
    // limit.
    page_.LimitFrameTime(kWalkInFrameMs);
    page_.AddSceneTime();
    Puppet* striker = page_.Striker();
    page_.Advance(striker);
    // Tracking follows the advance and comes before the cameras, so the view is aimed at where the
    // striker stands in this frame, not in the last one.
    page_.TrackFigure(striker);
    page_.UpdateCameras();
    if (CutScenePage::ClipOver(striker, walkPlaying_) || IsSkipPressed(match.services, match.skipReleased)) {
        match.sceneTime = 0;
        if (page_.scorecard != nullptr) {
            page_.scorecard->SetResultCode(kResultPlayBegun);
        }
        // Clears the press that may have ended the walk, which could otherwise count again in what
        // comes next.
        match.ResetAllSkipClickVariables();
        page_.RequestFirstBall();
        for (Puppet* figure : {striker, page_.NonStriker(), match.umpire.get()}) {
            if (figure != nullptr) {
                figure->SetAnimationMode(kAnimationModeTime);
            }
        }
        // The entry set up only the first few fielders, but the whole side is put in time mode
        // here.
        for (PlayerController& fielder : match.fieldingPlayers) {
            if (fielder.player != nullptr) {
                fielder.player->SetAnimationMode(kAnimationModeTime);
            }
        }
    }
    page_.UpdateCrowd();
}

void DayStartScenes::RenderMorningSession() {
    page_.DrawStadium();
    Puppet* striker = page_.Striker();
    if (striker != nullptr) {
        // Vertex frame 0 is the unmirrored kit, set again here because the puppet keeps the last
        // frame it was given.
        striker->SetCurrentFrameNumber(kAnimationVertex, 0);
    }
    page_.DrawWithShadow(striker, player_figures::kBatsmanShadowBones[0],
                         player_figures::kBatsmanShadowBones[1]);
}
