// The last scenes of a match: the limited-overs result with its records and saves, and the end of
// a Test with the batsmen's closing walk under the match summary; both lead back to the menus.

#include <string>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/resource/HostInterface.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/scenes/CharacterShadow.h"
#include "game/scenes/CutScenePage.h"
#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"
#include "game/shell/LoadingRing.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/CameraPaths.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

using player_figures::kBatsmanShadowBones;

/// The result screen's Continue button: its touch box and its face while pressed.
struct ResultContinue {
    std::int32_t x1, y1, x2, y2;
    std::int32_t width, height;
    [[nodiscard]] bool Holds(std::int32_t x, std::int32_t y) const {
        return x >= x1 && x <= x2 && y >= y1 && y <= y2;
    }
};
constexpr ResultContinue kSmallResultContinue{354, 256, 464, 286, 99, 21};
constexpr ResultContinue kLargeResultContinue{599, 625, 1024, 768, 180, 39};
constexpr std::int32_t kContinueButton = 1;

/// The switch parameter with which a won match tells the menus that it left a run rate for them.
constexpr std::int32_t kRunRateReportedParam = 1;
/// The parameter with which a Test returns to the menus.
constexpr std::int32_t kTestOverParam = 1;
/// After this many Tests of the series a Test remains to be played.
constexpr std::int32_t kLastTestBeforeTheFifth = 4;

// The saving frame: a dark veil, the turning ring and its words.
constexpr Fixed kVeilAlpha = 50000;
constexpr int kVeilWidth = 1025;
constexpr int kVeilHeight = 769;
constexpr RingPlacement kSavingRing{952, 718, 43, 43};
constexpr int kSmallSavingX = 380;
constexpr int kSmallSavingY = 299;
constexpr int kLargeSavingX = 820;
constexpr int kLargeSavingY = 720;

constexpr std::int32_t kKitFrameNormal = 0;

void ShowKitUnmirrored(Puppet* puppet) {
    if (puppet != nullptr) {
        puppet->SetCurrentFrameNumber(kAnimationVertex, kKitFrameNormal);
    }
}

bool IsTest(const ICommonModuleDataBase& data) { return data.testMatch != 0 || data.seriesTestMatch != 0; }

}  // namespace

void CutScenePage::MatchOverSetUp() {
    if (HostInterface* host = CurrentHost()) {
        host->enableADScreen();
    }
    MatchEndState& end = match_.matchEnd;
    end.resultScreenShown = 1;
    ICommonModuleDataBase* data = match_.commonData;
    MatchStatistics* stats = match_.matchStats.get();
    if (data != nullptr && stats != nullptr) {
        // A chase that ends one run short of the target is level.
        if (stats->resultCode == kResultUserLost && stats->teamScore == stats->targetScore - 1) {
            stats->resultCode = kResultLevel;
        }
        // A tied knock-out game counts as lost.
        const std::int32_t won = stats->resultCode == kResultUserWon ? 1 : 0;
        const bool decided =
            won != 0 || stats->resultCode == kResultUserLost || stats->resultCode == kResultLevel;
        if (decided) {
            if (data->cupQuarterFinal != 0) {
                data->quarterFinalWon = won;
            }
            if (data->cupSemiFinal != 0) {
                data->semiFinalWon = won;
            }
            if (data->cupFinal != 0) {
                data->finalWon = won;
            }
        }
    }
    if (data != nullptr && data->cupMode != 0) {
        match_.UpdateTournamentMatchData();
    }
    match_.delivery.matchOverLatch = 0;
    if (data == nullptr) {
        return;
    }
    if (data->quickPlay == 0) {
        end.savingPending = 1;
    }
    data->ResetLastPlayedGame();
    if (data->cupMode != 0) {
        match_.SaveTournamentData();
        match_.ResetResumeGameFile();
    }
    end.resultShown = 1;
    // A press of an earlier screen's button can still be held here, finished and with Continue's
    // number; left alone it would take the result screen away on its first frame.
    match_.button.Rest(match_.button.width, match_.button.height);
}

