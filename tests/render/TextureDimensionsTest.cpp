/*
 * Checks in plain memory, with no GL context, how a picture's sides are rounded up to powers of
 * two and how its rows are copied into the larger buffer. The GL header serves only for its format
 * and type constants. Sources are filled with values that differ from the padding, so a byte on
 * either side of a border tells whether it was copied or filled in.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "commonSrc/render/TextureDimensions.h"

namespace {

// Above every padded side the tests produce with it, so a picture is turned down for its size only
// in the case that passes 32 instead.
constexpr std::int32_t kLargeGl = 16384;

TEST(TextureDimensions, SidesPadToTheNextPowerOfTwo) {
    struct Case {
        std::int32_t side;
        std::int32_t padded;
    };
    // Zero stays zero instead of becoming 1, exact powers are kept, and one past a power doubles,
    // as 1025 does to 2048.
    const Case cases[] = {{0, 0},       {1, 1},       {2, 2},       {3, 4},        {5, 8},
                          {60, 64},     {100, 128},   {480, 512},   {1024, 1024},  {1025, 2048},
                          {1500, 2048}, {2048, 2048}, {4097, 8192}, {65535, 65536}};
    for (const Case& c : cases) {
        EXPECT_EQ(PaddedTextureSide(c.side), c.padded) << "side " << c.side;
    }
}

TEST(TextureDimensions, RgbRowsLandAtRowStartsOnBlack) {
    // 3 x 2 RGB: bytes 1..18 in order.
    std::vector<std::uint8_t> source(18);
    for (std::size_t i = 0; i < source.size(); ++i) {
        source[i] = static_cast<std::uint8_t>(i + 1);
    }
    const SImage padded = EnsureTextureDimensions(source, 3, 2, GL_RGB, GL_UNSIGNED_BYTE, kLargeGl);
    ASSERT_EQ(padded.width, 4);
    ASSERT_EQ(padded.height, 2);
    // A padded row is 4 * 3 = 12 bytes, so the second row moves from byte 9 of the source to byte
    // 12 here. Copying the source in one block would put 10 where the first row's padding belongs.
    const std::vector<std::uint8_t> expected{1,  2,  3,  4,  5,  6,  7,  8,  9,  0, 0, 0,
                                             10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0};
    EXPECT_EQ(padded.pixels, expected);
}

TEST(TextureDimensions, RgbaPaddingIsOpaqueWhite) {
    const std::vector<std::uint8_t> source(std::size_t{100} * 60 * 4, 7);
    const SImage padded = EnsureTextureDimensions(source, 100, 60, GL_RGBA, GL_UNSIGNED_BYTE, kLargeGl);
    ASSERT_EQ(padded.width, 128);
    ASSERT_EQ(padded.height, 64);
    ASSERT_EQ(padded.pixels.size(), std::size_t{128} * 64 * 4);
    // The four probes sit on the borders: column 99 is the last from the source and 100 the first
    // of padding, row 59 the last copied and 60 the first added. The + 3 picks the alpha byte.
    EXPECT_EQ(padded.pixels[std::size_t{0 * 128 + 99} * 4], 7);
    EXPECT_EQ(padded.pixels[std::size_t{0 * 128 + 100} * 4], 0xFF);
    EXPECT_EQ(padded.pixels[(59 * 128 + 99) * 4 + 3], 7);
    EXPECT_EQ(padded.pixels[(60 * 128 + 0) * 4 + 3], 0xFF);
}

TEST(TextureDimensions, SixteenBitPixelsKeepTwoBytes) {
    // 3 x 1 of 5-6-5 words: 6 bytes, padded to 4 x 1 with black.
    const std::vector<std::uint8_t> source{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00};
    const SImage padded = EnsureTextureDimensions(source, 3, 1, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, kLargeGl);
    const std::vector<std::uint8_t> expected{0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0};
    EXPECT_EQ(padded.pixels, expected);
    // The type comes through unchanged, so the words are still packed when they are uploaded and
    // not widened to a byte a channel.
    EXPECT_EQ(padded.type, static_cast<std::uint32_t>(GL_UNSIGNED_SHORT_5_6_5));
}

TEST(TextureDimensions, WideSidesPadPastTheOldLimit) {
    // 1100 wide used to be padded to 1024 and its rows copied past the buffer.
    const std::vector<std::uint8_t> source(std::size_t{1100} * 3 * 2, 9);
    const SImage padded = EnsureTextureDimensions(source, 1100, 2, GL_RGB, GL_UNSIGNED_BYTE, kLargeGl);
    ASSERT_EQ(padded.width, 2048);
    ASSERT_EQ(padded.pixels.size(), std::size_t{2048} * 2 * 3);
    EXPECT_EQ(padded.pixels[std::size_t{1099} * 3], 9);
    EXPECT_EQ(padded.pixels[std::size_t{1100} * 3], 0);
    // Row 1 starts at pixel 2048, so this is the very last source byte; it is in place only if the
    // rows were spaced by the padded width.
    EXPECT_EQ(padded.pixels[(2048 + 1099) * 3 + 2], 9);
}

TEST(TextureDimensions, PicturesThatCannotBeUploadedGiveNoPixels) {
    // At 64 * 64 * 4 = 16384 bytes this covers the byte count of every case, so each span below
    // stays inside real memory.
    const std::vector<std::uint8_t> enough(std::size_t{64} * 64 * 4, 1);
    struct Case {
        const char* what;
        std::size_t bytes;
        std::int32_t width;
        std::int32_t height;
        std::uint32_t format;
        std::uint32_t type;
        std::int32_t maxSide;
    };
    // Each row breaks one requirement. The short source, for instance, has 64 * 64 * 3 - 1 = 12287
    // bytes where 12288 are needed.
    const Case cases[] = {
        {"luminance", std::size_t{64} * 64, 64, 64, GL_LUMINANCE, GL_UNSIGNED_BYTE, kLargeGl},
        {"no format", std::size_t{64} * 64 * 3, 64, 64, 0, GL_UNSIGNED_BYTE, kLargeGl},
        {"short source", std::size_t{64} * 64 * 3 - 1, 64, 64, GL_RGB, GL_UNSIGNED_BYTE, kLargeGl},
        {"larger than the GL allows", std::size_t{64} * 33 * 4, 64, 33, GL_RGBA, GL_UNSIGNED_BYTE, 32},
        {"empty picture", 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, kLargeGl},
    };
    for (const Case& c : cases) {
        const SImage padded = EnsureTextureDimensions(std::span(enough.data(), c.bytes), c.width, c.height,
                                                      c.format, c.type, c.maxSide);
        // Empty pixels are the sign of refusal. The padded width and the format are filled in all
        // the same, so a caller cannot judge by the sides.
        EXPECT_TRUE(padded.pixels.empty()) << c.what;
        EXPECT_EQ(padded.width, PaddedTextureSide(c.width)) << c.what;
        EXPECT_EQ(padded.format, c.format) << c.what;
    }
}

}  // namespace
