/*
 * Renders text, a picture rectangle and a two-layer texture through real frames and checks the
 * pixels that come out. GlyphSheet paints the sheet, LoadFont serves it with a font description
 * from an archive and loads the font, and Draw wraps a single text call in its own 2D frame. The
 * tests then read pixels inside and just outside the expected ink, so the frame has to be ended
 * before Pixel is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/render/Quad.h"
#include "game/shell/GameFont.h"
#include "game/shell/MultiTexture.h"
#include "game/shell/ScreenImage.h"
#include "tests/render/RenderFixture.h"
#include "tests/shellmanagers/FontFixture.h"

namespace {

constexpr int kCell = 24;
constexpr int kSheetWidth = 12 * kCell;
constexpr int kSheetHeight = 8 * kCell;
constexpr Rgba kClear{0, 0, 0, 0};

// A 6 x 10 block of ink at the top left of the cells of 'A' (red) and 'B' (green), a 6 x 2 dash in
// the cell of '-' (blue); everything else transparent.
Rgba GlyphSheet(int x, int y) {
    const int column = x / kCell;
    const int row = y / kCell;
    const int inCellX = x % kCell;
    const int inCellY = y % kCell;
    // Cells run down each column before moving right, eight to a column. 'A' is 65 - 32 = 33, so
    // it lies in column 4, row 1, as 4 * 8 + 1 = 33.
    const int index = column * 8 + row;
    if (index == 'A' - 32 && inCellX < 6 && inCellY < 10) {
        return kRed;
    }
    if (index == 'B' - 32 && inCellX < 6 && inCellY < 10) {
        return kGreen;
    }
    if (index == '-' - 32 && inCellX < 6 && inCellY < 2) {
        return kBlue;
    }
    return kClear;
}

class FontDrawing : public RenderFixture {
protected:
    void LoadFont(bool withSheet) {
        FontDescription description;
        description.Entry('A') = 4;
        description.Entry('B') = 6;
        std::vector<StoredEntry> entries{{1, "font.fnt", description.Bytes()}};
        if (withSheet) {
            entries.push_back({2, "sheet.tga", MakeTga(kSheetWidth, kSheetHeight, 32, GlyphSheet)});
        }
        UseArchive(entries);
        // A failed ASSERT here ends only this helper; the calling test carries on with an unloaded
        // font.
        ASSERT_EQ(font.LoadFont(&engine, "font.fnt"), 1);
    }

    void Draw(const char* text, int x, int y, bool centred) {
        Begin2DFrame();
        CFont::DrawText(&font, text, x, y, centred);
        End2DFrame();
    }

    CFont font;
};

using ImageDrawing = RenderFixture;

TEST_F(FontDrawing, CentredTextShowsEachGlyphsInkWhereItsCellIsDrawn) {
    LoadFont(true);
    Draw("AB", 100, 50, true);
    // 'A' starts 19 left of 100 and advances 21; the cells' empty parts let the black through.
    EXPECT_TRUE(Near(Pixel(83, 54), kRed, 4));
    // 'B' starts at 81 + 21 = 102, so 104 is inside its six columns of ink. The black checks fall
    // between the two inks, below the ten rows, and left of the first cell.
    EXPECT_TRUE(Near(Pixel(104, 54), kGreen, 4));
    EXPECT_EQ(Pixel(95, 54), kBlack);
    EXPECT_EQ(Pixel(83, 62), kBlack);
    EXPECT_EQ(Pixel(78, 54), kBlack);
}

TEST_F(FontDrawing, ADashSitsFourPixelsBelowTheLine) {
    LoadFont(true);
    Draw("-", 200, 100, false);
    EXPECT_TRUE(Near(Pixel(202, 104), kBlue, 4));
    // The ink fills only the top two rows of the cell, so a dash drawn without the shift would
    // colour this pixel.
    EXPECT_EQ(Pixel(202, 100), kBlack);
}

TEST_F(FontDrawing, AFontWithoutItsSheetDrawsNothing) {
    LoadFont(false);
    Draw("AB-AB", 100, 50, false);
    // A step of three pixels cannot jump over a 6 x 10 letter block, so a drawn letter would be
    // hit.
    for (int y = 40; y < 90; y += 3) {
        for (int x = 90; x < 220; x += 3) {
            ASSERT_EQ(Pixel(x, y), kBlack) << x << ", " << y;
        }
    }
}

TEST_F(ImageDrawing, AnImageRectangleIsDrawnUnscaledSpanningOnePixelLessEachWay) {
    UseArchive({{1, "white.tga", MakeSolidTga(kSheetWidth, kSheetHeight, kWhite)}});
    CImage image(&engine, "white.tga");
    image.SetDisplayRect({48, 24, 24, 24});
    Begin2DFrame();
    image.Draw(10, 20);
    End2DFrame();
    EXPECT_EQ(Pixel(10, 20), kWhite);
    // A width of 24 from x = 10 lights 10 to 32, which is 23 pixels; 33 is already black. The
    // height behaves the same from 20 to 42.
    EXPECT_EQ(Pixel(32, 42), kWhite);
    EXPECT_EQ(Pixel(33, 30), kBlack);
    EXPECT_EQ(Pixel(20, 43), kBlack);
    EXPECT_EQ(Pixel(9, 30), kBlack);
}

TEST_F(ImageDrawing, AMultiTextureShowsItsOverlayPaintedOverItsBase) {
    UseArchive({{1, "face.tga", MakeSolidTga(4, 4, kRed, 32)},
                {2, "kit.tga", MakeTga(4, 4, 32, [](int x, int) { return x < 2 ? kGreen : kClear; })}});
    MultiTexture painted(&engine, "face.tga", "kit.tga", true);
    Quad quad(&engine);
    quad.Load(&painted);
    quad.SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    Begin2DFrame();
    quad.Render2D(0, 0, 41 * kFixedOne, 41 * kFixedOne);
    End2DFrame();
    // The four texels spread over about 40 pixels, so 5 and 35 fall in the outer texels, well away
    // from the green edge near 20.
    EXPECT_TRUE(Near(Pixel(5, 20), kGreen, 4));
    EXPECT_TRUE(Near(Pixel(35, 20), kRed, 4));
}

}  // namespace
