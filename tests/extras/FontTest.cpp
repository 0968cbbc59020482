#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/extras/BFont.h"
#include "commonSrc/extras/BitmapFont.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr Fixed F(int whole) { return whole * kFixedOne; }

/// A sheet of 8 x 8 pixel cells, each of its own colour: red from the column, green from the row.
constexpr int kCell = 8;
Rgba CellColour(int column, int row) {
    return Rgba{static_cast<std::uint8_t>(column * 32), static_cast<std::uint8_t>(row * 16), 255, 255};
}
std::vector<std::uint8_t> CellSheet(int columns, int rows) {
    return MakeTga(columns * kCell, rows * kCell, 24,
                   [](int x, int y) { return CellColour(x / kCell, y / kCell); });
}

/// The texture cache's count of references to `texture`; 0 once no slot holds it.
std::int32_t References(const TextureManager& cache, const Texture* texture) {
    for (int slot = 0; slot < cache.size(); ++slot) {
        if (texture != nullptr && cache.getAt(slot) == texture) {
            return cache.countAt(slot);
        }
    }
    return 0;
}

std::vector<std::uint8_t> Description(std::string_view sheet, std::string_view numbers) {
    std::string bytes(1, static_cast<char>(sheet.size()));
    bytes.append(sheet).append(numbers);
    return {bytes.begin(), bytes.end()};
}

// Cells of 8 x 8, spacing 1, words 6; a table of 34 entries: 1 for the blank, 2 for '!', 3 for
// 'A' (entry 33), 0 elsewhere; a last value of 77.
std::string TableNumbers() {
    std::string numbers = "8\r\n8\r\n1\r\n6\r\n34\r\n1\r\n2\r\n";
    for (int i = 2; i < 33; ++i) {
        numbers += "0,";
    }
    return numbers + "3\r\n77\r\n";
}

class BFontTest : public RenderFixture {
protected:
    BFontTest() {
        std::vector<StoredEntry> entries{
            {1, "cells.tga", CellSheet(8, 8)},
            {2, "font.desc", good},
            {3, "zero.desc", Description("cells.tga", "0 8 1 6 0 0 ")},
            {4, "negative.desc", Description("cells.tga", "8 8 1 6 -1 0 ")},
            {5, "long.desc", Description("cells.tga", "8 8 1 6 2000000000 1 2 3 ")},
            {6, "garbage.desc", {0xFF, 0x00, 0x13, 0x37, 'x'}},
            {7, "huge.desc", Description("cells.tga", "1073741824 1073741824 1 6 0 0 ")}};
        // The description cut short at every length that loses part of a field: all but the last
        // byte, the line feed after the final CR, which alone ends the last number.
        for (std::size_t length = 0; length + 1 < good.size(); ++length) {
            entries.push_back({static_cast<std::uint32_t>(100 + length), CutName(length),
                               std::vector<std::uint8_t>(
                                   good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length))});
        }
        UseArchive(entries);
    }

    static std::string CutName(std::size_t length) { return "cut" + std::to_string(length); }

    const std::vector<std::uint8_t> good = Description("cells.tga", TableNumbers());
};

TEST_F(BFontTest, LoadsTheDescriptionAndItsSheet) {
    BFont font(&engine);
    ASSERT_EQ(font.LoadFont("font.desc"), 1);
    EXPECT_EQ(font.cellWidth(), 8);
    EXPECT_EQ(font.cellHeight(), 8);
    EXPECT_EQ(font.charSpacing(), 1);
    EXPECT_EQ(font.wordSpacing(), 6);
    ASSERT_EQ(font.widthTable().size(), 34u);
    EXPECT_EQ(font.widthTable()[33], 3);
    EXPECT_EQ(font.lastValue(), 77);
    ASSERT_NE(font.quad(), nullptr);
    ASSERT_NE(font.quad()->texture, nullptr);
    EXPECT_EQ(font.quad()->texture->originalImageWidth, 64);
    EXPECT_TRUE(font.quad()->ownBlend);
}

TEST_F(BFontTest, DamagedDescriptionsFailAndLeaveTheFontAsItWas) {
    BFont font(&engine);
    for (std::size_t length = 0; length + 1 < good.size(); ++length) {
        EXPECT_EQ(font.LoadFont(CutName(length).c_str()), 0) << length;
    }
    for (const char* name : {"zero.desc", "negative.desc", "long.desc", "garbage.desc", "absent.desc"}) {
        EXPECT_EQ(font.LoadFont(name), 0) << name;
    }
    EXPECT_EQ(font.quad(), nullptr);
    EXPECT_EQ(font.cellWidth(), 0);

    ASSERT_EQ(font.LoadFont("font.desc"), 1);
    EXPECT_EQ(font.LoadFont("zero.desc"), 0);
    EXPECT_EQ(font.cellWidth(), 8);
    EXPECT_NE(font.quad(), nullptr);

    BFont withoutEngine(nullptr);
    EXPECT_EQ(withoutEngine.LoadFont("font.desc"), 0);
}

