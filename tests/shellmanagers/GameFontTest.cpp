/*
 * Checks how a font loads, measures and draws, and how a picture places itself, by comparing the
 * engine's recorded calls rather than pixels. Load serves the description and a grey sheet, loads
 * the font and empties the log, so each test sees only the calls it causes itself. Tests that need
 * another table change the description before calling Load. The last tests use CImage directly,
 * with an engine of their own or none.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/shell/GameFont.h"
#include "game/shell/ScreenImage.h"
#include "tests/shellmanagers/FontFixture.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

std::array<std::uint8_t, 3> Grey(int /*x*/, int /*y*/) { return {128, 128, 128}; }

// 12 columns of 8 cells of 24 x 24: room for codes 32 to 127.
constexpr int kSheetWidth = 288;
constexpr int kSheetHeight = 192;

// Keeps a description with three entries that differ from the default 19, so that a mix-up between
// characters shows in the numbers.
class GameFontTest : public ::testing::Test {
protected:
    GameFontTest() {
        description.Entry('A') = 4;
        description.Entry('B') = 6;
        description.Entry('a') = 9;
    }

    /// Serves the description as "font.fnt" with its sheet, loads it and forgets the calls so far.
    int Load() {
        // The description is turned into bytes here, so changes made to it after Load have no
        // effect on the font.
        engine.UseArchive({{1, "font.fnt", description.Bytes()},
                           {2, "sheet.tga", SheetTga(kSheetWidth, kSheetHeight, Grey)}});
        const int result = font.LoadFont(&engine, "font.fnt");
        engine.TakeCalls();
        return result;
    }

    ManagerEngine engine;
    FontDescription description;
    CFont font;
};

TEST_F(GameFontTest, LoadsTheDescription) {
    ASSERT_EQ(Load(), 1);
    EXPECT_TRUE(font.loaded());
    EXPECT_EQ(font.cellWidth(), 24);
    EXPECT_EQ(font.GetFontHeight(), 24);
    EXPECT_EQ(font.interCharSpacing(), 1);
    EXPECT_EQ(font.interWordSpacing(), 12);
    // 95 entries cover the codes 32 to 126.
    EXPECT_EQ(font.widthTable().size(), 95u);
    EXPECT_EQ(font.lastValue(), 7);
    ASSERT_NE(font.sheet(), nullptr);
    EXPECT_EQ(font.sheet()->GetImageWidth(), kSheetWidth);
}

TEST_F(GameFontTest, MeasuresCellWidthLessTheTableAndBlanksByTheWordSpacing) {
    ASSERT_EQ(Load(), 1);
    // A character measures the cell width less its table entry: 24 - 4 = 20 for 'A' and 24 - 6 =
    // 18 for 'B'. The spacing between characters is not counted.
    EXPECT_EQ(CFont::GetWidthInPixel(&font, "AB"), 20 + 18);
    // Lower case measures as its capital.
    EXPECT_EQ(CFont::GetTextWidth(&font, 'a'), 20);
    EXPECT_EQ(CFont::GetTextWidth(&font, ' '), 12);
    // The caret measures like a blank, by the word spacing and not by its own table entry.
    EXPECT_EQ(CFont::GetTextWidth(&font, '^'), 12);
    // 'Z' keeps the default entry, so it measures 24 - 19 = 5.
    EXPECT_EQ(CFont::GetTextWidth(&font, 'Z'), 5);
    EXPECT_EQ(CFont::GetWidthInPixel(&font, ""), 0);
}

TEST_F(GameFontTest, CentredTextStartsHalfItsMeasureLeftAndAdvancesByTheDrawnWidths) {
    ASSERT_EQ(Load(), 1);
    // The measure is 38, so the text starts at 100 - 19 = 81, and 'B' follows at 81 + 21 = 102.
    // Drawing adds the character spacing of 1 that measuring leaves out.
    CFont::DrawText(&font, "AB", 100, 50, true);
    // 'A' is code 33: column 4, row 1 of the sheet; 'B' row 2. 'A' advances 24 + 1 - 4.
    EXPECT_EQ(engine.TakeCalls(),
              (CallLog{"uv 96 24 120 48", "quad 81 50 24 24", "uv 96 48 120 72", "quad 102 50 24 24"}));
}

TEST_F(GameFontTest, LowerCaseAdvancesByItsOwnEntryAndTheBlankByTheWordSpacingLessEight) {
    ASSERT_EQ(Load(), 1);
    // Drawing uses the entry of 'a' itself, 9, although measuring takes that of 'A'. The positions
    // are 10, then 10 + 16 = 26, then 26 + 12 - 8 = 30.
    CFont::DrawText(&font, "a A", 10, 20, false);
    // 'a' is code 97: column 8, row 1, advancing 25 - 9; the blank draws cell 0 and advances 4.
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"uv 192 24 216 48", "quad 10 20 24 24", "uv 0 0 24 24",
                                           "quad 26 20 24 24", "uv 96 24 120 48", "quad 30 20 24 24"}));
}

