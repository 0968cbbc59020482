// The generated fonts, background and panel drawn by the game's own font and image code on a real
// (Mesa) GL surface of 960 x 640, twice the virtual screen, as a high-density phone shows them: a
// Test summary laid out as the game lays it out. The picture is saved for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/render/C2DImage.h"
#include "game/shell/GameFont.h"
#include "game/shell/assets/FontFiles.h"
#include "game/shell/assets/ScreenPictures.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/PngFile.h"

namespace {

constexpr int kSurfaceWidth = 960;
constexpr int kSurfaceHeight = 640;
constexpr int kScale = 2;
constexpr const char* kContentArchive = "cricket.dat";

class GameTextOnScreen : public RenderFixture {
protected:
    GameTextOnScreen() : RenderFixture(kSurfaceWidth, kSurfaceHeight) {}

    void SetUp() override {
        const char* dir = std::getenv("ORV_CONTENT_DIR");
        if (dir == nullptr) {
            GTEST_SKIP() << "ORV_CONTENT_DIR is not set";
        }
        std::ifstream in(std::filesystem::path(dir) / kContentArchive, std::ios::binary);
        ASSERT_TRUE(in) << "no generated " << kContentArchive;
        ASSERT_TRUE(gl.ok()) << "no surfaceless EGL context with OpenGL ES 1.1";
        host.AddArchive(kContentArchive, std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
        resources->AddDatFile(kContentArchive);
        resources->SetDatFile(kContentArchive);
    }

    std::unique_ptr<C2DImage> Image(const char* name) {
        std::unique_ptr<C2DImage> image(images->Get2DImage());
        image->LoadImage(name, 0);
        return image;
    }

    // The pictures and fonts go before the fixture's managers.
    std::unique_ptr<C2DImage> background;
    std::unique_ptr<C2DImage> panel;
    std::unique_ptr<CFont> heading = std::make_unique<CFont>();
    std::unique_ptr<CFont> body = std::make_unique<CFont>();
};

int Luminance(const RgbImage::Rgb& p) { return (2126 * p.r + 7152 * p.g + 722 * p.b) / 10000; }

TEST_F(GameTextOnScreen, ATestSummaryReadsOnThePanelAndKeepsInsideIt) {
    ASSERT_EQ(1, heading->LoadFont(&engine, font_files::kHeading));
    ASSERT_EQ(1, body->LoadFont(&engine, font_files::kBody));
    background = Image(pictures::kBackgroundAlias);
    panel = Image(pictures::kPanel.name);

    Begin2DFrame();
    // As the Test summaries draw it: background, panel, title, labels and the innings lines.
    background->RenderScale(0, 0, 0, 0, 480, 320, 482, 322);
    panel->RenderScale(7, 15, 0, 0, 1024, 630, 1024, 630);
    CFont::DrawText(heading.get(), "MATCH SUMMARY", 70, 16, false);
    CFont::DrawText(body.get(), "Current Match", 48, 69, false);
    CFont::DrawText(body.get(), ":", 152, 69, false);
    CFont::DrawText(heading.get(), "Day 4 - South Africa Won the Match.", 164, 69, false);
    CFont::DrawText(body.get(), "Match Summary", 48, 105, false);
    CFont::DrawText(body.get(), ":", 152, 105, false);
    CFont::DrawText(heading.get(), "Test being played at Ahmedabad.", 164, 105, false);
    const char* innings[] = {
        "South Africa scored 350/10 and declared their 1st Inn.",
        "New Zealand scored 287/9 and Declared their 1st Inn.",
        "South Africa scored 212/4 Declared their 2nd Inn.",
        "New Zealand scored 198/10 in their 2nd Inn.",
    };
    for (int i = 0; i < 4; ++i) {
        CFont::DrawText(heading.get(), innings[i], 164, 122 + 17 * i, false);
    }
    CFont::DrawText(heading.get(), "Teams               Mat      Won      Lost     Tied      Pts     NetRR",
                    44, 200, false);
    CFont::DrawText(body.get(), "Bowling Meter then it is a No Ball.! The delivery", 40, 226, false);
    CFont::DrawText(body.get(), "AUS      245/7     OVR      12.4", 40, 243, false);
    CFont::DrawText(body.get(), "Continue", 368, 268, false);
    CFont::DrawText(heading.get(), "CENTRED HEADING", 240, 290, true);
    End2DFrame();
    const RgbImage shot = gl.CaptureRgb();
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "game_text_960x640.png";
    EXPECT_TRUE(WritePng(file, shot));
    std::cout << "screenshot: " << file.string() << "\n";

    // Bright letters stand on the first innings line, and none spill past the panel's right edge.
    auto brightIn = [&shot](int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = y0 * kScale; y < y1 * kScale; ++y) {
            for (int x = x0 * kScale; x < x1 * kScale; ++x) {
                count += Luminance(shot.At(x, y)) > 200 ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(brightIn(164, 440, 122, 132), 400);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(0, brightIn(467, 480, 122 + 17 * i, 132 + 17 * i)) << "line " << i;
    }
    // Between the lines the panel shows: text rows do not run into each other.
    EXPECT_EQ(0, brightIn(164, 440, 133, 138));
}

}  // namespace
