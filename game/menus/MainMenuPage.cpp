// Page 1, the main menu: four mode buttons that bounce, blink and then dispatch, a bottom row of
// icons, the start-up screens, and the saved-match prompt and link confirmation laid over it.

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/SoundManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuKeys.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/GameSound.h"

namespace {

namespace layout = main_menu_layout;

/// The full size of a bounced main button.
struct BounceSize {
    std::int32_t width;
    std::int32_t height;
};
// Both sizes are about a quarter larger than the resting buttons: 88 x 116 grows to 109 x 146, and
// 136 x 180 to 171 x 226.
constexpr BounceSize kSmallBounceSize{109, 146};
constexpr BounceSize kLargeBounceSize{171, 226};

/// The link confirmation slides in and out with its offset seeded at this value.
constexpr float kConfirmSlideSeed = 60.0F;
/// Frames of the released button's blink before its action.
constexpr std::int32_t kBlinkFrames = 10;
/// "TOUCH TO CONTINUE" blinks over 11 frames and shows on the last six.
constexpr std::int32_t kTouchBlinkLast = 10;
constexpr std::int32_t kTouchBlinkShown = 5;
/// Any release within the largest screen ends the start-up screen.
constexpr TouchBox kAnyRelease{0, 0, 1024, 768};
constexpr unsigned char kCaptionFont = 4;
constexpr std::int16_t kMusicVolume = 100;

}  // namespace

// Runs the page's input in layers: bottom row and link confirmation first, then either the mode
// buttons or the saved-match prompt. Each early return keeps a layer underneath from acting on a
// touch meant for the one above it.
void CMenu::MainMenuPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr || game->updateSuspended != 0) {
        return;
    }
    // The reset must come before any touch is read, or flags left from an earlier visit could act
    // on this frame.
    if (pages.TakeFirstFrame(kPageMainMenu)) {
        EnterMainMenu();
    }
    ICommonModuleDataBase& data = *commonData;
    const bool pressed = game->touchPhase == kTouchPhaseDown && game->touchPressed != 0;
    const bool moved = game->touchPhase == kTouchPhaseMoved && game->touchMoved != 0;
    const bool released = game->touchPhase == kTouchPhaseUp && game->touchReleased != 0;

    if (data.mainMenuReady != 0 && data.resumeChoice == 0) {
        if (mainMenu.LinkConfirmOpen()) {
            HandleLinkConfirmTouches();
        }
        if (pressed || moved) {
            ClicksForIphone4();
        }
        if (released) {
            // Cleared before the release is handled, so no icon stays lit once the finger is up,
            // wherever it was lifted.
            mainMenu.bottomHighlight = -1;
            // True means this release has just opened the link confirmation. Stopping here keeps
            // the same release from also reaching the confirmation's completion step or the mode
            // buttons.
            if (HandleBottomRowRelease()) {
                return;
            }
        }
    }
    if (mainMenu.LinkConfirmOpen()) {
        CompleteLinkConfirm();
        // Asked again because `CompleteLinkConfirm` may have closed it. While it is still open,
        // the mode buttons get no input.
        if (mainMenu.LinkConfirmOpen()) {
            return;
        }
    }
    // `MainMenuPageRender2d` and `RenderStartUpScreens` clear these flags, so the buttons stay
    // dead until the drawing side has finished the start-up.
    if (data.startupPending != 0 || data.touchToContinue != 0) {
        return;
    }
    if (data.resumeChoice == 0) {
        UpdateMainMenuButtons();
        return;
    }
    UpdateSavedMatchPrompt();
}

