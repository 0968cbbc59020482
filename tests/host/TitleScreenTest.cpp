// The real desktop host under Xvfb: it must show the title picture read from the generated archive,
// with -Xcheck:jni finding nothing to say; and without a display or content it must fail in one line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/host/HostProcess.h"
#include "tests/host/PictureFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr int kVirtualWidth = 480;
constexpr int kVirtualHeight = 320;
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 640;
// One second at 30 frames a second. The start shows the resuming screen for a few frames (the surface
// event rebuilds the textures the game loaded first), then the title, which stays up while the first
// module loads.
constexpr int kScreenshotFrame = 30;
constexpr std::chrono::seconds kLimit{120};

fs::path ContentDir() {
    const char* dir = std::getenv("ORV_CONTENT_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path();
}

// The command that starts the host: the launcher, under `env` with the sanitizer runtimes when the
// build is instrumented.
std::vector<std::string> HostCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{ORV_HOST_LAUNCHER};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return WithJvmSanitizers(command);
}

bool MentionsJniTrouble(const std::string& text) {
    return text.find("WARNING in native method") != std::string::npos ||
           text.find("FATAL ERROR in native method") != std::string::npos;
}

// Mean of the channel `c` over a rectangle.
double Mean(const Picture& p, int x0, int y0, int w, int h, int c) {
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            sum += p.At(x, y)[c];
        }
    }
    return sum / (w * h);
}

struct Likeness {
    double meanDifference = 0;  ///< Over all blocks, the mean of the largest channel difference.
    double closeShare = 0;      ///< Share of blocks whose largest channel difference is under 24.
};

// Compares the virtual screen's part of `title` with `shot`, over which it is stretched, in blocks of
// 8 virtual pixels, so that filtering and a small overlay count for little.
Likeness Compare(const Picture& title, const Picture& shot) {
    constexpr int kBlock = 8;
    const int sx = shot.width / kVirtualWidth;
    const int sy = shot.height / kVirtualHeight;
    double total = 0;
    int close = 0;
    int blocks = 0;
    for (int by = 0; by < kVirtualHeight; by += kBlock) {
        for (int bx = 0; bx < kVirtualWidth; bx += kBlock) {
            double worst = 0;
            for (int c = 0; c < 3; ++c) {
                const double want = Mean(title, bx, by, kBlock, kBlock, c);
                const double got = Mean(shot, bx * sx, by * sy, kBlock * sx, kBlock * sy, c);
                worst = std::max(worst, std::abs(want - got));
            }
            total += worst;
            close += worst < 24 ? 1 : 0;
            ++blocks;
        }
    }
    return Likeness{total / blocks, static_cast<double>(close) / blocks};
}

TEST(DesktopHost, ShowsTheTitleFromTheGeneratedArchiveWithNoJniWarnings) {
    if (!OnPath("xvfb-run") || !OnPath("Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb xauth)";
    }
    const std::optional<std::vector<std::uint8_t>> png =
        StoredArchiveEntry(ContentDir() / "cricket.dat", "titlescreen_1.png");
    ASSERT_TRUE(png) << "no titlescreen_1.png in " << ContentDir() / "cricket.dat";
    const std::optional<Picture> title = DecodePng(*png);
    ASSERT_TRUE(title);

    TempFolder temp;
    const fs::path shotFile = temp.Path() / "shot.png";
    std::vector<std::string> command = {"xvfb-run", "-a", "-s", "-screen 0 1280x800x24"};
    for (std::string& part : HostCommand({"--content", ContentDir().string(), "--saves",
                                          (temp.Path() / "saves").string(), "--screenshot", shotFile.string(),
                                          "--screenshot-frame", std::to_string(kScreenshotFrame)})) {
        command.push_back(std::move(part));
    }
    const ProcessResult run =
        RunProcess(command, {{"JAVA_TOOL_OPTIONS", "-Xcheck:jni"}, {"SDL_AUDIODRIVER", "dummy"}}, kLimit);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(0, run.exitStatus) << run.output;
    EXPECT_FALSE(MentionsJniTrouble(run.output)) << run.output;

    const std::optional<Picture> shot = ReadPng(shotFile);
    ASSERT_TRUE(shot) << "no screenshot; the host said:\n" << run.output;
    ASSERT_EQ(kWindowWidth, shot->width);
    ASSERT_EQ(kWindowHeight, shot->height);
    const Likeness likeness = Compare(*title, *shot);
    EXPECT_LT(likeness.meanDifference, 10) << "the window does not show the title picture";
    EXPECT_GT(likeness.closeShare, 0.95) << "the window does not show the title picture";
}

TEST(DesktopHost, WithoutADisplayItSaysSoInOneLineAndFails) {
    TempFolder temp;
    const ProcessResult run = RunProcess(
        {ORV_HOST_LAUNCHER, "--content", ContentDir().string(), "--saves", (temp.Path() / "saves").string()},
        {{"DISPLAY", std::nullopt},
         {"JAVA_TOOL_OPTIONS", std::nullopt},
         {"WAYLAND_DISPLAY", std::nullopt},
         {"SDL_VIDEODRIVER", std::nullopt},
         {"XDG_RUNTIME_DIR", temp.Path().string()}},
        kLimit);
    ASSERT_FALSE(run.timedOut);
    EXPECT_NE(0, run.exitStatus);
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(1U, lines.size()) << run.output;
    EXPECT_NE(std::string::npos, lines[0].find("no display")) << lines[0];
}

TEST(DesktopHost, WithoutContentItSaysSoInOneLineAndFails) {
    TempFolder temp;
    const ProcessResult run = RunProcess({ORV_HOST_LAUNCHER, "--content", (temp.Path() / "nothing").string(),
                                          "--saves", (temp.Path() / "saves").string()},
                                         {}, kLimit);
    ASSERT_FALSE(run.timedOut);
    EXPECT_NE(0, run.exitStatus);
    const std::vector<std::string> lines = Lines(run.output);
    ASSERT_EQ(1U, lines.size()) << run.output;
    EXPECT_NE(std::string::npos, lines[0].find("no game content")) << lines[0];
    EXPECT_FALSE(fs::exists(temp.Path() / "saves")) << "nothing is made before the content is found";
}

}  // namespace
