// The frame that every scene of the cut-scene page shares, and the helpers its scenes use.

#include "game/scenes/CutScenePage.h"

#include <array>
#include <limits>
#include <optional>
#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/LogManager.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/Stadium.h"
#include "game/scenes/SceneScorecard.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/AIFielding.h"

// Copies the state once, so the first-entry flag, the set-up and the step all belong to the same
// state even if the set-up changes the current one. The range check comes first because the state
// indexes two arrays.
void CutScenePage::Update() {
    const std::int32_t state = match_.currentState;
    if (!IsMatchState(state)) {
        return;
    }
    auto& firstEntry = match_.stateFirstEntry[static_cast<std::size_t>(state)];
    const bool entering = firstEntry != 0;
    if (entering) {
        // Cleared before the set-up runs, so the next frame in this state goes straight to the
        // step, and a flag raised again by the set-up or the step is not wiped out.
        firstEntry = 0;
        // The broken stumps are shown through the camera of play.
        if (state != STATE_STUMPS_BROKEN && match_.commonData != nullptr &&
            match_.commonData->cameraManager != nullptr) {
            // The path view is chosen before the set-up, so a set-up that picks another view has
            // the last word.
            match_.commonData->cameraManager->SetCameraView(kViewPath);
        }
        // The timer restarts ahead of the set-up and the first step, so both count from zero and
        // no time carries over from the scene before.
        match_.sceneTime = 0;
    }
    // A state without a scene has a row of null pointers, so both calls below are skipped for it.
    const Scene& scene = Scenes()[static_cast<std::size_t>(state)];
    if (entering && scene.setUp != nullptr) {
        (this->*scene.setUp)();
    }
    if (scene.step != nullptr) {
        (this->*scene.step)();
    }
}

// Picks the row from the state as it stands now, not from what Update last ran. The same holds for
// the 2D pass.
void CutScenePage::Render() {
    if (!IsMatchState(match_.currentState)) {
        return;
    }
    const Scene& scene = Scenes()[static_cast<std::size_t>(match_.currentState)];
    if (scene.render != nullptr) {
        (this->*scene.render)();
    }
}

void CutScenePage::Render2d() {
    if (!IsMatchState(match_.currentState)) {
        return;
    }
    const Scene& scene = Scenes()[static_cast<std::size_t>(match_.currentState)];
    if (scene.render2d != nullptr) {
        (this->*scene.render2d)();
    }
}

