/*
 * Draws quads and a HUD element through the real renderer and reads the pixels back to check
 * placement, turning, texture coordinates and texture lifetime. Screen quads are drawn between
 * Begin2DFrame and End2DFrame in pixel units, while Render draws a quad inside the projection.
 * Positions, colours and texture coordinates are 16.16 fixed-point numbers, so 1.0 is 65536 and
 * the expected values follow integer truncation.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Texture.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr Fixed F(int whole) { return whole * kFixedOne; }

class QuadTest : public RenderFixture {
protected:
    QuadTest() {
        // The sides 480 and 200 are not powers of two, so this picture is padded to 512 by 256 as
        // a texture. The second one has red and green on top, and blue and white below.
        UseArchive({{1, "wide.tga", MakeSolidTga(480, 200, kGreen)},
                    {2, "quarters.tga", MakeTga(4, 4, 24, [](int x, int y) {
                         return y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
                     })}});
    }
};

TEST_F(QuadTest, AFreshQuadDrawsOpaqueRedOverItsSpanMinusOne) {
    Quad quad(&engine);
    Begin2DFrame();
    quad.Render2D(F(100), F(50), F(64), F(32));
    End2DFrame();
    // Corners (100, 50) to (163, 81): pixels 100..162 by 50..80.
    EXPECT_EQ(Pixel(100, 50), kRed);
    EXPECT_EQ(Pixel(162, 80), kRed);
    EXPECT_EQ(Pixel(163, 60), kBlack);
    EXPECT_EQ(Pixel(120, 81), kBlack);
    EXPECT_EQ(Pixel(99, 60), kBlack);
}

TEST_F(QuadTest, ZeroWidthOrHeightDrawsNothingAndTouchesNoState) {
    Quad quad(&engine);
    Begin2DFrame();
    renderer->SetTextureMode(render_mode::kOn);
    quad.Render2D(F(100), F(50), 0, F(32));
    quad.Render2D(F(100), F(50), F(32), 0);
    EXPECT_EQ(renderer->textureMode(), render_mode::kOn);  // an untextured draw would switch it off
    End2DFrame();
    EXPECT_EQ(Pixel(110, 60), kBlack);
}

TEST_F(QuadTest, TheThirdAngleTurnsAScreenQuadAboutItsCentre) {
    Quad quad(&engine);
    // Turned by 90 degrees, the 64 by 32 rectangle becomes about 32 by 64 around the same centre,
    // roughly x 116 to 148 and y 34 to 98.
    quad.SetRotation(0, 0, 90 * kFixedOne);
    Begin2DFrame();
    quad.Render2D(F(100), F(50), F(64), F(32));  // centre (132, 66)
    End2DFrame();
    EXPECT_EQ(Pixel(132, 40), kRed);    // above the unturned rectangle, inside the turned one
    EXPECT_EQ(Pixel(105, 66), kBlack);  // inside the unturned one only
}

TEST_F(QuadTest, HudDrawsAtItsPositionPlusOffset) {
    Hud hud(&engine);
    hud.SetPosition(F(10), F(20), 0);
    hud.offsetX = F(5);
    hud.offsetY = F(6);
    hud.width = F(32);
    hud.height = F(16);
    Begin2DFrame();
    // The top left corner is (10 + 5, 20 + 6) = (15, 26). With the span minus one, the pixels run
    // from 15 to 45 and from 26 to 40.
    hud.Render();
    End2DFrame();
    EXPECT_EQ(Pixel(15, 26), kRed);
    EXPECT_EQ(Pixel(45, 40), kRed);
    EXPECT_EQ(Pixel(14, 26), kBlack);
    EXPECT_EQ(Pixel(46, 26), kBlack);
    EXPECT_EQ(Pixel(20, 41), kBlack);
}

TEST_F(QuadTest, ScalesShowThePictureAndNotItsPadding) {
    Quad quad(&engine);
    quad.Load(std::string("wide.tga"));
    ASSERT_NE(quad.texture, nullptr);
    EXPECT_EQ(quad.texture->width, 512);
    EXPECT_EQ(quad.texture->height, 256);
    EXPECT_EQ(quad.uScale, 61440);  // 480/512
    EXPECT_EQ(quad.vScale, 51200);  // 200/256
    EXPECT_TRUE(quad.textured);
    EXPECT_EQ(quad.blendMode, 1);

    // White replaces the red of a fresh quad, so that the picture's own colours can be checked.
    quad.SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    Begin2DFrame();
    quad.Render2D(0, 0, F(480), F(320));
    End2DFrame();
    // A texture coordinate of 1.0 reaches (61440, 51200), the picture's edge, not the black padding.
    EXPECT_EQ(quad.drawTexCoords[std::size_t{kTopRight} * 2], 61440);
    EXPECT_EQ(quad.drawTexCoords[std::size_t{kTopRight} * 2 + 1], 51200);
    EXPECT_TRUE(Near(Pixel(470, 10), kGreen));
    EXPECT_TRUE(Near(Pixel(10, 310), kGreen));
}

TEST_F(QuadTest, SubImageCoordinatesAreFractionsOfThePicture) {
    Quad quad(&engine);
    quad.Load(std::string("wide.tga"));
    quad.SetSubImage(0, 0, F(64), F(32));
    // Oracle: 64/480 and 1 - 32/200 of 1.0, truncated.
    EXPECT_EQ(quad.texCoords[kTopLeft], (TexCoord{0, kFixedOne}));
    // The fraction is truncated before it is taken from 1.0: 32 * 65536 / 200 is 10485, which
    // leaves 55051. Truncating 0.84 directly would give 55050. The divisors are the picture's
    // size, not the padded 512 by 256.
    EXPECT_EQ(quad.texCoords[kBottomRight], (TexCoord{64 * 65536 / 480, kFixedOne - 32 * 65536 / 200}));
    EXPECT_EQ(quad.texCoords[kBottomLeft], (TexCoord{0, kFixedOne - 32 * 65536 / 200}));
    EXPECT_EQ(quad.texCoords[kTopRight], (TexCoord{64 * 65536 / 480, kFixedOne}));
}

TEST_F(QuadTest, SubImageDrawsThatPartOfThePicture) {
    Quad quad(&engine);
    quad.Load(std::string("quarters.tga"));
    quad.SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
    Begin2DFrame();
    const struct {
        Fixed x, y;
        Rgba colour;
    } parts[] = {{0, 0, kRed}, {F(2), 0, kGreen}, {0, F(2), kBlue}, {F(2), F(2), kWhite}};
    for (std::size_t i = 0; i < 4; ++i) {
        quad.SetSubImage(parts[i].x, parts[i].y, parts[i].x + F(2), parts[i].y + F(2));
        // A span of 33 covers 32 pixels, so the quads stand 40 apart without touching.
        quad.Render2D(F(static_cast<int>(i) * 40), 0, F(33), F(33));
    }
    End2DFrame();
    for (std::size_t i = 0; i < 4; ++i) {
        // The sample sits in the middle of each quad, far from its edges, where filtering could
        // mix in a neighbouring colour.
        EXPECT_TRUE(Near(Pixel(static_cast<int>(i) * 40 + 16, 16), parts[i].colour)) << "part " << i;
    }
}

TEST_F(QuadTest, FlippingTwiceRestoresTheCoordinates) {
    Quad quad(&engine);
    quad.Load(std::string("wide.tga"));
    quad.SetSubImage(F(10), F(20), F(70), F(90));
    const auto before = quad.texCoords;
    quad.FlipHorizontal();
    // A flip mirrors u about the middle of the whole picture and does not swap the edges of the
    // sub-image. The left edge at 10/480 is 1365 and becomes 64171.
    EXPECT_EQ(quad.texCoords[kTopLeft].u, kFixedOne - before[kTopLeft].u);
    EXPECT_EQ(quad.texCoords[kTopLeft].v, before[kTopLeft].v);
    quad.FlipHorizontal();
    quad.FlipVertical();
    EXPECT_EQ(quad.texCoords[kBottomRight].v, kFixedOne - before[kBottomRight].v);
    quad.FlipVertical();
    // Taking a value from 1.0 twice gives it back without rounding, so exact equality holds.
    EXPECT_EQ(quad.texCoords, before);
}

TEST_F(QuadTest, AnUnreadablePictureGivesSizeZeroAndDrawsNothing) {
    Quad quad(&engine);
    quad.Load(std::string("missing.tga"));
    // A failed load still leaves a texture object, with size zero, so a null check alone does not
    // detect it.
    ASSERT_NE(quad.texture, nullptr);
    EXPECT_EQ(quad.GetOriginalImageWidth(), 0);
    EXPECT_EQ(quad.uScale, 0);
    EXPECT_EQ(quad.vScale, 0);
    const auto coordinates = quad.texCoords;
    // A picture of size zero has nothing to divide by, so the coordinates must stay as they were.
    quad.SetSubImage(0, 0, F(16), F(16));
    EXPECT_EQ(quad.texCoords, coordinates);

    Begin2DFrame();
    quad.Render2D(F(10), F(10), F(50), F(50));
    // The same quad is also tried in the projection, where it would cover the centre pixel if it
    // were drawn.
    quad.SetPosition(0, 0, -F(20));
    quad.Render();
    End2DFrame();
    EXPECT_EQ(Pixel(30, 30), kBlack);
    EXPECT_EQ(Pixel(240, 160), kBlack);
}

TEST_F(QuadTest, EachQuadHoldsExactlyOneReference) {
    Texture* shared = textures->Load("wide.tga", false);  // the test's own reference
    ASSERT_EQ(textures->countAt(0), 1);
    {
        Quad byName(&engine);
        byName.Load(std::string("wide.tga"));
        Quad byPointer(&engine);
        byPointer.Load(shared);
        EXPECT_EQ(byPointer.texture, shared);
        // The three references are the test's own and one for each quad, whether it loaded by name
        // or by pointer.
        EXPECT_EQ(textures->countAt(0), 3);
        byName.Load(std::string("wide.tga"));  // reloading the same picture keeps one reference
        EXPECT_EQ(textures->countAt(0), 3);
        // Loading another picture gives up the quad's reference to the first, which takes the
        // count from 3 to 2.
        byName.Load(std::string("quarters.tga"));
        EXPECT_EQ(textures->countAt(0), 2);
    }
    EXPECT_EQ(textures->countAt(0), 1);
    EXPECT_EQ(textures->getAt(0), shared);
    EXPECT_EQ(textures->getAt(1), nullptr);  // quarters.tga went with its quad
    // The destroyed quads gave back only their own references. This releases the last one, which
    // empties the slot.
    textures->ReleaseTexture(shared);
    EXPECT_EQ(textures->getAt(0), nullptr);
}

TEST_F(QuadTest, LoadingANullTextureDrawsUntextured) {
    Quad quad(&engine);
    quad.Load(static_cast<Texture*>(nullptr));
    // The flag is set even for a null texture, so it does not prove that there is one. The draw
    // must check the pointer too.
    EXPECT_TRUE(quad.textured);
    EXPECT_EQ(quad.texture, nullptr);
    Begin2DFrame();
    quad.Render2D(F(10), F(10), F(20), F(20));
    EXPECT_EQ(renderer->textureMode(), render_mode::kOff);
    End2DFrame();
    EXPECT_EQ(Pixel(15, 15), kRed);
}

TEST_F(QuadTest, ThreeDQuadsDrawAtTheirPlaceInTheProjection) {
    Quad quad(&engine);
    quad.SetColor(0, 0, kFixedOne, kFixedOne);
    quad.SetPosition(0, 0, -F(20));
    renderer->SetBackgroundColour(0, 0, 0, kFixedOne);
    renderer->BeginFrame();
    quad.Render();
    glFinish();
    // The default frustum (-5..5 at distance 10) shows the 2 x 2 quad at 20 as the middle tenth.
    EXPECT_EQ(Pixel(240, 160), kBlue);
    EXPECT_EQ(Pixel(240 + 30, 160), kBlack);
    EXPECT_EQ(Pixel(240 + 20, 160 + 12), kBlue);
    // The quad leaves the vertex array switched off, so whatever draws next must enable it itself.
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
}

TEST_F(QuadTest, WorldCoordinatesAreNormalisedDeviceCoordinates) {
    Quad quad(&engine);
    // On the 480 by 320 screen x maps to x / 240 - 1 and y to 1 - y / 160, so y turns from
    // downwards to upwards.
    EXPECT_EQ(quad.GetWorldCoords(0, 0), (Vector3{-kFixedOne, kFixedOne, kFixedOne}));
    EXPECT_EQ(quad.GetWorldCoords(240, 160), (Vector3{0, 0, kFixedOne}));
    EXPECT_EQ(quad.GetWorldCoords(480, 320), (Vector3{kFixedOne, -kFixedOne, kFixedOne}));
    Quad detached;  // no renderer, so no screen size to divide by
    EXPECT_EQ(detached.GetWorldCoords(10, 10), (Vector3{0, 0, kFixedOne}));
}

}  // namespace
