#pragma once
// The bowler's speed meter and swing dial, as both bowling controllers draw them on the button sheet.

#include <array>
#include <cstdint>

#include "game/shell/assets/SpriteRect.h"

class C2DImage;

/// A cut of the sheet and where its top-left corner goes on the screen, at its own size.
struct HudSprite {
    std::int32_t x = 0;
    std::int32_t y = 0;
    SpriteRect cut;
};

/// The meter's frame, the dial and its five needles (0 full left .. 4 full right) in one layout, and
/// the meter's whole fill where it stands when full.
struct BowlingHudLayout {
    HudSprite frame;
    HudSprite dial;
    std::array<HudSprite, 5> needles;
    HudSprite fill;
};

/// The small layout's meter and dial.
extern const BowlingHudLayout kSmallBowlingHud;

/// Draws `sprite` of `sheet`; nothing without a sheet.
void Draw(C2DImage* sheet, const HudSprite& sprite);

/// Draws the meter's frame, the dial and, for a swing of 0..4, its needle.
void DrawMeterAndDial(C2DImage* sheet, const BowlingHudLayout& layout, std::int32_t swing);

/// Draws the meter's fill with its top `level` rows cut off, the rest standing where it stands when full.
void DrawMeterFill(C2DImage* sheet, const HudSprite& fill, std::int32_t level);
