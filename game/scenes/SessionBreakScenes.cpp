// The breaks of a Test's day: the players walking off for lunch and at the close of play, the tea
// break round the drinks box, the session summaries, and the batsmen walking out again.

#include <array>
#include <cstddef>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CutScenePage.h"
#include "game/scenes/SceneScorecard.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/simulation/SkipButton.h"

namespace {

using player_figures::kBatsmanShadowBones;
using player_figures::kFielderShadowBones;

/// The session each break leads into.
constexpr std::int32_t kSessionAfterLunch = 2;
constexpr std::int32_t kSessionAfterTea = 3;
/// Fielders who walk off for lunch, and who gather round the drinks box at tea: the first seven by
/// slot; the rest of the side stays out of the lunch scene and keeps its stance at tea.
constexpr std::size_t kBreakGroup = 7;
/// The non-striker walks out after tea this far along x from where his clip puts him (16.16 m).
constexpr Fixed kAfterTeaPartnerOffset = 10 * kFixedOne;

/// What follows each session summary.
struct SummaryExit {
    std::int32_t summary;
    std::int32_t next;
};
// SessionSummaryStep looks the current state up here; a summary missing from the table could not
// be left. Each summary must appear once, since the search does not stop at a match. The close of
// play leads to the entry scene of the next day.
constexpr std::array<SummaryExit, 3> kSummaryExits{{
    {STATE_SESSION_SUMMARY_1, STATE_RESUME_AFTER_LUNCH},
    {STATE_SESSION_SUMMARY_2, STATE_RESUME_AFTER_TEA},
    {STATE_SESSION_SUMMARY_3, STATE_ENTRY_SCENE},
}};

void FrontKit(Puppet* puppet) {
    if (puppet != nullptr) {
        puppet->SetCurrentFrameNumber(kAnimationVertex, 0);
    }
}

// Turning and moving the figure back to zero after the clip starts leaves its place to the clip
// alone, not to where play left it. Scale is untouched, so TeaSetUp sets that itself.
void PlayLooping(Puppet* puppet, const char* clip) {
    if (puppet == nullptr) {
        return;
    }
    puppet->EnableAnimation(clip, true);
    puppet->SetRotation(0, 0, 0);
    puppet->SetTranslation(0, 0, 0);
}

void TimeBased(Puppet* puppet) {
    if (puppet != nullptr) {
        puppet->SetAnimationMode(kAnimationModeTime);
    }
}

}  // namespace

void CutScenePage::BreakWalkOffSetUp() {
    // Lunch and the close of play share this set-up and are told apart by the state, which must
    // already be the new one when it runs.
    const bool closeOfPlay = match_.currentState == STATE_STUMPS;
    ForgetEarlierPresses();
    FieldersToAlert();
    sceneClipPlaying_ = PrepareFigure(Striker(), player_clips::kEndBatsmen[0], closeOfPlay);
    PrepareFigure(NonStriker(), player_clips::kEndBatsmen[1], closeOfPlay);
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        // The modulo starts the clip list again when it is shorter than the side: with seven
        // clips, slot 7 would take clip 0 again. The whole side is given clips, though only the
        // break group moves at lunch.
        PrepareFigure(match_.fieldingPlayers[slot].player,
                      player_clips::kEndFielders[slot % player_clips::kEndFielders.size()], true);
    }
    StartCamera(camera_paths::kEndOfDay, true);
    PlayLooping(match_.umpire.get(), player_clips::kUmpireEnd);
    TimeBased(match_.umpire.get());
    if (scorecard != nullptr) {
        scorecard->RestartScoreStrip();
        // The close of play leads into no later session of the day, so the number stays as it is.
        if (!closeOfPlay) {
            scorecard->SetSession(kSessionAfterLunch);
        }
    }
}

void CutScenePage::LunchWalkOffStep() {
    AddSceneTime();
    Advance(Striker());
    Advance(NonStriker());
    UpdateCameras();
    for (std::size_t slot = 0; slot < kBreakGroup; ++slot) {
        Advance(match_.fieldingPlayers[slot].player);
    }
    match_.ProcessContinueTouchEvent();
    // ContinueTaken stands first so that it runs every frame: a press in the very frame the time
    // runs out is still used up and cannot end the summary.
    if (ContinueTaken() || match_.sceneTime > player_clips::kEndSceneMs) {
        match_.sceneTime = 0;
        match_.SetNewState(STATE_SESSION_SUMMARY_1, 0);
        match_.ResetAllSkipClickVariables();
        BreakFiguresTimeBased(false);
    }
}

