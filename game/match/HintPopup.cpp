// The hint pop-up's tick box and Continue button, shared by the match's one-time hints.

#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/TouchBox.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

using match_pictures::Draw;

// Touch areas for the two layouts. They are not the drawn rectangles: the small Continue face is
// drawn at 352, 267 and is 79 by 16, while its touch area starts at 341, 259. If the art moves in
// RenderTickSelection, these must move too.
constexpr TouchBox kContinueSmall{341, 259, 451, 289};
constexpr TouchBox kContinueLarge{791, 637, 967, 687};
constexpr TouchBox kTickSmall{32, 228, 80, 308};
constexpr TouchBox kTickLarge{73, 608, 183, 708};
constexpr std::int32_t kContinueButton = 1;

}  // namespace

// Returns 1 both when the tick is toggled and when a Continue press has finished, otherwise 0.
// Only the Continue path sets skipReleased, so that field tells the two apart.
int CGamePlayModule::updateTickSelection() {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game == nullptr) {
        return 0;
    }
    const bool large = LargeLayout();
    const TouchBox& continueBox = large ? kContinueLarge : kContinueSmall;
    const bool touching = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    // Runs again on every call while the finger stays on Continue, so the animation time is held
    // at zero until the finger lifts or slides off.
    if (touching && game->touchPressed != 0 && continueBox.Holds(game->touchX, game->touchY)) {
        commonData->sharedValues[SharedValue::kButtonAnimTime] = 0;
        button.StartPress(kContinueButton, button.width, button.height);
        button.released = 1;
    }
    const bool sound = commonData->soundOn != 0 && commonData->gameSound != nullptr;
    if (game->touchPhase == kTouchPhaseUp && game->tapped != 0) {
        // Tests where the touch began, not where it ended, so a small slide before lifting still
        // counts.
        if ((large ? kTickLarge : kTickSmall).Holds(game->touchStartX, game->touchStartY)) {
            if (sound) {
                commonData->gameSound->PlayButtonClickSound();
            }
            hint.dontShowAgain = hint.dontShowAgain == 0 ? 1 : 0;
            // Leaving here skips the Continue check below, but released stays set, so a pending
            // press is picked up by a later call.
            return 1;
        }
        if (continueBox.Holds(game->touchStartX, game->touchStartY) && sound) {
            commonData->gameSound->PlayButtonClickSound();
        }
    }
    // Lifting the finger only plays the click. Continue takes effect once pressed reads zero with
    // released still set, and clearing released makes it fire once per press.
    if (button.released != 0 && button.pressed == 0) {
        button.Rest(button.width, button.height);
        button.released = 0;
        button.held = 0;
        button.selected = ButtonPressBlock::kNoButton;
        skipReleased = 1;
        // The tip is disarmed only if it was the one showing; closing another hint leaves it
        // armed.
        if (running.takeRunTipArmed != 0 && commonData->takeRunTipShowing != 0) {
            running.takeRunTipArmed = 0;
        }
        return 1;
    }
    return 0;
}

void CGamePlayModule::RenderTickSelection() {
    if (commonData == nullptr) {
        return;
    }
    const bool large = LargeLayout();
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    RenderCommonPopUpBackground();
    const bool tutorial = commonData->battingTutorialRequest != 0 || commonData->bowlingTutorialRequest != 0;
    if (!tutorial) {
        CFont::DrawText(commonData->GetFont(match_pictures::kHeadingFont), " DON'T SHOW THIS MESSAGE AGAIN.",
                        large ? 180 : 91, large ? 644 : 269, false);
        const int boxX = large ? 83 : 43;
        const int boxY = large ? 616 : 254;
        const int boxW = large ? 85 : 40;
        const int boxH = large ? 59 : 30;
        Draw(sheet, hud_sprites::kTickBox, boxX, boxY, boxW, boxH);
        if (hint.dontShowAgain != 0) {
            Draw(sheet, hud_sprites::kTickMark, boxX, boxY, boxW, boxH);
        }
    }
    const SpriteRect& face = large ? hud_sprites::large::kContinueButton : hud_sprites::kContinueButton;
    if (button.selected == kContinueButton) {
        if (button.pressed != 0) {
            RenderButtonAnimation();
        }
        // The scaled draw takes the button's centre and a size about a quarter larger than at
        // rest: at scale 0.8, 182 by 36 gives roughly the resting 145 by 28.
        match_pictures::DrawScaled(sheet, face, large ? 873 : 392, large ? 660 : 276, large ? 182 : 99,
                                   large ? 36 : 21, button.scale);
    } else {
        Draw(sheet, face, large ? 800 : 352, large ? 645 : 267, large ? 145 : 79, large ? 28 : 16);
    }
    CFont::DrawText(commonData->GetFont(match_pictures::kDetailFont), "Continue", large ? 829 : 368,
                    large ? 640 : 268, false);
}
