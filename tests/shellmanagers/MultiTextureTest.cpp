/*
 * Checks how a kit picture is laid over a face picture, from the pixel copy and the decoding up to
 * the textures kept per side. Picture, Put and At build and inspect small RGBA pictures in memory,
 * while the decoding and texture tests go through a ManagerEngine. The last test stores no
 * archive, so it checks which textures are handed out and not their pixels.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "commonSrc/render/Texture.h"
#include "game/shell/CricketTextureManager.h"
#include "game/shell/MultiTexture.h"
#include "tests/shellmanagers/FontFixture.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Appends the four bytes of fill once per pixel, giving rows without padding; At and Put rely on
// that layout.
RgbaPicture32 Picture(std::int32_t width, std::int32_t height, Rgba fill) {
    RgbaPicture32 picture;
    picture.width = width;
    picture.height = height;
    for (int i = 0; i < width * height; ++i) {
        picture.pixels.insert(picture.pixels.end(), fill.begin(), fill.end());
    }
    return picture;
}

Rgba At(const RgbaPicture32& picture, int x, int y) {
    // Four bytes per pixel, row by row: (2, 1) in a picture 4 wide starts at byte (1 * 4 + 2) * 4
    // = 24. x must stay below the width, or the index falls in the next row.
    const std::size_t i = (static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)) * 4;
    return {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2], picture.pixels[i + 3]};
}

void Put(RgbaPicture32& picture, int x, int y, Rgba value) {
    const std::size_t i = (static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)) * 4;
    std::copy(value.begin(), value.end(), picture.pixels.begin() + static_cast<std::ptrdiff_t>(i));
}

TEST(SuperImpose, CopiesTheColourOfEveryPixelWithAlphaAndKeepsTheBasesAlpha) {
    RgbaPicture32 base = Picture(4, 2, {200, 0, 0, 128});
    // Wider and taller do not match on purpose: the 3x3 overlay meets the 4x2 base in 3x2 pixels
    // only. Its fill has a colour but alpha 0, so a 9 in the base would show that alpha was
    // ignored.
    RgbaPicture32 overlay = Picture(3, 3, {9, 9, 9, 0});
    Put(overlay, 0, 0, {0, 255, 0, 255});
    Put(overlay, 2, 1, {0, 0, 255, 10});
    Put(overlay, 1, 2, {1, 2, 3, 255});  // below the base: left out
    SuperImpose(base, overlay);
    EXPECT_EQ(At(base, 0, 0), (Rgba{0, 255, 0, 128}));
    // Alpha 10 copies the colour in full, without blending, and the base's 128 stays.
    EXPECT_EQ(At(base, 2, 1), (Rgba{0, 0, 255, 128}));
    EXPECT_EQ(At(base, 1, 0), (Rgba{200, 0, 0, 128}));
    // Column 3 lies right of the overlay and is untouched.
    EXPECT_EQ(At(base, 3, 1), (Rgba{200, 0, 0, 128}));
}

TEST(DecodeRgba, GivesRgbPicturesOpaqueAlphaAndReadsNothingElse) {
    ManagerEngine engine;
    engine.UseArchive({{1, "face.tga",
                        SheetTga(3, 2,
                                 [](int x, int y) {
                                     return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(x * 50),
                                                                        static_cast<std::uint8_t>(y * 100),
                                                                        7};
                                 })},
                       {2, "face.bmp", {1, 2, 3}}});
    const RgbaPicture32 face = DecodeRgba(&engine, "face.tga");
    ASSERT_EQ(face.width, 3);
    ASSERT_EQ(face.height, 2);
    // 3 * 2 pixels at four bytes each, though the file holds three per pixel.
    EXPECT_EQ(face.pixels.size(), 24u);
    for (std::size_t i = 3; i < face.pixels.size(); i += 4) {
        EXPECT_EQ(face.pixels[i], 255);
    }
    // face.bmp is in the archive and missing.tga is not; both give an empty picture.
    EXPECT_TRUE(DecodeRgba(&engine, "face.bmp").pixels.empty());
    EXPECT_TRUE(DecodeRgba(&engine, "missing.tga").pixels.empty());
}

TEST(MultiTexture, KeepsTheBasesNameAndSizeAndAMissingBaseGivesSizeZero) {
    ManagerEngine engine;
    engine.UseArchive(
        {{1, "face.tga", SheetTga(8, 4, [](int, int) { return std::array<std::uint8_t, 3>{}; })}});
    // kit.png is not in the archive, yet the texture still takes its name and size from the face.
    MultiTexture painted(&engine, "face.tga", "kit.png", true);
    EXPECT_EQ(painted.fileName, "face.tga");
    EXPECT_EQ(painted.originalImageWidth, 8);
    EXPECT_EQ(painted.originalImageHeight, 4);
    EXPECT_TRUE(painted.nearest);
    MultiTexture missing(&engine, "nothing.png", false);
    EXPECT_EQ(missing.originalImageWidth, 0);
}

TEST(CricketTextureManager, PaintsEachSidesKitOverItsFaceForTheEightTeams) {
    ManagerEngine engine;
    CricketTextureManager kits;
    // Team 3 bats and team 9 bowls. kits is declared after engine, so it is destroyed while the
    // engine still exists.
    kits.Init(&engine, 3, 9);
    ASSERT_NE(kits.GetBatsmanTextureRef(0), nullptr);
    EXPECT_EQ(kits.GetBatsmanTextureRef(0)->fileName, "batsman_face.png");
    // Index 10 shares the texture of index 0, and 11 is past the end.
    EXPECT_EQ(kits.GetBatsmanTextureRef(10), kits.GetBatsmanTextureRef(0));
    EXPECT_EQ(kits.GetBatsmanTextureRef(11), nullptr);
    EXPECT_EQ(kits.GetBowlerTextureRef(0), nullptr) << "team 9 is not one of the eight";
}

}  // namespace
