// The team flags of the cup pages, cut from the flag atlas.

#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

// The large atlas is cut with cells one pixel shorter than its pitch.
constexpr std::int32_t kLargeCellWidth = 119;
constexpr std::int32_t kLargeCellHeight = 118;
constexpr std::int32_t kLargeHalfSize = 59;

}  // namespace

void CMenu::RenderFlags(int x, int y, int team, int fullSize) {
    if (!IsTeamId(team)) {
        return;
    }
    C2DImage* flags = MenuImage(kMenuFlagsImage);
    const bool full = fullSize == 1;
    if (LargeLayout()) {
        SpriteRect cell = flag_sprites::large::FlagCell(team);
        cell.width = kLargeCellWidth;
        cell.height = kLargeCellHeight;
        DrawCut(flags, cell, x, y, full ? cell.width : kLargeHalfSize, full ? cell.height : kLargeHalfSize);
        return;
    }
    const SpriteRect cell = flag_sprites::FlagCell(team);
    DrawCut(flags, cell, x, y, full ? cell.width : cell.width / 2, full ? cell.height : cell.height / 2);
}
