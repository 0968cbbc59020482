// The main menu's link confirmation: before the host opens the fan page or the store page in the
// browser, a prompt asks whether to leave the game for it.

#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/PromptLayouts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"

namespace {

namespace layout = main_menu_layout;

/// The slide that brings the confirmation in and takes it out starts its offset here.
constexpr float kConfirmSlideSeed = 60.0F;
/// The outgoing screen of both slides: a prompt over the main menu.
constexpr std::int32_t kFromPrompt = 99;

}  // namespace

void CMenu::OpenLinkConfirm(bool store) {
    Game& game = *GameObject();
    mainMenu.storeConfirm = store ? 1 : 0;
    mainMenu.fanPageConfirm = store ? 0 : 1;
    mainMenu.confirmInSlide = 1;
    game.slideFromCode = kFromPrompt;
    slide.slideCode = 0;
    game.slideLeft = 0;
    game.slideRight = 1;
    slide.slideCounter = 0;
    slide.slideOffsetRaw = kConfirmSlideSeed;
    game.slideOutX = 0;
    game.slideInX = ScreenWidth();
    game.updateSuspended = 1;
}

void CMenu::HandleLinkConfirmTouches() {
    const Game& game = *GameObject();
    const layout::ConfirmBoxes& boxes = LargeLayout() ? layout::kLargeConfirm : layout::kSmallConfirm;
    const int x = X();
    const int y = Y();
    if (game.touchPhase == kTouchPhaseDown && game.touchPressed != 0) {
        PressPromptButton(boxes.yes, boxes.no, x, y);
    } else if (game.touchPhase == kTouchPhaseUp && game.touchReleased != 0) {
        if (boxes.yes.Holds(x, y)) {
            mainMenu.confirmYes = 1;
            mainMenu.confirmNo = 0;
            bounce.buttonActionPending = 1;
        } else if (boxes.no.Holds(x, y)) {
            mainMenu.confirmNo = 1;
            mainMenu.confirmYes = 0;
            bounce.buttonActionPending = 1;
        }
    }
}

void CMenu::CompleteLinkConfirm() {
    if (bounce.buttonAnimRunning != 0 || bounce.buttonActionPending == 0) {
        return;
    }
    const prompt_layout::PromptButtonSize size =
        LargeLayout() ? prompt_layout::kLargePromptButton : prompt_layout::kSmallPromptButton;
    bounce.buttonScale = ButtonBounce::kRestScale;
    bounce.buttonAnimWidth = size.width;
    bounce.buttonAnimHeight = size.height;
    bounce.pressedButton = -1;
    bounce.hoverButton = -1;
    commonData->sharedValues[SharedValue::kButtonAnimTime] = 0;
    Game& game = *GameObject();
    if (mainMenu.confirmYes != 0) {
        if (mainMenu.storeConfirm != 0) {
            game.GotoMoreGamesAppStore();
        } else {
            game.GotoBecomeAFanPage();
        }
        mainMenu.confirmYes = 0;
        mainMenu.fanPageConfirm = 0;
        mainMenu.storeConfirm = 0;
    }
    if (mainMenu.confirmNo != 0) {
        list.selectedItem = -1;
        game.slideFromCode = kFromPrompt;
        slide.slideCode = MenuSlide::kNone;
        game.slideLeft = 1;
        game.slideRight = 0;
        mainMenu.confirmInSlide = 1;
        slide.slideCounter = 0;
        slide.slideOffsetRaw = kConfirmSlideSeed;
        game.slideOutX = 0;
        game.slideInX = ScreenWidth();
        game.updateSuspended = 1;
        mainMenu.fanPageConfirm = 0;
        mainMenu.storeConfirm = 0;
    }
}

void CMenu::ExitConfirmScreen(int /*unused*/, int x) {
    const bool large = LargeLayout();
    DrawPrompt(large ? prompt_layout::kLargeLinkConfirm : prompt_layout::kSmallLinkConfirm, x);
    if (large) {
        return;
    }
    // A Yes released while its button still bounces stays until the bounce has ended, when the
    // completion opens the link. A No released then closes the confirmation at once, without the
    // slide; its bounce, which nothing would advance any more, stops with it.
    if (mainMenu.confirmNo != 0) {
        mainMenu.confirmNo = 0;
        mainMenu.fanPageConfirm = 0;
        mainMenu.storeConfirm = 0;
        if (bounce.buttonAnimRunning != 0) {
            bounce.buttonAnimRunning = 0;
            bounce.buttonAnimGrow = 0;
            bounce.buttonAnimShrink = 0;
            bounce.buttonAnimSettle = 0;
            bounce.buttonScale = ButtonBounce::kRestScale;
            bounce.pressedButton = -1;
        }
    }
}
