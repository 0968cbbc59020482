/*
 * Runs the match's page machine: it takes requests for a state, makes them current at the next
 * update and calls the page that serves that state. Control flows each frame from the update,
 * which applies a pending request and runs the page's logic, through the 3D pass, which moves the
 * camera and draws, to the 2D pass, which draws the HUD and releases the content when the match is
 * left. The passes share the current and requested states, the pending flag and the replay flag,
 * which swaps in the replay page. Initialisation must come first at every entry: it clears what an
 * earlier match left and requests the loading page.
 */
#include "game/match/GamePlayModule.h"

#include <GLES/gl.h>

#include <algorithm>
#include <string_view>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/camera/Camera.h"
#include "commonSrc/camera/CinematicCamera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/competitions/MatchHelpSettings.h"
#include "game/competitions/MatchResumeState.h"
#include "game/match/ScreenEffects.h"
#include "game/match/Stadium.h"
#include "game/match/Trail.h"
#include "game/match/UserQuad.h"
#include "game/scoring/Achievements.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CameraManager.h"
#include "game/shell/ChangeModuleParams.h"
#include "game/shell/CharacterTextureManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/LoadingManager.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/AIBowling.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/HawkEye.h"
#include "game/simulation/UserBatting.h"
#include "game/simulation/UserBowling.h"
#include "game/simulation/UserFielding.h"

namespace {

// Each label must stay shorter than kPauseLabelBytes (20), because the copy at initialisation
// checks no length. The longest here, SCOREBOARD, takes 10, which leaves room for the closing
// zero.
constexpr std::array<std::string_view, CGamePlayModule::kPauseOptions> kPauseLabels{"RESUME", "SCOREBOARD",
                                                                                    "MAIN MENU", "DECLARE"};

// The keeper's clips that the module registers at every entry.
constexpr std::array<const char*, 3> kKeeperClips{"wicket_keeper_collect_throw_right.a3d",
                                                  "wicket_keeper_miss_field_left.a3d",
                                                  "wicket_keeper_miss_field_right.a3d"};

// The button-press block at every entry: a 171 x 199 button.
constexpr std::int32_t kEntryButtonWidth = 171;
constexpr std::int32_t kEntryButtonHeight = 199;

// The power-play innings-over screen's box that clicks when tapped: corner and size, in pixels of
// the layout.
constexpr int kPowerPlayBoxX = 4;
constexpr int kPowerPlayBoxY = 83;
constexpr int kPowerPlayBoxWidth = 200;
constexpr int kPowerPlayBoxHeight = 55;

// HUD quads cut from the button sheet, (x1, y1, x2, y2) in pixels, small and large layout.
struct SubImage {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};
// The two layouts cut different areas and sizes: 463 - 328 by 78 - 47 gives 135 x 31 pixels here,
// against 242 x 56 in the large one.
constexpr SubImage kPassAndPlaySmall{328, 47, 463, 78};
constexpr SubImage kPassAndPlayLarge{95, 225, 337, 281};
constexpr SubImage kMarkerSmall{0, 0, 15, 21};
// The large layout has a separate picture for each marker, 39 x 42 and 37 x 41 pixels, while the
// small one uses the same cut for both.
constexpr std::array<SubImage, 2> kMarkersLarge{{{887, 443, 926, 485}, {924, 366, 961, 407}}};

// Whole pixels become 16.16 fixed point, the unit the quads take; 15 pixels become 15 x 65536 =
// 983040.
constexpr Fixed Pixels(int value) { return value * kFixedOne; }

void Cut(Quad& quad, const SubImage& cut) {
    quad.SetSubImage(Pixels(cut.x1), Pixels(cut.y1), Pixels(cut.x2), Pixels(cut.y2));
}

}  // namespace

CGamePlayModule::CGamePlayModule() : resumeValues(std::make_unique<match_resume::MatchModuleValues>()) {}

