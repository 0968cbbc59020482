#include <gtest/gtest.h>

#include <set>

#include "tests/support/Rig.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStartupFrames = 300;
// Enough for the resuming screen to rebuild every texture of the start-up screens, one a frame.
constexpr int kReloadFrames = 100;

// The library's start: title frames, boot screen and what follows, through the real entry points, then the
// end of the program: every reference released, every file closed, nothing left behind by any call.
void RunStartup(bool draw, const fs::path& screenshot) {
    const fs::path content = ContentFolder::FromEnvironment();
    ASSERT_FALSE(content.empty()) << "ORV_CONTENT_DIR is not set";
    ASSERT_TRUE(fs::exists(content / "cricket.dat")) << "no generated content in " << content;

    RigOptions options;
    options.draw = draw;
    options.seed = 20;
    Rig rig(options);
    ASSERT_TRUE(rig.Start()) << rig.error();
    EXPECT_EQ(rig.host().CountOf(HostMethod::kGetDefaultResourceLoaderMaxBufferSize), 1);
    EXPECT_GT(rig.host().CountOf(HostMethod::kReadResource), 0);
    rig.Frame(kStartupFrames);
    EXPECT_EQ(rig.frames(), kStartupFrames);
    EXPECT_EQ(rig.uncleanCalls(), 0);
    EXPECT_FALSE(rig.host().Completed());

    if (draw) {
        const RgbImage frame = rig.Capture();
        ASSERT_EQ(frame.width, options.width);
        ASSERT_EQ(frame.height, options.height);
        std::set<std::uint32_t> colours;
        for (int y = 0; y < frame.height; y += 8) {
            for (int x = 0; x < frame.width; x += 8) {
                const RgbImage::Rgb pixel = frame.At(x, y);
                colours.insert((std::uint32_t{pixel.r} << 16) | (std::uint32_t{pixel.g} << 8) | pixel.b);
            }
        }
        EXPECT_GT(colours.size(), 16u) << "the frame is nearly uniform: nothing was drawn";
        EXPECT_TRUE(rig.Screenshot(screenshot));

        // A smaller surface, then a lost context: the library draws its resuming screen (its icon in the
        // middle of black) into the new one while it rebuilds its textures.
        rig.Resize(480, 320);
        rig.LoseSurface();
        rig.Frame();
        const RgbImage resuming = rig.Capture();
        ASSERT_EQ(resuming.width, 480);
        ASSERT_EQ(resuming.height, 320);
        EXPECT_EQ(resuming.At(0, 0), RgbImage::Rgb{});
        EXPECT_EQ(resuming.At(479, 319), RgbImage::Rgb{});
        int lit = 0;
        for (int y = 80; y < 240; ++y) {
            for (int x = 160; x < 320; ++x)
                lit += resuming.At(x, y) == RgbImage::Rgb{} ? 0 : 1;
        }
        EXPECT_GT(lit, 1000) << "no resuming screen in the new context";
        rig.Frame(kReloadFrames);
    }

    rig.Free();
    EXPECT_EQ(rig.uncleanCalls(), 0);
    EXPECT_EQ(rig.jni().GlobalReferences(), 0) << "nativeFree keeps the host object";
    EXPECT_EQ(rig.jni().LiveObjects(), 0);
    EXPECT_EQ(rig.host().saves().OpenHandles(), 0);
}

TEST(Startup, DrawsTheStartScreensSurvivesALostContextAndFreesEverything) {
    RunStartup(true, fs::current_path() / "startup.png");
}

TEST(Startup, RunsWithoutAGlContext) { RunStartup(false, {}); }

}  // namespace
