// The scenes that open a match and each day of a Test: the fly-over, the toss, the openers' walk-out
// and the day's entry scene with the morning session.

#include <array>
#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/resource/HostInterface.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/scenes/SceneScorecard.h"
#include "game/scenes/SessionScenes.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/simulation/SkipButton.h"

namespace {

// The fly-over shows the pre-match card once it has run this long.
constexpr std::int32_t kPreMatchCardMs = 12000;
// The first venue's fly-over plays at four times its speed.
constexpr std::uint8_t kFastFlyOverStadium = 0;
constexpr int kFastFlyOverExtraSteps = 3;
// The longest frame that the walk-out and the entry scene let through.
constexpr std::int32_t kWalkOutFrameMs = 50;
constexpr std::int32_t kEntryFrameMs = 55;
// The toss screen's two choice buttons.
constexpr std::int32_t kTossButtonWidth = 171;
constexpr std::int32_t kTossButtonHeight = 199;

}  // namespace

void CutScenePage::IntroSetUp() {
    if (HostInterface* host = CurrentHost()) {
        host->enableADScreen();
    }
    StartCamera(camera_paths::kStadiumFlyOver, false);
}

void CutScenePage::IntroStep() {
    ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr) {
        return;
    }
    AddSceneTime();
    if (match_.sceneTime > kPreMatchCardMs) {
        opening.preMatchCard = 1;
    }
    UpdateCameras();
    if (data->stadium == kFastFlyOverStadium) {
        // The match's 3D pass moves the path on by one frame; these are the other three.
        CinematicCamera* camera =
            data->cameraManager != nullptr ? data->cameraManager->cinematicCamera() : nullptr;
        // Each extra step takes the whole frame time: at 16 ms a frame the three add 48 ms to the
        // path, which with the match's own 16 makes 64. The null test sits in the loop condition,
        // so without a camera nothing runs.
        for (int step = 0; step < kFastFlyOverExtraSteps && camera != nullptr; ++step) {
            camera->Update(FrameMs());
            UpdateCameras();
        }
    }
    const bool over = CameraOver();
    if (over || IsSkipPressed(match_.services, match_.skipReleased)) {
        match_.sceneTime = 0;
        match_.ResetAllSkipClickVariables();
        if (data->powerPlayMode == 0 && data->quickPlay == 0) {
            match_.SetNewState(STATE_TOSS, 0);
        } else {
            // No toss in these matches: the user's side bats first.
            match_.userSideBowling = 0;
            // Who bowls is held in three places, the match module, the toss and the scorecard; all
            // three must change together or they would disagree about the user's side.
            match_.toss.userBowlingCopy = 0;
            if (scorecard != nullptr) {
                scorecard->SetUserBowling(false);
            }
            match_.SetNewState(STATE_OPENERS_WALK_OUT, 0);
            opening.preMatchCard = 0;
        }
    }
    UpdateCrowd();
}

void CutScenePage::TossSetUp() {
    // Clips go to the toss figures by position, so this list must keep the order of the
    // match_.tossPlayers indices. The umpire check further down compares the figure at kTossUmpire
    // with kUmpireToss and would take a reordered list for a missing clip.
    constexpr std::array<const char*, kTossPlayerCount> kClips{
        player_clips::kTossPlayerFirst, player_clips::kTossPlayerSecond, player_clips::kUmpireToss,
        player_clips::kCoinToss};
    for (std::size_t figure = 0; figure < kTossPlayerCount; ++figure) {
        Puppet* puppet = match_.tossPlayers[figure].get();
        if (puppet == nullptr) {
            continue;
        }
        puppet->EnableAnimation(kClips[figure], false);
        puppet->SetAnimationMode(kAnimationModeTime);
    }
    for (std::size_t captain : {std::size_t{kTossBowlingCaptain}, std::size_t{kTossBattingCaptain}}) {
        if (Puppet* puppet = match_.tossPlayers[captain].get()) {
            puppet->SetCurrentFrameNumber(kAnimationVertex, 0);
        }
    }
    // The toss waits for the umpire's flip; without that clip it would wait for Skip alone.
    const Puppet* umpire = match_.tossPlayers[kTossUmpire].get();
    if (umpire != nullptr && umpire->GetCurrentAnimName(kAnimationBone, 0) != player_clips::kUmpireToss) {
        Log("> Toss clip missing, the toss goes on: " + std::string(player_clips::kUmpireToss) + "\n");
        // This flag also stops TossStep from advancing the figures, so with the clip missing the
        // toss players stay still while the choice is made.
        match_.tossDecided = 1;
    }
    StartCamera(camera_paths::kToss, true);
    match_.toss.choice = kTossNoChoice;
    match_.toss.sidesPending = 1;
    match_.button.Rest(kTossButtonWidth, kTossButtonHeight);
    if (match_.commonData != nullptr) {
        match_.toss.leftFlagTeam = match_.commonData->battingTeam;
        match_.toss.rightFlagTeam = match_.commonData->bowlingTeam;
    }
}

