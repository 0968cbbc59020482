// The 2D pass of the common play page: the controllers' own HUD, the information bar, the score bar
// and the pause button.

#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"

namespace {

// The pause button's touch area and place: x 442..482, y 290..320 on the small layout, from
// (963, 701) on the large one.
struct PauseButtonBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
constexpr PauseButtonBox kPauseSmall{442, 290, 40, 30};
constexpr PauseButtonBox kPauseLarge{963, 701, 61, 67};

// The information bar stops showing once it has rested this long.
constexpr std::int32_t kInfoBarShownMs = 2000;

bool Inside(const PauseButtonBox& box, int x, int y) {
    return x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
}

}  // namespace

void CGamePlayModule::DrawInfoBar() {
    infoBarShown = 0;
    const bool playState = currentState == STATE_NEXT_BALL || currentState == STATE_RUN_UP;
    if (!playState || commonData->achievementsOn != 0 || infoBar.restMs >= kInfoBarShownMs ||
        matchStats == nullptr) {
        return;
    }
    const std::int32_t ballsOfOver = matchStats->ballsBowled;
    if (ballsOfOver < 1 || ballsOfOver > kBallsPerOver - 1) {
        return;
    }
    infoBar.showsBatsmen = ballsOfOver % 2 != 0 ? 1 : 0;
    LargeLayout() ? ShowBowlerToBatsmanBar() : ShowBowlerToBatsmanBarIphone();
    infoBarShown = 1;
}

bool CGamePlayModule::PauseButtonOffered() const {
    if (matchStats != nullptr && matchStats->IsTest() && matchStats->inningsOver == 1 &&
        requestedState == STATE_INNINGS_OVER) {
        return false;
    }
    return currentState == STATE_NEXT_BALL ||
           (requestedState == STATE_RUN_UP && currentState != STATE_REPLAY);
}

void CGamePlayModule::DrawPauseButton() {
    Game* game = commonData->game;
    if (game == nullptr || !PauseButtonOffered()) {
        return;
    }
    const bool large = LargeLayout();
    const PauseButtonBox& box = large ? kPauseLarge : kPauseSmall;
    const bool touched = replayActive == 0 && Inside(box, game->touchX, game->touchY);
    bool pressed = false;
    if (touched && game->touchPhase == kTouchPhaseUp && game->tapped != 0) {
        game->touchReleased = 0;
        commonData->pauseTapFlag = 1;
        if (commonData->soundOn != 0 && commonData->gameSound != nullptr) {
            commonData->gameSound->PlayButtonClickSound();
        }
        pause.returnState = currentState;
        pause.quitConfirmShown = 0;
        replayActive = 0;
        pause.menuShown = 1;
        SetNewState(STATE_PAUSE, 0);
        pauseSelection = -1;
    } else if (touched && (game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved)) {
        pressed = true;
    }
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    const SpriteRect& cut = pressed ? hud_sprites::kPauseButtonPressed : hud_sprites::kPauseButton;
    match_pictures::Draw(sheet, cut, box.x, box.y, box.width, box.height);
}

void CGamePlayModule::CommonPlayPageRender2d() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    if (replayActive != 0) {
        DrawReplayBannerAndSkip();
        skipReleased = 0;
        return;
    }
    const bool passAndPlay = commonData->passAndPlay != 0;
    const bool computerBats = batting != nullptr && batting == aiBatting.get();
    if (computerBats && bowling != nullptr) {
        bowling->ToggleBowlerSide();
        if (button.pressed != 0 && (userSideBowling != 0 || passAndPlay)) {
            RenderButtonAnimation();
        }
        bowling->RenderBowlerSide();
    }
    if (bowling != nullptr && ((userSideBowling != 0 && !passAndPlay) ||
                               (passAndPlay && commonData->passAndPlayState.passPlayPhase == 2) ||
                               commonData->difficulty != kDifficultyHard)) {
        bowling->RenderBowlingHud();
    }
    DrawInfoBar();
    if (button.pressed != 0 && (userSideBowling == 0 || passAndPlay)) {
        RenderButtonAnimation();
    }
    if (batting != nullptr) {
        batting->Render();
    }
    if (bowling != nullptr) {
        bowling->DrawBowlingData();
    }
    if (matchStats != nullptr) {
        matchStats->RenderScoreBoard();
    }
    DrawPauseButton();
    if (bowling != nullptr && bowling->puppet != nullptr) {
        bowling->puppet->SetAnimationMode(1);
    }
}
