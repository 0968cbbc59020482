/*
 * Loads pictures from archives built in memory, draws them over the whole screen and reads pixels
 * back, so decoding, padding, upload and sampling are checked together. The texture list hands out
 * shared, counted textures held in numbered slots, and other tests pin how names match, how counts
 * fall and how slots are reused. After a context is recreated the order is fixed: the renderer is
 * told first, then the list, and then each texture is rebuilt with Initialize before it is drawn.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Texture.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr Fixed F(int whole) { return whole * kFixedOne; }

/// An RGBA PNG written by libpng, rows top first as PNG stores them.
std::vector<std::uint8_t> MakePng(int width, int height, const PixelFunction& pixel) {
    // libpng's simplified API wants the structure zeroed and its version set before any other use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba c = pixel(x, y);
            pixels.insert(pixels.end(), c.begin(), c.end());
        }
    }
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the size needed; the second call
    // does the writing. The row stride of 0 means rows are packed without gaps, as the loop above
    // built them.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<std::uint8_t> file(size);
    png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
    // The second call sets size to the bytes it wrote, so the vector is cut to exactly the file.
    file.resize(size);
    return file;
}

class TextureTest : public RenderFixture {
protected:
    /// Draws the whole of a texture over the screen, untinted, and returns the pixel at (x, y).
    Rgba DrawAndRead(Texture* texture, int x, int y) {
        Quad quad(&engine);
        quad.Load(texture);
        quad.SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        Begin2DFrame();
        // One more than the screen each way, so a quad that spans one pixel less than its size
        // still reaches the last column and row.
        quad.Render2D(0, 0, F(kWidth + 1), F(kHeight + 1));
        End2DFrame();
        return Pixel(x, y);
    }
};

TEST_F(TextureTest, PicturesArePaddedToPowerOfTwoSidesAndKeepTheirOwnSize) {
    UseArchive({{1, "odd.png", MakePng(100, 60, [](int, int) { return kBlue; })},
                {2, "ninetysix.tga", MakeSolidTga(96, 96, kRed)},
                {3, "square.tga", MakeSolidTga(64, 64, kRed)}});
    struct Case {
        const char* name;
        std::int32_t width, height, originalWidth, originalHeight;
    };
    const Case cases[] = {
        {"odd.png", 128, 64, 100, 60}, {"ninetysix.tga", 128, 128, 96, 96}, {"square.tga", 64, 64, 64, 64}};
    for (const Case& c : cases) {
        Texture* texture = textures->Load(c.name, false);
        // The name shows that GL was reached; the sizes below show that the padded and the
        // picture's own measures are kept apart.
        EXPECT_NE(texture->glName, 0U) << c.name;
        EXPECT_EQ(texture->width, c.width) << c.name;
        EXPECT_EQ(texture->height, c.height) << c.name;
        EXPECT_EQ(texture->originalImageWidth, c.originalWidth) << c.name;
        EXPECT_EQ(texture->originalImageHeight, c.originalHeight) << c.name;
    }
}

TEST_F(TextureTest, PictureRowsUploadInOrderWhateverTheirWidth) {
    // One pixel wide RGB rows are 3 bytes, which GL's default row alignment would read as 4.
    UseArchive({{1, "column.tga", MakeTga(1, 2, 24, [](int, int y) { return y == 0 ? kRed : kBlue; })},
                {2, "565.tga", MakeTga(2, 2, 16, [](int x, int) { return x == 0 ? kRed : kGreen; })}});
    // Nearest filtering keeps the two rows from mixing. Stretched over 320 lines they meet at y =
    // 160, so y = 40 and y = 280 lie well inside each.
    Texture* column = textures->Load("column.tga", true);
    EXPECT_TRUE(Near(DrawAndRead(column, 240, 40), kRed));
    // With rows read as 4 bytes, this one would start at byte 4 instead of 3 and its channels
    // would be shifted.
    EXPECT_TRUE(Near(DrawAndRead(column, 240, 280), kBlue));

    Texture* sixteen = textures->Load("565.tga", true);
    EXPECT_EQ(sixteen->depth, 16);
    // The wider tolerance allows for the coarse channels of a 16-bit pixel: one step of a 5-bit
    // channel is about 8 out of 255.
    EXPECT_TRUE(Near(DrawAndRead(sixteen, 60, 160), kRed, 8));
    EXPECT_TRUE(Near(DrawAndRead(sixteen, 420, 160), kGreen, 8));
}

TEST_F(TextureTest, APictureWiderThan1024IsPaddedPastIt) {
    UseArchive({{1, "banner.tga", MakeTga(1100, 2, 24, [](int x, int) { return x < 550 ? kRed : kGreen; })}});
    Texture* banner = textures->Load("banner.tga", true);
    EXPECT_EQ(banner->width, 2048);
    EXPECT_EQ(banner->originalImageWidth, 1100);
    EXPECT_TRUE(Near(DrawAndRead(banner, 100, 160), kRed));
    // The quad must stretch only the 1100 picture columns: x = 400 then falls near texel 917,
    // which is green. Stretching all 2048 would put it near texel 1707, in the padding.
    EXPECT_TRUE(Near(DrawAndRead(banner, 400, 160), kGreen));
}

TEST_F(TextureTest, ATgaNameLoadsItsPngTwinAndTakesItsName) {
    UseArchive({{1, "kit.tga", MakeSolidTga(8, 8, kRed)},
                {2, "kit.png", MakePng(8, 8, [](int, int) { return kGreen; })}});
    Texture* first = textures->Load("kit.tga", false);
    EXPECT_EQ(first->fileName, "kit.png");
    EXPECT_TRUE(Near(DrawAndRead(first, 240, 160), kGreen));
    Texture* second = textures->Load("kit.tga", false);
    // The stored name is now kit.png, so asking for kit.tga again does not find the first texture
    // and takes a second slot.
    EXPECT_NE(second, first);
    EXPECT_EQ(textures->size(), 2);
}

TEST_F(TextureTest, OnlyLowerCaseTgaAndPngNamesAreDecoded) {
    // All three entries hold valid TGA data, so the name alone decides. The names "x" and "" are
    // also shorter than an extension, which the check has to survive.
    UseArchive({{1, "LOUD.TGA", MakeSolidTga(8, 8, kRed)},
                {2, "picture.bmp", MakeSolidTga(8, 8, kRed)},
                {3, "x", MakeSolidTga(8, 8, kRed)}});
    for (const char* name : {"LOUD.TGA", "picture.bmp", "x", ""}) {
        Texture* texture = textures->Load(name, false);
        // A name with an unknown ending never gets a GL name, unlike a known ending whose picture
        // cannot be used, as in the next test.
        EXPECT_EQ(texture->glName, 0U) << name;
        EXPECT_EQ(texture->originalImageWidth, 0) << name;
    }
}

TEST_F(TextureTest, AMissingOrUnsupportedPictureKeepsAGlNameWithoutAnImage) {
    std::vector<std::uint8_t> grey = MakeSolidTga(4, 4, kRed);
    // Byte 2 of a TGA header is the image type, where 3 means uncompressed grey, and byte 16 is
    // the bits per pixel. With 8 bits, the 4 x 4 picture needs 16 bytes after the 18-byte header.
    grey[2] = 3;  // grey pictures decode but are not uploaded
    grey[16] = 8;
    grey.resize(18 + 16);
    UseArchive({{1, "grey.tga", grey}});
    for (const char* name : {"missing.png", "grey.tga"}) {
        Texture* texture = textures->Load(name, false);
        EXPECT_NE(texture->glName, 0U) << name;
        EXPECT_EQ(texture->width, texture->originalImageWidth) << name;
    }
    // Slot 1 is the grey picture: it was decoded, so its size is known although no image went to
    // GL.
    EXPECT_EQ(textures->getAt(1)->originalImageWidth, 4);
}

TEST_F(TextureTest, CountsShareTexturesAndFreedSlotsAreReused) {
    UseArchive({{1, "a.tga", MakeSolidTga(2, 2, kRed)},
                {2, "b.tga", MakeSolidTga(2, 2, kGreen)},
                {3, "c.tga", MakeSolidTga(2, 2, kBlue)}});
    Texture* a = textures->Load("a.tga", false);
    Texture* b = textures->Load("b.tga", false);
    EXPECT_EQ(textures->Load("a.tga", true), a);
    // The count includes the first load, so two requests for one name need two releases.
    EXPECT_EQ(textures->countAt(0), 2);
    EXPECT_FALSE(a->nearest);  // the later request's filter is ignored

    EXPECT_EQ(textures->ReleaseTexture(a), 1);
    // The first release only lowers the count to 1; the second one empties the slot.
    EXPECT_EQ(textures->getAt(0), a);
    EXPECT_EQ(textures->ReleaseTexture(a), 1);
    EXPECT_EQ(textures->getAt(0), nullptr);
    // size() counts slots, not live textures, so a loop over it must expect null entries.
    EXPECT_EQ(textures->size(), 2);
    Texture* c = textures->Load("c.tga", false);
    // The new texture takes the first free slot and b keeps its own, so slot numbers of live
    // textures stay valid.
    EXPECT_EQ(textures->getAt(0), c);
    EXPECT_EQ(textures->getAt(1), b);

    // The address belongs to the engine, not to a texture. The list may only compare such a
    // pointer, since reading through it would be undefined.
    EXPECT_EQ(textures->ReleaseTexture(reinterpret_cast<Texture*>(&engine)), 0);
    EXPECT_EQ(textures->ReleaseTexture(static_cast<Texture*>(nullptr)), 0);
    EXPECT_EQ(textures->ReleaseTexture(std::string_view("b.tga")), 1);
    EXPECT_EQ(textures->ReleaseTexture(std::string_view("b.tga")), 0);
    // The slots are 0 and 1, so 2 is the first index past the end.
    for (int index : {-1, 2, 1000}) {
        EXPECT_EQ(textures->getAt(index), nullptr) << index;
        EXPECT_EQ((*textures)[index], nullptr) << index;
    }
}

TEST_F(TextureTest, LoadingATextureLeavesTheRenderersTextureModeAlone) {
    UseArchive({{1, "a.tga", MakeSolidTga(2, 2, kRed)}});
    // GL starts with GL_MODULATE, so a load that put the environment back to its default would
    // show up here.
    renderer->SetShadeMode(render_mode::kShadeFlatReplace);
    Texture* a = textures->Load("a.tga", false);
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(mode, GL_REPLACE);
    // The load leaves the new texture bound, and the renderer's record has to agree with GL.
    EXPECT_EQ(renderer->currentTexture(), static_cast<std::int32_t>(a->glName));
}

TEST_F(TextureTest, FilterAndWrapFollowTheNearestFlag) {
    UseArchive({{1, "a.tga", MakeSolidTga(2, 2, kRed)}, {2, "b.tga", MakeSolidTga(2, 2, kRed)}});
    for (bool nearest : {true, false}) {
        // Each filter needs its own file: asking for a loaded name again returns the shared
        // texture and ignores the new flag.
        Texture* texture = textures->Load(nearest ? "a.tga" : "b.tga", nearest);
        // glGetTexParameteriv reports on whichever texture is bound, so this one is bound first.
        glBindTexture(GL_TEXTURE_2D, texture->glName);
        GLint minFilter = 0, magFilter = 0, wrapS = 0, wrapT = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
        const GLint expected = nearest ? GL_NEAREST : GL_LINEAR;
        EXPECT_EQ(minFilter, expected);
        EXPECT_EQ(magFilter, expected);
        EXPECT_EQ(wrapS, GL_REPEAT);
        EXPECT_EQ(wrapT, GL_REPEAT);
    }
}

TEST_F(TextureTest, TexturesComeBackTheSameOnARecreatedContext) {
    UseArchive({{1, "red.tga", MakeSolidTga(16, 16, kRed)},
                {2, "green.png", MakePng(16, 16, [](int, int) { return kGreen; })},
                {3, "blue.tga", MakeSolidTga(16, 16, kBlue)}});
    const std::vector<Rgba> colours{kRed, kGreen, kBlue};
    std::vector<Texture*> loaded{textures->Load("red.tga", false), textures->Load("green.png", false),
                                 textures->Load("blue.tga", false)};
    std::vector<Rgba> before;
    before.reserve(loaded.size());
    for (Texture* texture : loaded) {
        before.push_back(DrawAndRead(texture, 240, 160));
    }

    ASSERT_TRUE(gl.Recreate());
    // The renderer goes first so that its GL state is restored before any texture is rebuilt or
    // drawn.
    renderer->OnContextRecreated();
    textures->OnContextRecreated();
    // As the frame driver does: one texture a frame, from the last slot to the first.
    for (int slot = textures->size() - 1; slot >= 0; --slot) {
        // Freed slots stay in the list as null.
        if (Texture* texture = textures->getAt(slot)) {
            texture->Initialize();
        }
    }
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // Compared exactly with the earlier draw, while the check below allows some slack against
        // the source colour; together they rule out being wrong in the same way twice.
        EXPECT_EQ(DrawAndRead(loaded[i], 240, 160), before[i]) << "texture " << i;
        EXPECT_TRUE(Near(before[i], colours[i])) << "texture " << i;
    }
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(TextureTest, ReleasingATextureBeforeItsRebuildSparesTheNewContextsTextures) {
    UseArchive({{1, "red.tga", MakeSolidTga(16, 16, kRed)}, {2, "blue.tga", MakeSolidTga(16, 16, kBlue)}});
    Texture* red = textures->Load("red.tga", false);
    Texture* blue = textures->Load("blue.tga", false);
    ASSERT_TRUE(gl.Recreate());
    renderer->OnContextRecreated();
    textures->OnContextRecreated();
    blue->Initialize();             // takes a name in the new context, which may equal red's old one
    // Suppose red held name 1 and blue 2. A new context may hand blue name 1, and deleting red's
    // old name would then destroy blue's picture.
    textures->ReleaseTexture(red);  // must not delete it
    EXPECT_TRUE(Near(DrawAndRead(blue, 240, 160), kBlue));
}

TEST_F(TextureTest, ASurvivingContextRebuildsWithoutLeakingNames) {
    UseArchive({{1, "red.tga", MakeSolidTga(16, 16, kRed)}});
    Texture* red = textures->Load("red.tga", false);
    const GLuint oldName = red->glName;
    textures->OnContextRecreated();  // the context was in fact kept
    // The old name is kept until Initialize, which can then free it if the context still knows it.
    EXPECT_EQ(red->glName, oldName);
    red->Initialize();
    // Either outcome is accepted: the old name is gone, or red is using it again. What fails is an
    // old texture still alive beside a new one.
    EXPECT_FALSE(glIsTexture(oldName) == GL_TRUE && oldName != red->glName);
    EXPECT_TRUE(Near(DrawAndRead(red, 240, 160), kRed));
}

TEST_F(TextureTest, ATextureFromMemoryUploadsItsPixels) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 3 * 3; ++i) {
        pixels.insert(pixels.end(), kGreen.begin(), kGreen.end());
    }
    Texture fromMemory(&engine, pixels, 3, 3);
    EXPECT_EQ(fromMemory.fileName, "userTexture");
    EXPECT_EQ(fromMemory.width, 4);
    EXPECT_EQ(fromMemory.originalImageWidth, 3);
    // A 3 x 3 RGBA picture needs 36 bytes. With 8 the texture has to report size 0 instead of
    // reading past the span.
    Texture tooShort(&engine, std::span(pixels.data(), 8), 3, 3);
    EXPECT_EQ(tooShort.originalImageWidth, 0);
}

}  // namespace