// Puts the page's state back to rest. It uses the game object and common data unchecked, so the
// caller must have tested both, as `MainMenuPageUpdate` does.
void CMenu::EnterMainMenu() {
    Game& game = *GameObject();
    mainMenu.bottomHighlight = -1;
    if (game.titleShowing != 0) {
        game.titleShowing = 0;
        if (engine != nullptr && engine->imageManager2D != nullptr) {
            // `release` gives the pointer up to the image manager, which leaves the reset below
            // nothing to drop. Without an engine or image manager, that reset disposes of the
            // image instead.
            engine->imageManager2D->Free2DImage(game.titleImage.release());
        }
        game.titleImage.reset();
    }
    commonData->passAndPlay = 0;
    mainMenu.fanPageConfirm = 0;
    mainMenu.storeConfirm = 0;
    mainMenu.confirmInSlide = 0;
    mainMenu.confirmYes = 0;
    mainMenu.confirmNo = 0;
    prompt.alertYes = 0;
    prompt.alertNo = 0;
    prompt.alertDialogOpen = 0;
    prompt.alertWaitsForNextRelease = 0;
    prompt.resumeAnswered = 0;

    game.slideOutX = 0;
    // The incoming page starts one full screen width to the side: on a 480-pixel screen the
    // offsets are 0 and 480.
    game.slideInX = ScreenWidth();
    slide.slideCounter = 0;
    slide.slideCode = MenuSlide::kNone;
    slide.slideOffsetRaw = kConfirmSlideSeed;

    bounce.buttonAnimRunning = 0;
    bounce.buttonAnimGrow = 0;
    bounce.buttonAnimShrink = 0;
    bounce.buttonAnimSettle = 0;
    mainMenu.blinkActive = 0;
    mainMenu.buttonReleased = 0;
    mainMenu.dispatchPending = 0;
    bounce.menuTouched = 0;
    bounce.touchRestTicks = 0;
    // These two flags together pass the bounce-ended test in `UpdateMainMenuButtons`, so a release
    // does not wait for a bounce that never started.
    bounce.buttonAnimDone = 1;
    bounce.buttonActionPending = 1;
    bounce.buttonAnimWidth = 0;
    bounce.buttonAnimHeight = 0;
    // Button indexes start at 0, so -1 stands for no button.
    bounce.pressedButton = -1;
    bounce.hoverButton = -1;
    mainMenu.creditsRequested = 0;
    mainMenu.tutorialRequested = 0;
    selectBack.Reset();
}

// Returns true only when it opens a link confirmation. Credits and tutorial merely leave a
// request, which `UpdateMainMenuButtons` picks up later in the same update, and false lets the
// update get that far.
bool CMenu::HandleBottomRowRelease() {
    if (mainMenu.LinkConfirmOpen()) {
        return false;
    }
    const int width = ScreenWidth();
    const layout::BottomRowBoxes& boxes = width == kWideScreenWidth ? layout::kWideReleaseBoxes
                                          : LargeLayout()           ? layout::kLargeReleaseBoxes
                                                                    : layout::kSmallReleaseBoxes;
    const int x = X();
    const int y = Y();
    if (boxes[kIconCredits].Holds(x, y) && mainMenu.creditsRequested == 0) {
        mainMenu.creditsRequested = 1;
    }
    if (boxes[kIconTutorial].Holds(x, y)) {
        mainMenu.tutorialRequested = 1;
    }
    if (boxes[kIconSound].Holds(x, y)) {
        ToggleSound();
    }
    if (boxes[kIconStore].Holds(x, y)) {
        OpenLinkConfirm(true);
        return true;
    }
    if (boxes[kIconFanPage].Holds(x, y)) {
        OpenLinkConfirm(false);
        return true;
    }
    return false;
}

// The setting is flipped and saved even when there is no sound object; only starting or stopping
// the music needs one.
void CMenu::ToggleSound() {
    ICommonModuleDataBase& data = *commonData;
    data.soundOn = data.soundOn != 0 ? 0 : 1;
    data.SaveSoundStatus();
    if (GameSound* sound = data.gameSound.get()) {
        if (data.soundOn != 0) {
            sound->PlayMenuSound();
        } else {
            sound->StopMenuSound();
        }
    }
}

