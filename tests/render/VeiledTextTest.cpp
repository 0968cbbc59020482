// Text drawn over see-through black veils, as the set-up pages dim the lists they fix and then write
// the fixed choice over them: the glyph quads must take their own colour, texture and blending,
// whatever the veils left behind.

#include <gtest/gtest.h>

#include <string>

#include "commonSrc/render/Quad.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr Fixed F(int whole) { return whole * kFixedOne; }

/// A sheet of two 8-pixel cells: the blank (see-through) and a solid white glyph.
constexpr int kCell = 8;
constexpr Rgba kSeeThrough{0, 0, 0, 0};

/// A veil at (x, y) of the given size and alpha; a glyph is drawn 20 pixels in, at twice its cell size.
struct VeiledGlyph {
    int x, y, width, height;
    Fixed alpha;
};
constexpr VeiledGlyph kVeils[] = {
    {40, 60, 150, 97, 45000},
    {200, 60, 81, 96, 50000},
    {300, 60, 81, 96, 50000},
};

class VeiledText : public RenderFixture {
protected:
    VeiledText() {
        UseArchive(
            {{1, "glyphs.tga",
              MakeTga(2 * kCell, kCell, 32, [](int x, int) { return x < kCell ? kSeeThrough : kWhite; })},
             {2, "red.tga", MakeSolidTga(2 * kCell, kCell, kRed, 32)}});
        // As the menus make their veil: a white quad with nothing loaded, blended by its own alpha.
        veil.SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        veil.ownBlend = true;
        veil.blendMode = render_mode::kBlendAlpha;
        // As a font's glyph sheet: the picture on a white quad, alpha-blended.
        glyph.Load(std::string("glyphs.tga"));
        glyph.ownBlend = true;
        glyph.blendMode = render_mode::kBlendAlpha;
        glyph.SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        // Loaded last, so its texture is the one bound when drawing starts.
        otherPicture.Load(std::string("red.tga"));
    }

    /// The veils, then one glyph in the middle of each, in one frame cleared to `clearAlpha`.
    void DrawVeilsThenText(Fixed clearAlpha) {
        renderer->SetBackgroundColour(0, 0, 0, clearAlpha);
        renderer->BeginFrame();
        renderer->Begin2D();
        for (const VeiledGlyph& v : kVeils) {
            veil.SetColor(0, 0, 0, v.alpha);
            veil.Render2D(F(v.x), F(v.y), F(v.width), F(v.height));
        }
        for (const VeiledGlyph& v : kVeils) {
            glyph.SetSubImage(F(kCell), 0, F(2 * kCell), F(kCell));
            glyph.Render2D(F(v.x + 20), F(v.y + 20), F(2 * kCell), F(2 * kCell));
        }
        End2DFrame();
    }

    Quad veil{&engine};
    Quad glyph{&engine};
    Quad otherPicture{&engine};
};

TEST_F(VeiledText, GlyphsOverBlackVeilsShowWhiteOnAnyClearColour) {
    // The first frame of a fresh renderer, then later ones, over a see-through and an opaque clear.
    for (const Fixed clearAlpha : {Fixed{0}, kFixedOne, Fixed{0}}) {
        DrawVeilsThenText(clearAlpha);
        for (const VeiledGlyph& v : kVeils) {
            EXPECT_TRUE(Near(Pixel(v.x + 28, v.y + 28), kWhite, 3))
                << "glyph in the veil at " << v.x << ", clear alpha " << clearAlpha;
            // Beside the glyph the veil darkens black further: the ground stays black.
            const Rgba beside = Pixel(v.x + 5, v.y + 5);
            EXPECT_TRUE(beside[0] == 0 && beside[1] == 0 && beside[2] == 0) << "veil at " << v.x;
        }
    }
}

TEST_F(VeiledText, TheVeilsOwnColourDoesNotLeakIntoTheNextGlyph) {
    // A veil colour that is not black, so a glyph tinted by it would show.
    renderer->SetBackgroundColour(0, 0, 0, kFixedOne);
    renderer->BeginFrame();
    renderer->Begin2D();
    veil.SetColor(0, kFixedOne, 0, kFixedOne / 2);
    veil.Render2D(F(40), F(60), F(150), F(97));
    glyph.SetSubImage(F(kCell), 0, F(2 * kCell), F(kCell));
    glyph.Render2D(F(60), F(80), F(2 * kCell), F(2 * kCell));
    glyph.SetSubImage(0, 0, F(kCell), F(kCell));
    glyph.Render2D(F(100), F(80), F(2 * kCell), F(2 * kCell));
    End2DFrame();
    EXPECT_TRUE(Near(Pixel(68, 88), kWhite, 3));
    // The blank cell lets the half-green veil show through; over opaque black that is half green.
    const Rgba blank = Pixel(108, 88);
    EXPECT_TRUE(Near(Rgba{blank[0], blank[1], blank[2], 255}, Rgba{0, 127, 0, 255}, 3));
}

}  // namespace
