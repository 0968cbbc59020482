/*
 * Checks which texts RenderMatrix() draws and where, without rendering anything: a font that only
 * records its DrawString() calls is set as the engine's font, and its record is compared with the
 * matrix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/extras/MatrixDisplay.h"
#include "commonSrc/extras/QZFont.h"
#include "commonSrc/math/Matrix.h"

namespace {

struct DrawnText {
    unsigned char font;
    std::string text;
    int x;
    int y;
};

class RecordingFont : public QZFont {
public:
    RecordingFont() : QZFont(nullptr) {}
    void DrawString(unsigned char font, const char* text, int x, int y, bool /*option*/) override {
        drawn.push_back({font, text, x, y});
    }
    std::vector<DrawnText> drawn;
};

TEST(RenderMatrix, DrawsEachEntryInStorageOrderOnAFourByFourGrid) {
    Engine engine;
    RecordingFont font;
    engine.bitmapFont = &font;
    Matrix matrix;
    for (int i = 0; i < 16; ++i) {
        // The entries run from -560000 to 490000 and all differ, so a swapped row and column would
        // show; entry 8 covers zero.
        matrix[i] = (i - 8) * 70000;
    }
    RenderMatrix(&engine, &matrix);

    ASSERT_EQ(font.drawn.size(), 16U);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int entry = 4 * row + column;
            const DrawnText& d = font.drawn[static_cast<std::size_t>(entry)];
            EXPECT_EQ(d.font, 1);
            EXPECT_EQ(d.text, std::to_string((entry - 8) * 70000)) << entry;
            // Positions are 16.16, with columns 90 and rows 20 apart: entry 6, in row 1 and column
            // 2, belongs at 180 and 20.
            EXPECT_EQ(d.x, 90 * column * 65536) << entry;
            EXPECT_EQ(d.y, 20 * row * 65536) << entry;
        }
    }
}

TEST(RenderMatrix, DrawsNothingWithoutAFontOrAMatrix) {
    Engine engine;
    Matrix matrix;
    RenderMatrix(&engine, &matrix);  // no font
    RecordingFont font;
    engine.bitmapFont = &font;
    RenderMatrix(&engine, nullptr);
    RenderMatrix(nullptr, &matrix);
    EXPECT_TRUE(font.drawn.empty());
}

}  // namespace