TEST_F(GameFontTest, ADashIsDrawnFourPixelsLow) {
    ASSERT_EQ(Load(), 1);
    CFont::DrawText(&font, "-B", 10, 20, false);
    const CallLog calls = engine.TakeCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1], "quad 10 24 24 24");
    // The shift applies to the dash alone: 'B' is back at y = 20. Its x is 10 + 24 + 1 - 19 = 16.
    EXPECT_EQ(calls[3], "quad 16 20 24 24");
}

TEST_F(GameFontTest, CharactersBeyondTheTableDrawNothingAndMeasureNothing) {
    ASSERT_EQ(Load(), 1);
    // 0x7F is index 95, one past the last entry, and the two control codes lie below the blank.
    // 0xE9 is negative where char is signed, so an index taken from it without a cast would fall
    // before the table.
    for (const char c : {'\x7f', '\x01', '\x1f', static_cast<char>(0xE9)}) {
        EXPECT_EQ(CFont::GetTextWidth(&font, c), 0) << int{c};
        EXPECT_EQ(CFont::DisplayCharacter(&font, c, 0, 0), 0) << int{c};
    }
    EXPECT_EQ(engine.TakeCalls(), CallLog{});
    // The literal is split because a hex escape takes in every hex digit that follows, and 'B' is
    // one.
    CFont::DrawText(&font,
                    "A\x7f"
                    "B",
                    0, 0, false);
    const CallLog calls = engine.TakeCalls();
    ASSERT_EQ(calls.size(), 4u);
    // 'B' stands at 21, directly after the advance of 'A', so the skipped character took no room.
    EXPECT_EQ(calls[3], "quad 21 0 24 24");
}

TEST_F(GameFontTest, AShortTableLeavesOutTheCharactersPastIt) {
    // 34 entries are the indices 0 to 33, and 'A' is 65 - 32 = 33, the last one kept.
    description.table.resize(34);  // up to 'A'
    ASSERT_EQ(Load(), 1);
    EXPECT_EQ(CFont::GetTextWidth(&font, 'A'), 20);
    // The character's own index, 65, must be inside the table before its capital is looked up.
    EXPECT_EQ(CFont::GetTextWidth(&font, 'a'), 0) << "not in the font, though its capital is";
    EXPECT_EQ(CFont::GetTextWidth(&font, 'B'), 0);
    EXPECT_EQ(font.GetCharacterKernValue('^'), 0);
    EXPECT_EQ(font.GetCharacterKernValue(' '), 19);
    EXPECT_EQ(font.GetCharacterKernValue('A'), 4);
}

// Runs each spoilt description in a fresh engine, then a file that does not exist, then a null
// font. All of them must leave the call log empty and measure 0.
TEST_F(GameFontTest, AFontThatFailedToLoadDrawsAndMeasuresNothing) {
    struct Case {
        const char* what;
        void (*spoil)(FontDescription&);
    };
    // Each case spoils one setting of an otherwise good description. The sheet is not served
    // either, but that alone does not fail a load, so the zero result comes from the spoilt
    // setting.
    const Case cases[] = {
        {"zero cell width", [](FontDescription& d) { d.cellWidth = 0; }},
        {"huge cell height", [](FontDescription& d) { d.cellHeight = 100000; }},
        {"a table longer than the codes", [](FontDescription& d) { d.table.assign(300, 1); }},
    };
    for (const Case& c : cases) {
        ManagerEngine caseEngine;
        FontDescription spoilt;
        c.spoil(spoilt);
        caseEngine.UseArchive({{1, "font.fnt", spoilt.Bytes()}});
        CFont spoiltFont;
        EXPECT_EQ(spoiltFont.LoadFont(&caseEngine, "font.fnt"), 0) << c.what;
        EXPECT_FALSE(spoiltFont.loaded());
        caseEngine.TakeCalls();
        CFont::DrawText(&spoiltFont, "AB", 0, 0, false);
        EXPECT_EQ(CFont::GetWidthInPixel(&spoiltFont, "AB"), 0) << c.what;
        EXPECT_EQ(caseEngine.TakeCalls(), CallLog{}) << c.what;
    }

    CFont missing;
    EXPECT_EQ(missing.LoadFont(&engine, "nowhere.fnt"), 0);
    CFont::DrawText(&missing, "AB", 0, 0, true);
    CFont::DrawText(nullptr, "AB", 0, 0, true);
    EXPECT_EQ(CFont::GetWidthInPixel(nullptr, "AB"), 0);
    EXPECT_EQ(engine.TakeCalls(), CallLog{});
}

TEST_F(GameFontTest, ANegativeTableLengthFailsTheLoad) {
    // The fifth number is the table length. At -5 it must be refused before it is used as a size.
    std::string text = "sheet.tga\r\n24 24 1 12 -5 7\r\n";
    engine.UseArchive({{1, "font.fnt", {text.begin(), text.end()}}});
    EXPECT_EQ(font.LoadFont(&engine, "font.fnt"), 0);
}

