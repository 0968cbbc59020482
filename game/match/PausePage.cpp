// Page 4: the pause menu over the paused scene, the quit prompt and the saving frame; the Test
// declaration and the pass-and-play change of sides.

#include <array>

#include "commonSrc/camera/Camera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TouchBox.h"

namespace {

// The values are row numbers in the option list: ProcessPauseTouchEvents stores the touched row in
// pauseSelection and ActOnPauseOption switches on it. kDeclare has to stay last, because a
// limited-overs list drops it simply by having three rows instead of four.
enum PauseOption : std::int32_t { kResume = 0, kScoreboard = 1, kMainMenu = 2, kDeclare = 3 };

// The option list: its left, its first top, the rows' step, by layout and match kind.
struct OptionList {
    int x = 0;
    int y = 0;
    int step = 0;
    int count = 0;
};
// Tops and steps repeat those of PauseLayout in PauseScreen.cpp, so a button moved there has to
// move here too. The small Test rows start at 93, 133, 173 and 213.
constexpr OptionList kTestSmall{134, 93, 40, 4};
constexpr OptionList kLimitedSmall{134, 93, 63, 3};
constexpr OptionList kTestLarge{306, 192, 96, 4};
constexpr OptionList kLimitedLarge{306, 245, 96, 3};
// One width serves both layouts. On the large one it spans x 306 to 793 around a button drawn from
// 320 to 760.
constexpr int kOptionWidth = 487;
constexpr int kTapDepth = 60;
constexpr int kDragDepth = 132;

// These boxes hold left, top, right and bottom edges, while PauseLayout holds the same buttons as
// position and size: 149 + 78 = 227 and 213 + 30 = 243.
constexpr TouchBox kYesSmall{149, 213, 227, 243};
constexpr TouchBox kNoSmall{238, 213, 316, 243};
constexpr TouchBox kYesLarge{321, 368, 510, 504};
constexpr TouchBox kNoLarge{512, 359, 710, 499};
// The same numbers as the indices DrawPauseScreen gives its two prompt buttons; they tell the
// drawing which one is pressed.
constexpr std::int32_t kYesButton = 0;
constexpr std::int32_t kNoButton = 1;
constexpr std::int32_t kMenuReturnParam = 1;

// The animation time lives in the common data, not in the button, so it is zeroed here for each
// new press. The button's present width and height are handed back to it unchanged.
void RestartPulseOn(CGamePlayModule& match, std::int32_t option) {
    match.commonData->sharedValues[SharedValue::kButtonAnimTime] = 0;
    match.button.StartPress(option, match.button.width, match.button.height);
}

// Runs from PausePageUpdate, which has already checked commonData. It only files a request for the
// menu module; clearing quitPending first keeps the next update from filing it again.
void QuitToMainMenu(CGamePlayModule& match) {
    ICommonModuleDataBase& common = *match.commonData;
    PausePageState& pause = match.pause;
    pause.quitPending = 0;
    // The tournament is saved while the cup stage flags still hold their values; the lines below
    // zero them.
    if (common.cupMode != 0) {
        match.SaveTournamentData();
    }
    common.oneDayScreens = 0;
    common.cupGroupStage = 0;
    common.cupSemiFinal = 0;
    common.cupFinal = 0;
    // A tutorial's requests stay until the content is released, which then knows it saves no match.
    pause.tutorialRequestsPending =
        common.battingTutorialRequest != 0 || common.bowlingTutorialRequest != 0 ? 1 : 0;
    match.requestedModule = kModuleMenu;
    match.requestedParam = kMenuReturnParam;
    match.switchPending = 1;
    if (common.cameraManager != nullptr) {
        common.cameraManager->SetCameraView(kViewBowlersEnd);
    }
    pause.menuShown = 0;
    pause.quitConfirmShown = 0;
}

// A press only starts the button's pulse; the choice is made on release. Both steps test the point
// where the touch began, so a finger that slides off Yes before lifting still answers Yes.
void HandleQuitPrompt(CGamePlayModule& match) {
    ICommonModuleDataBase& common = *match.commonData;
    Game* game = common.game;
    if (game == nullptr) {
        return;
    }
    const bool large = match.LargeLayout();
    const TouchBox& yes = large ? kYesLarge : kYesSmall;
    const TouchBox& no = large ? kNoLarge : kNoSmall;
    const int px = game->touchStartX;
    const int py = game->touchStartY;
    const bool touching = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    if (touching && game->touchPressed != 0) {
        if (yes.Holds(px, py)) {
            RestartPulseOn(match, kYesButton);
        } else if (no.Holds(px, py)) {
            RestartPulseOn(match, kNoButton);
        }
        return;
    }
    if (game->touchPhase != kTouchPhaseUp || game->touchReleased == 0) {
        return;
    }
    const bool sound = common.soundOn != 0 && common.gameSound != nullptr;
    if (yes.Holds(px, py)) {
        if (sound) {
            common.gameSound->PlayButtonClickSound();
        }
        // The quit is only marked here. PausePageUpdate looks at quitPending before it calls this
        // function, so QuitToMainMenu runs in a following update and a frame drawn in between can
        // show the saving message.
        match.pause.quitPending = 1;
        match.pause.savingFramePending = 1;
        // While held is set, PausePageUpdate ignores the continue key, so the Main Menu option
        // still in pauseSelection is not acted on a second time.
        match.button.held = 1;
        common.pauseTapFlag = 0;
    } else if (no.Holds(px, py)) {
        if (sound) {
            common.gameSound->PlayButtonClickSound();
        }
        // No goes straight back to the paused state; the option list is not opened again.
        match.pause.quitConfirmShown = 0;
        match.pause.menuShown = 0;
        match.SetNewState(match.pause.returnState, 0);
        common.pauseTapFlag = 1;
        match.button.held = 1;
    }
}

void ActOnPauseOption(CGamePlayModule& match) {
    ICommonModuleDataBase& common = *match.commonData;
    switch (match.pauseSelection) {
        case kResume:
            common.pauseTapFlag = 1;
            // A pause taken during a replay does not go back into it: EndReplay also takes the
            // bowling, batting and fielding out of replay mode before the next ball.
            if (match.replayActive != 0) {
                match.EndReplay(STATE_NEXT_BALL);
            } else {
                match.SetNewState(match.pause.returnState, 0);
            }
            break;
        case kScoreboard:
            match.SetNewState(STATE_SCOREBOARD, 0);
            common.pauseTapFlag = 1;
            break;
        case kMainMenu:
            // The state stays the same here; swapping the two flags is what turns the option list
            // into the prompt, for touches as well as for drawing.
            match.pause.menuShown = 0;
            match.pause.quitConfirmShown = 1;
            common.pauseTapFlag = 1;
            break;
        case kDeclare:
            if (match.IsTestMatchPause()) {
                // With one player, only the batting side may declare, so the user must not be
                // bowling. In pass-and-play either side belongs to a player.
                if (common.passAndPlay != 0 || match.userSideBowling == 0) {
                    match.CheckForDeclareingInnings();
                }
                common.pauseTapFlag = 0;
            }
            break;
        default:
            break;
    }
}

}  // namespace