// Carries a tap through several frames: touches choose the button, the bounce runs out, the button
// blinks, then it dispatches. `buttonReleased` holds the tap in between, so the finger may lift
// before the bounce has ended.
void CMenu::UpdateMainMenuButtons() {
    Game& game = *GameObject();
    const int width = ScreenWidth();
    const bool large = LargeLayout();
    const layout::MainButtonBoxes& boxes = width == kWideScreenWidth ? layout::kWideButtons
                                           : large                   ? layout::kLargeButtons
                                                                     : layout::kSmallButtons;
    const BounceSize size = large ? kLargeBounceSize : kSmallBounceSize;
    // Gives the first button whose box holds the point, or -1. In the small layout the boxes start
    // at 36, 143, 250 and 357, so a touch at (150, 100) gives button 1.
    const auto buttonAt = [&](int x, int y) -> std::int32_t {
        for (std::int32_t button = 0; button < 4; ++button) {
            if (boxes.Box(button).Holds(x, y)) {
                return button;
            }
        }
        return -1;
    };
    const int x = X();
    const int y = Y();

    if (game.touchPhase == kTouchPhaseDown && game.touchPressed != 0) {
        bounce.menuTouched = 1;
        bounce.pressedButton = buttonAt(x, y);
        if (bounce.pressedButton >= 0) {
            bounce.Start(size.width, size.height);
        }
    } else if (game.touchPhase == kTouchPhaseMoved && game.touchMoved != 0) {
        bounce.menuTouched = 1;
        if (const std::int32_t button = buttonAt(x, y); button >= 0) {
            bounce.hoverButton = button;
            // The bounce starts again only when the finger reaches a different button; otherwise
            // each movement within one button would restart it. Moving off all the buttons keeps
            // the last one chosen.
            if (button != bounce.pressedButton) {
                bounce.Start(size.width, size.height);
                bounce.pressedButton = button;
            }
        }
    } else if (game.touchPhase == kTouchPhaseUp && game.touchReleased != 0 && game.tapped != 0) {
        mainMenu.buttonReleased = 1;
        if (const std::int32_t button = buttonAt(x, y); button >= 0) {
            bounce.pressedButton = button;
            // A release on a button sets both counts to 0, so one that comes during a blink starts
            // the wait again.
            mainMenu.releaseFrames = 0;
            mainMenu.blinkFrames = 0;
            mainMenu.releasedOutside = 0;
        } else {
            mainMenu.releasedOutside = 1;
        }
    }

    // The credits and tutorial icons act on the frame of their release.
    if (mainMenu.creditsRequested != 0 || mainMenu.tutorialRequested != 0) {
        // -1 lies outside the items 1 to 4 that `DispatchMainButton` selects, so this continue
        // carries no mode button.
        game.tapped = 1;
        PressKey(kMenuKeyContinue);
        list.selectedItem = -1;
        UpdateContinueKey(0);
    }
    if (mainMenu.buttonReleased == 0) {
        return;
    }
    // Runs once for an ended bounce: `buttonActionPending` is cleared inside, so the following
    // frames go on to the blink count below.
    if (bounce.buttonAnimDone != 0 && bounce.buttonActionPending != 0) {
        // The bounce has ended: the released button blinks before it acts.
        bounce.buttonActionPending = 0;
        bounce.buttonAnimRunning = 0;
        bounce.buttonAnimGrow = 0;
        bounce.buttonAnimShrink = 0;
        bounce.buttonAnimSettle = 0;
        bounce.buttonScale = ButtonBounce::kRestScale;
        bounce.buttonAnimWidth = size.width;
        bounce.buttonAnimHeight = size.height;
        mainMenu.blinkFrames = 0;
        mainMenu.releaseFrames = 0;
        mainMenu.blinkActive = 1;
        if (bounce.pressedButton == -1) {
            return;
        }
        // Pressing a button and lifting the finger elsewhere cancels the tap: the blink and the
        // pending dispatch are both dropped.
        if (mainMenu.releasedOutside != 0) {
            mainMenu.blinkActive = 0;
            mainMenu.buttonReleased = 0;
            mainMenu.dispatchPending = 0;
        } else {
            mainMenu.dispatchPending = 1;
        }
        return;
    }
    if (mainMenu.blinkActive == 0) {
        return;
    }
    ++mainMenu.blinkFrames;
    ++mainMenu.releaseFrames;
    // Counting starts the frame after the bounce-end step. Counts 1 to 10 return here, and the
    // eleventh frame goes on to act.
    if (mainMenu.releaseFrames <= kBlinkFrames) {
        return;
    }
    mainMenu.buttonReleased = 0;
    mainMenu.blinkActive = 0;
    bounce.buttonAnimRunning = 0;
    mainMenu.releasedOutside = 0;
    if (mainMenu.dispatchPending != 0) {
        mainMenu.releaseFrames = 0;
        DispatchMainButton();
    }
    // Cleared only after the dispatch, which still reads `pressedButton`.
    bounce.pressedButton = -1;
    bounce.hoverButton = -1;
}