void CutScenePage::CloseOfPlayStep() {
    AddSceneTime();
    Advance(Striker());
    Advance(NonStriker());
    UpdateCameras();
    // Here the whole side and the umpire move, against seven fielders at lunch, because
    // DrawBreakWalkOffScene draws them all at the close; the two must agree or drawn figures would
    // stand frozen.
    for (PlayerController& fielder : match_.fieldingPlayers) {
        Advance(fielder.player);
    }
    Advance(match_.umpire.get());
    const bool over = CameraOver() || ClipOver(Striker(), sceneClipPlaying_);
    if (over || IsSkipPressed(match_.services, match_.skipReleased)) {
        match_.sceneTime = 0;
        // This walk does not read Continue, so a press left over from it is dropped here;
        // SessionSummaryStep would otherwise leave the summary in its first frame.
        match_.summaryScreens.continuePressed = 0;
        match_.ResetAllSkipClickVariables();
        match_.SetNewState(STATE_SESSION_SUMMARY_3, 0);
        BreakFiguresTimeBased(false);
    }
}

void CutScenePage::TeaSetUp() {
    ForgetEarlierPresses();
    FieldersToAlert();
    PrepareFigure(Striker(), player_clips::kTeaBatsman, true);
    for (std::size_t slot = 0; slot < kBreakGroup; ++slot) {
        Puppet* fielder = match_.fieldingPlayers[slot].player;
        if (fielder == nullptr) {
            continue;
        }
        // Indexed without a modulo, unlike the walk-off clips: kTeaFielders must hold at least
        // kBreakGroup entries.
        PlayLooping(fielder, player_clips::kTeaFielders[slot]);
        fielder->scale = Vector3{kFixedOne, kFixedOne, kFixedOne};
        // Updating at once puts the figure into its pose before the scene is first drawn.
        fielder->Update(FrameMs(), true);
    }
    StartCamera(camera_paths::kTeaBreak, false);
    PlayLooping(match_.umpire.get(), player_clips::kUmpireEnd);
    TimeBased(Striker());
    TimeBased(match_.umpire.get());
    for (std::size_t slot = 0; slot < kBreakGroup; ++slot) {
        TimeBased(match_.fieldingPlayers[slot].player);
    }
    if (Model* box = match_.drinksBox.get()) {
        box->EnableAnimation(match_models::kDrinksBoxClip);
        box->SetAnimationMode(kAnimationModeTime);
        box->Update(FrameMs(), true);
    }
    if (scorecard != nullptr) {
        scorecard->SetSession(kSessionAfterTea);
        scorecard->RestartScoreStrip();
    }
}

void CutScenePage::TeaStep() {
    AddSceneTime();
    Advance(Striker());
    UpdateCameras();
    for (PlayerController& fielder : match_.fieldingPlayers) {
        Advance(fielder.player);
    }
    Advance(match_.umpire.get());
    match_.ProcessContinueTouchEvent();
    if (ContinueTaken() || match_.sceneTime > player_clips::kTeaSceneMs) {
        match_.sceneTime = 0;
        match_.SetNewState(STATE_SESSION_SUMMARY_2, 0);
        match_.ResetAllSkipClickVariables();
        // At tea the non-striker was given no clip, so his animation mode is left alone.
        BreakFiguresTimeBased(true);
    }
    if (Model* box = match_.drinksBox.get()) {
        box->Update(FrameMs(), true);
    }
}

void CutScenePage::SessionSummaryStep() {
    // Held in a copy, since SetNewState is called inside the table search below and the search
    // must go on comparing with the summary being left.
    const std::int32_t state = match_.currentState;
    AddSceneTime();
    match_.ProcessContinueTouchEvent();
    const bool dayOver = state == STATE_SESSION_SUMMARY_3;
    bool leaving = match_.summaryScreens.continuePressed != 0;
    // Only the close of play's summary takes Skip as well.
    if (!leaving && dayOver) {
        leaving = IsSkipPressed(match_.services, match_.skipReleased);
    }
    if (!leaving) {
        return;
    }
    match_.sceneTime = 0;
    match_.ResetAllSkipClickVariables();
    match_.summaryScreens.continuePressed = 0;
    for (const SummaryExit& exit : kSummaryExits) {
        if (exit.summary == state) {
            match_.SetNewState(exit.next, 0);
        }
    }
}

void CutScenePage::WalkOutAfterBreakSetUp() {
    const bool afterLunch = match_.currentState == STATE_RESUME_AFTER_LUNCH;
    Puppet* striker = Striker();
    Puppet* nonStriker = NonStriker();
    sceneClipPlaying_ = PrepareFigure(striker, player_clips::kWalkToPitch, afterLunch);
    PrepareFigure(nonStriker, player_clips::kWalkToPitchPartner, afterLunch);
    // Ten metres in 16.16 is 10 * 65536 = 655360. The shift must follow PrepareFigure, which
    // places him by his clip, and applies after tea only.
    if (!afterLunch && nonStriker != nullptr) {
        // Set once here: moved as he is drawn, he would drift on by the offset every frame.
        nonStriker->translation.x += kAfterTeaPartnerOffset;
    }
    StartCamera(camera_paths::kBatsmanWalkIn, true);
    if (match_.commonData != nullptr && match_.commonData->cameraManager != nullptr) {
        match_.commonData->cameraManager->SetCameraView(kViewClose);
    }
    TrackFigure(striker);
}