void CutScenePage::MatchOverStep() {
    MatchEndState& end = match_.matchEnd;
    end.resultShown = 1;
    UpdateCameras();
    ICommonModuleDataBase* data = match_.commonData;
    const Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr) {
        return;
    }
    const ResultContinue& box = LargeLayout() ? kLargeResultContinue : kSmallResultContinue;
    const bool inside = box.Holds(game->touchX, game->touchY);
    const bool touching = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    ButtonPressBlock& button = match_.button;
    if (touching && game->touchPressed != 0 && inside) {
        button.StartPress(kContinueButton, box.width, box.height);
    } else if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0 && inside &&
               end.resultScreenShown != 0 && data->soundOn != 0 && data->gameSound != nullptr) {
        data->gameSound->PlayButtonClickSound();
    }
    // The result screen runs the pulse as it draws the pressed face.
    if (button.selected != kContinueButton || button.held == 0 || button.pulseRunning != 0) {
        return;
    }
    button.Rest(box.width, box.height);
    if (CCameraManager* cameras = data->cameraManager.get()) {
        if (CinematicCamera* camera = cameras->cinematicCamera()) {
            camera->EnableAnimation(camera_paths::kWalkingEndOfMatch);
            camera->Reset();
            camera->SetLooping(false);
        }
    }
    end.resultScreenShown = 0;
    const MatchStatistics* stats = match_.matchStats.get();
    if (data->cupMode != 0 && data->cupFinal != 0 && stats != nullptr &&
        stats->resultCode == kResultUserWon) {
        // The cup is won: its screen takes over this state and leads to the menus itself.
        end.cupWonScreenShown = 1;
        data->finalWon = 1;
        return;
    }
    end.cupWonScreenShown = 0;
    match_.requestedModule = kModuleMenu;
    match_.switchPending = 1;
    match_.summaryScreens.continuePressed = 1;
    if (data->cameraManager != nullptr) {
        data->cameraManager->SetCameraView(kViewBowlersEnd);
    }
}

void CutScenePage::DrawMatchOverScene() {
    if (match_.matchEnd.cupWonScreenShown != 0) {
        match_.UpdateSolstarCongratsScreen();
    }
    if (match_.matchEnd.resultScreenShown == 1) {
        DrawStadium();
    }
}

void CutScenePage::DrawMatchOverOverlay() {
    MatchEndState& end = match_.matchEnd;
    if (end.cupWonScreenShown != 0) {
        match_.RenderSolstarCongratsScreen();
        return;
    }
    if (end.savingPending != 0) {
        end.savingPending = 0;
        DrawSavingScreen();
        return;
    }
    ICommonModuleDataBase* data = match_.commonData;
    if (data == nullptr) {
        return;
    }
    if (IsTest(*data)) {
        match_.SetNewState(STATE_WINNING_SCENE, 0);
    }
    if (end.resultScreenShown == 0) {
        ReportRunRate();
        match_.RenderEffects();
        return;
    }
    if (match_.switchPending == 0) {
        if (LargeLayout()) {
            match_.RenderWinLoseScreenIpad();
        } else {
            match_.RenderWinLoseScreenIphone();
        }
    }
}

void CutScenePage::ReportRunRate() {
    ICommonModuleDataBase& data = *match_.commonData;
    const MatchStatistics* stats = match_.matchStats.get();
    const bool reportingMode =
        data.quickMatch != 0 || data.oneDayMode != 0 || data.twenty20Mode != 0 || data.oneDayScreens != 0;
    if (match_.switchPending == 0 || stats == nullptr || stats->resultCode != kResultUserWon ||
        !reportingMode) {
        return;
    }
    // The user's side batted the first innings when it bowled the last.
    const bool battedFirst = match_.userSideBowling != 0;
    const InningData* innings = battedFirst ? stats->innings1.get() : stats->innings2.get();
    if (innings == nullptr) {
        return;
    }
    std::int32_t balls = static_cast<std::int32_t>(innings->oversPlayed) * 6;
    if (!battedFirst) {
        balls += stats->ballsBowled;
    }
    data.runRateReport = RunRateHundredths(static_cast<std::int32_t>(innings->totalRuns), balls);
    data.runRateReported = 1;
    match_.requestedParam = kRunRateReportedParam;
}

