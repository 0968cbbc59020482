/*
 * Draws one glyph square through the renderer and reads pixels back to check tint, blending and
 * the refusal of bad indices. OneGlyph owns the arrays that its FontGeometry describes, so it must
 * live until the render is done.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "commonSrc/render/FontGeometry.h"
#include "commonSrc/render/Texture.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr Fixed F(int whole) { return whole * kFixedOne; }

/// One glyph square at (x, y) of side s, with the glyph sheet's whole picture.
struct OneGlyph {
    // Corners run top left, bottom left, bottom right, top right, with y growing downwards. The
    // colours and texture coordinates follow the same order, so v is 1 at the top edge and 0 at
    // the bottom.
    OneGlyph(int x, int y, int s, std::array<Fixed, 4> colour)
        : vertices{Vector3{F(x), F(y), 0}, Vector3{F(x), F(y + s), 0}, Vector3{F(x + s), F(y + s), 0},
                   Vector3{F(x + s), F(y), 0}},
          colours{colour, colour, colour, colour} {}

    FontGeometry Geometry(Texture* texture) {
        return FontGeometry{vertices, colours, texCoords, indices, colourBytes, texture};
    }

    std::array<Vector3, 4> vertices;
    std::array<std::array<Fixed, 4>, 4> colours;
    std::array<TexCoord, 4> texCoords{TexCoord{0, kFixedOne}, TexCoord{0, 0}, TexCoord{kFixedOne, 0},
                                      TexCoord{kFixedOne, kFixedOne}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    std::vector<std::uint16_t> indices{0, 1, 2, 0, 2, 3};
    std::array<std::uint8_t, 16> colourBytes{};
};

using FontDrawing = RenderFixture;

TEST_F(FontDrawing, AStringDrawsItsGlyphsTintedAndBlended) {
    // A white sheet, so the colour on screen comes from the tint alone.
    UseArchive({{1, "glyphs.tga", MakeSolidTga(8, 8, kWhite)}});
    Texture* sheet = textures->Load("glyphs.tga", true);
    OneGlyph glyph(20, 30, 40, {kFixedOne, 0, 0, kFixedOne / 2});
    Begin2DFrame();
    renderer->Render(glyph.Geometry(sheet));
    EXPECT_EQ(renderer->blendMode(), render_mode::kBlendOff);
    End2DFrame();
    // Render writes the converted colours into the glyph's own bytes. Half of 255 is 127.5, which
    // is cut to 127.
    EXPECT_EQ(glyph.colourBytes[0], 255);
    EXPECT_EQ(glyph.colourBytes[3], 127);
    // Half red over opaque black; alpha blends the same way: 0.5 x 0.5 + 1 x 0.5.
    EXPECT_TRUE(Near(Pixel(40, 50), Rgba{127, 0, 0, 191}, 3));
    // The square covers x 20 to 60, so x 70 still shows the background.
    EXPECT_EQ(Pixel(70, 50), kBlack);
}

TEST_F(FontDrawing, IndicesBeyondTheVerticesDrawNothing) {
    OneGlyph glyph(20, 30, 40, {kFixedOne, kFixedOne, kFixedOne, kFixedOne});
    // Four vertices allow indices 0 to 3, so 4 is the first one out of range.
    glyph.indices.back() = 4;
    Begin2DFrame();
    renderer->Render(glyph.Geometry(nullptr));
    End2DFrame();
    EXPECT_EQ(Pixel(40, 50), kBlack);
}

}  // namespace
