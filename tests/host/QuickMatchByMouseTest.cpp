// The real desktop host under Xvfb, played by mouse events through the X server as a person would:
// from the title through the main menu and the team selection into a quick match, on through the
// toss, the cut scenes and the hints until balls are bowled. The host then closes itself on a frame
// count, as a closed window does, and must have saved the match with the balls bowled; -Xcheck:jni
// and the sanitizers must have found nothing to say.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/host/HostProcess.h"

// Last: Xlib defines words such as None and Bool as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;

// The host's window, at twice the game's 480x320 screen, fills the display from its top left.
constexpr int kScreenScale = 2;
constexpr const char* kScreen = "960x640x24";

struct GamePoint {
    int x = 0;
    int y = 0;
};

constexpr GamePoint kQuickMatchButton{77, 118};
constexpr GamePoint kSelectButton{455, 300};
// The team selection's Select button, a gold disc; no other page of the way has gold there.
constexpr GamePoint kSelectDiscFrom{448, 296};
constexpr GamePoint kSelectDiscTo{461, 308};

// From the team selection on, the places a player touches in turn: the toss's Bat, the Skip of the
// cut scenes and of the batting walk-through, the Continue of a hint, the middle of the field (which
// asks for the next ball while the player bats) and the bowling's speed button (should the computer
// have chosen to bat). None of them is the pause button.
constexpr GamePoint kMatchTouches[] = {{150, 222}, {430, 303}, {392, 272}, {240, 160}, {37, 264}};

// The host closes itself at this frame, 80 seconds in at 30 frames a second, by when a few balls
// have been bowled (slower frames under the sanitizers give the taps more time).
constexpr int kLastFrame = 2400;
constexpr auto kTapHold = std::chrono::milliseconds(100);
constexpr auto kTapGap = std::chrono::milliseconds(300);
// A main-menu button bounces for about 13 frames and blinks for 10 before it acts, and a press in
// that time starts its bounce again: after a menu tap the page is given this long to answer.
constexpr auto kMenuAnswerLimit = std::chrono::seconds(3);
constexpr auto kScreenPoll = std::chrono::milliseconds(50);
constexpr auto kMenuLimit = std::chrono::seconds(120);
constexpr std::chrono::seconds kHostLimit{400};
constexpr std::chrono::seconds kDisplayLimit{10};

fs::path ContentDir() {
    const char* dir = std::getenv("ORV_CONTENT_DIR");
    return dir != nullptr ? fs::path(dir) : fs::path();
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An X server of its own on a display number it chooses itself, so that tests started at once do not
// race for one.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& numberFile) {
        // Xvfb writes the number to the descriptor it is given once it takes connections.
        server_ = StartProcess({"sh", "-c", "exec Xvfb -displayfd 3 -nolisten tcp -screen 0 \"$1\" 3>\"$2\"",
                                "sh", kScreen, numberFile.string()},
                               {});
        const auto deadline = std::chrono::steady_clock::now() + kDisplayLimit;
        while (server_ && std::chrono::steady_clock::now() < deadline) {
            std::istringstream text(ReadAll(numberFile));
            int number = -1;
            if (text >> number && number >= 0) {
                std::array<char, 16> name{};
                std::snprintf(name.data(), name.size(), ":%d", number);
                name_ = name.data();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!name_.empty()) {
            display_ = XOpenDisplay(name_.c_str());
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
        if (server_) {
            kill(-server_->pid, SIGTERM);
            FinishProcess(*server_, kDisplayLimit);
        }
    }

    [[nodiscard]] bool Open() const { return display_ != nullptr; }
    [[nodiscard]] const std::string& Name() const { return name_; }

    /// Whether the screen's mean colour over the game's rectangle from `from` to `to` is gold.
    [[nodiscard]] bool GoldOver(GamePoint from, GamePoint to) const {
        const int width = (to.x - from.x) * kScreenScale;
        const int height = (to.y - from.y) * kScreenScale;
        XImage* image =
            XGetImage(display_, DefaultRootWindow(display_), from.x * kScreenScale, from.y * kScreenScale,
                      static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (image == nullptr) {
            return false;
        }
        double red = 0;
        double green = 0;
        double blue = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                red += static_cast<double>((pixel & image->red_mask) >> 16U);
                green += static_cast<double>((pixel & image->green_mask) >> 8U);
                blue += static_cast<double>(pixel & image->blue_mask);
            }
        }
        XDestroyImage(image);
        const double pixels = static_cast<double>(width) * height;
        red /= pixels;
        green /= pixels;
        blue /= pixels;
        return red > 140 && green > 100 && blue < 100 && red > blue + 80;
    }

private:
    std::optional<RunningProcess> server_;
    std::string name_;
    Display* display_ = nullptr;
};

