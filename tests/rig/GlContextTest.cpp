/*
 * Checks a GL context by drawing in it and reading the pixels back, then follows it through
 * create, resize, destroy and create again. The tests that draw create a GlContext first and paint
 * with PaintCorner, whose off-centre patch shows whether a capture is upside down. The remaining
 * tests cover GL calls made with no context and the PNG paths and images that must be refused.
 */
#include "tests/support/GlContext.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr RgbImage::Rgb kRed{255, 0, 0};
constexpr RgbImage::Rgb kGreen{0, 255, 0};

// Red everywhere, green in a w × h corner at GL's origin, which is the bottom left.
void PaintCorner(int w, int h) {
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor box limits glClear too, so the second clear turns only the corner green. Left
    // enabled, it would clip later clears as well.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, w, h);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

TEST(GlContext, DrawsWithOpenGlEs11AndCapturesTheRightWayUp) {
    GlContext gl;
    ASSERT_TRUE(gl.Create(64, 32)) << gl.error();
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_EQ(version.rfind("OpenGL ES-CM 1.1", 0), 0u) << version;

    PaintCorner(8, 4);
    const RgbImage image = gl.CaptureRgb();
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    // Row 0 of the image is the top, so the 8 × 4 corner covers columns 0 to 7 and rows 28 to 31.
    // The probes sit just inside and just outside its edges.
    EXPECT_EQ(image.At(0, 31), kGreen);
    EXPECT_EQ(image.At(7, 28), kGreen);
    EXPECT_EQ(image.At(8, 31), kRed);
    EXPECT_EQ(image.At(0, 27), kRed);
    EXPECT_EQ(image.At(0, 0), kRed);
    using Rgba = std::array<std::uint8_t, 4>;
    // Pixel counts rows from the top like the image. Alpha is 255 because both clears set it to 1.
    EXPECT_EQ(gl.Pixel(7, 28), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(gl.Pixel(8, 31), (Rgba{255, 0, 0, 255}));

    // Written with libpng and read back by its own reader, the picture is the same.
    const fs::path png =
        fs::temp_directory_path() / ("orv-gl-context-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(WritePng(png, image));
    const std::optional<RgbImage> read = ReadPng(png);
    // Removed before the assertions, so a failed read leaves no file behind.
    fs::remove(png);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 64);
    EXPECT_EQ(read->height, 32);
    EXPECT_EQ(read->pixels, image.pixels);
}

TEST(GlContext, ResizeKeepsTheContextAndLosingItStartsAfresh) {
    GlContext gl;
    ASSERT_TRUE(gl.Create(32, 32)) << gl.error();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // glGenTextures only reserves a name; glIsTexture answers true once the name has been bound.
    glBindTexture(GL_TEXTURE_2D, texture);
    ASSERT_TRUE(glIsTexture(texture));

    ASSERT_TRUE(gl.Resize(48, 16)) << gl.error();
    EXPECT_TRUE(glIsTexture(texture));
    PaintCorner(1, 1);
    const RgbImage resized = gl.CaptureRgb();
    EXPECT_EQ(resized.width, 48);
    EXPECT_EQ(resized.height, 16);
    EXPECT_EQ(resized.At(0, 15), kGreen);

    gl.Destroy();
    EXPECT_FALSE(gl.ok());
    EXPECT_TRUE(gl.CaptureRgb().pixels.empty());
    ASSERT_TRUE(gl.Create(32, 32)) << gl.error();
    // The name belonged to the destroyed context, and the new one has not created it.
    EXPECT_FALSE(glIsTexture(texture));
}

// Without drawing the rig makes no context, and the library's GL calls must then be harmless.
TEST(GlContext, GlWithoutAContextDoesNothing) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // A value that glGenTextures must leave in place, which shows that nothing was written.
    GLuint texture = 77;
    glGenTextures(1, &texture);
    EXPECT_EQ(texture, 77u);
    const GLubyte pixels[4] = {1, 2, 3, 4};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(glGetString(GL_VERSION), nullptr);
}

TEST(PngFile, RefusesWhatItCannotWriteOrRead) {
    EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", RgbImage{1, 1, {0, 0, 0}}));
    // The folder exists here, so the refusal comes from the empty image.
    EXPECT_FALSE(WritePng(fs::temp_directory_path() / "orv-empty.png", RgbImage{}));
    EXPECT_FALSE(ReadPng("/nonexistent-folder/x.png").has_value());
}

}  // namespace
