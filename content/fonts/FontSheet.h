#pragma once
// The game's bitmap fonts: a glyph sheet picture and the text description (".fnt") that names it
// and gives the cell size, the spacing and the width of every glyph.
//
// The game draws each character's whole cell at the pen (FontDrawingRules.h says how it advances),
// and draws '-' lower than the rest, so its glyph sits as much higher in the sheet. Glyphs are
// rendered with FreeType's hinting from a DejaVu face, their ink at the top left of the
// cell with a drop shadow, in colours baked into the sheet (the game draws it white).

#include <cstdint>
#include <string>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"

struct FontStyle {
    const char* fontFile = "";   ///< File of the face under /usr/share/fonts/truetype/dejavu/.
    int pixelSize = 10;          ///< FreeType pixel size.
    std::int32_t cellSize = 24;  ///< Cells are square.
    std::int32_t wordSpacing = 12;
    Colour ink;  ///< The letters, lit from above towards `inkFoot` at the baseline.
    Colour inkFoot;
    Colour shadow;  ///< Offset one pixel right and down.
    double shadowAlpha = 0.8;
};

struct FontSheet {
    RgbaPicture picture;               ///< Power-of-two sides, cells from the top left.
    std::vector<std::int32_t> widths;  ///< The width table, one entry per glyph from the blank.
    std::int32_t baseline = 0;         ///< Rows from a cell's top to the baseline.
    /// The ".fnt" text: the sheet's name, then the numbers each ended by one separator.
    std::string description;
};

/// Renders the 96 glyphs from the blank to code 127 in `style`, naming the sheet `sheetName` in the
/// description. False with `error` set when the face cannot be read or a glyph does not fit its cell.
bool MakeFontSheet(const FontStyle& style, const std::string& sheetName, FontSheet& out, std::string& error);