// The table is built once at compile time and indexed by state number. Each row is listed as
// set-up, step, 3D pass, 2D pass, and that order has to match the fields of Scene because all four
// have the same pointer type: swapped entries would still compile.
const std::array<CutScenePage::Scene, kMatchStateCount>& CutScenePage::Scenes() {
    using P = CutScenePage;
    static constexpr std::array<Scene, kMatchStateCount> kScenes = [] {
        // The empty braces make every pointer null, so a state not assigned below does nothing in
        // any pass.
        std::array<Scene, kMatchStateCount> scenes{};
        scenes[STATE_INTRO] = {&P::IntroSetUp, &P::IntroStep, &P::DrawIntroScene, &P::DrawIntroOverlay};
        scenes[STATE_TOSS] = {&P::TossSetUp, &P::TossStep, &P::DrawTossScene, &P::DrawTossOverlay};
        scenes[STATE_OPENERS_WALK_OUT] = {&P::OpenersSetUp, &P::OpenersStep, &P::DrawOpenersScene,
                                          &P::DrawOpenersOverlay};
        scenes[STATE_ENTRY_SCENE] = {&P::EntrySetUp, &P::EntryStep, &P::DrawEntryScene, &P::DrawEntryOverlay};
        scenes[STATE_BOWLER_WALK_BACK] = {&P::WalkBackSetUp, &P::WalkBackStep, &P::DrawWalkBackScene,
                                          &P::DrawSkip};
        scenes[STATE_MILESTONE] = {&P::MilestoneSetUp, &P::MilestoneStep, &P::DrawMilestoneScene,
                                   &P::DrawMilestoneOverlay};
        scenes[STATE_OVER_HAWKEYE] = {&P::HawkEyeSetUp, &P::HawkEyeStep, &P::DrawHawkEyeScene,
                                      &P::DrawHawkEyeOverlay};
        scenes[STATE_BATSMAN_WALK_OFF] = {&P::WalkOffSetUp, &P::WalkOffStep, &P::DrawWalkOffScene,
                                          &P::DrawWalkOffOverlay};
        scenes[STATE_NEW_BATSMAN] = {&P::WalkInSetUp, &P::WalkInStep, &P::DrawWalkInScene,
                                     &P::DrawWalkInOverlay};
        scenes[STATE_APPEAL] = {&P::AppealSetUp, &P::AppealStep, &P::DrawAppealScene, &P::DrawSkip};
        scenes[STATE_STUMPS_BROKEN] = {&P::StumpsBrokenSetUp, &P::StumpsBrokenStep, &P::DrawStumpsBrokenScene,
                                       &P::DrawStumpsBrokenOverlay};
        scenes[STATE_THIRD_UMPIRE] = {&P::ReviewSetUp, &P::ReviewStep, &P::DrawReviewScene,
                                      &P::DrawReviewOverlay};
        scenes[STATE_INNINGS_OVER] = {&P::InningsOverSetUp, &P::InningsOverStep, &P::DrawInningsOverScene,
                                      &P::DrawInningsOverOverlay};
        scenes[STATE_MATCH_OVER] = {&P::MatchOverSetUp, &P::MatchOverStep, &P::DrawMatchOverScene,
                                    &P::DrawMatchOverOverlay};
        scenes[STATE_WINNING_SCENE] = {&P::TestOverSetUp, &P::TestOverStep, &P::DrawTestOverScene,
                                       &P::DrawTestOverOverlay};
        // Lunch and the close of play share their set-up and both drawing passes; only the step
        // differs.
        scenes[STATE_LUNCH] = {&P::BreakWalkOffSetUp, &P::LunchWalkOffStep, &P::DrawBreakWalkOffScene,
                               &P::DrawSkip};
        scenes[STATE_STUMPS] = {&P::BreakWalkOffSetUp, &P::CloseOfPlayStep, &P::DrawBreakWalkOffScene,
                                &P::DrawSkip};
        scenes[STATE_TEA] = {&P::TeaSetUp, &P::TeaStep, &P::DrawTeaScene, &P::DrawSkip};
        for (const std::int32_t summary :
             {STATE_SESSION_SUMMARY_1, STATE_SESSION_SUMMARY_2, STATE_SESSION_SUMMARY_3}) {
            // The summaries have no set-up and no 3D pass, so whatever they need on entry falls to
            // their step.
            scenes[static_cast<std::size_t>(summary)] = {nullptr, &P::SessionSummaryStep, nullptr,
                                                         &P::DrawSessionSummary};
        }
        for (const std::int32_t walkOut : {STATE_RESUME_AFTER_LUNCH, STATE_RESUME_AFTER_TEA}) {
            scenes[static_cast<std::size_t>(walkOut)] = {&P::WalkOutAfterBreakSetUp,
                                                         &P::WalkOutAfterBreakStep,
                                                         &P::DrawWalkOutAfterBreakScene, &P::DrawSkip};
        }
        return scenes;
    }();
    return kScenes;
}

