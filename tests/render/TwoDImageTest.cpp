/*
 * Draws parts of a small four-colour sheet through the image interface and reads screen pixels to
 * pin down where each form of Render and RenderScale puts its rectangle and which part of the
 * sheet it takes. The fixture loads the sheet in its constructor and frees it in its destructor,
 * so each test starts with one image and a use count of 1 in slot 0. Draws either sit inside the
 * caller's 2D pass or open one for themselves, and colour and source rectangle carry over from one
 * call to the next.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "commonSrc/render/PC2DImage.h"
#include "commonSrc/render/Quad.h"
#include "tests/render/RenderFixture.h"

namespace {

/// 64 x 32: the top half red on the left and green on the right, the bottom half blue, and the
/// 16 x 8 rectangle at (16, 8) white.
Rgba Sheet(int x, int y) {
    // Tested first because the white rectangle lies inside the red area.
    if (x >= 16 && x < 32 && y >= 8 && y < 16) {
        return kWhite;
    }
    if (y >= 16) {
        return kBlue;
    }
    return x < 32 ? kRed : kGreen;
}

class TwoDImageTest : public RenderFixture {
protected:
    TwoDImageTest() {
        UseArchive({{7, "sheet.tga", MakeTga(64, 32, 32, Sheet)}});
        image = images->Get2DImage();
        image->LoadImage("sheet.tga", 0);
    }
    // Runs before the base class is torn down, so the image list is still there to take the image
    // back.
    ~TwoDImageTest() override { images->Free2DImage(image); }

    C2DImage* image = nullptr;
};

TEST_F(TwoDImageTest, LoadingTakesThePicturesOwnSizeAndBlends) {
    auto* pc = static_cast<PC2DImage*>(image);
    EXPECT_EQ(pc->width, 64);
    EXPECT_EQ(pc->height, 32);
    // Loading alone turns on alpha blending for the image; no caller asked for it.
    EXPECT_TRUE(pc->hud().ownBlend);
    EXPECT_EQ(pc->hud().blendMode, 1);

    C2DImage* byId = images->Get2DImage();
    // The explicit type selects the overload that takes an archive id, here the 7 given to the
    // sheet.
    EXPECT_EQ(byId->LoadImage(std::uint16_t{7}, 0), 1);
    EXPECT_EQ(static_cast<PC2DImage*>(byId)->width, 64);
    // Loading by id ends at the same texture as loading by name, so the count rises instead of a
    // second slot being used.
    EXPECT_EQ(textures->countAt(0), 2);  // one texture shared by both images
    images->Free2DImage(byId);
    EXPECT_EQ(textures->countAt(0), 1);

    C2DImage* unknown = images->Get2DImage();
    // An unknown id or a null name returns 0, whereas a name that is merely not in the archive
    // still returns 1.
    EXPECT_EQ(unknown->LoadImage(std::uint16_t{99}, 0), 0);
    EXPECT_EQ(unknown->LoadImage(static_cast<const char*>(nullptr), 0), 0);
    images->Free2DImage(unknown);
}

TEST_F(TwoDImageTest, TheWholePictureDrawsAtItsPlaceSpanningSizeMinusOne) {
    Begin2DFrame();
    image->Render(10, 20);
    End2DFrame();
    // Corners (10, 20)-(73, 51).
    EXPECT_TRUE(Near(Pixel(12, 22), kRed));
    EXPECT_TRUE(Near(Pixel(70, 22), kGreen));
    EXPECT_TRUE(Near(Pixel(40, 49), kBlue));
    // The right corner is 10 + 64 - 1 = 73 and is itself not filled, so column 72 is the last one
    // drawn. The bottom works the same way: 20 + 32 - 1 = 51.
    EXPECT_EQ(Pixel(73, 30), kBlack);
    EXPECT_EQ(Pixel(30, 51), kBlack);
    EXPECT_EQ(Pixel(9, 30), kBlack);
}

TEST_F(TwoDImageTest, APartFromAPointToTheCornerDrawsUnscaled) {
    Begin2DFrame();
    image->Render(10, 20, 16, 8);  // 48 x 24 from (16, 8): white top-left, blue bottom
    End2DFrame();
    EXPECT_TRUE(Near(Pixel(13, 23), kWhite));
    // Screen x = 35 is 25 into the part, so sheet column 16 + 25 = 41, in the green half. Below, y
    // = 40 is 20 rows in, so sheet row 28, which is blue.
    EXPECT_TRUE(Near(Pixel(35, 23), kGreen));
    EXPECT_TRUE(Near(Pixel(30, 40), kBlue));
    EXPECT_EQ(Pixel(57, 30), kBlack);  // 48 wide: corners 10 and 57
    EXPECT_EQ(Pixel(30, 43), kBlack);  // 24 high: corners 20 and 43
}

TEST_F(TwoDImageTest, SubPictureFormsNestInsideTheCallersTwoDPass) {
    Begin2DFrame();
    image->Render(100, 100, 16, 8, 16, 8);
    // The image's own End2D must not close the caller's pass, or the next draw and End2DFrame
    // would find it already over.
    EXPECT_TRUE(renderer->In2DMode());
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    image->Render(200, 100, 0, 16);
    EXPECT_TRUE(renderer->In2DMode());
    End2DFrame();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(Near(Pixel(105, 103), kWhite));
    EXPECT_EQ(Pixel(116, 103), kBlack);
    EXPECT_TRUE(Near(Pixel(205, 105), kBlue));
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(TwoDImageTest, SubPictureFormsEnterTwoDModeOnTheirOwn) {
    renderer->SetBackgroundColour(0, 0, 0, kFixedOne);
    renderer->BeginFrame();
    // Begin2D was not called, so the image has to enter 2D mode and leave it again by itself.
    image->Render(100, 100, 16, 8, 16, 8);
    EXPECT_FALSE(renderer->In2DMode());
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    glFinish();
    EXPECT_TRUE(Near(Pixel(105, 103), kWhite));
}

TEST_F(TwoDImageTest, ScaledFormsStretchARectangle) {
    Begin2DFrame();
    image->RenderScale(0, 0, 0, 0, 32, 32, 64, 64);  // the left half doubled
    // This short form takes its source from the call before it, so the order of the two matters.
    image->RenderScale(100, 0, 64, 16);              // the same rectangle again, at 64 x 16
    End2DFrame();
    EXPECT_TRUE(Near(Pixel(4, 4), kRed));
    EXPECT_TRUE(Near(Pixel(40, 20), kWhite));  // (16..31, 8..15) doubled is (32..63, 16..31)
    EXPECT_TRUE(Near(Pixel(20, 50), kBlue));
    EXPECT_EQ(Pixel(64, 20), kBlack);
    EXPECT_TRUE(Near(Pixel(104, 2), kRed));
    EXPECT_TRUE(Near(Pixel(150, 12), kBlue));
}

TEST_F(TwoDImageTest, ItsColourTintsAndBlendsTheDrawsThatFollow) {
    Begin2DFrame();
    image->SetColor(65536, 65536, 65536, 16384);      // a quarter opaque
    image->RenderScale(0, 0, 0, 16, 64, 16, 64, 16);  // the blue half over black
    // The tint multiplies the picture, so white times (1, 0, 0) comes out red.
    image->SetColor(65536, 0, 0, 65536);              // opaque, only red let through
    image->RenderScale(100, 0, 16, 8, 16, 8, 16, 8);  // the white rectangle
    End2DFrame();
    const Rgba faint = Pixel(30, 8);
    EXPECT_EQ(faint[0], 0);
    EXPECT_EQ(faint[1], 0);
    // 16384 / 65536 is a quarter, and a quarter of 255 over black is about 64.
    EXPECT_NEAR(faint[2], 64, 3);
    EXPECT_TRUE(Near(Pixel(108, 4), kRed));
}

TEST_F(TwoDImageTest, AnUnreadablePictureHasSizeZeroAndDrawsNothing) {
    C2DImage* broken = images->Get2DImage();
    // The call still returns 1; only the zero size tells that there is no picture.
    EXPECT_EQ(broken->LoadImage("missing.png", 0), 1);
    EXPECT_EQ(static_cast<PC2DImage*>(broken)->width, 0);
    Begin2DFrame();
    // Spanning size minus one would make this -1 wide, so an image without a size has to skip the
    // draw.
    broken->Render(10, 10);
    broken->RenderScale(10, 10, 100, 100);
    // The explicit rectangle brings a size of its own, yet nothing may be drawn without a picture
    // behind it.
    broken->RenderScale(10, 10, 0, 0, 16, 16, 100, 100);
    broken->Render(10, 10, 0, 0, 16, 16);
    End2DFrame();
    EXPECT_EQ(Pixel(50, 50), kBlack);
    images->Free2DImage(broken);
}

TEST_F(TwoDImageTest, FreeingIgnoresNullAndTheDebugFill) {
    images->Free2DImage(nullptr);
    // The fill a debug heap leaves in freed memory, taken as a pointer on purpose.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    images->Free2DImage(reinterpret_cast<C2DImage*>(std::uintptr_t{0xCDCDCDCDU}));
    // The fixture's image still holds its single use, so neither call released anything.
    EXPECT_EQ(textures->countAt(0), 1);
}

}  // namespace
