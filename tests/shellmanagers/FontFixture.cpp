/*
 * Turns the font settings and a pixel function into the bytes of a .fnt text and a TGA picture, so
 * that tests can serve them as archive files.
 */
#include "tests/shellmanagers/FontFixture.h"

std::vector<std::uint8_t> FontDescription::Bytes() const {
    std::string text = sheet + "\r\n";
    // The table's length goes in front of its entries. It is cast to int because the braced list
    // needs a single type.
    for (const int value :
         {cellWidth, cellHeight, interCharSpacing, interWordSpacing, static_cast<int>(table.size())}) {
        text += std::to_string(value) + " ";
    }
    for (const int value : table) {
        text += std::to_string(value) + " ";
    }
    text += std::to_string(lastValue) + "\r\n";
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> SheetTga(int width, int height,
                                   std::array<std::uint8_t, 3> (*colour)(int x, int y)) {
    std::vector<std::uint8_t> file(18, 0);
    file[2] = 2;  // true colour
    // Sizes are stored low byte first: a width of 288 becomes 32 here and 1 in the next byte.
    file[12] = static_cast<std::uint8_t>(width);
    file[13] = static_cast<std::uint8_t>(width >> 8);
    file[14] = static_cast<std::uint8_t>(height);
    file[15] = static_cast<std::uint8_t>(height >> 8);
    file[16] = 24;
    // Bottom row first, blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const auto rgb = colour(x, y);
            file.insert(file.end(), {rgb[2], rgb[1], rgb[0]});
        }
    }
    return file;
}