// Leaves its result in cameraFound_, which CameraOver reads. Without a cinematic camera the flag
// goes false and the scene counts as over on its next check instead of waiting for a path that
// never plays.
void CutScenePage::StartCamera(std::string_view path, bool modeFirst) {
    CCameraManager* cameras = match_.commonData != nullptr ? match_.commonData->cameraManager.get() : nullptr;
    CinematicCamera* camera = cameras != nullptr ? cameras->cinematicCamera() : nullptr;
    if (camera == nullptr) {
        cameraFound_ = false;
        Log("> Cut scene without a cinematic camera: the scene ends\n");
        return;
    }
    // The engine is switched to this camera before the path is looked up, so it stays the current
    // camera even when the path is missing.
    if (match_.engine != nullptr) {
        match_.engine->currentCamera = camera;
    }
    cameraFound_ = camera->EnableAnimation(path) != 0;
    if (modeFirst) {
        camera->SetAnimationMode(kAnimationModeTime);
    }
    camera->Reset();
    // CameraOver waits for the path to end, so it is set to play once.
    camera->SetLooping(false);
    if (!modeFirst) {
        camera->SetAnimationMode(kAnimationModeTime);
    }
    if (!cameraFound_) {
        Log("> Cut scene camera path missing, the scene ends: " + std::string(path) + "\n");
    }
}

// Answers for the latest StartCamera call. The flag starts false, so before any such call the path
// counts as over; a scene that waits on its camera has to start it in its own set-up.
bool CutScenePage::CameraOver() const {
    if (!cameraFound_) {
        return true;
    }
    const CCameraManager* cameras =
        match_.commonData != nullptr ? match_.commonData->cameraManager.get() : nullptr;
    const CinematicCamera* camera = cameras != nullptr ? cameras->cinematicCamera() : nullptr;
    return camera == nullptr || camera->IsAnimOver();
}

// The return value is what ClipOver expects as `playing`. On a missing clip the figure has already
// been moved to the origin, turned to zero and perhaps rescaled by the time false comes back.
bool CutScenePage::PrepareFigure(Puppet* puppet, std::string_view clip, bool loop, bool resetScale) {
    if (puppet == nullptr) {
        Log("> Cut scene figure not loaded for " + std::string(clip) + "\n");
        return false;
    }
    puppet->EnableAnimation(clip, loop);
    puppet->SetAnimationMode(kAnimationModeTime);
    puppet->SetRotation(0, 0, 0);
    puppet->SetTranslation(0, 0, 0);
    if (resetScale) {
        puppet->scale = Vector3{kFixedOne, kFixedOne, kFixedOne};
    }
    // A clip the content lacks leaves the figure's old clip playing.
    if (puppet->GetCurrentAnimName(kAnimationBone, 0) != clip) {
        Log("> Cut scene clip missing, the scene ends: " + std::string(clip) + "\n");
        return false;
    }
    return true;
}

// The `playing` test comes first: a figure whose clip never started may still be running an old
// one, and asking that for its end could hold the scene up.
bool CutScenePage::ClipOver(const Puppet* puppet, bool playing) {
    return !playing || puppet == nullptr || puppet->IsAnimOver(kAnimationBone, 0);
}

void CutScenePage::Advance(Puppet* puppet) const {
    if (puppet != nullptr) {
        puppet->Update(FrameMs(), true);
    }
}

// The slot is checked at both ends before it is used as an index, so a striker of -1 gives null.
// The slot's own pointer is handed on as it is, so callers still test for null.
Puppet* CutScenePage::Striker() const {
    const ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr || data->striker < 0 || static_cast<std::size_t>(data->striker) >= kSidePlayers) {
        return nullptr;
    }
    return match_.battingPlayers[static_cast<std::size_t>(data->striker)].player;
}

Puppet* CutScenePage::NonStriker() const {
    const ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr || data->nonStriker < 0 ||
        static_cast<std::size_t>(data->nonStriker) >= kSidePlayers) {
        return nullptr;
    }
    return match_.battingPlayers[static_cast<std::size_t>(data->nonStriker)].player;
}

// Missing match data and no current bowler both become an empty optional, so one test covers them.
Puppet* CutScenePage::Bowler() const {
    const auto bowler = match_.commonData != nullptr ? match_.commonData->CurrentBowlerIndex() : std::nullopt;
    if (!bowler.has_value() || *bowler >= kSidePlayers) {
        return nullptr;
    }
    return match_.fieldingPlayers[*bowler].player;
}

