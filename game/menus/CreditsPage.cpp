// Page 15, the credits: the lines roll up over the panel three pixels a drawn frame and stand still
// while a finger is down; once they have rolled out the page goes back to the main menu by itself,
// and the Back arrow goes back earlier.

#include <string>

#include "commonSrc/core/Engine.h"
#include "game/menus/CreditsText.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/PromptLayouts.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"

namespace {

constexpr unsigned char kCreditsFont = 1;
constexpr std::int32_t kLinePitch = 35;
constexpr std::int32_t kRollStep = 3;

struct CreditsLayout {
    std::int32_t startY = 0;       ///< Where the first line starts.
    std::int32_t returnBelow = 0;  ///< The page goes back once the first line is above this.
    std::int32_t bandTop = 0;      ///< Lines are drawn only with their y in this band.
    std::int32_t bandBottom = 0;
    TouchBox backBox;
    std::int32_t backgroundWidth = 0;
    std::int32_t backgroundHeight = 0;
    std::int32_t backgroundDrawnWidth = 0;
    std::int32_t backgroundDrawnHeight = 0;
    Placement panel{};
};
constexpr CreditsLayout kSmall{300, -3062, 81,  269, {0, 279, 80, 359},
                               480, 320,   482, 322, prompt_layout::kSmallPanel};
constexpr CreditsLayout kLarge{700,  -2800, 195,  559, {0, 668, 200, 768},
                               1024, 768,   1024, 769, prompt_layout::kLargePanel};
/// The roll stops here, far past every line, so that a page left open cannot run it out of range.
constexpr std::int32_t kRollFloor = -1000000;
/// The large layout also presses the back key once the roll has gone this far.
constexpr std::int32_t kLargeBackKeyBelow = -4676;

}  // namespace

void CMenu::CreditsPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    const CreditsLayout& layout = LargeLayout() ? kLarge : kSmall;
    if (pages.TakeFirstFrame(kPageCredits)) {
        credits.creditsScrollY = layout.startY;
        credits.creditsFrameCount = 0;
        ClearBackArrow(0);
    }
    if (credits.creditsScrollY < layout.returnBelow) {
        credits.creditsFrameCount = 0;
        selectBack.selectBackReleased = 1;
    }
    const bool held = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    if (held && game->touchPressed != 0 && layout.backBox.Holds(game->touchX, game->touchY)) {
        StartBackArrowPress();
    }
    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0 && layout.backBox.Holds(X(), Y()) &&
        commonData->seriesPageRequest != 1) {
        PlayClick();
        selectBack.selectBackReleased = 1;
    }
    if (selectBack.selectBackReleased != 0 && selectBack.selectBackAnimRunning == 0) {
        std::uint8_t& backArmed = commonData->stateBytes[StateByte::kBackKeyArmed];
        PressKey(kMenuKeyBack);
        backArmed = 1;
        UpdateBackKey(navigation.pageChangeData[1]);
        PressKey(kMenuKeyBack);
        backArmed = 0;
        ClearBackArrow(0);
    }
}

void CMenu::CreditspageRender2d() {
    const Game* game = GameObject();
    if (game == nullptr) {
        return;
    }
    const bool large = LargeLayout();
    const CreditsLayout& layout = large ? kLarge : kSmall;
    ++credits.creditsFrameCount;
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, layout.backgroundWidth, layout.backgroundHeight}, 0, 0,
            layout.backgroundDrawnWidth, layout.backgroundDrawnHeight);
    DrawPlaced(game->overlayImage.get(), layout.panel, 0);

    CFont* font = Font(kCreditsFont);
    const int halfScreen = ScreenWidth() / 2;
    for (std::size_t i = 0; i < kCreditsText.size(); ++i) {
        const std::int64_t y =
            std::int64_t{credits.creditsScrollY} + kLinePitch * static_cast<std::int64_t>(i);
        if (y < layout.bandTop || y > layout.bandBottom || kCreditsText[i].empty()) {
            continue;
        }
        const std::string line(kCreditsText[i]);
        CFont::DrawText(font, line.c_str(), halfScreen - CFont::GetWidthInPixel(font, line.c_str()) / 2,
                        static_cast<int>(y), false);
    }
    const bool held = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    if (!held && credits.creditsFrameCount > 0 && credits.creditsScrollY > kRollFloor) {
        credits.creditsScrollY -= kRollStep;
        credits.creditsFrameCount = 0;
    }
    if (large && credits.creditsScrollY < kLargeBackKeyBelow) {
        credits.creditsFrameCount = 0;
        PressKey(kMenuKeyBack);
    }
    if (selectBack.selectBackAnimRunning != 0) {
        ButtonAnimation();
    }
    RenderSelectBackButtonAnimation();
}
