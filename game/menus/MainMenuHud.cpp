// The main menu's picture: background, the four mode buttons and the bottom row of icons with the
// highlight under the finger.

#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

/// The large layout draws its bottom row only on screens this wide.
[[nodiscard]] bool LargeBottomRowShown(int width) {
    return width == kWideScreenWidth || width == 1024 || width == 480;
}

}  // namespace

// The small layout draws its bottom row at every screen width, so it passes true where the larger
// layouts ask for a width test.
void CMenu::Render_Iphone_MenuHud(int x, bool noBackground) {
    DrawMenuHud(main_menu_layout::kSmallHud, x, noBackground, true);
}

void CMenu::RenderMenuHud(int x, bool noBackground) {
    const int width = ScreenWidth();
    DrawMenuHud(width == kWideScreenWidth ? main_menu_layout::kWideHud : main_menu_layout::kLargeHud, x,
                noBackground, LargeBottomRowShown(width));
}

// Draws from back to front: background, mode buttons, icons, then the highlight, so a later
// picture lies over an earlier one. `x` shifts all of them sideways together.
void CMenu::DrawMenuHud(const MenuHudLayout& layout, int x, bool noBackground, bool bottomRow) {
    if (commonData == nullptr) {
        return;
    }
    const ICommonModuleDataBase& data = *commonData;
    if (!noBackground) {
        // The small layout cuts 480 x 320 and draws it at 482 x 322. The large and wide tables
        // hold 0 here and take the other branch.
        if (layout.backgroundWidth != 0) {
            DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, layout.backgroundWidth, layout.backgroundHeight},
                    data.GetX(0) + x, data.GetY(0), layout.backgroundDrawnWidth,
                    layout.backgroundDrawnHeight);
        } else {
            DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, data.screenWidth, data.screenHeight}, x, 0,
                    data.screenWidth, data.screenHeight + 2);
        }
    }
    C2DImage* sheet = MenuImage(kMenuSheetImage);
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        // Button 3 is the cup. When the layout sets `cupFromOwnImage`, its source rectangle
        // belongs to the cup picture, not to the shared sheet.
        C2DImage* image = i == 3 && layout.cupFromOwnImage ? content.cupMenuImage.get() : sheet;
        DrawPlaced(image, layout.buttons[i], x);
    }
    if (!bottomRow) {
        return;
    }
    for (std::int32_t icon = 0; icon < kBottomIconCount; ++icon) {
        // With sound off, icon 4 is swapped for `soundOff`, which each layout places at the same
        // spot.
        const bool soundOff = icon == kIconSound && data.soundOn == 0;
        DrawPlaced(sheet, soundOff ? layout.soundOff : layout.icons[static_cast<std::size_t>(icon)], x);
    }
    const std::int32_t lit = mainMenu.bottomHighlight;
    // The range check keeps -1, no icon lit, from becoming a huge unsigned index.
    if (lit >= 0 && lit < kBottomIconCount) {
        DrawPlaced(sheet, layout.highlights[static_cast<std::size_t>(lit)], x);
    }
}
