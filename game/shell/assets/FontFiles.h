#pragma once
// The game's two bitmap fonts: the descriptions the common data loads and the glyph sheets they
// name, with the sheet layout that the font class and the generator share.

#include <cstdint>

namespace font_files {

/// The body font (the common data's fonts 0 to 2) and the heading font (font 3).
inline constexpr const char* kBody = "ingame_big_font_24x24.fnt";
inline constexpr const char* kHeading = "heading_font_white.fnt";
inline constexpr const char* kBodySheet = "ingame_big_font_24x24.png";
inline constexpr const char* kHeadingSheet = "heading_font_white.png";

/// Glyph cells hold the characters from the blank (32) to 127, eight to a column, filled column by
/// column: character c is in column (c - 32) / 8 and row (c - 32) % 8. The width table has one entry
/// per cell; codes outside 32..127 have neither.
inline constexpr std::int32_t kFirstCharacter = 32;
inline constexpr std::int32_t kGlyphCount = 96;
inline constexpr std::int32_t kGlyphsPerColumn = 8;

}  // namespace font_files
