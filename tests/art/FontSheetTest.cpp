// The game's two fonts as the generator makes them, judged by the font class's rules (pen
// advance, blank, dash drop, measuring) and by the layouts that use them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/fonts/FontSheet.h"
#include "content/fonts/GameFontStyles.h"
#include "game/shell/assets/FontDrawingRules.h"
#include "game/shell/assets/FontFiles.h"

namespace {

struct Font {
    const char* name;
    FontStyle style;
    FontSheet sheet;
};

std::vector<Font> MakeFonts() {
    std::vector<Font> fonts{{"body", game_fonts::kBodyStyle, {}}, {"heading", game_fonts::kHeadingStyle, {}}};
    for (Font& font : fonts) {
        std::string error;
        EXPECT_TRUE(MakeFontSheet(font.style, "sheet.png", font.sheet, error)) << error;
    }
    return fonts;
}

const std::vector<Font>& Fonts() {
    static const std::vector<Font> fonts = MakeFonts();
    return fonts;
}

int Index(char c) { return static_cast<unsigned char>(c) - font_files::kFirstCharacter; }

// The pen's advance after drawing `c`, by the font class's rules.
int Advance(const Font& font, char c) {
    if (c == ' ') {
        return font.style.wordSpacing - font_rules::kBlankAdvanceCut;
    }
    return font.style.cellSize + 1 - font.sheet.widths[static_cast<std::size_t>(Index(c))];
}

int DrawnWidth(const Font& font, const std::string& text) {
    int width = 0;
    for (const char c : text) {
        width += Advance(font, c);
    }
    return width;
}

std::uint8_t Alpha(const FontSheet& sheet, int x, int y) {
    return sheet.picture.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(sheet.picture.width) +
                                 static_cast<std::size_t>(x)) *
                                    4 +
                                3];
}

/// The rows of a character's cell that hold ink (alpha over half), as [first, last]; {-1, -1} if none.
std::pair<int, int> InkRows(const Font& font, char c) {
    const int cell = font.style.cellSize;
    const int i = Index(c);
    const int x0 = cell * (i / font_files::kGlyphsPerColumn);
    const int y0 = cell * (i % font_files::kGlyphsPerColumn);
    int first = -1;
    int last = -1;
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            // The drop shadow is dimmer than the letters: count the letters only.
            const std::uint8_t* p =
                &font.sheet.picture.pixels[(static_cast<std::size_t>(y0 + y) *
                                                static_cast<std::size_t>(font.sheet.picture.width) +
                                            static_cast<std::size_t>(x0 + x)) *
                                           4];
            if (p[3] > 128 && p[0] > 128) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    }
    return {first, last};
}