TEST_F(GameFontTest, NumbersMissingAtTheEndReadAsZero) {
    // The length says three entries but only one number follows, so the other two and the last
    // value come out as 0.
    std::string text = "sheet.tga\r\n24 24 1 12 3 5";
    engine.UseArchive({{1, "font.fnt", {text.begin(), text.end()}}});
    ASSERT_EQ(font.LoadFont(&engine, "font.fnt"), 1);
    EXPECT_EQ(font.widthTable(), (std::vector<std::int32_t>{5, 0, 0}));
    EXPECT_EQ(font.lastValue(), 0);
}

TEST(GameFontDamage, DamagedDescriptionsLoadOrFailWithoutReadingOutOfBounds) {
    // Bytes of a good description overwritten, cut short or stretched at random: each either loads
    // or fails, and a font that loads draws and measures every character code within its table.
    const std::uint32_t seed = 20261229;
    // The seed is fixed and the generator's sequence is set by the standard, so a round named in a
    // failure message can be run again with the same bytes.
    std::mt19937 random(seed);
    const std::vector<std::uint8_t> good = FontDescription{}.Bytes();
    int loads = 0;
    int failures = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<std::uint8_t> bytes = good;
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int e = 0; e < edits; ++e) {
            // The modulo never divides by zero: cutting keeps at + 1 bytes, so at least one is
            // left whatever the earlier edits did.
            const std::size_t at = random() % bytes.size();
            switch (random() % 3) {
                case 0:
                    bytes[at] = static_cast<std::uint8_t>(random());
                    break;
                case 1:
                    bytes.resize(at + 1);
                    break;
                default:
                    // Inserts 1 to 40 copies of a single character. The 15 choices are those a
                    // description's numbers and line ends are made of, plus a colon, so the damage
                    // often still parses as longer numbers or extra fields.
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), 1 + random() % 40,
                                 static_cast<std::uint8_t>("0123456789 -:\r\n"[random() % 15]));
                    break;
            }
        }
        ManagerEngine engine;
        engine.UseArchive({{1, "font.fnt", bytes}});
        CFont font;
        const int loaded = font.LoadFont(&engine, "font.fnt");
        ASSERT_TRUE(loaded == 0 || loaded == 1) << "seed " << seed << " round " << round;
        std::string everyCode;
        // Code 0 is left out because it would end the string passed on below.
        for (int code = 1; code < 256; ++code) {
            everyCode.push_back(static_cast<char>(code));
        }
        const int width = CFont::GetWidthInPixel(&font, everyCode.c_str());
        // Nothing is compared here; the call only has to get through every code with whatever
        // sizes the damaged file gave.
        CFont::DrawText(&font, everyCode.c_str(), 240, 160, true);
        if (loaded == 0) {
            EXPECT_EQ(width, 0) << "seed " << seed << " round " << round;
        }
        (loaded == 1 ? loads : failures) += 1;
    }
    // Both outcomes are exercised.
    EXPECT_GT(loads, 50);
    EXPECT_GT(failures, 50);
}

TEST(ScreenImage, DrawsItsRectangleUnscaledAtThePosition) {
    ManagerEngine engine;
    engine.UseArchive({{1, "sheet.tga", SheetTga(kSheetWidth, kSheetHeight, Grey)}});
    CImage image(&engine, "sheet.tga");
    // A new image starts with the whole picture as its rectangle.
    EXPECT_EQ(image.displayRect().width, kSheetWidth);
    EXPECT_EQ(image.displayRect().height, kSheetHeight);
    engine.TakeCalls();
    image.SetDisplayRect({48, 24, 24, 24});
    image.Draw(10, 20);
    // The texture corners are the rectangle's edges, 48 + 24 = 72 and 24 + 24 = 48, and the quad
    // has the same size, so nothing is scaled. Draw also stores the position it was given.
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"uv 48 24 72 48", "quad 10 20 24 24"}));
    EXPECT_EQ(image.GetPosX(), 10);
    EXPECT_EQ(image.GetPosY(), 20);
}

TEST(ScreenImage, CentringTwiceMovesThePictureTwice) {
    ManagerEngine engine;
    engine.UseArchive({{1, "sheet.tga", SheetTga(kSheetWidth, kSheetHeight, Grey)}});
    CImage image(&engine, "sheet.tga");
    image.SetPosition(100, 100);
    // Each call moves the stored position by half the picture, 144 across and 96 down, and does
    // not put it back. A caller that draws every frame has to set the position again each time.
    image.DrawCenterAligned();
    image.DrawCenterAligned();
    EXPECT_EQ(image.GetPosX(), 100 - 2 * 144);
    EXPECT_EQ(image.GetPosY(), 100 - 2 * 96);
}

// With a null engine the setters are ignored as well: the position stays 0, not 5 or 7, and the
// width stays 0, not 3.
TEST(ScreenImage, WithoutAQuadEveryCallIsIgnored) {
    CImage image(nullptr, "sheet.tga");
    image.SetPosition(5, 6);
    image.SetDisplayRect({1, 2, 3, 4});
    image.Draw(7, 8);
    image.DrawCenterAligned();
    EXPECT_EQ(image._get_current_image(), nullptr);
    EXPECT_EQ(image.GetPosX(), 0);
    EXPECT_EQ(image.displayRect().width, 0);
    EXPECT_EQ(image.GetImageWidth(), 0);
}

}  // namespace