void CutScenePage::DrawSavingScreen() {
    match_.matchEnd.saved = 1;
    if (match_.boxQuad != nullptr) {
        match_.boxQuad->SetColor(0, 0, 0, kVeilAlpha);
        match_.boxQuad->Render2D(0, 0, kVeilWidth * kFixedOne, kVeilHeight * kFixedOne);
        match_.boxQuad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    }
    ICommonModuleDataBase* data = match_.commonData;
    Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr) {
        return;
    }
    // The ring stands where the large screen has it, in every layout.
    if (game->loadingRingQuad != nullptr) {
        DrawLoadingRing(*game->loadingRingQuad, kSavingRing);
    }
    const bool large = LargeLayout();
    CFont::DrawText(data->GetFont(ScreenFont::kBodyFont), "Saving Data",
                    large ? kLargeSavingX : kSmallSavingX, large ? kLargeSavingY : kSmallSavingY, false);
}

void CutScenePage::TestOverSetUp() {
    FieldersToAlert();
    sceneClipPlaying_ = PrepareFigure(Striker(), player_clips::kBatsmanWinBatsmen[0], true);
    PrepareFigure(NonStriker(), player_clips::kBatsmanWinBatsmen[1], true);
    StartCamera(camera_paths::kBatsmanWalkIn, false);
    match_.summaryScreens.summaryFirstFrame = 1;
    match_.summaryScreens.wholeSeriesShown = 0;
    // One left held by the last screen of play would leave on the first frame, before the summary
    // has settled or shown the result.
    ForgetEarlierPresses();
}

void CutScenePage::TestOverStep() {
    AddSceneTime();
    Advance(Striker());
    Advance(NonStriker());
    UpdateCameras();
    match_.ProcessContinueTouchEvent();
    SummaryScreenState& screens = match_.summaryScreens;
    ICommonModuleDataBase* data = match_.commonData;
    if (screens.continuePressed == 0 || data == nullptr) {
        return;
    }
    screens.continuePressed = 0;
    match_.ResetAllSkipClickVariables();
    const bool series = data->testSeriesMode != 0;
    const std::int32_t played = data->testSeriesRecord.gamesPlayed;
    // Only the series' fifth Test shows the whole series before it leaves.
    if (series && played > kLastTestBeforeTheFifth && screens.wholeSeriesShown == 0) {
        screens.wholeSeriesShown = 1;
        match_.sceneTime = 0;
        return;
    }
    match_.requestedModule = kModuleMenu;
    match_.requestedParam = kTestOverParam;
    match_.switchPending = 1;
    match_.sceneTime = 0;
    for (Puppet* batsman : {Striker(), NonStriker()}) {
        if (batsman != nullptr) {
            batsman->SetAnimationMode(kAnimationModeTime);
        }
    }
    if (series) {
        if (played <= kLastTestBeforeTheFifth) {
            data->seriesPageRequest = 1;
        }
        data->SaveTestMatchSeriesRecords();
        match_.ResetResumeGameFile();
    }
}

void CutScenePage::DrawTestOverScene() {
    DrawStadium();
    for (Puppet* batsman : {Striker(), NonStriker()}) {
        ShowKitUnmirrored(batsman);
        DrawWithShadow(batsman, kBatsmanShadowBones[0], kBatsmanShadowBones[1]);
    }
}

void CutScenePage::DrawTestOverOverlay() {
    if (match_.button.pulseRunning != 0) {
        match_.RenderButtonAnimation();
    }
    match_.DayEndMatchSummery();
}