// The release runs in the destructor's body, while every member still exists, so the loading
// manager is handed a module that is still whole. Without common data or a loading manager it is
// left out.
CGamePlayModule::~CGamePlayModule() {
    if (commonData != nullptr && commonData->loadingManager != nullptr) {
        commonData->loadingManager->ReleaseLoadingManager(kModuleMatch, this);
    }
}

// The table is built once, on the first call, and shared by every instance. The value-initialised
// array leaves each slot not assigned below with three null parts, which RunPage skips.
const std::array<CGamePlayModule::Page, kMatchPageSlots>& CGamePlayModule::PageTable() {
    static const std::array<Page, kMatchPageSlots> table = [] {
        std::array<Page, kMatchPageSlots> pages{};
        pages[kPageLoading] = {&CGamePlayModule::LoadingPageUpdate, &CGamePlayModule::LoadingPageRender,
                               &CGamePlayModule::LoadingPageRender2d};
        pages[kPagePreMatch] = {&CGamePlayModule::PreMatchPageUpdate, &CGamePlayModule::PreMatchPageRender,
                                &CGamePlayModule::PreMatchPageRender2d};
        pages[kPageFielding] = {&CGamePlayModule::FieldingPageUpdate, &CGamePlayModule::FieldingPageRender,
                                &CGamePlayModule::FieldingPageRender2d};
        pages[kPagePause] = {&CGamePlayModule::PausePageUpdate, &CGamePlayModule::PausePageRender,
                             &CGamePlayModule::PausePageRender2d};
        pages[kPagePauseOption] = {&CGamePlayModule::PauseOptionPageUpdate,
                                   &CGamePlayModule::PauseOptionPageRender,
                                   &CGamePlayModule::PauseOptionPageRender2d};
        pages[kPageReplay] = {&CGamePlayModule::ReplayPageUpdate, &CGamePlayModule::ReplayPageRender,
                              &CGamePlayModule::ReplayPageRender2d};
        pages[kPageUmpire] = {&CGamePlayModule::UmpirePageUpdate, &CGamePlayModule::UmpirePageRender,
                              &CGamePlayModule::UmpirePageRender2d};
        pages[kPageCommonPlay] = {&CGamePlayModule::CommonPlayPageUpdate,
                                  &CGamePlayModule::CommonPlayPageRender,
                                  &CGamePlayModule::CommonPlayPageRender2d};
        pages[kPageCutSceneAnim] = {&CGamePlayModule::CutSceneAnimPageUpdate,
                                    &CGamePlayModule::CutSceneAnimPageRender,
                                    &CGamePlayModule::CutSceneAnimPageRender2d};
        pages[kPageBattingTutorial] = {&CGamePlayModule::BattingTutorialPageUpdate,
                                       &CGamePlayModule::BattingTutorialPageRender,
                                       &CGamePlayModule::BattingTutorialPageRender2d};
        pages[kPageBowlingTutorial] = {&CGamePlayModule::BowlingTutorialPageUpdate,
                                       &CGamePlayModule::BowlingTutorialPageRender,
                                       &CGamePlayModule::BowlingTutorialPageRender2d};
        pages[kPageScoreBoard] = {&CGamePlayModule::ScoreBoardPageUpdate,
                                  &CGamePlayModule::ScoreBoardPageRender,
                                  &CGamePlayModule::ScoreBoardPageRender2d};
        return pages;
    }();
    return table;
}

int CGamePlayModule::GetSelfID() { return kModuleMatch; }

// Without a batting controller no runs can have been completed, so callers get 0 and need no check
// of their own.
std::int32_t CGamePlayModule::RunsThisBall() const { return batting != nullptr ? batting->runsCompleted : 0; }

std::unique_ptr<IChangeModuleParams> CGamePlayModule::RetrieveChangeParamsFor(int /*newId*/) {
    return nullptr;
}

