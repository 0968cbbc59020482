// The plain key boxes at the foot of the set-up pages: a release in the bottom-left box presses the
// back key, one in the bottom-right box the continue key, which the pages' dispatchers then act on.

#include "commonSrc/core/Engine.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuKeys.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"

namespace {

/// The Continue box stands this many percent of the screen width right of the Back box.
constexpr int kContinueBoxOffset = 76;
struct KeyBoxSize {
    std::int32_t width;
    std::int32_t height;
};
constexpr KeyBoxSize kSmallKeyBox{110, 110};
constexpr KeyBoxSize kLargeKeyBox{250, 110};

constexpr unsigned kSmallLayout = 1;
constexpr std::int32_t kCaptionRowY = 92;
constexpr unsigned char kCaptionFont = 1;
struct CaptionPoint {
    std::int32_t x;
    std::int32_t y;
};
constexpr CaptionPoint kSmallContinueCaption{402, 300};
constexpr CaptionPoint kLargeContinueCaption{856, 724};

}  // namespace

void CMenu::ProcessSelectBackTouchEvents(char** /*items*/, int xPercent, int yPercent) {
    const Game* game = GameObject();
    if (game == nullptr || commonData == nullptr || game->touchPhase != kTouchPhaseUp ||
        game->touchReleased == 0) {
        return;
    }
    const KeyBoxSize size = LargeLayout() ? kLargeKeyBox : kSmallKeyBox;
    const int top = commonData->GetY(yPercent);
    const TouchBox back = TouchBox::At(commonData->GetX(xPercent), top, size.width, size.height);
    const TouchBox forward =
        TouchBox::At(commonData->GetX(xPercent + kContinueBoxOffset), top, size.width, size.height);
    const int x = X();
    const int y = Y();
    if (back.Holds(x, y)) {
        PlayClick();
        PressKey(kMenuKeyBack);
    } else if (forward.Holds(x, y)) {
        PlayClick();
        PressKey(kMenuKeyContinue);
    }
}

void CMenu::MenuSelectBack() {
    list.buttonRowY = kCaptionRowY;
    navigation.keyHandled = 0;
    // The high-density layout writes the caption where the large one does.
    const bool small = engine == nullptr || engine->GetDeviceId() == kSmallLayout;
    const CaptionPoint at = small ? kSmallContinueCaption : kLargeContinueCaption;
    CFont::DrawText(Font(kCaptionFont), "Continue", at.x, at.y, false);
}
