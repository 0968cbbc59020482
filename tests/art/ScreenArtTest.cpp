// The shell's pictures as the generator makes them, read back with libpng: the background, the
// translucent panel, the loading ring and the flag atlas, each at its size and in the form the
// engine draws it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"
#include "tests/support/ProducedPicture.h"

namespace {

double Luminance(const std::uint8_t* p) { return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]; }

TEST(ScreenArt, TheBackgroundFillsTheScreenWithItsEdgesRepeatedAndACalmCorner) {
    const ProducedPicture background = ProducePicture("art/background", pictures::kBackground.name);
    ASSERT_EQ(pictures::kBackground.width, background.width);
    ASSERT_EQ(pictures::kBackground.height, background.height);
    constexpr int kW = pictures::kScreenArtWidth;
    constexpr int kH = pictures::kScreenArtHeight;
    for (int y = 0; y < background.height; ++y) {
        for (int x = 0; x < background.width; ++x) {
            const std::uint8_t* p = background.At(x, y);
            ASSERT_EQ(255, p[3]) << x << ", " << y;
            if (x >= kW + 2 || y >= kH + 2) {
                ASSERT_EQ(255, p[0] & p[1] & p[2]) << "padding not white at " << x << ", " << y;
            }
        }
    }
    // The two texels past the art repeat its last column and row.
    for (int y = 0; y < kH; y += 7) {
        for (int x : {kW, kW + 1}) {
            EXPECT_EQ(0, std::memcmp(background.At(kW - 1, y), background.At(x, y), 4));
        }
    }
    for (int x = 0; x < kW; x += 7) {
        EXPECT_EQ(0, std::memcmp(background.At(x, kH - 1), background.At(x, kH + 1), 4));
    }
    // The loading screens write "Loading" at (377, 299) and turn the ring at (433, 293): that corner
    // is dark and even.
    double sum = 0;
    double squares = 0;
    int count = 0;
    for (int y = 290; y < kH; ++y) {
        for (int x = 370; x < kW; ++x) {
            const double l = Luminance(background.At(x, y));
            sum += l;
            squares += l * l;
            ++count;
        }
    }
    const double mean = sum / count;
    EXPECT_LT(mean, 50);
    EXPECT_LT(std::sqrt(squares / count - mean * mean), 6);
}

TEST(ScreenArt, ThePanelIsTranslucentGlassAtTheTopLeftOfAClearTexture) {
    const ProducedPicture panel = ProducePicture("art/panel", pictures::kPanel.name);
    ASSERT_EQ(pictures::kPanel.width, panel.width);
    ASSERT_EQ(pictures::kPanel.height, panel.height);
    const SpriteRect art = pictures::kPanelArt;
    for (int y = 0; y < panel.height; y += 3) {
        for (int x = 0; x < panel.width; x += 3) {
            if (x >= art.Right() || y >= art.Bottom()) {
                ASSERT_EQ(0, panel.At(x, y)[3]) << x << ", " << y;
            }
        }
    }
    // Inside, the background shows through, but text over it reads: dark, mostly opaque.
    for (int y = 30; y < art.Bottom() - 10; y += 11) {
        for (int x = 20; x < art.Right() - 20; x += 13) {
            const std::uint8_t* p = panel.At(x, y);
            ASSERT_GE(p[3], 150) << x << ", " << y;
            ASSERT_LE(p[3], 240) << x << ", " << y;
            ASSERT_LT(Luminance(p), 70) << x << ", " << y;
        }
    }
}

TEST(ScreenArt, TheLoadingRingRunsRoundAnOpenMiddle) {
    const ProducedPicture ring = ProducePicture("art/loading ring", pictures::kLoadingRing.name);
    ASSERT_EQ(pictures::kLoadingRing.width, ring.width);
    ASSERT_EQ(pictures::kLoadingRing.height, ring.height);
    const double c = ring.width / 2.0;
    EXPECT_EQ(0, ring.At(static_cast<int>(c), static_cast<int>(c))[3]);
    EXPECT_EQ(0, ring.At(0, 0)[3]);
    EXPECT_EQ(0, ring.At(ring.width - 1, ring.height - 1)[3]);
    // All the way round, the track shows, so the turning ring never loses its outline.
    constexpr double kTrackRadius = 24;
    for (int step = 0; step < 36; ++step) {
        const double a = step * 10 * 3.14159265358979 / 180;
        const int x = static_cast<int>(c + kTrackRadius * std::cos(a));
        const int y = static_cast<int>(c + kTrackRadius * std::sin(a));
        EXPECT_GT(ring.At(x, y)[3], 40) << step * 10 << " degrees";
    }
}

