// The press pulse shared by every button of the match screens.

#include <array>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/TouchBox.h"

namespace {

constexpr std::uint32_t kContinueKey = 27;

// The toss screen's two choice buttons, by their top-left corner, width and height.
constexpr std::array<TouchBox, 2> kChoicesSmall{TouchBox::At(112, 193, 70, 70),
                                                TouchBox::At(272, 193, 70, 70)};
// The large layout has its own positions and sizes, not a scaled copy of the small ones. Both
// arrays must keep the same order, because the index of the box that was hit becomes the selected
// button.
constexpr std::array<TouchBox, 2> kChoicesLarge{TouchBox::At(208, 388, 175, 199),
                                                TouchBox::At(642, 388, 175, 199)};

// The pulse: grows to 120 % over 100 ms of its clock, shrinks to 80 % over 50, settles at 100 %
// over 30. The small layout runs the clock twice as fast.
constexpr float kGrownScale = 120.0F;
constexpr float kSettledScale = 100.0F;
constexpr float kGrowMs = 100.0F;
constexpr float kShrinkMs = 50.0F;
constexpr float kSettleMs = 30.0F;

}  // namespace

// Returns the button to rest without treating it as a release: no key call is made and the
// continue latch is not touched. The selection goes to 0, the first button, whereas a handled
// release sets it to kNoButton.
void CGamePlayModule::ResetAllSkipClickVariables() {
    button.released = 0;
    button.pressed = 0;
    button.pulseRunning = 0;
    button.grow = 0;
    button.shrink = 0;
    button.settle = 0;
    button.held = 0;
    button.scale = ButtonPressBlock::kRestScale;
    button.selected = 0;
}

// Turns touches into the state that RenderButtonAnimation plays. A press on one of the two choice
// boxes starts the pulse from its first phase; a release ends it, clears the selection and signals
// that the player wants to go on.
void CGamePlayModule::UpdateButtonAnimation() {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    if (game == nullptr) {
        return;
    }
    // Moved counts as well as down, so a finger that slides onto a box while touchPressed is set
    // also presses it, and restarts the growth if a pulse was running.
    const bool touching = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    if (touching && game->touchPressed != 0) {
        const auto& boxes = LargeLayout() ? kChoicesLarge : kChoicesSmall;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].Holds(game->touchX, game->touchY)) {
                button.settle = 0;
                button.shrink = 0;
                button.grow = 1;
                button.scale = ButtonPressBlock::kRestScale;
                button.pressed = 1;
                button.pulseRunning = 1;
                button.held = 1;
                button.selected = static_cast<std::int32_t>(i);
                // While the pulse runs the toss step is not called, so it cannot see this press
                // itself: its release must still count as a choice made after the result.
                if (currentState == STATE_TOSS && tossDecided != 0) {
                    toss.freshTouch = 1;
                }
                break;
            }
        }
    }
    bool handle = false;
    // A release is handled wherever it happens, even outside both boxes. The released flag is
    // cleared again further down in the same call, so the other branch serves a release flagged
    // elsewhere, and only once the button is no longer pressed.
    if (game->touchPhase == kTouchPhaseUp) {
        button.pressed = 0;
        button.pulseRunning = 0;
        button.released = 1;
        handle = true;
    } else {
        handle = button.released != 0 && button.pressed == 0;
    }
    if (!handle) {
        return;
    }
    button.grow = 0;
    button.shrink = 0;
    button.settle = 0;
    button.released = 0;
    button.held = 0;
    button.scale = ButtonPressBlock::kRestScale;
    button.selected = ButtonPressBlock::kNoButton;
    if (engine != nullptr && engine->inputManager != nullptr) {
        engine->inputManager->KeyDown(kContinueKey, 0);
    }
    // The latch is set even when there is no input manager to receive the key call. The common
    // data is known to exist here, since the game pointer came from it.
    commonData->stateBytes[StateByte::kContinueLatch] = 1;
    // Once the toss is decided, the release is raised again in the game object so that it can
    // still be seen after this method has handled it.
    if (currentState == STATE_TOSS && tossDecided != 0) {
        game->touchReleased = 1;
    }
}

void CGamePlayModule::RenderButtonAnimation() {
    if (button.pressed == 0 || engine == nullptr || commonData == nullptr) {
        return;
    }
    std::int32_t& clock = commonData->sharedValues[SharedValue::kButtonAnimTime];
    // Doubling the frame time halves the pulse: its 180 ms of clock take about 90 ms of real time
    // on the small layout.
    clock += LargeLayout() ? engine->frameDeltaMs : 2 * engine->frameDeltaMs;
    const auto elapsed = static_cast<float>(clock);
    // Each phase works out the scale from the time since the phase began, so the clock goes back
    // to 0 at each change. Time beyond a phase's end is dropped, and the scale is clamped to the
    // end value so a long frame cannot overshoot.
    if (button.grow != 0) {
        button.scale = elapsed * kGrownScale / kGrowMs;
        if (button.scale > kGrownScale) {
            button.scale = kGrownScale;
            clock = 0;
            button.grow = 0;
            button.shrink = 1;
        }
    } else if (button.shrink != 0) {
        // Falls by 40 points over 50 ms: at 25 ms the scale is 120 - 20 = 100. The phase ends on
        // the first frame that falls below 80.
        button.scale = kGrownScale - elapsed * (kGrownScale - ButtonPressBlock::kRestScale) / kShrinkMs;
        if (button.scale < ButtonPressBlock::kRestScale) {
            button.scale = ButtonPressBlock::kRestScale;
            clock = 0;
            button.shrink = 0;
            button.settle = 1;
        }
    } else if (button.settle != 0) {
        // Rises by 20 points over 30 ms: at 15 ms the scale is 90. Reaching 100 clears the pressed
        // flag too, so later calls return at the top until a new press.
        button.scale = ButtonPressBlock::kRestScale +
                       elapsed * (kSettledScale - ButtonPressBlock::kRestScale) / kSettleMs;
        if (button.scale >= kSettledScale) {
            button.scale = kSettledScale;
            clock = 0;
            button.settle = 0;
            button.pressed = 0;
            button.pulseRunning = 0;
        }
    }
}
