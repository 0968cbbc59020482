// The scenes between deliveries: the bowler's walk back, a milestone, the over's HawkEye view, and a
// dismissed batsman walking off and the new one walking in.

#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/HostInterface.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/scenes/SceneScorecard.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/simulation/Batting.h"
#include "game/simulation/HawkEye.h"
#include "game/simulation/SkipButton.h"

namespace {

// The new batsman's bar starts its slide from here.
constexpr std::int32_t kNewBatsmanSlideStart = 100;

}  // namespace

// Sets the bowler's walk back going. Without a figure or its clip, sceneClipPlaying_ stays false
// and the step ends the scene instead of waiting for it.
void CutScenePage::WalkBackSetUp() {
    FieldersToAlert();
    Puppet* bowler = Bowler();
    sceneClipPlaying_ = false;
    if (bowler == nullptr) {
        Log("> Cut scene figure not loaded for " + std::string(player_clips::kBowlerReturn) + "\n");
    } else {
        // The bowler keeps his scale and his animation mode.
        bowler->EnableAnimation(player_clips::kBowlerReturn, false);
        bowler->SetRotation(0, 0, 0);
        bowler->SetTranslation(0, 0, 0);
        // The clip name is read back after enabling, so a clip that did not take hold is noticed
        // here rather than in the step.
        sceneClipPlaying_ = bowler->GetCurrentAnimName(kAnimationBone, 0) == player_clips::kBowlerReturn;
        if (!sceneClipPlaying_) {
            Log("> Cut scene clip missing, the scene ends: " + std::string(player_clips::kBowlerReturn) +
                "\n");
        }
    }
    // The camera path starts even when the bowler is missing, because the step updates the cameras
    // in either case.
    StartCamera(camera_paths::kBowlerReturn, false);
}

// Runs one frame: time first, then the figures, then the cameras, and only then the test for
// leaving. The bowler's clip sets the length, and a skip cuts it short.
void CutScenePage::WalkBackStep() {
    AddSceneTime();
    Puppet* bowler = Bowler();
    for (Puppet* figure : {Keeper(), Striker(), NonStriker(), bowler}) {
        Advance(figure);
    }
    UpdateCameras();
    if (ClipOver(bowler, sceneClipPlaying_) || IsSkipPressed(match_.services, match_.skipReleased)) {
        // The scene time and the skip flags live on the match and outlast this scene, so they are
        // cleared on the way out.
        match_.sceneTime = 0;
        match_.ResetAllSkipClickVariables();
        match_.SetNewState(STATE_NEXT_BALL, 0);
    }
}

// The striker carries this scene: his clip decides sceneClipPlaying_. The bowler only stands alert
// and is advanced once here, ahead of the first step.
void CutScenePage::MilestoneSetUp() {
    FieldersToAlert();
    if (Puppet* bowler = Bowler()) {
        bowler->EnableAnimation(player_clips::kFielderAlert, true);
        Advance(bowler);
    }
    sceneClipPlaying_ = PrepareFigure(Striker(), player_clips::kReachingMilestone, false);
    StartCamera(camera_paths::kMilestone, false);
}

// Has the same shape as WalkBackStep, but the striker's clip is the one that ends it.
void CutScenePage::MilestoneStep() {
    AddSceneTime();
    Puppet* striker = Striker();
    for (Puppet* figure : {Keeper(), striker, NonStriker(), Bowler()}) {
        Advance(figure);
    }
    UpdateCameras();
    if (ClipOver(striker, sceneClipPlaying_) || IsSkipPressed(match_.services, match_.skipReleased)) {
        match_.sceneTime = 0;
        // The request runs the milestone check again: a second milestone of the ball plays next.
        match_.SetNewState(STATE_NEXT_BALL, 0);
        betweenBalls.milestoneBatsman = -1;
        match_.ResetAllSkipClickVariables();
    }
}

// Prepares the view: the trajectory data is calculated here, before the first HawkEyeStep calls
// Update on it. endOfOverViewEnabled stays 0 while the view runs, and HawkEyeStep sets it back to
// 1 on leaving.
void CutScenePage::HawkEyeSetUp() {
    if (HostInterface* host = CurrentHost()) {
        host->enableADScreen();
    }
    match_.delivery.endOfOverViewEnabled = 0;
    if (scorecard != nullptr) {
        scorecard->ClearEndOfOver();
    }
    if (match_.hawkEye != nullptr) {
        match_.hawkEye->CalculateData();
    }
    StartCamera(camera_paths::kHawkEye, false);
    // The view's first drawn frame shows the saving screen, and the update after it saves.
    match_.matchEnd.savingPending = 1;
}