int CGamePlayModule::PutChangeParams(int /*oldId*/, IChangeModuleParams* /*params*/) { return 0; }

// Device id 0 selects the large layout; any other id, or no engine at all, gives the small one.
bool CGamePlayModule::LargeLayout() const { return engine != nullptr && engine->GetDeviceId() == 0; }

// The resource manager keeps one current archive, so this has to run before loads that depend on
// it. A slot out of range or a missing service leaves the selection as it was.
void CGamePlayModule::SelectArchive(std::size_t slot) const {
    if (engine == nullptr || engine->resourceManager == nullptr || commonData == nullptr ||
        commonData->game == nullptr || slot >= kArchiveCount) {
        return;
    }
    engine->resourceManager->SetDatFile(commonData->game->archiveNames[slot]);
}

// Records a request and changes nothing on screen; the next update applies it. There is one
// request slot, so a later call before that update replaces an earlier one. Some requests are
// turned into another state by a nested call, after which the outer call must return at once, or
// its last line would overwrite the nested request.
void CGamePlayModule::SetNewState(int state, int param) {
    // A state outside the table would index past every per-state array: it is refused.
    if (!IsMatchState(state)) {
        return;
    }
    statePending = 1;
    switch (state) {
        case STATE_NEXT_BALL:
            // A milestone raised as a replay starts would be overwritten by the replay's own request
            // for the next ball: the check waits for that request.
            if (replayActive == 0 && CheckBatsmanMilestone() != 0) {
                // The milestone check has already requested its own scene, so returning here keeps
                // that request in place of the next ball.
                return;
            }
            break;
        case STATE_WICKET_SCENE:
            // A wicket that ends play skips its scene and asks for the next ball instead, which is
            // also what gets the delivery scored. Without a scorecard there is no innings to judge
            // and the scene goes ahead.
            if (const auto innings = CurrentInnings();
                innings.has_value() && WicketEndsPlay(*innings, RunsThisBall(), outType != kNotOut)) {
                if (!innings->secondInnings && commonData != nullptr) {
                    commonData->achievementsOn = 0;
                }
                SetNewState(STATE_NEXT_BALL, 0);
                return;
            }
            break;
        case STATE_UMPIRE_SIGNAL:
            umpireSignal = static_cast<std::uint8_t>(param);
            break;
        case STATE_PAUSE:
            pageParam = static_cast<std::uint8_t>(param);
            // The request still holds the state being interrupted, so it must be saved before the
            // assignment at the end of this function replaces it with the pause state.
            returnState = requestedState;
            break;
        case STATE_SCOREBOARD:
            pageParam = static_cast<std::uint8_t>(param);
            break;
        default:
            break;
    }
    requestedState = state;
}

// The member pointer `part` picks which of a page's three functions to run, so the same lookup
// serves all three passes. Slots past the table and null parts do nothing.
void CGamePlayModule::RunPage(std::size_t page, PageFunction Page::*part) {
    if (page >= kMatchPageSlots) {
        return;
    }
    if (PageFunction function = PageTable()[page].*part; function != nullptr) {
        (this->*function)();
    }
}

int CGamePlayModule::_modSpecific_Update(int /*value*/) {
    if (statePending != 0) {
        // Cleared before the page runs, so that a request the page makes during this update
        // survives until the next one.
        statePending = 0;
        // The bowling controllers write the request directly; a value outside the states keeps the
        // state shown.
        if (IsMatchState(requestedState)) {
            currentState = requestedState;
            // Set even when the requested state is already current, so asking for the same state
            // again repeats its set-up. Nothing here clears the byte again.
            stateFirstEntry[static_cast<std::size_t>(currentState)] = 1;
        }
    }
    // A pending state is applied even during a replay; only the choice of page differs, so the
    // state underneath is ready when the replay ends.
    if (replayActive != 0) {
        RunPage(kPageReplay, &Page::update);
    } else {
        // The index needs no check here, as both places in this code that assign currentState
        // accept only values that pass IsMatchState.
        RunPage(StatePageTable[static_cast<std::size_t>(currentState)], &Page::update);
    }
    return 0;
}

