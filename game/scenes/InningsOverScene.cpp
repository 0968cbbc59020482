// The end of an innings: the players walk off and the sides change over, then the innings-over
// summary waits for its Continue before the next innings, a Test break or, after a power-play
// match's one innings, the menus.

#include <cstddef>
#include <utility>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/HostInterface.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchScreenServices.h"
#include "game/scenes/CutScenePage.h"
#include "game/scenes/SceneScorecard.h"
#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/simulation/HawkEye.h"
#include "game/simulation/SkipButton.h"

namespace {

// The two batsmen and the first seven fielders walk off and are drawn; the other four fielders get
// their clips but stand still out of the picture.
constexpr std::size_t kWalkingBatsmen = 2;
constexpr std::size_t kWalkingFielders = 7;

bool IsTest(const ICommonModuleDataBase& data) { return data.testMatch != 0 || data.seriesTestMatch != 0; }

}  // namespace

void CutScenePage::InningsOverSetUp() {
    if (HostInterface* host = CurrentHost()) {
        host->enableADScreen();
    }
    opening.inningsOverStart = 1;
    opening.walkOutFinished = 0;
    InitialiseWalkOutCutscene();
}

void CutScenePage::InningsOverStep() {
    if (opening.walkOutFinished == 0) {
        UpdateWalkOutCutscene();
    } else if (opening.inningsOverStart != 0) {
        opening.inningsOverStart = 0;
        InitialiseInningOverCutscene();
    } else {
        UpdateInningOverCutscene();
    }
}

void CutScenePage::InitialiseWalkOutCutscene() {
    for (std::size_t i = 0; i < kWalkingBatsmen; ++i) {
        PrepareFigure(match_.battingPlayers[i].player, player_clips::kEndBatsmen[i], false);
    }
    for (std::size_t i = 0; i < kSidePlayers; ++i) {
        PrepareFigure(match_.fieldingPlayers[i].player,
                      player_clips::kEndFielders[i % player_clips::kEndFielders.size()], true);
    }
    StartCamera(camera_paths::kEndOfDay, true);
    if (match_.umpire != nullptr) {
        PrepareFigure(match_.umpire.get(), player_clips::kUmpireEnd, true, false);
    }
    match_.sceneTime = 0;
    ICommonModuleDataBase* data = match_.commonData;
    // A power-play match has one innings: nobody changes over.
    if (data == nullptr || data->powerPlayMode != 0) {
        return;
    }
    match_.userSideBowling = match_.userSideBowling != 0 ? 0 : 1;
    if (scorecard != nullptr) {
        scorecard->ClearEndOfOver();
        scorecard->SetUserBowling(match_.userSideBowling != 0);
    }
    std::swap(data->battingTeam, data->bowlingTeam);
}

void CutScenePage::UpdateWalkOutCutscene() {
    AddSceneTime();
    for (std::size_t i = 0; i < kWalkingBatsmen; ++i) {
        Advance(match_.battingPlayers[i].player);
    }
    UpdateCameras();
    for (std::size_t i = 0; i < kWalkingFielders; ++i) {
        Advance(match_.fieldingPlayers[i].player);
    }
    // The path is tested first, so that Skip's press is taken only while the walk goes on.
    if (CameraOver() || IsSkipPressed(match_.services, match_.skipReleased)) {
        opening.walkOutFinished = 1;
    }
}

void CutScenePage::RenderWalkOutCutscene() {
    DrawStadium();
    const auto drawn = [this](Puppet* figure, const auto& bones) {
        if (figure != nullptr) {
            figure->SetCurrentFrameNumber(kAnimationVertex, 0);
        }
        DrawWithShadow(figure, bones[0], bones[1]);
    };
    for (std::size_t i = 0; i < kWalkingBatsmen; ++i) {
        drawn(match_.battingPlayers[i].player, player_figures::kBatsmanShadowBones);
    }
    for (std::size_t i = 0; i < kWalkingFielders; ++i) {
        drawn(match_.fieldingPlayers[i].player, player_figures::kFielderShadowBones);
    }
}

void CutScenePage::InitialiseInningOverCutscene() {
    const ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr) {
        return;
    }
    // Only a press on this summary's own Continue ends it.
    match_.summaryScreens.continuePressed = 0;
    if (data->powerPlayMode != 0) {
        // The points summary reveals itself from the start; the match cannot be resumed after it.
        SummaryScreenState& summary = match_.summaryScreens;
        summary.pointsTimer = 0;
        summary.pulseAlpha = 0;
        summary.pulseRising = 1;
        summary.pulseFalling = 0;
        match_.ResetResumeGameFile();
        return;
    }
    if (IsTest(*data) && scorecard != nullptr) {
        scorecard->ClearInningsOver();
    }
    match_.DressSidesForNewInnings();
    match_.InitAIControllers();
}

void CutScenePage::UpdateInningOverCutscene() {
    if (match_.hawkEye != nullptr) {
        match_.hawkEye->ResetAll();
    }
    AddSceneTime();
    ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr) {
        return;
    }
    match_.ProcessInningsOverContinueTouch();
    if (match_.summaryScreens.continuePressed == 0) {
        return;
    }
    if (data->powerPlayMode != 0) {
        // The screen sees the Continue byte and lets go of the power-play mode as the menus load.
        match_.requestedModule = kModuleMenu;
        match_.switchPending = 1;
        if (data->cameraManager != nullptr) {
            data->cameraManager->SetCameraView(kViewBowlersEnd);
        }
        return;
    }
    // The byte has done its work here; left set, it would end the next summary screen at once.
    match_.summaryScreens.continuePressed = 0;
    match_.sceneTime = 0;
    // The innings rule held the day's breaks while the sides changed over; they are taken from here,
    // so a break that fell due with the innings' last ball comes before the next innings, and the
    // days go on being counted into it.
    match_.delivery.matchOverLatch = 0;
    if (!match_.SwitchStates()) {
        match_.SetNewState(STATE_OPENERS_WALK_OUT, 0);
    }
}

void CutScenePage::DrawInningsOverScene() {
    if (opening.walkOutFinished == 0) {
        RenderWalkOutCutscene();
    }
}

void CutScenePage::DrawInningsOverOverlay() {
    if (opening.walkOutFinished == 0) {
        DrawSkip();
        return;
    }
    MatchStatistics* stats = match_.matchStats.get();
    const ICommonModuleDataBase* data = match_.commonData;
    // From the frame the walk-out ends, even before the summary's set-up on the next one, so that
    // no frame between them goes blank.
    if (stats == nullptr || data == nullptr) {
        return;
    }
    MatchScreenServices screens(match_);
    SummaryScreenState& summary = match_.summaryScreens;
    const int batting = data->battingTeam;
    const int bowling = data->bowlingTeam;
    const bool switchPending = match_.switchPending != 0;
    const bool large = LargeLayout();
    if (IsTest(*data)) {
        if (large) {
            RenderInningOverScreenIpad(*stats, screens, summary, batting, bowling, switchPending);
        } else {
            RenderInningOverScreenIphone(*stats, screens, summary, batting, bowling);
        }
    } else if (large) {
        RenderInningOverOneDayScreedIpad(*stats, screens, summary, switchPending, batting, bowling);
    } else {
        RenderInningOverOneDayScreedIphone(*stats, screens, summary, switchPending, batting, bowling);
    }
}
