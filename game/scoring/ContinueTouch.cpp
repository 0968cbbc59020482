// The break screens' Continue touch.

#include "game/scoring/ContinueTouch.h"

#include "game/shell/Game.h"
#include "game/simulation/ButtonPressBlock.h"

namespace {

constexpr std::int32_t kSmallWidth = 99;
constexpr std::int32_t kSmallHeight = 21;
constexpr std::int32_t kLargeWidth = 180;
constexpr std::int32_t kLargeHeight = 39;
constexpr std::int32_t kContinueButton = 1;

}  // namespace

ContinueTouchEvent ProcessContinueTouchEvent(const ContinueTouchInput& touch, ButtonPressBlock& button,
                                             std::uint8_t& continueFlag, std::int32_t& cutSceneTimer) {
    const ContinueArea& area = touch.large ? touch.largeArea : touch.smallArea;
    const std::int32_t width = touch.large ? kLargeWidth : kSmallWidth;
    const std::int32_t height = touch.large ? kLargeHeight : kSmallHeight;
    const bool inside = area.Contains(touch.x, touch.y);
    ContinueTouchEvent event = ContinueTouchEvent::kNothing;
    if ((touch.phase == kTouchPhaseDown || touch.phase == kTouchPhaseMoved) && touch.downEdge && inside) {
        button.StartPress(kContinueButton, width, height);
        event = ContinueTouchEvent::kPressStarted;
    } else if (touch.phase == kTouchPhaseUp && touch.upEdge && inside) {
        event = ContinueTouchEvent::kReleasedInside;
    }
    // The pulse clears its running byte (and its drawing byte) when it ends; the press itself is
    // remembered by the button's id and held byte until it is reset here.
    if (button.selected == kContinueButton && button.held != 0 && button.pulseRunning == 0) {
        button.Rest(width, height);
        continueFlag = 1;
        cutSceneTimer = kContinueSceneTime;
        event = ContinueTouchEvent::kCompleted;
    }
    return event;
}
