#pragma once
// A bitmap font drawn glyph by glyph through one quad, described by a text resource.

#include <cstdint>
#include <memory>
#include <vector>

#include "commonSrc/extras/QZFont.h"

class Quad;

/// A font whose glyph sheet holds cells of `cellWidth` x `cellHeight` pixels, eight cells a
/// column, filled column by column: character c (from the blank, 32, upwards) is in column
/// (c - 32) / 8 and row (c - 32) % 8. A width table says how many pixels to take off the cell
/// width for each character.
///
/// The description resource: a length-prefixed string (one length byte, then the characters)
/// naming the sheet picture, then text integers (an optional sign, decimal digits and one ending
/// character, a CR LF pair counting as one): cell width, cell height, inter-character spacing,
/// inter-word spacing, the table length N, N table values and one further value (stored only).
///
/// Glyphs are drawn scaled by k = glyph display width / cell width (16.16), and `DisplayCharacter`
/// returns advances in screen pixels. The font owns its quad, which holds the sheet's texture.
class BFont : public QZFont {
public:
    explicit BFont(Engine* engine);
    /// Deletes the quad and the width table, then gives back any texture of the base.
    ~BFont() override;

    /// Reads the description resource and loads its sheet. Returns 1, or 0, with the font as it
    /// was, when there is no engine, no such resource, or the description is damaged: cut short,
    /// a number that is not one, a cell size below 1 or a negative table length.
    int LoadFont(const char* resourceName);
    /// Measuring width of a character in pixels: a..z are measured as A..Z; the blank and '^' as the
    /// inter-word spacing; any other character as the cell width less its table entry. 16 bits.
    [[nodiscard]] std::int16_t GetTextWidth(char c) const;
    /// Table entry 0 for the blank, 100 for '^', else that of the character.
    [[nodiscard]] std::int32_t GetCharacterKernValue(char c) const;
    /// Draws one character with its top-left corner at (x, y), screen pixels, and returns the
    /// pixels to advance by. The blank and '^' draw nothing. A font that has loaded nothing draws
    /// nothing and returns 0.
    int DisplayCharacter(char c, int x, int y);
    /// Draws the text from (x, y), screen pixels, in the font colour; with `centred`, x moves left
    /// by half the text's measured width. Nothing happens without a quad or text.
    void DrawText(const char* text, int x, int y, bool centred);
    /// DrawText(text, x, y, false).
    void DrawString(unsigned char flags, const char* text, int x, int y, bool option) override;

    [[nodiscard]] std::int32_t cellWidth() const { return cellWidth_; }
    [[nodiscard]] std::int32_t cellHeight() const { return cellHeight_; }
    [[nodiscard]] std::int32_t charSpacing() const { return charSpacing_; }
    [[nodiscard]] std::int32_t wordSpacing() const { return wordSpacing_; }
    [[nodiscard]] const std::vector<std::int32_t>& widthTable() const { return widthTable_; }
    [[nodiscard]] std::int32_t lastValue() const { return lastValue_; }
    [[nodiscard]] Quad* quad() const { return quad_.get(); }

private:
    /// The table entry at `index`; 0 outside the table.
    [[nodiscard]] std::int32_t TableEntry(std::int32_t index) const;

    std::int32_t wordSpacing_ = 0;
    std::int32_t cellWidth_ = 0;
    std::int32_t cellHeight_ = 0;
    std::vector<std::int32_t> widthTable_;
    std::int32_t lastValue_ = 0;
    std::unique_ptr<Quad> quad_;
};
