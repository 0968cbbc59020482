// The scorecard's summary and result screens as the match shows them: drawn through the match's
// button pulse and flags, left through their Continue button.

#include "commonSrc/core/Engine.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchScreenServices.h"
#include "game/scoring/ContinueTouch.h"
#include "game/scoring/ResultScreen.h"
#include "game/scoring/TestMatchSummary.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"

// Differs from the innings-over variant just in the pair of button areas; the touch handling is
// shared.
void CGamePlayModule::ProcessContinueTouchEvent() {
    TakeContinueTouch(kBreakContinueSmall, kBreakContinueLarge);
}

void CGamePlayModule::ProcessInningsOverContinueTouch() {
    TakeContinueTouch(kInningsOverContinueSmall, kInningsOverContinueLarge);
}

void CGamePlayModule::TakeContinueTouch(const ContinueArea& smallArea, const ContinueArea& largeArea) {
    // A non-null `game` also proves `commonData` non-null, which the sound check further down
    // relies on.
    const Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game == nullptr) {
        return;
    }
    ContinueTouchInput touch;
    touch.phase = game->touchPhase;
    touch.downEdge = game->touchPressed != 0;
    touch.upEdge = game->touchReleased != 0;
    touch.x = game->touchX;
    touch.y = game->touchY;
    // Both areas are handed over and this flag tells which layout is in use.
    touch.large = LargeLayout();
    touch.smallArea = smallArea;
    touch.largeArea = largeArea;
    // The leading `::` picks the free function; without it the member of the same name would be
    // found, which takes no arguments.
    const ContinueTouchEvent event =
        ::ProcessContinueTouchEvent(touch, button, summaryScreens.continuePressed, sceneTime);
    // The click belongs to a release inside the button, not to the press, and needs the sound
    // setting on.
    if (event == ContinueTouchEvent::kReleasedInside && commonData->soundOn != 0 &&
        commonData->gameSound != nullptr) {
        commonData->gameSound->PlayButtonClickSound();
    }
}

void CGamePlayModule::RenderWinLoseScreenIphone() {
    if (matchStats == nullptr) {
        return;
    }
    // Lives for this call only, as it just borrows the module. The side flag passed on tells the
    // screen whether the user's side is fielding.
    MatchScreenServices screens(*this);
    ::RenderWinLoseScreenIphone(*matchStats, screens, userSideBowling != 0, summaryScreens);
}

void CGamePlayModule::RenderWinLoseScreenIpad() {
    if (matchStats == nullptr) {
        return;
    }
    MatchScreenServices screens(*this);
    ::RenderWinLoseScreenIpad(*matchStats, screens, userSideBowling != 0, summaryScreens);
}

// Takes no side flag, unlike the win and lose screens, and has one version for both layouts.
void CGamePlayModule::DayEndMatchSummery() {
    if (matchStats == nullptr) {
        return;
    }
    MatchScreenServices screens(*this);
    ::DayEndMatchSummery(*matchStats, screens, summaryScreens);
}