// The keeper has a fixed slot in the fielding side, so no match data is needed to find him.
Puppet* CutScenePage::Keeper() const { return match_.fieldingPlayers[kKeeperSlot].player; }

// Takes any slot, not just the two at the crease; walkerSlot_ at its start value of -1 gives null.
Puppet* CutScenePage::Batsman(std::int32_t slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSidePlayers) {
        return nullptr;
    }
    return match_.battingPlayers[static_cast<std::size_t>(slot)].player;
}

void CutScenePage::FieldersToAlert() const {
    if (match_.aiFielding != nullptr) {
        match_.aiFielding->ResetFieldersToAlertAnimation();
    }
}

// Writes to the engine's shared frame time, so it has to run before the helpers that read it
// through FrameMs. With `most` at 100, a frame of 250 ms becomes 100 and one of 40 stays 40.
void CutScenePage::LimitFrameTime(std::int32_t most) const {
    if (match_.engine != nullptr && match_.engine->frameDeltaMs > most) {
        match_.engine->frameDeltaMs = most;
    }
}

void CutScenePage::UpdateCameras() const {
    if (match_.commonData != nullptr && match_.commonData->cameraManager != nullptr) {
        match_.commonData->cameraManager->Update();
    }
}

void CutScenePage::UpdateCrowd() const {
    if (match_.stadiumObject != nullptr && match_.stadiumObject->crowdModel != nullptr) {
        match_.stadiumObject->crowdModel->Update(FrameMs(), true);
    }
}

// Stores the position of bone 0 as it is at this moment, so it has to be called again after each
// Advance for the view to keep up. Without a figure the old target stays.
void CutScenePage::TrackFigure(const Puppet* puppet) const {
    if (puppet == nullptr || match_.commonData == nullptr || match_.commonData->cameraManager == nullptr) {
        return;
    }
    match_.commonData->cameraManager->closeViewTarget =
        ICommonModuleDataBase::GetPuppetBonePosition(puppet, 0);
}

// Makes exactly one state request per call. A user who bowls is checked only against the bowling
// tutorial and one who bats only against the batting tutorial, so a pending tutorial for the other
// role has no effect here. The pending flags are read but not cleared.
void CutScenePage::RequestFirstBall() {
    if (!UserBowls()) {
        if (match_.battingTutorialPending != 0) {
            match_.SetNewState(STATE_BATTING_TUTORIAL, 0);
        } else {
            match_.SetNewState(STATE_SCOREBOARD, kScoreboardBeforeFirstBall);
        }
        return;
    }
    if (match_.bowlingTutorialPending != 0) {
        match_.SetNewState(STATE_BOWLING_TUTORIAL, 0);
    } else {
        match_.SetNewState(STATE_SCOREBOARD, kScoreboardBeforeFirstBall);
    }
}

// The scorecard decides when there is one; the match's own flag is only the fallback.
bool CutScenePage::UserBowls() const {
    return scorecard != nullptr ? scorecard->UserBowling() : match_.userSideBowling != 0;
}

// Without an engine the frame lasts 0 ms, so figures are still updated but scene time stands
// still.
std::int32_t CutScenePage::FrameMs() const {
    return match_.engine != nullptr ? match_.engine->frameDeltaMs : 0;
}

void CutScenePage::AddSceneTime() const {
    // Added in 64 bits so the sum cannot overflow before it is compared. A timer at 2147483640
    // plus 16 ms gives 2147483656, which is over the limit and is stored as 2147483647.
    const std::int64_t sum = std::int64_t{match_.sceneTime} + FrameMs();
    match_.sceneTime = sum > std::numeric_limits<std::int32_t>::max()
                           ? std::numeric_limits<std::int32_t>::max()
                           : static_cast<std::int32_t>(sum);
}

// Text is dropped silently without an engine or a log manager, so callers log without checking
// first.
void CutScenePage::Log(std::string_view text) const {
    if (match_.engine != nullptr && match_.engine->logManager != nullptr) {
        match_.engine->logManager->Log(text);
    }
}