TEST_F(BFontTest, MeasuresAndKernsByTheTable) {
    BFont font(&engine);
    ASSERT_EQ(font.LoadFont("font.desc"), 1);
    struct Case {
        char c;
        int width;
        int kern;
    };
    const std::vector<Case> cases{
        {' ', 6, 1},  // the blank measures a word space; its kerning is entry 0
        {'^', 6, 0},  // entry 100 lies beyond the table
        {'!', 6, 2}, {'A', 5, 3},
        {'a', 5, 0},  // measured as 'A', kerned by its own entry (65, beyond the table)
        {'~', 8, 0}, {'\x01', 8, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font.GetTextWidth(c.c), c.width) << static_cast<int>(c.c);
        EXPECT_EQ(font.GetCharacterKernValue(c.c), c.kern) << static_cast<int>(c.c);
    }
}

TEST_F(BFontTest, DrawsEachGlyphFromItsCellScaledByTheDisplaySize) {
    BFont font(&engine);
    ASSERT_EQ(font.LoadFont("font.desc"), 1);
    font.SetGlyphSize(F(16), F(16));  // twice the cell size
    Begin2DFrame();
    // '!' is glyph 1: column 0, row 1. Its width is 8 + 1 - 2 = 7 pixels of the sheet, drawn 14 wide.
    EXPECT_EQ(font.DisplayCharacter('!', 100, 40), 14);
    // 'A' is glyph 33: column 4, row 1, 6 pixels wide, drawn 12 wide.
    EXPECT_EQ(font.DisplayCharacter('A', 200, 40), 12);
    EXPECT_EQ(font.DisplayCharacter(' ', 300, 40), 12);  // the word space scaled
    EXPECT_EQ(font.DisplayCharacter('^', 300, 40), 6);   // the word space as it is
    End2DFrame();

    EXPECT_TRUE(Near(Pixel(106, 48), CellColour(0, 1), 8));
    EXPECT_TRUE(Near(Pixel(205, 48), CellColour(4, 1), 8));
    EXPECT_EQ(Pixel(118, 48), kBlack);  // beyond the 14 drawn
    EXPECT_EQ(Pixel(305, 48), kBlack);  // the blank and '^' draw nothing
}

TEST_F(BFontTest, CentredTextStartsHalfItsMeasuredWidthLeftInTheFontColour) {
    BFont font(&engine);
    ASSERT_EQ(font.LoadFont("font.desc"), 1);
    font.SetGlyphSize(F(8), F(8));
    font.SetColor(kFixedOne, 0, 0, kFixedOne);
    Begin2DFrame();
    // "AA" measures 5 + 5: it starts 5 pixels left of x and each 'A' advances by 6.
    font.DrawText("AA", 100, 40, true);
    End2DFrame();
    EXPECT_EQ(Pixel(94, 44), kBlack);
    EXPECT_TRUE(Near(Pixel(97, 44), Rgba{128, 0, 0, 255}, 8));   // red of cell (4, 1), tinted red
    EXPECT_TRUE(Near(Pixel(103, 44), Rgba{128, 0, 0, 255}, 8));  // the second 'A' from 101
    EXPECT_EQ(Pixel(108, 44), kBlack);
}

TEST_F(BFontTest, CellsAtTheEndOfTheSizeRangeDrawWithoutOverflow) {
    // Cells of 2^30 pixels: the second row of cells starts where 32-bit pixel sums wrap.
    BFont font(&engine);
    ASSERT_EQ(font.LoadFont("huge.desc"), 1);
    font.SetGlyphSize(F(16), F(16));
    Begin2DFrame();
    for (char c : std::string_view("\"#*AZ~")) {
        EXPECT_EQ(font.DisplayCharacter(c, 10, 10), 0) << c;  // the scale 16 / 2^30 is 0
    }
    End2DFrame();
}

TEST_F(BFontTest, AReloadedOrDestroyedFontGivesItsSheetBack) {
    const Texture* sheet = nullptr;
    {
        BFont font(&engine);
        ASSERT_EQ(font.LoadFont("font.desc"), 1);
        ASSERT_EQ(font.LoadFont("font.desc"), 1);
        sheet = font.quad()->texture;
        EXPECT_EQ(References(*textures, sheet), 1);
    }
    EXPECT_EQ(References(*textures, sheet), 0);
}