// Items count from 1, so the cup, button 3, becomes item 4. `tapped` is set again because the
// blink puts this frame well after the release, and the continue key is pressed before
// `UpdateContinueKey` looks at it.
void CMenu::DispatchMainButton() {
    const std::int32_t item = bounce.pressedButton + 1;
    list.selectedItem = item;
    GameObject()->tapped = 1;
    PressKey(kMenuKeyContinue);
    UpdateContinueKey(navigation.ContinueTarget(item));
}

void CMenu::MainMenuPageRender2d() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    // A pending start-up makes the menu ready and skips the touch screen. Nothing is drawn this
    // frame; the menu appears on the next.
    if (data.startupPending != 0) {
        data.touchToContinue = 0;
        data.mainMenuReady = 1;
        data.startupPending = 0;
        return;
    }
    if (data.touchToContinue != 0) {
        RenderStartUpScreens();
        return;
    }
    if (data.mainMenuReady == 0) {
        return;
    }
    game->allowExit = 1;
    // The confirmation is drawn in place of the menu, and this return also leaves `keyHandled` as
    // it was.
    if (mainMenu.LinkConfirmOpen()) {
        ExitConfirmScreen(0, 0);
        return;
    }
    RenderMainMenuButtons();
    if (data.resumeChoice != 0) {
        // Overrides the 1 set above, so exit is barred while the saved-match prompt is open.
        game->allowExit = 0;
        RenderSavedMatchPrompt();
    }
    navigation.keyHandled = 0;
}

// Besides drawing, this takes the release that ends the start-up screen, because the page's update
// returns early while `touchToContinue` is set.
void CMenu::RenderStartUpScreens() {
    ICommonModuleDataBase& data = *commonData;
    Game& game = *GameObject();
    if (data.soundOn != 0 && data.gameSound != nullptr) {
        GameSound& sound = *data.gameSound;
        if (engine != nullptr && engine->soundManager != nullptr) {
            engine->soundManager->SetVolume(sound.menuMusic, kMusicVolume);
        }
        sound.menuMusicPlaying = 0;
        sound.PlayMenuSound();
    }
    // Held at 0 on each start-up frame, so nothing latched before carries over into the menu.
    data.stateBytes[StateByte::kContinueLatch] = 0;
    data.stateBytes[StateByte::kUpKeyReleased] = 0;
    data.stateBytes[StateByte::kDownKeyReleased] = 0;
    if (game.touchPhase == kTouchPhaseUp && game.touchReleased != 0 && kAnyRelease.Holds(X(), Y())) {
        list.selectedItem = -1;
        data.touchToContinue = 0;
        data.mainMenuReady = 1;
    }
    // The count wraps as soon as it would reach 11, which keeps it within 0 to 10.
    if (++mainMenu.touchBlinkCounter > kTouchBlinkLast) {
        mainMenu.touchBlinkCounter = 0;
    }
    if (mainMenu.touchBlinkCounter >= kTouchBlinkShown) {
        const layout::CaptionAt at = LargeLayout() ? layout::kLargeTouchCaption : layout::kSmallTouchCaption;
        CFont::DrawText(Font(kCaptionFont), "TOUCH TO CONTINUE", at.x, at.y, false);
    }
}

void CMenu::RenderMainMenuButtons() {
    const bool large = LargeLayout();
    if (commonData->resumeChoice == 0) {
        if (large) {
            RenderMenuHud(0, false);
        } else {
            Render_Iphone_MenuHud(0, false);
        }
    }
    // Under an open saved-match prompt the bouncing button is one of the prompt's, which its own
    // time-driven bounce moves; stepping it here as well could end it without stopping it, and
    // the prompt waits for it to stop.
    if (commonData->resumeChoice != 0) {
        return;
    }
    const bool bouncing = bounce.buttonAnimRunning != 0 && mainMenu.blinkActive == 0;
    // The menu picture above already holds all four buttons at rest. On even counts the animated
    // button is drawn over it, and on odd counts the resting one shows.
    const bool blinkShown = mainMenu.blinkActive != 0 && mainMenu.blinkFrames % 2 == 0;
    if (!bouncing && !blinkShown) {
        return;
    }
    // The calls below also move the bounce on, so a release waiting in `UpdateMainMenuButtons`
    // depends on this drawing to reach the bounce's end.
    const int step = large ? 7 : 20;
    if (ScreenWidth() == kWideScreenWidth) {
        PerformButtonAnimationIphone4(bounce.pressedButton, 0, step);
    } else {
        PerformButtonAnimation(bounce.pressedButton, 0, step);
    }
}
