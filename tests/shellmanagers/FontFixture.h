#pragma once
// A font description and glyph sheet for the font tests, built to order.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// A .fnt description: sheet name, then cell width and height, spacings, the table and a last value,
/// the numbers separated by blanks.
struct FontDescription {
    std::string sheet = "sheet.tga";
    int cellWidth = 24;
    int cellHeight = 24;
    int interCharSpacing = 1;
    int interWordSpacing = 12;
    std::vector<int> table = std::vector<int>(95, 19);
    int lastValue = 7;

    /// The table entry of a character.
    int& Entry(char c) { return table.at(static_cast<std::size_t>(static_cast<unsigned char>(c) - 32)); }
    [[nodiscard]] std::vector<std::uint8_t> Bytes() const;
};

/// A 24-bit TGA of `width` x `height` whose pixel (x, y), y from the top, is `colour(x, y)`.
std::vector<std::uint8_t> SheetTga(int width, int height,
                                   std::array<std::uint8_t, 3> (*colour)(int x, int y));