TEST_F(BFontTest, AFontWithoutASheetDrawsNothing) {
    BFont font(&engine);
    font.SetGlyphSize(F(8), F(8));
    Begin2DFrame();
    EXPECT_EQ(font.DisplayCharacter('A', 10, 10), 0);
    font.DrawText("AB", 10, 10, true);
    font.DrawString(0, nullptr, 0, 0, false);
    End2DFrame();
    EXPECT_EQ(Pixel(12, 12), kBlack);
}

class BitmapFontTest : public RenderFixture {
protected:
    BitmapFontTest() { UseArchive({{1, "grid.tga", CellSheet(8, 16)}}); }
};

TEST_F(BitmapFontTest, GlyphPositionsSkipTheBackQuoteForLowerCase) {
    BitmapFont font(&engine);
    struct Case {
        char c;
        int position;
    };
    for (const Case& c :
         std::vector<Case>{{' ', 0}, {'!', 1}, {'A', 33}, {'`', 64}, {'a', 64}, {'z', 89}, {'{', 91}}) {
        EXPECT_EQ(font.GetCharPos(c.c), c.position) << c.c;
    }
}

TEST_F(BitmapFontTest, AReloadedOrDestroyedFontGivesItsSheetBack) {
    const Texture* sheet = nullptr;
    {
        BitmapFont font(&engine);
        font.Load("grid.tga");
        font.Load("grid.tga");
        sheet = font.texture();
        EXPECT_EQ(References(*textures, sheet), 1);
    }
    EXPECT_EQ(References(*textures, sheet), 0);
}

TEST_F(BitmapFontTest, DrawsAStringAsGlyphCellsSideBySide) {
    BitmapFont font(&engine);
    font.Load("grid.tga");
    ASSERT_NE(font.texture(), nullptr);
    EXPECT_EQ(font.uStep(), kFixedOne / 8);
    EXPECT_EQ(font.vStep(), kFixedOne / 16);
    font.SetGlyphSize(F(16), F(16));
    font.SetColor(kFixedOne, kFixedOne, 0, kFixedOne);
    Begin2DFrame();
    font.DrawString(0, "A!b", 10, 20, false);
    End2DFrame();
    EXPECT_EQ(font.indexCount(), 18);
    // 'A' is glyph 33 (column 1, row 4), '!' glyph 1 (column 1, row 0), 'b' glyph 65 (column 1, row 8);
    // blue is tinted away.
    EXPECT_TRUE(Near(Pixel(18, 28), Rgba{32, 64, 0, 255}));
    EXPECT_TRUE(Near(Pixel(34, 28), Rgba{32, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(50, 28), Rgba{32, 128, 0, 255}));
    EXPECT_EQ(Pixel(60, 28), kBlack);
    EXPECT_EQ(Pixel(18, 38), kBlack);
}

TEST_F(BitmapFontTest, EveryOfTheLongestStringsGlyphsIsDrawn) {
    BitmapFont font(&engine);
    font.Load("grid.tga");
    font.SetGlyphSize(F(1), F(4));
    const std::string text(300, '!');
    Begin2DFrame();
    font.DrawString(0, text.c_str(), 0, 10, false);
    End2DFrame();
    // Longer than 256 characters: cut to 255.
    EXPECT_EQ(font.indexCount(), 255 * 6);
    EXPECT_TRUE(Near(Pixel(254, 12), CellColour(1, 0)));
    EXPECT_EQ(Pixel(255, 12), kBlack);
}

TEST_F(BitmapFontTest, LengthsCountUtf8CharactersAndGlyphsAreBytes) {
    BitmapFont font(&engine);
    font.Load("grid.tga");
    std::string accents;
    for (int i = 0; i < 200; ++i) {
        accents += "\xc3\xa9";  // 200 characters in 400 bytes
    }
    font.DrawString(0, accents.c_str(), 0, 0, false);
    EXPECT_EQ(font.indexCount(), 200 * 6);
    accents += std::string("\xc3\xa9") + "\xc3\xa9" + "\xc3\xa9" + "\xc3\xa9" + "\xc3\xa9" + "\xc3\xa9" +
               "\xc3\xa9" + "\xc3\xa9" + "\xc3\xa9" + "\xc3\xa9";
    for (int i = 0; i < 50; ++i) {
        accents += "\xc3\xa9";
    }
    font.DrawString(0, accents.c_str(), 0, 0, false);  // 260 characters
    EXPECT_EQ(font.indexCount(), 255 * 6);
    font.DrawString(0, nullptr, 0, 0, false);
    EXPECT_EQ(font.indexCount(), 255 * 6);
}

}  // namespace
