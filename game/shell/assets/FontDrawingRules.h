#pragma once
// How the game's font class places and measures glyphs, which the glyph sheets must suit. The file
// names and the sheet layout are in FontFiles.h.
//
// A font description (.fnt) is text: the sheet picture's file name (at most 99 characters) ended by
// CR LF, then decimal integers each followed by one separator (a blank, a tab, a comma, a full stop,
// an LF, or a CR LF pair): cell width, cell height, inter-character spacing, inter-word spacing, the
// width-table length N, N width-table values (entry i for character code 32 + i), and one final
// integer. A character beyond the table is not in the font: it draws nothing and measures 0.
//
// - Every character, the blank included, draws its whole cell with its top-left corner at the pen, so
//   everything in a cell outside its glyph must be fully transparent: cells overlap the characters
//   drawn after them.
// - A character advances the pen by cell width + 1 - its table value, the blank by the inter-word
//   spacing - `kBlankAdvanceCut`. Text is measured (for centring) by cell width - table value per
//   character and the whole inter-word spacing per blank.
// - A lower-case letter measures as its capital but advances by its own entry, so centred text stays
//   centred only where each lower-case entry equals its capital's.
// - A '-' is drawn `kDashDrop` pixels below the rest of its line.

#include <cstdint>

#include "game/shell/assets/FontFiles.h"

namespace font_rules {

inline constexpr std::int32_t kDashDrop = 4;
inline constexpr std::int32_t kBlankAdvanceCut = 8;
/// A description declaring a larger cell, or a longer table, is refused.
inline constexpr std::int32_t kMaxCellSize = 256;
inline constexpr std::int32_t kMaxTableLength = 256 - font_files::kFirstCharacter;

/// Where the cell of a character lies on its sheet, in cells.
struct GlyphCell {
    std::int32_t column = 0;
    std::int32_t row = 0;
};

/// The sheet cell of width-table entry `index` (>= 0): columns of `kGlyphsPerColumn` cells, filled
/// column by column.
[[nodiscard]] constexpr GlyphCell CellOf(std::int32_t index) {
    return {index / font_files::kGlyphsPerColumn, index % font_files::kGlyphsPerColumn};
}

}  // namespace font_rules