TEST(ScreenArt, EachFlagLiesWhollyInsideBothCutsOfItsCell) {
    const ProducedPicture flags = ProducePicture("art/flags", pictures::kFlags.name);
    ASSERT_EQ(pictures::kFlags.width, flags.width);
    ASSERT_EQ(pictures::kFlags.height, flags.height);
    // Every visible pixel belongs to one team's cell as both the match and the carousels cut it.
    for (int y = 0; y < flags.height; ++y) {
        for (int x = 0; x < flags.width; ++x) {
            if (flags.At(x, y)[3] == 0) {
                continue;
            }
            bool inside = false;
            for (int team = 0; team < flag_sprites::kTeams && !inside; ++team) {
                const SpriteRect a = flag_sprites::FlagCell(team);
                const SpriteRect b = flag_sprites::CarouselFlagCell(team);
                inside = x >= std::max(a.x, b.x) && x < std::min(a.Right(), b.Right()) && y >= a.y &&
                         y < a.Bottom();
            }
            ASSERT_TRUE(inside) << "flag ink outside the cells at " << x << ", " << y;
        }
    }
}

TEST(ScreenArt, TheFlagsAreTheTeamsInOrder) {
    const ProducedPicture flags = ProducePicture("art/flags", pictures::kFlags.name);
    enum Hue { kRed, kGreen, kBlue, kWhite, kOrange, kBlack, kGold, kMaroon };
    auto hueOf = [](const std::uint8_t* p) {
        const int r = p[0], g = p[1], b = p[2];
        if (r > 170 && g > 170 && b > 170) return kWhite;
        if (r < 50 && g < 50 && b < 50) return kBlack;
        if (r > 170 && g > 100 && b < 90) return r - g > 75 ? kOrange : kGold;
        if (r > 170 && r - g > 80 && r - b > 70) return kRed;
        if (r > 90 && r < 175 && g < 70 && b < 90 && r > 2 * g) return kMaroon;
        if (g > r && g > b) return kGreen;
        if (b > r && b > g) return kBlue;
        return kBlack;
    };
    // A point of each flag that only that flag's design colours so, in fractions of the cloth.
    struct Sample {
        int team;
        double u;
        double v;
        Hue hue;
    };
    const Sample samples[] = {
        {0, 0.75, 0.75, kBlue},  {1, 0.45, 0.5, kRed},     {1, 0.9, 0.5, kGreen},   {2, 0.1, 0.5, kRed},
        {2, 0.3, 0.2, kWhite},   {3, 0.5, 0.5, kRed},      {3, 0.2, 0.2, kWhite},   {4, 0.2, 0.15, kOrange},
        {4, 0.2, 0.85, kGreen},  {5, 0.15, 0.5, kGreen},   {5, 0.85, 0.5, kOrange}, {6, 0.15, 0.12, kBlack},
        {6, 0.15, 0.85, kGreen}, {7, 0.5, 0.15, kRed},     {7, 0.5, 0.85, kBlue},   {8, 0.9, 0.9, kBlue},
        {9, 0.1, 0.5, kWhite},   {9, 0.85, 0.85, kGreen},  {10, 0.8, 0.15, kRed},   {10, 0.8, 0.85, kBlue},
        {11, 0.64, 0.52, kGold}, {11, 0.7, 0.15, kMaroon}, {12, 0.1, 0.1, kMaroon}, {13, 0.8, 0.05, kGreen},
        {13, 0.8, 0.36, kRed},
    };
    for (const Sample& s : samples) {
        const SpriteRect cell = flag_sprites::FlagCell(s.team);
        // The cloth is centred in the cell's column: 64 x 43 pixels.
        const double left =
            flag_sprites::kPitch * (s.team % flag_sprites::kPerRow) + (flag_sprites::kPitch - 64) / 2.0;
        const double top = cell.y + (cell.height - 43) / 2.0 - 1;
        const int x = static_cast<int>(left + s.u * 64);
        const int y = static_cast<int>(top + s.v * 43);
        const std::uint8_t* p = flags.At(x, y);
        EXPECT_EQ(s.hue, hueOf(p)) << "team " << s.team << " at " << s.u << ", " << s.v << ": rgb "
                                   << int{p[0]} << " " << int{p[1]} << " " << int{p[2]};
    }
}

}  // namespace