// Gives the camera its update for the frame, with the real frame time to move it or 0 ms to hold
// it. It runs before the page draws, so the page sees this frame's view.
void CGamePlayModule::AdvanceCamera() {
    if (engine == nullptr || engine->currentCamera == nullptr) {
        return;
    }
    Camera& camera = *engine->currentCamera;
    CCameraManager* cameras = commonData != nullptr ? commonData->cameraManager.get() : nullptr;
    const bool onPath =
        cameras != nullptr && (cameras->currentView == kViewRunUp || cameras->currentView == kViewPath);
    // Puts the path back on the frame number the camera manager keeps; it does nothing when the
    // view is not on a path or there is no cinematic camera.
    const auto holdPathFrame = [&] {
        if (onPath && cameras->cinematicCamera() != nullptr) {
            cameras->cinematicCamera()->SetCurrentFrameNumber(cameras->cinematicFrame);
        }
    };
    switch (currentState) {
        case STATE_INNINGS_OVER:
            // Once the new innings' walk-out is over the picture stands: on its path's frame when it
            // ran on one, else where it is.
            if (cutScenes.opening.walkOutFinished == 0) {
                camera.Update(engine->frameDeltaMs);
            } else if (onPath) {
                holdPathFrame();
                camera.Update(0);
            }
            break;
        case STATE_PAUSE:
        case STATE_SCOREBOARD:
            holdPathFrame();
            camera.Update(0);
            break;
        case STATE_ENTRY_SCENE:
            // The entry's path waits for its first drawn frame, which shows the path's start: a camera
            // just given its path still holds the view it had before.
            if (cutScenes.opening.entryFinished == 1 || cutScenes.opening.entryDrawn != 0) {
                camera.Update(engine->frameDeltaMs);
            } else {
                camera.Update(0);
            }
            break;
        default:
            camera.Update(engine->frameDeltaMs);
            break;
    }
}

void CGamePlayModule::_modSpecific_Render3D() {
    if (engine == nullptr || engine->renderer == nullptr) {
        return;
    }
    Renderer& renderer = *engine->renderer;
    renderer.BeginFrame();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    // The modelview matrix must already be reset here, because loading the identity after the
    // camera's turn would wipe out a view it had set there.
    AdvanceCamera();
    if (replayActive != 0) {
        RunPage(kPageReplay, &Page::render);
    } else {
        RunPage(StatePageTable[static_cast<std::size_t>(currentState)], &Page::render);
    }
    if (commonData != nullptr && commonData->gameSound != nullptr) {
        commonData->gameSound->Update();
    }
    // The finished delivery is scored as the next one is asked for, before the request is applied.
    if (statePending != 0 && requestedState == STATE_NEXT_BALL) {
        ResetAllData();
        if (aiFielding != nullptr) {
            aiFielding->ResetFieldersToAlertAnimation();
        }
    }
}

