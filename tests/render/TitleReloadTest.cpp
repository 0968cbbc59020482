/*
 * Draws the title picture from the generated content archive, compares the screen with a reference
 * computed in software, then recreates the GL context and expects the same screen again. The
 * reference takes its own path: the archive table is walked here, libpng decodes the entry and
 * Bilinear samples it, so a mistake in the program's own loading or drawing cannot hide in both.
 * The content folder comes from an environment variable, and without it the test fails rather than
 * skips.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "commonSrc/render/PC2DImage.h"
#include "commonSrc/render/Texture.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr const char* kTitle = "titlescreen_1.png";

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty vector, which the test checks for.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The entry's bytes out of a stored archive, found by walking its table; empty when absent.
std::vector<std::uint8_t> StoredEntry(const std::vector<std::uint8_t>& archive, const std::string& name) {
    auto u32 = [&](std::size_t at) -> std::uint32_t {
        // Reading past the end gives 0, so an archive too short to hold a count has no entries.
        if (at + 4 > archive.size()) return 0;
        // Bytes are joined lowest first. The top one is widened to unsigned before its shift,
        // because a value of 128 or more shifted by 24 does not fit an int.
        return archive[at] | (archive[at + 1] << 8) | (archive[at + 2] << 16) |
               (std::uint32_t{archive[at + 3]} << 24);
    };
    const std::uint32_t count = u32(4);
    std::size_t at = 8;
    for (std::uint32_t i = 0; i < count && at < archive.size(); ++i) {
        // Counted from the entry's start, the size is at 6, the name length at 10, the name at 14
        // and the data offset right after the name. For the 17 characters of the title's name, the
        // offset field is at 31 and the next entry starts at 35.
        const std::uint32_t size = u32(at + 6);
        const std::uint32_t nameLength = u32(at + 10);
        const std::string entryName(archive.begin() + static_cast<std::ptrdiff_t>(at + 14),
                                    archive.begin() + static_cast<std::ptrdiff_t>(at + 14 + nameLength));
        const std::uint32_t offset = u32(at + 14 + nameLength);
        // Only an entry with a zero byte at 4 is taken, since its bytes are returned as they
        // stand. The data begins 8 bytes after the recorded offset.
        if (entryName == name && archive[at + 4] == 0 && offset + 8 + size <= archive.size()) {
            return {archive.begin() + offset + 8, archive.begin() + offset + 8 + size};
        }
        at += 18 + nameLength;
    }
    return {};
}

/// RGBA pixels decoded by libpng, top row first.
std::vector<std::uint8_t> DecodePng(const std::vector<std::uint8_t>& file, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return {};
    // Set only after the header is read, because that call fills in the file's own format.
    // PNG_IMAGE_SIZE below depends on the choice.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

/// The picture sampled at texel coordinates (s, t) with linear filtering, rows top first; edges
/// clamp (the samples here stay inside).
Rgba Bilinear(const std::vector<std::uint8_t>& pixels, int width, int height, double s, double t) {
    // Texel centres lie on whole numbers here. With s = 1.25 the columns are 1 and 2 and fx is
    // 0.25, so the result takes three quarters of texel 1 and one quarter of texel 2.
    const int x0 = std::clamp(static_cast<int>(std::floor(s)), 0, width - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(t)), 0, height - 1);
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const double fx = std::clamp(s - std::floor(s), 0.0, 1.0);
    const double fy = std::clamp(t - std::floor(t), 0.0, 1.0);
    Rgba out{};
    for (std::size_t c = 0; c < 4; ++c) {
        auto at = [&](int x, int y) {
            return static_cast<double>(pixels[static_cast<std::size_t>((y * width + x) * 4) + c]);
        };
        const double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
        const double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
        out[c] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
    }
    return out;
}

class TitleOnRealGl : public RenderFixture {
protected:
    // Returns the whole frame rather than single pixels, so two draws can be compared byte for
    // byte.
    std::vector<std::uint8_t> DrawTitle(C2DImage& title) {
        Begin2DFrame();
        title.Render(0, 0);
        End2DFrame();
        return gl.Capture();
    }
};

TEST_F(TitleOnRealGl, TheGeneratedTitleShowsAndComesBackTheSameOnARecreatedContext) {
    const char* contentDir = std::getenv("ORV_CONTENT_DIR");
    ASSERT_NE(contentDir, nullptr) << "ORV_CONTENT_DIR names the generated content";
    const std::vector<std::uint8_t> archive = ReadFile(std::filesystem::path(contentDir) / "cricket.dat");
    ASSERT_FALSE(archive.empty()) << "no cricket.dat in " << contentDir;
    host.AddArchive("cricket.dat", archive);
    resources->AddDatFile("res/cricket.dat");

    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> expected = DecodePng(StoredEntry(archive, kTitle), width, height);
    ASSERT_FALSE(expected.empty());

    C2DImage* title = images->Get2DImage();
    title->LoadImage(kTitle, 0);
    // The oracle scales by libpng's width, so the loaded image has to agree before the pixels can
    // be compared.
    ASSERT_EQ(static_cast<PC2DImage*>(title)->width, width);
    const std::vector<std::uint8_t> before = DrawTitle(*title);

    // The picture is drawn whole at (0, 0) over width - 1 by height - 1 pixels with linear
    // filtering: the oracle samples the decoded picture the same way in double precision.
    int worst = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The + 0.5 takes the pixel's centre and the - 0.5 moves to Bilinear's whole-number
            // centres. For a 64 wide picture, x = 31 gives 31.5 * 64 / 63 - 0.5 = 31.5, halfway
            // between texels 31 and 32.
            const Rgba oracle = Bilinear(expected, width, height, (x + 0.5) * width / (width - 1) - 0.5,
                                         (y + 0.5) * height / (height - 1) - 0.5);
            // Only the three colour channels are compared; alpha is left out.
            for (std::size_t c = 0; c < 3; ++c) {
                const int drawn = before[static_cast<std::size_t>((y * kWidth + x) * 4) + c];
                worst = std::max(worst, std::abs(drawn - int{oracle[c]}));
            }
        }
    }
    // GL may filter with less precision than the doubles used here, so a difference of 3 out of
    // 255 is allowed.
    EXPECT_LE(worst, 3);

    ASSERT_TRUE(gl.Recreate());
    renderer->OnContextRecreated();
    textures->OnContextRecreated();
    for (int slot = textures->size() - 1; slot >= 0; --slot) {
        if (Texture* texture = textures->getAt(slot)) {
            texture->Initialize();
        }
    }
    // No tolerance this time: the same picture drawn the same way has to give identical bytes.
    EXPECT_EQ(DrawTitle(*title), before);
    images->Free2DImage(title);
}

}  // namespace
