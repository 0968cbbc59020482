/*
 * Checks three picture steps: encoding to PNG, spreading colour into fully transparent pixels, and
 * reading a cairo canvas out as RGBA. The tests build small pictures in memory, run one step and
 * compare the bytes. Encoded files are read back by libpng, so output that does not follow the
 * format fails. Pixels are four bytes each, row after row, with colour not multiplied by alpha.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/art/Canvas.h"
#include "content/art/PngEncoder.h"

namespace {

struct Decoded {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    png_uint_32 format = 0;  ///< PNG_FORMAT_FLAG_ALPHA set when the file has alpha.
    std::vector<std::uint8_t> rgba;
};

// libpng's own reading of the bytes, as RGBA.
Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded out;
    png_image image{};
    // libpng refuses an image structure whose version is not set; the remaining fields start at
    // zero.
    image.version = PNG_IMAGE_VERSION;
    EXPECT_NE(0, png_image_begin_read_from_memory(&image, png.data(), png.size()));
    out.width = image.width;
    out.height = image.height;
    out.format = image.format;
    // The file's own format is saved above before this overwrites it. Asking for RGBA makes libpng
    // convert, so an opaque file comes back with alpha 255, and the buffer size follows from this
    // format.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    EXPECT_NE(0, png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr));
    return out;
}

RgbaPicture Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    RgbaPicture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        picture.pixels.insert(picture.pixels.end(), {r, g, b, a});
    }
    return picture;
}

std::uint8_t* Pixel(RgbaPicture& p, int x, int y) {
    // In a picture 9 wide, (8, 2) is pixel 2 * 9 + 8 = 26, at byte 104. The coordinates are not
    // checked.
    return p.pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + x) * 4;
}

TEST(PngEncoder, LibpngReadsBackEveryPixelAndTheAlphaOnlyWhenItIsUsed) {
    RgbaPicture picture = Filled(5, 3, 10, 20, 30, 255);
    // Varied colours expose swapped channels or pixels. No value wraps: at i = 14 they are 238,
    // 241 and 196.
    for (int i = 0; i < 15; ++i) {
        std::uint8_t* p = picture.pixels.data() + static_cast<std::ptrdiff_t>(i) * 4;
        p[0] = static_cast<std::uint8_t>(i * 17);
        p[1] = static_cast<std::uint8_t>(255 - i);
        p[2] = static_cast<std::uint8_t>(i * i);
    }
    // The opaque pass has to come first, as the alpha set for the second stays in the picture.
    for (bool withAlpha : {false, true}) {
        if (withAlpha) {
            Pixel(picture, 4, 2)[3] = 128;
        }
        std::vector<std::uint8_t> png;
        std::string error;
        ASSERT_TRUE(EncodePng(picture, png, error)) << error;
        const Decoded decoded = Decode(png);
        EXPECT_EQ(5U, decoded.width);
        EXPECT_EQ(3U, decoded.height);
        EXPECT_EQ(withAlpha, (decoded.format & PNG_FORMAT_FLAG_ALPHA) != 0);
        EXPECT_EQ(picture.pixels, decoded.rgba);
        std::vector<std::uint8_t> again;
        ASSERT_TRUE(EncodePng(picture, again, error));
        EXPECT_EQ(png, again) << "the same pixels give the same bytes";
    }
}

TEST(PngEncoder, RefusesAPictureWhosePixelsDoNotMatchItsSize) {
    std::vector<std::uint8_t> png;
    std::string error;
    // The second picture needs 2 * 2 * 4 = 16 bytes and has 15.
    for (const RgbaPicture& bad : {RgbaPicture{0, 4, {}}, RgbaPicture{2, 2, std::vector<std::uint8_t>(15)}}) {
        EXPECT_FALSE(EncodePng(bad, png, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(BleedIntoTransparent, HiddenPixelsTakeTheColourOfTheNearestShapeAndStayHidden) {
    RgbaPicture picture = Filled(9, 3, 0, 0, 0, 0);
    // Blue at the left edge, red at the right edge.
    for (int y = 0; y < 3; ++y) {
        std::uint8_t* left = Pixel(picture, 0, y);
        left[2] = 200;
        left[3] = 255;
        std::uint8_t* right = Pixel(picture, 8, y);
        right[0] = 240;
        // Partly transparent still counts as visible: the colour spreads in full, not scaled by
        // 90.
        right[3] = 90;
    }
    BleedIntoTransparent(picture);
    for (int y = 0; y < 3; ++y) {
        for (int x = 1; x < 8; ++x) {
            const std::uint8_t* p = Pixel(picture, x, y);
            EXPECT_EQ(0, p[3]) << x;
            const std::vector<int> rgb{p[0], p[1], p[2]};
            if (x < 4) {
                EXPECT_EQ((std::vector<int>{0, 0, 200}), rgb) << x;
            } else if (x > 4) {
                EXPECT_EQ((std::vector<int>{240, 0, 0}), rgb) << x;
            }
        }
        // Halfway, both shapes are as near.
        EXPECT_EQ(120, Pixel(picture, 4, y)[0]);
        // Each end gives half its channel: 240 / 2 = 120 and 200 / 2 = 100.
        EXPECT_EQ(100, Pixel(picture, 4, y)[2]);
    }
}

TEST(BleedIntoTransparent, AnEmptyPictureIsLeftAlone) {
    RgbaPicture picture = Filled(4, 4, 0, 0, 0, 0);
    const RgbaPicture before = picture;
    BleedIntoTransparent(picture);
    EXPECT_EQ(before.pixels, picture.pixels);
}

TEST(Canvas, PicturesAreUnpremultiplied) {
    Canvas canvas(2, 1);
    cairo_set_source_rgba(canvas.Context(), 1.0, 0.5, 0.0, 0.5);
    cairo_rectangle(canvas.Context(), 0, 0, 1, 1);
    cairo_fill(canvas.Context());
    const RgbaPicture picture = canvas.Picture();
    ASSERT_EQ(8U, picture.pixels.size());
    // Premultiplied by alpha 0.5, green is held as about 64 and comes back as about 128; eight-bit
    // rounding needs the tolerance.
    EXPECT_NEAR(255, picture.pixels[0], 1);
    EXPECT_NEAR(128, picture.pixels[1], 2);
    EXPECT_EQ(0, picture.pixels[2]);
    EXPECT_NEAR(128, picture.pixels[3], 1);
    EXPECT_EQ(0, picture.pixels[7]) << "the pixel left alone is transparent";
}

}  // namespace