TEST(GameFonts, EveryGlyphKeepsInsideItsCellWithEmptyEdges) {
    for (const Font& font : Fonts()) {
        SCOPED_TRACE(font.name);
        const int cell = font.style.cellSize;
        const auto& picture = font.sheet.picture;
        EXPECT_EQ(0, picture.width & (picture.width - 1));
        EXPECT_EQ(0, picture.height & (picture.height - 1));
        ASSERT_GE(picture.width, 12 * cell);
        ASSERT_GE(picture.height, 8 * cell);
        // A cell drawn larger than the sheet reads one texel past its edges: a cell's first and last
        // rows and columns are clear, so no neighbour's ink shows.
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const bool edge =
                    x % cell == 0 || y % cell == 0 || x % cell == cell - 1 || y % cell == cell - 1;
                if (edge || x >= 12 * cell || y >= 8 * cell) {
                    ASSERT_EQ(0, Alpha(font.sheet, x, y)) << "ink at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(GameFonts, LettersAreAboutSixPixelsWideWithTenRowsOfInkAtTheTop) {
    for (const Font& font : Fonts()) {
        SCOPED_TRACE(font.name);
        const double capitals = DrawnWidth(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZ") / 26.0;
        const double small = DrawnWidth(font, "abcdefghijklmnopqrstuvwxyz") / 26.0;
        EXPECT_GE(capitals, 5.5);
        EXPECT_LE(capitals, 7.0);
        EXPECT_GE(small, 4.5);
        EXPECT_LE(small, 6.5);
        const int blank = Advance(font, ' ');
        EXPECT_GE(blank, 4);
        EXPECT_LE(blank, 5);
        // Capitals start on row 1 or 2 (row 0 stays clear); descenders end by row 11, so rows 12
        // pixels apart do not touch.
        const auto capital = InkRows(font, 'H');
        EXPECT_GE(capital.first, 1);
        EXPECT_LE(capital.first, 2);
        EXPECT_GE(capital.second - capital.first + 1, 7);
        EXPECT_LE(capital.second - capital.first + 1, 9);
        int lowest = 0;
        for (const char c : std::string("gjpqy")) {
            lowest = std::max(lowest, InkRows(font, c).second);
        }
        EXPECT_LE(lowest, 11);
    }
}

TEST(GameFonts, TheDashLandsAtMidHeightOnceTheGameDropsIt) {
    for (const Font& font : Fonts()) {
        SCOPED_TRACE(font.name);
        const auto dash = InkRows(font, '-');
        const auto x = InkRows(font, 'x');
        ASSERT_GE(dash.first, 0);
        EXPECT_GT(dash.first + font_rules::kDashDrop, x.first);
        EXPECT_LT(dash.second + font_rules::kDashDrop, x.second);
    }
}

TEST(GameFonts, TheLongestSummaryLinesFitThePanel) {
    // The Test summaries write 54-character lines in the heading font from x 164, inside the panel
    // that the scorecards lay from x 7 to 467.
    const Font& heading = Fonts()[1];
    for (const char* line : {"South Africa scored 350/10 and declared their 1st Inn.",
                             "New Zealand scored 287/9 and Declared their 1st Inn.",
                             "England travel to Chittagong to play the"}) {
        SCOPED_TRACE(line);
        EXPECT_LE(164 + DrawnWidth(heading, line), 467);
    }
    // The cup table's header, in the heading font from x + 63: each heading starts near its column.
    const std::string header = "Teams               Mat      Won      Lost     Tied      Pts     NetRR";
    const struct {
        const char* word;
        int column;
    } columns[] = {{"Mat", 172}, {"Won", 220}, {"Lost", 271}, {"Tied", 316}, {"Pts", 364}, {"NetRR", 396}};
    for (const auto& column : columns) {
        const std::size_t at = header.find(column.word);
        const int x = 63 + DrawnWidth(heading, header.substr(0, at));
        EXPECT_NEAR(column.column, x, 14) << column.word;
    }
}

// The description read back by the rules the font class reads it with: a line ended by CR LF, then
// integers each ended by one separator (a blank, tab, comma, full stop, LF or a CR LF pair).
TEST(GameFonts, TheDescriptionReadsBackByTheFontRules) {
    for (const Font& font : Fonts()) {
        SCOPED_TRACE(font.name);
        const std::string& text = font.sheet.description;
        const std::size_t lineEnd = text.find("\r\n");
        ASSERT_NE(std::string::npos, lineEnd);
        EXPECT_EQ("sheet.png", text.substr(0, lineEnd));
        std::vector<long> numbers;
        std::string word;
        for (std::size_t i = lineEnd + 2; i < text.size(); ++i) {
            const char c = text[i];
            if (c == ' ' || c == '\t' || c == ',' || c == '.' || c == '\n' || c == '\r') {
                ASSERT_FALSE(word.empty()) << "two separators in a row at " << i;
                numbers.push_back(std::stol(word));
                word.clear();
                if (c == '\r') {
                    ASSERT_EQ('\n', text.at(i + 1));
                    ++i;
                }
            } else {
                ASSERT_TRUE(c == '-' || (c >= '0' && c <= '9')) << "unexpected byte at " << i;
                word += c;
            }
        }
        EXPECT_TRUE(word.empty()) << "the last number has no separator";
        const std::size_t table = static_cast<std::size_t>(font_files::kGlyphCount);
        ASSERT_EQ(5 + table + 1, numbers.size());
        EXPECT_EQ(font.style.cellSize, numbers[0]);
        EXPECT_EQ(font.style.cellSize, numbers[1]);
        EXPECT_EQ(font.style.wordSpacing, numbers[3]);
        EXPECT_EQ(static_cast<long>(table), numbers[4]);
        for (std::size_t i = 0; i < table; ++i) {
            EXPECT_EQ(font.sheet.widths[i], numbers[5 + i]);
        }
    }
}

TEST(GameFonts, AMissingFaceIsAClearFailure) {
    FontStyle style = game_fonts::kBodyStyle;
    style.fontFile = "NoSuchFace.ttf";
    FontSheet sheet;
    std::string error;
    EXPECT_FALSE(MakeFontSheet(style, "x.png", sheet, error));
    EXPECT_NE(std::string::npos, error.find("NoSuchFace.ttf"));
}

TEST(GameFonts, ACellTooSmallForTheGlyphsIsRefused) {
    FontStyle style = game_fonts::kBodyStyle;
    style.cellSize = 8;
    FontSheet sheet;
    std::string error;
    EXPECT_FALSE(MakeFontSheet(style, "x.png", sheet, error));
    EXPECT_NE(std::string::npos, error.find("does not fit"));
}

}  // namespace
