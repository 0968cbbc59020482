/*
 * Builds small TGA files byte by byte in memory, decodes them with TGAImage and compares pixels,
 * depth and GL fields with values worked out by hand. Tga puts the header in front of the pixel
 * data, and Pixels copies the decoded buffer out so that gtest can compare and print it. The
 * decoding tests hand the bytes straight to Decode on an image with a null engine; the last test
 * goes through Load, with an archive, a host and a resource manager behind the engine. Refused
 * input is checked for what it leaves behind as well as for the false result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/image/TGAImage.h"
#include "commonSrc/resource/ResourceManager.h"
#include "content/formats/ArchiveWriter.h"
#include "tests/resource/MemoryArchiveHost.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// An 18-byte TGA header followed by `data`.
Bytes Tga(std::uint8_t type, std::uint16_t width, std::uint16_t height, std::uint8_t depth, const Bytes& data,
          std::uint8_t idLength = 0) {
    // Byte 1, the colour map flag, stays 0 even in the type 1 files below, so the decoder has to
    // go by the image type. These 12 bytes, two little-endian sizes, the depth and the descriptor
    // add up to 18.
    Bytes file = {idLength, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    file.push_back(static_cast<std::uint8_t>(width));
    file.push_back(static_cast<std::uint8_t>(width >> 8));
    file.push_back(static_cast<std::uint8_t>(height));
    file.push_back(static_cast<std::uint8_t>(height >> 8));
    file.push_back(depth);
    file.push_back(0x20);  // top-left origin: rows are kept in file order all the same
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// An image without data gives an empty vector, so a comparison fails normally instead of reading
// through null.
Bytes Pixels(const TGAImage& image) {
    return image.GetData() == nullptr ? Bytes{} : Bytes(image.GetData(), image.GetData() + image.dataSize);
}

TEST(TgaImage, TrueColourBecomesRgbAndRgba) {
    TGAImage rgb(nullptr);
    ASSERT_TRUE(rgb.Decode(Tga(2, 2, 1, 24, {1, 2, 3, 4, 5, 6})));
    EXPECT_EQ(Pixels(rgb), (Bytes{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(rgb.depth, 24);
    EXPECT_EQ(rgb.glFormat, kImageFormatRgb);
    EXPECT_EQ(rgb.glType, kImageTypeUnsignedByte);
    EXPECT_EQ(rgb.kind, ImageKind::kTga);

    TGAImage rgba(nullptr);
    ASSERT_TRUE(rgba.Decode(Tga(2, 1, 1, 32, {10, 20, 30, 40})));
    EXPECT_EQ(Pixels(rgba), (Bytes{30, 20, 10, 40}));
    EXPECT_EQ(rgba.depth, 32);
    EXPECT_EQ(rgba.glFormat, kImageFormatRgba);

    TGAImage words(nullptr);
    // 16-bit pixels are not expanded: the little-endian words 0xF81F and 0x07E0 come out byte for
    // byte, and glType says how to read them.
    ASSERT_TRUE(words.Decode(Tga(2, 2, 1, 16, {0x1F, 0xF8, 0xE0, 0x07})));
    EXPECT_EQ(Pixels(words), (Bytes{0x1F, 0xF8, 0xE0, 0x07}));
    EXPECT_EQ(words.depth, 16);
    EXPECT_EQ(words.glFormat, kImageFormatRgb);
    EXPECT_EQ(words.glType, kImageTypeUnsignedShort565);
}

TEST(TgaImage, RunLengthPacketsExpand) {
    TGAImage image(nullptr);
    // A run of two identical pixels, then a raw packet of two.
    ASSERT_TRUE(image.Decode(Tga(10, 4, 1, 32, {0x81, 1, 2, 3, 4, 0x01, 5, 6, 7, 8, 9, 10, 11, 12})));
    // 0x81 has its top bit set: a run of 1 + 1 pixels sharing one BGRA value. 0x01 is a raw packet
    // of 1 + 1 pixels with four bytes each. Blue and red change places in both.
    EXPECT_EQ(Pixels(image), (Bytes{3, 2, 1, 4, 3, 2, 1, 4, 7, 6, 5, 8, 11, 10, 9, 12}));
    EXPECT_EQ(image.glFormat, kImageFormatRgba);

    // A run longer than the picture stops at its end.
    TGAImage overrun(nullptr);
    // 0xFF asks for 128 pixels of value 9 where the picture holds three.
    ASSERT_TRUE(overrun.Decode(Tga(11, 3, 1, 8, {0xFF, 9})));
    EXPECT_EQ(Pixels(overrun), (Bytes{9, 9, 9}));

    // Packets that end before the picture does.
    TGAImage shortFile(nullptr);
    // The run yields two of the four pixels; a partly filled picture counts as a failure.
    EXPECT_FALSE(shortFile.Decode(Tga(10, 4, 1, 24, {0x81, 1, 2, 3})));
    EXPECT_EQ(shortFile.GetData(), nullptr);
}

TEST(TgaImage, GreyKeepsItsBytes) {
    TGAImage image(nullptr);
    ASSERT_TRUE(image.Decode(Tga(3, 3, 1, 8, {7, 8, 9})));
    EXPECT_EQ(Pixels(image), (Bytes{7, 8, 9}));
    EXPECT_EQ(image.glFormat, kImageFormatLuminance);
    EXPECT_EQ(image.depth, 8);
}

TEST(TgaImage, ColourMappedKeepsIndicesAndAnRgbPalette) {
    Bytes data = {0xAA, 0xBB};  // image ID field
    for (int i = 0; i < 256; ++i) {
        // The casts wrap at 256: entry 254 gets red 0, and entry 255 gets green 0 and red 1.
        data.push_back(static_cast<std::uint8_t>(i));      // blue
        data.push_back(static_cast<std::uint8_t>(i + 1));  // green
        data.push_back(static_cast<std::uint8_t>(i + 2));  // red
    }
    // The indices sit at byte 786 whatever the ID length: with an ID of two bytes they are the
    // palette's last two bytes, entry 255's green (256 & 255) and red (257 & 255).
    TGAImage image(nullptr);
    // The file is 18 + 2 + 768 = 788 bytes long, so reading from byte 786 finds exactly the two
    // indices that the width asks for. The palette is read from behind the ID, at byte 20, or
    // entry 0 would not come out as 2, 1, 0.
    ASSERT_TRUE(image.Decode(Tga(1, 2, 1, 8, data, 2)));
    EXPECT_EQ(Pixels(image), (Bytes{0, 1}));
    ASSERT_NE(image.GetPalette(), nullptr);
    EXPECT_EQ(image.GetPalette()[0], 2);  // entry 0 is now red, green, blue
    EXPECT_EQ(image.GetPalette()[1], 1);
    EXPECT_EQ(image.GetPalette()[2], 0);
    EXPECT_EQ(image.GetPalette()[std::size_t{3} * 5], 7);
    EXPECT_EQ(image.glFormat, kImageFormatNone);
    EXPECT_EQ(image.depth, 0);
}

TEST(TgaImage, RefusesWhatItCannotDecode) {
    struct Case {
        const char* what;
        Bytes file;
    };
    // Several cases miss by a little: 17 bytes are one short of a header, and 770 bytes leave two
    // indices after the 768-byte palette where four are promised. The huge picture would need
    // 65535 * 65535 * 4 bytes, about 17 GB and more than 32 bits can count, while its single
    // packet covers 128 pixels.
    const Case cases[] = {
        {"image type 9", Tga(9, 1, 1, 8, {0})},
        {"shorter than a header", Bytes(17, 0)},
        {"width 0", Tga(2, 0, 4, 24, {})},
        {"height 0", Tga(2, 4, 0, 24, {})},
        {"depth below 8 bits", Tga(3, 1, 1, 4, {0})},
        {"one-byte true colour", Tga(2, 2, 1, 8, {1, 2})},
        {"fewer pixels than promised", Tga(2, 2, 2, 24, {1, 2, 3, 4, 5, 6})},
        {"a huge picture in a small file", Tga(10, 0xFFFF, 0xFFFF, 32, {0xFF, 1, 2, 3, 4})},
        {"palette cut short", Tga(1, 1, 1, 8, Bytes(100, 0))},
        {"indices cut short", Tga(1, 4, 1, 8, Bytes(768 + 2, 0))},
    };
    for (const Case& c : cases) {
        TGAImage image(nullptr);
        EXPECT_FALSE(image.Decode(c.file)) << c.what;
        EXPECT_EQ(image.GetData(), nullptr) << c.what;
        EXPECT_EQ(image.width, 0) << c.what;
    }
}

TEST(TgaImage, FlipExchangesRows) {
    TGAImage tall(nullptr);
    ASSERT_TRUE(tall.Decode(Tga(2, 1, 3, 32, {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3})));
    ASSERT_TRUE(tall.Flip());
    EXPECT_EQ(Pixels(tall), (Bytes{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));

    Bytes rows;
    for (int y = 0; y < 2; ++y)
        rows.insert(rows.end(), 15, static_cast<std::uint8_t>(y));
    TGAImage wide(nullptr);
    // Five 24-bit pixels make a row of 15 bytes, not a multiple of four, so a flip that assumed
    // padded rows would fail here.
    ASSERT_TRUE(wide.Decode(Tga(2, 5, 2, 24, rows)));
    ASSERT_TRUE(wide.Flip());
    Bytes flipped(15, 1);
    flipped.insert(flipped.end(), 15, 0);
    EXPECT_EQ(Pixels(wide), flipped);

    TGAImage empty(nullptr);
    EXPECT_FALSE(empty.Flip());
}

TEST(TgaImage, Conversions) {
    TGAImage image(nullptr);
    ASSERT_TRUE(image.Decode(Tga(2, 2, 1, 24, {0x10, 0x80, 0xF8, 3, 6, 9})));  // RGB f8 80 10, 09 06 03
    // F8 80 10 keeps its top 5, 6 and 5 bits: 31 << 11 | 32 << 5 | 2 = 0xFC02. This must come
    // before GetLuminanceAlpha, which leaves the image at 32 bits.
    EXPECT_EQ(image.Get565(), (std::vector<std::uint16_t>{0xFC02, 0x0820}));
    EXPECT_TRUE(image.GetLuminance().empty());  // 32-bit only
    // Luminance is the plain mean, rounded down: (248 + 128 + 16) / 3 = 130 = 0x82. The call also
    // converts the picture itself to RGBA with alpha 255, which the next checks and the alpha
    // calls rely on.
    EXPECT_EQ(image.GetLuminanceAlpha(), (Bytes{0x82, 255, 6, 255}));
    EXPECT_EQ(image.depth, 32);
    EXPECT_EQ(image.glFormat, kImageFormatRgba);
    EXPECT_EQ(image.dataSize, 8U);
    EXPECT_EQ(image.GetAlpha(), (Bytes{255, 255}));
    const rgb_t dark{9, 6, 3};
    // With a colour, the alpha goes to the pixels that match it; with null, to both pixels.
    image.SetAlpha32(&dark, 0);
    EXPECT_EQ(image.GetAlpha(), (Bytes{255, 0}));
    image.SetAlpha32(nullptr, 0x80);
    EXPECT_EQ(image.GetAlpha(), (Bytes{0x80, 0x80}));
    // Alpha 0x80 survives as the single low bit: 31 << 11 | 16 << 6 | 2 << 1 | 1 = 0xFC05. In 4444
    // the same pixel keeps the high nibbles F, 8, 1 and 8.
    EXPECT_EQ(image.Get5551(), (std::vector<std::uint16_t>{0xFC05, 0x0801}));
    EXPECT_EQ(image.Get4444(), (std::vector<std::uint16_t>{0xF818, 0x0008}));
    EXPECT_TRUE(image.Get565().empty());  // 24-bit only
}

TEST(TgaImage, LoadReadsTheArchiveAndDropsTheCachedBytes) {
    Bytes archive;
    std::string error;
    ASSERT_TRUE(BuildArchive(std::vector<ArchiveEntry>{{1, "kit.tga", Tga(2, 1, 1, 24, {1, 2, 3})},
                                                       {2, "odd.tga", Tga(9, 1, 1, 8, {0})}},
                             archive, error));
    MemoryArchiveHost host;
    host.AddArchive("cricket.dat", archive);
    ScopedHost installed(&host);
    ResourceManager resources(nullptr);
    resources.AddDatFile("res/cricket.dat");
    Engine engine;
    engine.resourceManager = &resources;

    TGAImage image(&engine);
    ASSERT_TRUE(image.Load("kit.tga"));
    EXPECT_EQ(Pixels(image), (Bytes{3, 2, 1}));
    // The host's read counter stands in for a look into the cache: if it grows on the next
    // request, the file's bytes had been dropped and were fetched again.
    const int reads = host.reads;
    EXPECT_FALSE(image.LoadTgaPalette());  // a true-colour file has no room for one
    EXPECT_GT(host.reads, reads);
    const int readsBefore = host.reads;
    TGAImage again(&engine);
    ASSERT_TRUE(again.Load("kit.tga"));
    EXPECT_GT(host.reads, readsBefore);

    // The image still holds kit.tga here, so this also shows that a refused load discards the
    // earlier picture.
    EXPECT_FALSE(again.Load("odd.tga"));
    EXPECT_EQ(again.GetData(), nullptr);
    const int readsAfterRefusal = host.reads;
    EXPECT_FALSE(again.Load("odd.tga"));
    EXPECT_GT(host.reads, readsAfterRefusal);  // freed after the refusal too
    EXPECT_FALSE(again.Load("missing.tga"));
}

}  // namespace