void CutScenePage::WalkOutAfterBreakStep() {
    const bool afterTea = match_.currentState == STATE_RESUME_AFTER_TEA;
    AddSceneTime();
    Puppet* striker = Striker();
    Advance(striker);
    Advance(NonStriker());
    TrackFigure(striker);
    UpdateCameras();
    // After lunch only the striker's clip ends the walk by itself; after tea the end of the camera
    // path does so too, whichever comes first.
    const bool over = ClipOver(striker, sceneClipPlaying_) || (afterTea && CameraOver());
    if (over || IsSkipPressed(match_.services, match_.skipReleased)) {
        match_.sceneTime = 0;
        if (scorecard != nullptr) {
            scorecard->SetResultCode(kResultPlayBegun);
        }
        RequestFirstBall();
    }
    if (afterTea) {
        UpdateCrowd();
    }
}

// Both break set-ups call this first, so a tap made during play cannot count as this break's
// Continue. Passing the button its own width and height rests it at the size it already has.
void CutScenePage::ForgetEarlierPresses() {
    match_.summaryScreens.continuePressed = 0;
    match_.button.Rest(match_.button.width, match_.button.height);
}

// Reads and clears in one go, so one press gives true once; a caller must act on the answer at
// once, as a second call straight after gives false.
bool CutScenePage::ContinueTaken() {
    if (match_.summaryScreens.continuePressed == 0) {
        return false;
    }
    // The summary that follows would take the same press for its own.
    match_.summaryScreens.continuePressed = 0;
    return true;
}

// The figures are reached through pointers, so a const method may still change them. TimeBased
// skips null figures, which lets this pass on whatever the match holds.
void CutScenePage::BreakFiguresTimeBased(bool strikerOnly) const {
    TimeBased(Striker());
    if (!strikerOnly) {
        TimeBased(NonStriker());
    }
    TimeBased(match_.umpire.get());
    for (PlayerController& fielder : match_.fieldingPlayers) {
        TimeBased(fielder.player);
    }
}

void CutScenePage::DrawBreakWalkOffScene() {
    const bool closeOfPlay = match_.currentState == STATE_STUMPS;
    DrawStadium();
    for (Puppet* batsman : {Striker(), NonStriker()}) {
        FrontKit(batsman);
        DrawWithShadow(batsman, kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
    }
    const std::size_t fielders = closeOfPlay ? kSidePlayers : kBreakGroup;
    for (std::size_t slot = 0; slot < fielders; ++slot) {
        Puppet* fielder = match_.fieldingPlayers[slot].player;
        FrontKit(fielder);
        DrawWithShadow(fielder, kFielderShadowBones[0], kFielderShadowBones[1]);
    }
    // LunchWalkOffStep does not advance the umpire, so he is drawn at the close only.
    if (closeOfPlay) {
        Draw(match_.umpire.get());
    }
}

void CutScenePage::DrawTeaScene() {
    DrawStadium();
    for (PlayerController& fielder : match_.fieldingPlayers) {
        FrontKit(fielder.player);
        DrawWithShadow(fielder.player, kFielderShadowBones[0], kFielderShadowBones[1]);
    }
    DrawUmpire();
    // The box is optional: TeaSetUp and TeaStep pass over it when it is missing, and so does the
    // drawing, which also needs a renderer.
    if (match_.drinksBox != nullptr && match_.engine != nullptr && match_.engine->renderer != nullptr) {
        match_.engine->renderer->Render(match_.drinksBox.get(), true);
    }
}

void CutScenePage::DrawWalkOutAfterBreakScene() {
    const bool afterTea = match_.currentState == STATE_RESUME_AFTER_TEA;
    if (!afterTea) {
        DrawStadium();
    }
    Puppet* striker = Striker();
    FrontKit(striker);
    if (afterTea) {
        Draw(striker);
    } else {
        DrawWithShadow(striker, kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
    }
    // Both walks draw the non-striker where his own walk puts him: moving him aside as he is drawn
    // would carry him on by that much every frame, off the screen within a frame or two.
    Puppet* nonStriker = NonStriker();
    FrontKit(nonStriker);
    Draw(nonStriker);
    if (afterTea) {
        DrawStadium();
    }
}

void CutScenePage::DrawSessionSummary() {
    if (match_.button.pulseRunning != 0) {
        match_.RenderButtonAnimation();
    }
    match_.RenderLunchBreakSummery();
}
