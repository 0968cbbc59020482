#pragma once
// How the game's two fonts look.

#include "content/art/Palette.h"
#include "content/fonts/FontSheet.h"

namespace game_fonts {

/// "ingame_big_font_24x24": warm white over a navy shadow.
inline constexpr FontStyle kBodyStyle{
    "DejaVuSansCondensed.ttf", 10,   24, 12, palette::kFloodlight, palette::kWarmWhite,
    palette::kNightSky,        0.85,
};

/// "heading_font_white": white bold, warming towards the baseline, over a navy shadow.
inline constexpr FontStyle kHeadingStyle{
    "DejaVuSansCondensed-Bold.ttf",
    10,
    24,
    12,
    Colour{1, 1, 1},
    palette::kFloodlight,
    palette::kNightSky,
    0.9,
};

}  // namespace game_fonts
