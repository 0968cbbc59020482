// Which direction key a swipe presses. Expected keys follow the sector rule by hand: dx is scaled
// by 320/480, axis swipes and near-horizontal ones need more than 50 pixels, the diagonal and steep
// sectors answer any movement.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/shell/SwipeDirection.h"

namespace {

struct SwipeCase {
    const char* what = "";
    float x = 0;  // End point; every swipe starts at (100, 100).
    float y = 0;
    std::optional<InputKey> key;
};

constexpr float kStart = 100.0f;

TEST(SwipeDirection, KeysBySector) {
    const SwipeCase cases[] = {
        {"right, dx 66.7 slope 0.15 length 67", 200, 110, kKeyRight},
        {"right but short, dx 40 length 40", 160, 102, std::nullopt},
        {"down along the axis", 100, 200, kKeyDown},
        {"down along the axis, only 30", 100, 130, std::nullopt},
        {"up-right, dx 20 dy -40 slope -2", 130, 60, kKeyUpRight},
        {"down-right, dx 2 dy 1 slope 0.5", 103, 101, kKeyDownRight},
        {"left along the axis, dx -66.7", 0, 100, kKeyLeft},
        {"up along the axis", 100, 0, kKeyUp},
        {"up-left, dx -40 dy -60 slope 1.5", 40, 40, kKeyUpLeft},
        {"down-left, dx -40 dy 60 slope -1.5", 40, 160, kKeyDownLeft},
        {"down-right, dx 40 dy 60", 160, 160, kKeyDownRight},
        {"steep and tiny, dx 0.67 dy -2 slope -3", 101, 98, kKeyUp},
        {"steep and tiny downwards", 101, 103, kKeyDown},
        {"horizontal axis at exactly 50", 175, 100, std::nullopt},
        {"horizontal axis just past 50", 176, 100, kKeyRight},
        {"near-horizontal, dx 50 dy 1, length 50", 175, 101, std::nullopt},
        {"near-horizontal, dx 50 dy 11, length 51", 175, 111, kKeyRight},
        {"near-horizontal leftwards, dx -60 dy -10", 10, 90, kKeyLeft},
        {"no movement", 100, 100, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SwipeDirectionKey(kStart, kStart, c.x, c.y), c.key) << c.what;
    }
}

TEST(SwipeDirection, ExtremeMovementsNeitherCrashNorPressAtRandom) {
    // dx² + dy² far beyond 32 bits still counts as long.
    EXPECT_EQ(SwipeDirectionKey(0, 0, 1.0e9f, 1.0e8f), kKeyRight);
    EXPECT_EQ(SwipeDirectionKey(0, 0, -3.0e9f, 0), kKeyLeft);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(SwipeDirectionKey(0, 0, nan, 100), std::nullopt);
    EXPECT_EQ(SwipeDirectionKey(0, 0, 100, nan), std::nullopt);
}

}  // namespace
