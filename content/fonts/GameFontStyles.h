#pragma once
// How the game's two fonts look. The word spacing of 13 draws a blank 5 pixels wide: the layouts
// line up columns of figures under headings padded with blanks.

#include "content/art/Palette.h"
#include "content/fonts/FontSheet.h"

namespace game_fonts {

/// "ingame_big_font_24x24": warm white over a navy shadow.
inline constexpr FontStyle kBodyStyle{
    .fontFile = "DejaVuSansCondensed.ttf",
    .pixelSize = 10,
    .cellSize = 24,
    .wordSpacing = 13,
    .ink = palette::kFloodlight,
    .inkFoot = palette::kWarmWhite,
    .shadow = palette::kNightSky,
    .shadowAlpha = 0.85,
};

/// "heading_font_white": white bold, warming towards the baseline, over a navy shadow.
inline constexpr FontStyle kHeadingStyle{
    .fontFile = "DejaVuSansCondensed-Bold.ttf",
    .pixelSize = 10,
    .cellSize = 24,
    .wordSpacing = 13,
    .ink = Colour{1, 1, 1},
    .inkFoot = palette::kFloodlight,
    .shadow = palette::kNightSky,
    .shadowAlpha = 0.9,
};

}  // namespace game_fonts