// Both the touch handling and the drawing ask this, so the two agree on three or four rows.
// Without common data the match counts as limited-overs.
bool CGamePlayModule::IsTestMatchPause() const {
    return commonData != nullptr && (commonData->seriesTestMatch != 0 || commonData->testMatch != 0);
}

// Rows are tested top to bottom without stopping, so where boxes overlap the lower row wins. In
// the small Test list a tap at y 140 lies in row 0 (93 to 153) and in row 1 (133 to 193), and ends
// as row 1, whose button is drawn there.
void CGamePlayModule::ProcessPauseTouchEvents(const char* const* /*texts*/, int x, int y, int step,
                                              std::int32_t* selected, int count) {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game == nullptr || selected == nullptr) {
        return;
    }
    const bool sound = commonData->soundOn != 0 && commonData->gameSound != nullptr;
    // The touch phase is tested again for each row; this flag holds the click sound to one per
    // call.
    bool clicked = false;
    for (int i = 0; i < count; ++i) {
        const int top = y + i * step;
        const auto within = [&](int px, int py, int depth) {
            return px >= x && px <= x + kOptionWidth && py >= top && py <= top + depth;
        };
        if (game->touchPhase == kTouchPhaseMoved && game->touchMoved != 0) {
            if (sound && !clicked) {
                commonData->gameSound->PlayButtonClickSound();
            }
            clicked = true;
            // A drag is followed by its current position and a deeper box, unlike a tap, which is
            // judged by where it began.
            if (within(game->touchMoveX, game->touchMoveY, kDragDepth)) {
                *selected = i;
                // Moving about within the row already selected must not restart its pulse with
                // each move.
                if (i != button.selected) {
                    RestartPulseOn(*this, i);
                }
            }
        } else if (game->touchPhase == kTouchPhaseDown && game->touchPressed != 0) {
            if (sound && !clicked) {
                commonData->gameSound->PlayButtonClickSound();
            }
            clicked = true;
            if (within(game->touchStartX, game->touchStartY, kTapDepth)) {
                *selected = i;
                RestartPulseOn(*this, i);
            }
        } else if (game->touchPhase == kTouchPhaseUp && game->tapped != 0) {
            if (within(game->touchStartX, game->touchStartY, kTapDepth)) {
                *selected = i;
            }
            // Only notes the release; PausePageUpdate acts on it once the press animation has
            // ended.
            button.released = 1;
        }
    }
}