void CGamePlayModule::_modSpecific_Render2D() {
    if (engine == nullptr || engine->renderer == nullptr || commonData == nullptr) {
        return;
    }
    Renderer& renderer = *engine->renderer;
    Game* game = commonData->game;
    renderer.Begin2D();
    const bool suspended = game != nullptr && game->updateSuspended != 0;
    // While updates are suspended the scoreboard slide takes the place of the state's 2D page; a
    // running replay still draws its own on top.
    if (suspended) {
        SlidePage(0.0F);
    }
    if (replayActive != 0) {
        RunPage(kPageReplay, &Page::render2d);
    } else if (!suspended) {
        if (game != nullptr) {
            // Reset on each ordinary frame before the page draws, so a page that wants clicks off
            // must set the flag again every frame.
            game->clicksDisabled = 0;
        }
        RunPage(StatePageTable[static_cast<std::size_t>(currentState)], &Page::render2d);
    }
    // Drawn last, so the loading picture covers whatever the page has just drawn while the content
    // is being released.
    if (switchPending != 0) {
        commonData->RenderLoading(0, 0);
    }
    renderer.End2D();
    renderer.EndFrame();
    // The release waits until the frame has ended, since this frame was drawn with the content it
    // frees. The tutorial's own objects go first, and the requests are cleared last because the
    // test below reads them.
    if (switchPending != 0) {
        if (commonData->battingTutorialRequest != 0 || commonData->bowlingTutorialRequest != 0) {
            DeleteTutorialInstances();
            if (commonData->cameraManager != nullptr) {
                commonData->cameraManager->SetCameraView(kViewBowlersEnd);
            }
        }
        if (commonData->loadingManager != nullptr) {
            commonData->loadingManager->ReleaseLoadingManager(kModuleMatch, this);
        }
        ClearTutorialRequestsAfterRelease();
    }
    if (commonData->powerPlayMode != 0 && currentState == STATE_INNINGS_OVER && game != nullptr &&
        game->touchPhase == kTouchPhaseUp && game->tapped != 0) {
        // All four edges count as inside: with a corner at (4, 83), touches hit for x from 4 to
        // 204 and y from 83 to 138. A hit only plays the click sound.
        const int left = commonData->GetX(kPowerPlayBoxX);
        const int top = commonData->GetY(kPowerPlayBoxY);
        const bool inside = game->touchX >= left && game->touchX <= left + kPowerPlayBoxWidth &&
                            game->touchY >= top && game->touchY <= top + kPowerPlayBoxHeight;
        if (inside && commonData->soundOn != 0 && commonData->gameSound != nullptr) {
            commonData->gameSound->PlayButtonClickSound();
        }
    }
}

// The caller owns the quad. The shade multiplies into the colour at full opacity, so a black quad
// is solid black and a white one leaves its picture untinted.
std::unique_ptr<Quad> CGamePlayModule::MakeQuad(const char* picture, bool black) const {
    auto quad = std::make_unique<Quad>(engine);
    if (picture != nullptr) {
        quad->Load(picture);
    }
    const Fixed shade = black ? 0 : kFixedOne;
    quad->SetColor(shade, shade, shade, kFixedOne);
    return quad;
}

// Assigning new quads frees those of an earlier entry, so repeated entries do not pile them up.
// The markers are made white by MakeQuad and then tinted red.
void CGamePlayModule::CreateHudQuads() {
    const bool large = LargeLayout();
    passAndPlayQuad = MakeQuad(pictures::kHudSheet.name, false);
    Cut(*passAndPlayQuad, large ? kPassAndPlayLarge : kPassAndPlaySmall);
    for (std::size_t i = 0; i < markerQuads.size(); ++i) {
        markerQuads[i] = MakeQuad(pictures::kHudSheet.name, false);
        markerQuads[i]->SetColor(kFixedOne, 0, 0, kFixedOne);
        Cut(*markerQuads[i], large ? kMarkersLarge[i] : kMarkerSmall);
    }
}

