/*
 * Draws the speed meter and swing dial by copying cuts of one button sheet to the places a layout
 * gives. The frame, dial and needle go through Draw, as does the fill once DrawMeterFill has
 * trimmed it.
 */
#include "game/simulation/BowlingHud.h"

#include "commonSrc/render/C2DImage.h"
#include "game/shell/assets/SpriteRects.h"

namespace hs = hud_sprites;

const BowlingHudLayout kSmallBowlingHud{
    {2, 217, hs::kMeterFrame},
    {22, 241, hs::kSwingDial},
    {{{25, 297, hs::kSwingNeedles[0]},
      {24, 263, hs::kSwingNeedles[1]},
      {39, 246, hs::kSwingNeedles[2]},
      {47, 263, hs::kSwingNeedles[3]},
      {50, 298, hs::kSwingNeedles[4]}}},
    {2, 216, hs::kMeterFill},
};

void Draw(C2DImage* sheet, const HudSprite& sprite) {
    if (sheet == nullptr) return;
    const SpriteRect& c = sprite.cut;
    sheet->RenderScale(sprite.x, sprite.y, c.x, c.y, c.width, c.height, c.width, c.height);
}

void DrawMeterAndDial(C2DImage* sheet, const BowlingHudLayout& layout, std::int32_t swing) {
    Draw(sheet, layout.frame);
    Draw(sheet, layout.dial);
    if (swing >= 0 && swing < static_cast<std::int32_t>(layout.needles.size()))
        Draw(sheet, layout.needles[static_cast<std::size_t>(swing)]);
}

// Moves the screen top and the cut's top down together, so the bottom edge stays put: level 30 on
// a fill at y 216 starts at 246. Keep `level` within 0 and the cut's height.
void DrawMeterFill(C2DImage* sheet, const HudSprite& fill, std::int32_t level) {
    const SpriteRect& c = fill.cut;
    Draw(sheet, HudSprite{fill.x, fill.y + level, SpriteRect{c.x, c.y + level, c.width, c.height - level}});
}