// Meant to be called after the match content is released. The mark is dropped along with the
// requests, so a repeated call does not wipe requests made later.
void CGamePlayModule::ClearTutorialRequestsAfterRelease() {
    if (pause.tutorialRequestsPending == 0 || commonData == nullptr) {
        return;
    }
    pause.tutorialRequestsPending = 0;
    commonData->battingTutorialRequest = 0;
    commonData->bowlingTutorialRequest = 0;
}

// The order matters: touches on the list or the prompt come first, then a finished button press is
// turned into a continue key press, and last that key triggers the selected option.
void CGamePlayModule::PausePageUpdate() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    stateFirstEntry[STATE_PAUSE] = 0;
    const bool test = IsTestMatchPause();
    // The list must not see touches while the prompt is up: the small Yes box, from y 213, lies
    // over the fourth Test row and would change pauseSelection.
    if (pause.quitConfirmShown == 0) {
        const OptionList& list =
            LargeLayout() ? (test ? kTestLarge : kLimitedLarge) : (test ? kTestSmall : kLimitedSmall);
        std::array<const char*, kPauseOptions> texts{};
        for (std::size_t i = 0; i < kPauseOptions; ++i) {
            texts[i] = pauseOptions[i].data();
        }
        ProcessPauseTouchEvents(texts.data(), list.x, list.y, list.step, &pauseSelection, list.count);
    }
    if (pause.quitPending != 0) {
        QuitToMainMenu(*this);
    } else if (pause.quitConfirmShown != 0) {
        HandleQuitPrompt(*this);
    }
    InputManager* input = engine->inputManager;
    std::uint8_t& latch = commonData->stateBytes[StateByte::kContinueLatch];
    // The option waits for both the release and the end of the press animation, so the pulse is
    // seen in full before the screen changes.
    if (button.released != 0 && button.pressed == 0) {
        button.Rest(button.width, button.height);
        button.released = 0;
        button.held = 0;
        button.selected = ButtonPressBlock::kNoButton;
        // An armed latch makes the key press sent below count as a new one.
        latch = 1;
        if (input != nullptr) {
            input->KeyDown(kContinueKeyId, 0);
        }
    }
    if (button.held == 0 && input != nullptr) {
        // The latch turns a key that is down into a single action: key up sets it to 1, the first
        // update with the key down spends it and acts, and further updates with the key still down
        // do nothing.
        if (input->GetKeyState(kContinueKeyId) == 0) {
            latch = 1;
        } else if (latch != 0) {
            latch = 0;
            ActOnPauseOption(*this);
        }
    }
    if (engine->currentCamera != nullptr) {
        engine->currentCamera->Update(0);
    }
}