// Brings a reused module back to the start values of a fresh match. The order matters in places:
// the old request is dropped before the loading state is requested, and the tutorial flags are
// cleared before their file is read. It always returns 0.
int CGamePlayModule::_modSpecific_Initialize(int param, int* /*extra*/) {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game != nullptr) {
        game->swipeKeysEnabled = 1;
    }
    initialState = static_cast<std::uint8_t>(param);
    // A parameter that is no valid state falls back to the intro, so the page lookup has a valid
    // index from the start.
    currentState = IsMatchState(param) ? param : STATE_INTRO;
    requestedState = currentState;
    pauseOptionCount = static_cast<std::int32_t>(kPauseOptions);
    statePending = 0;
    for (std::size_t i = 0; i < kPauseOptions; ++i) {
        // Filling with zeros first ends every label with a zero and removes any text left over
        // from an earlier entry.
        pauseOptions[i].fill('\0');
        std::copy(kPauseLabels[i].begin(), kPauseLabels[i].end(), pauseOptions[i].begin());
    }
    pauseSelection = -1;

    // The per-match members of the pages.
    stateFirstEntry.fill(0);
    resumeSaveRequested = 0;
    delivery = DeliveryState{};
    runOutBatsman = -1;
    lastDelivery = DeliveryOutcome{};
    infoBarShown = 0;
    resumePending = 1;
    scoreLoopTipsPending = 1;
    scorecardNamesPending = 1;
    outType = -1;
    userSideBowling = 0;
    fourEffect = 0;
    sixEffect = 0;
    wicketEffect = 0;
    thirdUmpireEffect = 0;
    umpireSignal = 0;
    pageParam = 0;
    skipReleased = 0;
    slideKind = 0;
    sceneTime = 0;
    tossDecided = 0;
    toss = TossState{};
    fielding = FieldingPageState{};
    infoBar = InfoBarState{};
    pause = PausePageState{};
    hint = HintPopupState{};
    running.takeRunTipArmed = 1;
    replayStarting = 0;
    tutorialTexts[0].clear();
    tutorialPage = TutorialState{};
    if (commonData != nullptr) {
        commonData->stateBytes[StateByte::kContinueLatch] = 0;
        commonData->achievementsOn = 0;
        commonData->takeRunTipShowing = 0;
        commonData->noBallTipShowing = 0;
        commonData->achievementBanner = 0;
        commonData->passAndPlayState.passPlayPhase = 0;
        commonData->totalBallsBowled = 0;
    }
    // Neither tutorial is offered unless "tutorial.txt" says so: a file the host will not open
    // leaves both off, whatever the menus last read.
    FileManager* settingsFiles = engine != nullptr ? engine->fileManager : nullptr;
    battingTutorialPending = 0;
    bowlingTutorialPending = 0;
    match_help::ReadTutorialFile(settingsFiles, battingTutorialPending, bowlingTutorialPending);
    // This sets the pending flag, so it must come after the flag is cleared above. The first
    // update then replaces the entry state with the loading state.
    SetNewState(STATE_LOADING, 0);
    if (commonData != nullptr) {
        match_help::ReadTickStartUpFile(settingsFiles, *commonData);
    }
    // A replay flag left set would make the first update run the replay page instead of the
    // loading page.
    replayActive = 0;

    CreateHudQuads();
    // The run-up camera picks its path by the bowler's style.
    if (commonData != nullptr && commonData->cameraManager != nullptr) {
        commonData->cameraManager->bowlerStyleOf = &BowlerStyleCode;
    }
    if (engine != nullptr && engine->animationManager != nullptr) {
        for (const char* clip : kKeeperClips) {
            engine->animationManager->AddAnimation(clip);
        }
    }
    // The whole block is cleared before the size is set, so no press pulse from an earlier match
    // carries over.
    button = ButtonPressBlock{};
    button.width = kEntryButtonWidth;
    button.height = kEntryButtonHeight;
    // Made only when absent, so an entry without a preceding DeleteInitialisationQuads keeps the
    // existing quad, unlike the HUD quads, which are made anew each time.
    if (cutSceneQuad == nullptr) {
        cutSceneQuad = MakeQuad(nullptr, false);
    }
    return 0;
}

// Drops the quads that initialisation makes, leaving null pointers, so a second call does nothing.
// Code that uses them must wait for the next initialisation, which creates them again.
void CGamePlayModule::DeleteInitialisationQuads() {
    passAndPlayQuad.reset();
    for (auto& quad : markerQuads) {
        quad.reset();
    }
    cutSceneQuad.reset();
}