// A press and release of the left button at `at`, moved there first, through the X server.
void Tap(const std::string& display, GamePoint at) {
    const std::map<std::string, std::optional<std::string>> environment{{"DISPLAY", display}};
    RunProcess({"xdotool", "mousemove", std::to_string(at.x * kScreenScale),
                std::to_string(at.y * kScreenScale), "mousedown", "1"},
               environment, kDisplayLimit);
    std::this_thread::sleep_for(kTapHold);
    RunProcess({"xdotool", "mouseup", "1"}, environment, kDisplayLimit);
    std::this_thread::sleep_for(kTapGap);
}

// The number on the line "word N" of a save file, or -1.
int KeywordNumber(const std::string& save, const std::string& word) {
    std::istringstream lines(save);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        int number = -1;
        if (fields >> name >> number && name == word) {
            return number;
        }
    }
    return -1;
}

// What the JVM's checks, the JVM itself and the sanitizers print when something is wrong.
std::vector<std::string> TroubleIn(const std::string& output) {
    std::vector<std::string> trouble;
    for (const std::string& line : Lines(output)) {
        for (const char* sign : {"WARNING", "FATAL", "Exception in thread", "fatal error", "Sanitizer",
                                 "runtime error:", "pitchsummitzone: error"}) {
            if (line.find(sign) != std::string::npos) {
                trouble.push_back(line);
                break;
            }
        }
    }
    return trouble;
}

TEST(DesktopHost, AQuickMatchStartedByMouseIsPlayedAndSavedWithNoJniWarnings) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/ensure-packages installs them)";
    }
    TempFolder temp;
    const VirtualDisplay display(temp.Path() / "display");
    ASSERT_TRUE(display.Open()) << "Xvfb did not start";
    const fs::path saves = temp.Path() / "saves";
    std::vector<std::string> command{ORV_HOST_LAUNCHER,
                                     "--content",
                                     ContentDir().string(),
                                     "--saves",
                                     saves.string(),
                                     "--screenshot",
                                     (temp.Path() / "last-frame.png").string(),
                                     "--screenshot-frame",
                                     std::to_string(kLastFrame)};
    const std::optional<RunningProcess> host = StartProcess(
        WithJvmSanitizers(command),
        {{"DISPLAY", display.Name()}, {"JAVA_TOOL_OPTIONS", "-Xcheck:jni"}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_TRUE(host.has_value());

    // Quick Match until the team selection shows, then Select until it has gone; after each tap
    // the page is watched a while before the next, which would start the button's bounce again.
    const auto menuDeadline = std::chrono::steady_clock::now() + kMenuLimit;
    const auto tapUntil = [&](GamePoint at, bool goldWanted) {
        while (!HasEnded(*host) && std::chrono::steady_clock::now() < menuDeadline) {
            if (display.GoldOver(kSelectDiscFrom, kSelectDiscTo) == goldWanted) {
                return true;
            }
            Tap(display.Name(), at);
            const auto answerDeadline = std::chrono::steady_clock::now() + kMenuAnswerLimit;
            while (!HasEnded(*host) && std::chrono::steady_clock::now() < answerDeadline &&
                   display.GoldOver(kSelectDiscFrom, kSelectDiscTo) != goldWanted) {
                std::this_thread::sleep_for(kScreenPoll);
            }
        }
        return false;
    };
    const bool teamSelectionShown = tapUntil(kQuickMatchButton, true);
    const bool teamSelectionLeft = teamSelectionShown && tapUntil(kSelectButton, false);
    for (std::size_t touch = 0; teamSelectionLeft && !HasEnded(*host); ++touch) {
        Tap(display.Name(), kMatchTouches[touch % std::size(kMatchTouches)]);
    }
    const ProcessResult run = FinishProcess(*host, kHostLimit);
    ASSERT_FALSE(run.timedOut) << run.output;
    ASSERT_TRUE(teamSelectionShown) << "Quick Match did not open the team selection:\n" << run.output;
    ASSERT_TRUE(teamSelectionLeft) << "Select did not start the match:\n" << run.output;
    EXPECT_EQ(0, run.exitStatus) << run.output;
    for (const std::string& line : TroubleIn(run.output)) {
        ADD_FAILURE() << line;
    }

    // Closed in the middle of the match, the host has saved it, with the balls bowled so far.
    const std::string match = ReadAll(saves / "quickonedaymatchdata.txt");
    ASSERT_FALSE(match.empty()) << "no quick match was saved:\n" << run.output;
    const int balls = KeywordNumber(match, "totalballsbowled");
    std::cout << "balls bowled by the host's last frame: " << balls
              << (KeywordNumber(match, "usertookbattingfirst") == 1 ? ", the player batting"
                                                                    : ", the player bowling")
              << "\n";
    EXPECT_GE(balls, 1) << "no ball was bowled";
}

}  // namespace