void CutScenePage::TossStep() {
    const ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr) {
        return;
    }
    if (match_.tossDecided != 1) {
        for (auto& figure : match_.tossPlayers) {
            Advance(figure.get());
        }
    }
    UpdateCameras();
    match_.UpdateButtonAnimation();
    // While the button is still pulsing no decision is taken, though the cameras above go on
    // moving; the choice is handled in the first frame after the pulse.
    if (match_.button.pulseRunning != 0) {
        return;
    }
    // Pass-and-play comes first, whatever the format. After that either Test byte outweighs a
    // non-zero limitedOvers: 20 with testMatch 1 goes to the Test decision, while 20 with both
    // Test bytes zero goes to the one-day one.
    if (data->passAndPlay != 0) {
        match_.TossDecisionPassNPay();
    } else if (data->limitedOvers == 0 || data->testMatch != 0 || data->seriesTestMatch != 0) {
        match_.TossDecisionTestMatch();
    } else {
        match_.TossDecisionOneDay();
    }
}

void CutScenePage::OpenersSetUp() {
    match_.DeleteTossPlayers();
    match_.LoadCharacters();
    Puppet* striker = Striker();
    Puppet* nonStriker = NonStriker();
    for (Puppet* batsman : {striker, nonStriker}) {
        if (batsman != nullptr) {
            batsman->SetCurrentFrameNumber(kAnimationVertex, 0);
        }
    }
    // Only the striker's result is kept: OpenersStep hands it to ClipOver, so his clip alone times
    // the walk and the partner's may end sooner or later without effect.
    sceneClipPlaying_ = PrepareFigure(striker, player_clips::kWalkToPitch, false);
    PrepareFigure(nonStriker, player_clips::kWalkToPitchPartner, false);
    StartCamera(camera_paths::kBatsmanWalkIn, false);
    ICommonModuleDataBase* data = match_.commonData;
    if (data != nullptr && data->cameraManager != nullptr) {
        data->cameraManager->SetCameraView(kViewClose);
    }
    TrackFigure(striker);
    // The names wait for a scorecard to take them.
    if (match_.scorecardNamesPending != 0 && scorecard != nullptr && data != nullptr) {
        // Cleared with the copy so that it happens once. CopyRosterNames files the batting team
        // under innings 1 and 3, and the innings change swaps the two teams, so a second copy
        // after it would put both sides' names under the wrong innings.
        match_.scorecardNamesPending = 0;
        scorecard->CopyRosterNames(data->battingTeam, data->bowlingTeam);
    }
    if (scorecard != nullptr) {
        scorecard->RestartScoreStrip();
    }
}

void CutScenePage::OpenersStep() {
    opening.walkOutFinished = 0;
    // The limit comes before the clock and the figures take the frame time, so that a stall of,
    // say, 200 ms moves the walk by 50 ms instead of jumping ahead.
    LimitFrameTime(kWalkOutFrameMs);
    AddSceneTime();
    Puppet* striker = Striker();
    Puppet* nonStriker = NonStriker();
    Advance(striker);
    Advance(nonStriker);
    // Tracking follows the striker's advance and comes before the camera update, so the view uses
    // his position of this frame and not the last.
    TrackFigure(striker);
    UpdateCameras();
    const bool over = ClipOver(striker, sceneClipPlaying_);
    if (over || IsSkipPressed(match_.services, match_.skipReleased)) {
        for (Puppet* batsman : {striker, nonStriker}) {
            if (batsman != nullptr) {
                batsman->SetAnimationMode(kAnimationModeTime);
            }
        }
        match_.sceneTime = 0;
        if (scorecard != nullptr) {
            scorecard->SetResultCode(kResultPlayBegun);
        }
        match_.ResetAllSkipClickVariables();
        RequestFirstBall();
    }
    UpdateCrowd();
}

void CutScenePage::EntrySetUp() {
    match_.DeleteTossPlayers();
    match_.LoadCharacters();
    opening.entryFinished = 0;
    opening.morningSessionStart = 1;
    if (sessions != nullptr) {
        sessions->InitialiseEntryCutscene();
    } else {
        Log("> The day's entry scene is not available: play starts without it\n");
        // Marking the entry finished lets EntryStep pass straight on; with no sessions there it
        // asks for the first ball in its first frame.
        opening.entryFinished = 1;
    }
}

void CutScenePage::EntryStep() {
    opening.walkOutFinished = 0;
    if (opening.entryFinished == 0) {
        LimitFrameTime(kEntryFrameMs);
        if (sessions != nullptr) {
            sessions->UpdateEntryCutscene();
        }
    }
    // Tested again rather than in an else, because the update above may just have finished the
    // entry; the morning session is then set up and updated in that same frame, leaving no idle
    // one between.
    if (opening.entryFinished == 0) {
        return;
    }
    if (opening.morningSessionStart != 0) {
        match_.sceneTime = 0;
        opening.morningSessionStart = 0;
        if (sessions != nullptr) {
            sessions->InitialiseMorningSession();
        }
    }
    if (sessions != nullptr) {
        sessions->UpdateMorningSession();
    } else {
        RequestFirstBall();
    }
}