// Saves if asked to, then runs the view until a skip or the end of the camera path. No figure clip
// is involved, so CameraOver() takes the place of ClipOver().
void CutScenePage::HawkEyeStep() {
    if (match_.resumeSaveRequested != 0) {
        // The request is cleared before saving, so one request gives one save.
        match_.resumeSaveRequested = 0;
        match_.SaveQuickMatchData();
    }
    AddSceneTime();
    // Skip is tested first here: the view can be left before its path ends.
    if (IsSkipPressed(match_.services, match_.skipReleased) || CameraOver()) {
        match_.sceneTime = 0;
        match_.delivery.endOfOverViewEnabled = 1;
        if (match_.hawkEye != nullptr) {
            match_.hawkEye->ResetAll();
        }
        match_.ResetAllSkipClickVariables();
        match_.SetNewState(STATE_SCOREBOARD, kScoreboardBeforeFirstBall);
    }
    // There is no return above, so the frame that leaves the view still passes through here and
    // through the camera update.
    if (match_.hawkEye != nullptr) {
        match_.hawkEye->Update();
    }
    UpdateCameras();
}

void CutScenePage::WalkOffSetUp() {
    // The wicket is scored now so that the scorecard knows who is out and who comes in.
    match_.UpdateRun();
    FieldersToAlert();
    // The slot comes from the first source that knows it: the scorecard, then the run-out batsman,
    // then the striker, else -1. With no scorecard and runOutBatsman 1, slot 1 walks off; with
    // runOutBatsman -1, the striker does.
    walkerSlot_ = scorecard != nullptr           ? scorecard->DismissedBatsman()
                  : match_.runOutBatsman >= 0    ? match_.runOutBatsman
                  : match_.commonData != nullptr ? match_.commonData->striker
                                                 : -1;
    Puppet* walker = Batsman(walkerSlot_);
    sceneClipPlaying_ = PrepareFigure(walker, player_clips::kWalkToPavilion, false);
    StartCamera(camera_paths::kBatsmanWalkOff, false);
    if (match_.commonData != nullptr && match_.commonData->cameraManager != nullptr) {
        match_.commonData->cameraManager->SetCameraView(kViewCloseOther);
    }
    // Tracking once here aims at the walker before the first step has run.
    TrackFigure(walker);
    for (PlayerController& fielder : match_.fieldingPlayers) {
        if (fielder.player != nullptr) {
            fielder.player->SetAnimationMode(kAnimationModeTime);
        }
    }
}

// The walker is looked up from walkerSlot_ on every frame, so no puppet pointer is held between
// frames.
void CutScenePage::WalkOffStep() {
    AddSceneTime();
    Puppet* walker = Batsman(walkerSlot_);
    Advance(walker);
    Advance(Bowler());
    // Tracking comes after the walker has advanced and before the cameras update, so the camera
    // follows this frame's position and not the last one's.
    TrackFigure(walker);
    UpdateCameras();
    if (ClipOver(walker, sceneClipPlaying_) || IsSkipPressed(match_.services, match_.skipReleased)) {
        match_.ResetAllSkipClickVariables();
        match_.sceneTime = 0;
        // Without a scorecard the innings cannot be seen to be over, so the scene goes on to the
        // scoreboard.
        if (scorecard != nullptr && scorecard->AllOut()) {
            // Nobody is left to choose or walk in: the play page's rules end the innings or the match.
            match_.SetNewState(STATE_NEXT_BALL, 0);
        } else {
            match_.SetNewState(STATE_SCOREBOARD, kScoreboardAfterWicket);
        }
    }
}

// Brings in the new batsman. The batting simulation holds its own two puppet pointers, so both are
// set again from the current striker and non-striker before play resumes.
void CutScenePage::WalkInSetUp() {
    FieldersToAlert();
    betweenBalls.newBatsmanSlide = kNewBatsmanSlideStart;
    if (match_.batting != nullptr) {
        match_.batting->puppet = Striker();
        match_.batting->nonStriker = NonStriker();
    }
    // Only the scorecard can name the new batsman. Without it the striker's slot is used, and
    // without the common data -1.
    walkerSlot_ = scorecard != nullptr           ? scorecard->NewBatsman()
                  : match_.commonData != nullptr ? match_.commonData->striker
                                                 : -1;
    Puppet* walker = Batsman(walkerSlot_);
    sceneClipPlaying_ = PrepareFigure(walker, player_clips::kWalkToPitch, false);
    StartCamera(camera_paths::kBatsmanWalkIn, false);
    if (match_.commonData != nullptr && match_.commonData->cameraManager != nullptr) {
        match_.commonData->cameraManager->SetCameraView(kViewClose);
    }
    TrackFigure(walker);
}

void CutScenePage::WalkInStep() {
    AddSceneTime();
    Puppet* walker = Batsman(walkerSlot_);
    Advance(walker);
    TrackFigure(walker);
    UpdateCameras();
    if (ClipOver(walker, sceneClipPlaying_) || IsSkipPressed(match_.services, match_.skipReleased)) {
        // The walker is put back into time mode before the next ball is requested.
        if (walker != nullptr) {
            walker->SetAnimationMode(kAnimationModeTime);
        }
        match_.sceneTime = 0;
        match_.SetNewState(STATE_NEXT_BALL, 0);
        match_.ResetAllSkipClickVariables();
    }
    // The crowd is updated on each frame of this scene, including the one that leaves it.
    UpdateCrowd();
}