void CGamePlayModule::PausePageRender() {
    // The state indexes StatePageTable below, so anything that is not a match state has to be
    // turned away first.
    if (!IsMatchState(returnState)) {
        return;
    }
    const std::size_t page = StatePageTable[static_cast<std::size_t>(returnState)];
    // The pause page drawing itself would only draw itself again.
    if (page != kPagePause) {
        RunPage(page, &Page::render);
    }
}

// Hands the device to the other player and returns 1, or returns 0 outside pass-and-play. After
// it, exactly one of the two turn flags is set, and each call swaps them.
std::int32_t CGamePlayModule::ExchangeDataPassNPlay() {
    if (commonData == nullptr || commonData->passAndPlay == 0) {
        return 0;
    }
    SetUserSideBowling(true);
    PassAndPlayState& turns = commonData->passAndPlayState;
    turns.passPlayPhase = 2;
    turns.passPlayStepFlags.Clear();
    if (turns.passPlayTurnTwo == 0) {
        turns.passPlayTurnTwo = 1;
        turns.passPlayTurnOne = 0;
        // The toss clock starts afresh only on the change into turn two; the change back leaves
        // the toss alone.
        toss.clockMs = 0;
        toss.finished = 1;
    } else {
        turns.passPlayTurnTwo = 0;
        turns.passPlayTurnOne = 1;
    }
    return 1;
}

// Closes the innings in progress and opens the next. The innings are first put in playing order,
// so that position i + 1 is the successor whoever batted first.
void CGamePlayModule::CheckForDeclareingInnings() {
    if (commonData == nullptr) {
        return;
    }
    const bool userFirst = commonData->game != nullptr && commonData->game->userBattedFirst != 0;
    const std::array<InningsSlot, kInningsSlots> order =
        userFirst ? std::array<InningsSlot, kInningsSlots>{kUserFirstInnings, kOpponentFirstInnings,
                                                           kUserSecondInnings, kOpponentSecondInnings}
                  : std::array<InningsSlot, kInningsSlots>{kOpponentFirstInnings, kUserFirstInnings,
                                                           kOpponentSecondInnings, kUserSecondInnings};
    InningsMarkers& markers = toss.innings;
    // The slot count is no valid position, so it stands for no innings found; the function then
    // returns without declaring or changing sides.
    std::size_t declared = kInningsSlots;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool last = i + 1 == order.size();
        // Picks the first innings started but not finished: with started 1, 1, 0, 0 and finished
        // 1, 0, 0, 0 in playing order, position 1 is chosen. The last innings needs only to have
        // started.
        if (markers.started[order[i]] != 0 && (last || markers.finished[order[i]] == 0)) {
            declared = i;
            break;
        }
    }
    if (declared == kInningsSlots) {
        return;
    }
    DeclareCurrentInnings();
    commonData->achievementsOn = 0;
    if (declared < 2) {
        markers.finished[order[declared]] = 1;
        markers.started[order[declared + 1]] = 1;
        ExchangeData_On_Declare();
        // Positions count from 0 but innings from 1, so the successor's number is the position
        // plus 2: declaring at position 1 starts innings 3.
        StartDeclaredInningsSuccessor(static_cast<std::int32_t>(declared) + 2);
        SetNewState(STATE_INNINGS_OVER, 0);
    } else if (declared == 2) {
        // A declaration in the third innings may settle the match; the fourth is opened only when
        // it does not.
        if (!DeclarationEndsMatch()) {
            SetNewState(STATE_INNINGS_OVER, 0);
            markers.finished[order[2]] = 1;
            markers.started[order[3]] = 1;
            ExchangeData_On_Declare();
            StartDeclaredInningsSuccessor(4);
        }
    } else {
        // Position 3 has no successor, and order[4] would be out of range, so the match is decided
        // instead.
        markers.finished[order[3]] = 1;
        DecideDeclaredMatch();
    }
    // Reached after any successful declaration; outside pass-and-play the call returns at once.
    ExchangeDataPassNPlay();
}
