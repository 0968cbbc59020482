// Page 9: the replay of the last delivery, played again through the play pages while
// `replayActive` is set, until a tap or the delivery's own end stops it.

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "game/match/GamePlayModule.h"
#include "game/match/ScreenEffects.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"

namespace {
constexpr std::uint32_t kContinueKey = 27;
}  // namespace

void CGamePlayModule::EndReplay(std::int32_t next) {
    replayActive = 0;
    replayStarting = 0;
    if (bowling != nullptr) {
        bowling->replaying = false;
    }
    if (batting != nullptr) {
        batting->replaying = false;
    }
    if (aiFielding != nullptr) {
        aiFielding->replaying = false;
    }
    SetNewState(next, 0);
}

void CGamePlayModule::ReplayPageUpdate() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    InputManager* input = engine->inputManager;
    if (replayStarting != 0) {
        // The bowlers start a run-up only on a press that follows a frame without one, and the
        // replayed delivery's bowler last saw the key before his run-up: arm both, so that the
        // press below starts the replay instead of waiting for a touch that would end it.
        commonData->handOff.waitingForBowler = 1;
        commonData->handOff.bowlerTapArmed = 1;
        if (input != nullptr) {
            input->KeyDown(kContinueKey, 0);
        }
        commonData->stateBytes[StateByte::kContinueLatch] = 1;
        if (vfxSmall != nullptr) {
            vfxSmall->effectFinished = 0;
        }
    }
    if (currentState == STATE_BALL_IN_PLAY) {
        FieldingPageUpdate();
    } else {
        CommonPlayPageUpdate();
    }
    // The replayed delivery starts by itself: its page sees the continue key down for one update.
    if (replayStarting != 0 && input != nullptr) {
        input->KeyUp(kContinueKey, 0);
    }
    if (currentState == STATE_RUN_UP) {
        replayStarting = 0;
    }
    const Game* game = commonData->game;
    if (replayActive != 0 && game != nullptr && game->touchPhase == kTouchPhaseUp && game->tapped != 0) {
        EndReplay(STATE_NEXT_BALL);
    }
}

void CGamePlayModule::ReplayPageRender() {
    if (currentState == STATE_BALL_IN_PLAY) {
        FieldingPageRender();
    } else {
        CommonPlayPageRender();
    }
}

void CGamePlayModule::ReplayPageRender2d() {
    if (currentState == STATE_BALL_IN_PLAY) {
        FieldingPageRender2d();
        return;
    }
    RunPage(kPageCommonPlay, &Page::render2d);
    if (!LargeLayout() && vfxSmall != nullptr && vfxSmall->effectFinished == 0) {
        vfxSmall->RenderEffectReplay(engine);
    }
}
