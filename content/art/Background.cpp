// "background.png": the one backdrop of the loading screens, the menus and the scorecards. The same
// ground as the title, seen through a long lens: the far stands melt into floodlight bokeh over a
// dark outfield, under the night sky. Broadcast-style leaning bands cross it faintly. Panels and
// text lie over most of it, so it stays dark and soft, and its lower right, where the loading
// screens write "Loading" beside the turning ring, stays calmest of all.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/GameArchives.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "content/art/ScreenEdges.h"
#include "game/shell/assets/ScreenPictures.h"

namespace {

constexpr double kW = pictures::kScreenArtWidth;
constexpr double kH = pictures::kScreenArtHeight;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr std::uint32_t kSeed = 20110705;

// The horizon of the stands, the top of the outfield, and the lean of the broadcast bands (the
// title's caption leans the same way).
constexpr double kStandsTop = 112;
constexpr double kFieldTop = 204;
constexpr double kLean = 0.18;

// The loading screens' text and ring: nothing bright goes near this corner.
constexpr double kCalmX = 330;
constexpr double kCalmY = 250;

double Unit(std::mt19937& rng) { return static_cast<double>(rng()) / 4294967296.0; }

/// 1 far from the calm corner, falling to 0 inside it.
double AwayFromCalm(double x, double y) {
    const double dx = std::max(0.0, x - kCalmX) / (kW - kCalmX);
    const double dy = std::max(0.0, y - kCalmY) / (kH - kCalmY);
    return std::clamp(1.0 - std::sqrt(dx * dx + dy * dy) * 1.3, 0.0, 1.0);
}

void Fill(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void DrawSky(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kFieldTop);
    AddStop(sky, 0, palette::kNightSky);
    AddStop(sky, 0.55, palette::kNavyDeep);
    AddStop(sky, 1, palette::kNavy);
    Fill(cr, sky);
}

// The glow of the floodlights over the ground, strongest over the far stands.
void DrawHaze(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_pattern_t* haze = cairo_pattern_create_radial(210, kStandsTop + 30, 10, 210, kStandsTop + 30, 300);
    AddStop(haze, 0, palette::kNavyLight, 0.55);
    AddStop(haze, 0.5, palette::kNavyLight, 0.18);
    AddStop(haze, 1, palette::kNavyLight, 0);
    Fill(cr, haze);
}

// Two lamp banks out of focus at the top corners, with their beams falling inwards.
void DrawFloodlights(cairo_t* cr) {
    struct Bank {
        double x;
        double y;
        double size;
    };
    constexpr Bank kBanks[] = {{34, 30, 1.0}, {428, 22, 0.8}};
    for (const Bank& bank : kBanks) {
        for (int layer = 0; layer < 3; ++layer) {
            const double spread = (60 + 45 * layer) * bank.size;
            const double towardsX = bank.x + (220 - bank.x) * 0.9;
            cairo_move_to(cr, bank.x - 8, bank.y);
            cairo_line_to(cr, bank.x + 8, bank.y);
            cairo_line_to(cr, towardsX + spread, kFieldTop + 40);
            cairo_line_to(cr, towardsX - spread, kFieldTop + 40);
            cairo_close_path(cr);
            cairo_pattern_t* beam = cairo_pattern_create_linear(bank.x, bank.y, towardsX, kFieldTop + 40);
            AddStop(beam, 0, palette::kFloodlight, 0.05 * bank.size);
            AddStop(beam, 1, palette::kFloodlight, 0);
            Fill(cr, beam);
        }
        const double r = 95 * bank.size;
        cairo_arc(cr, bank.x, bank.y, r, 0, kTurn);
        cairo_pattern_t* bloom = cairo_pattern_create_radial(bank.x, bank.y, 1, bank.x, bank.y, r);
        AddStop(bloom, 0, palette::kFloodlight, 0.85);
        AddStop(bloom, 0.12, palette::kFloodlight, 0.45);
        AddStop(bloom, 0.35, palette::kWarmWhite, 0.12);
        AddStop(bloom, 1, palette::kWarmWhite, 0);
        Fill(cr, bloom);
        // The bank itself, a soft row of lamps.
        for (int lamp = -2; lamp <= 2; ++lamp) {
            const double lx = bank.x + lamp * 7 * bank.size;
            cairo_arc(cr, lx, bank.y, 3.6 * bank.size, 0, kTurn);
            cairo_pattern_t* glow = cairo_pattern_create_radial(lx, bank.y, 0, lx, bank.y, 3.6 * bank.size);
            AddStop(glow, 0, Colour{1, 1, 1}, 0.95);
            AddStop(glow, 1, palette::kFloodlight, 0);
            Fill(cr, glow);
        }
    }
}

// The far stands as a band of dark tiers, and the crowd and the lights in them as out-of-focus discs.
void DrawStands(cairo_t* cr, std::mt19937& rng) {
    cairo_save(cr);
    cairo_move_to(cr, 0, kStandsTop + 18);
    cairo_curve_to(cr, 120, kStandsTop - 6, 360, kStandsTop - 6, kW, kStandsTop + 14);
    cairo_line_to(cr, kW, kFieldTop + 6);
    cairo_curve_to(cr, 360, kFieldTop - 10, 120, kFieldTop - 10, 0, kFieldTop + 8);
    cairo_close_path(cr);
    cairo_pattern_t* tiers = cairo_pattern_create_linear(0, kStandsTop, 0, kFieldTop);
    AddStop(tiers, 0, palette::kNavy, 0.95);
    AddStop(tiers, 1, palette::kNavyDeep, 0.95);
    cairo_set_source(cr, tiers);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(tiers);
    cairo_clip(cr);
    // Tier lines, faint and soft.
    for (int i = 1; i <= 4; ++i) {
        const double y = kStandsTop + (kFieldTop - kStandsTop) * i / 5.0;
        cairo_move_to(cr, 0, y + 6);
        cairo_curve_to(cr, 120, y - 6, 360, y - 6, kW, y + 4);
        cairo_set_line_width(cr, 1.4);
        SetColour(cr, palette::kNavyLight, 0.22);
        cairo_stroke(cr);
    }
    cairo_restore(cr);

    // Bokeh: small discs of shirts and faces across the stands, a few large soft lamps above them.
    for (int i = 0; i < 520; ++i) {
        const double x = Unit(rng) * kW;
        const double y = kStandsTop + 4 + Unit(rng) * (kFieldTop - kStandsTop - 6);
        const double calm = AwayFromCalm(x, y);
        const double pick = Unit(rng);
        const Colour colour = pick < 0.07  ? palette::kGold
                              : pick < 0.6 ? palette::kWarmWhite
                                           : palette::kNavyLight;
        const double r = 1.2 + 2.2 * Unit(rng);
        SetColour(cr, colour, (0.05 + 0.12 * Unit(rng)) * calm);
        cairo_arc(cr, x, y, r, 0, kTurn);
        cairo_fill(cr);
    }
    for (int i = 0; i < 26; ++i) {
        const double x = Unit(rng) * kW;
        const double y = kStandsTop - 30 + Unit(rng) * 60;
        const double r = 6 + 12 * Unit(rng);
        const double calm = AwayFromCalm(x, y);
        cairo_arc(cr, x, y, r, 0, kTurn);
        cairo_pattern_t* disc = cairo_pattern_create_radial(x, y, 0, x, y, r);
        AddStop(disc, 0, palette::kFloodlight, 0.09 * calm);
        AddStop(disc, 0.6, palette::kFloodlight, 0.05 * calm);
        AddStop(disc, 1, palette::kFloodlight, 0);
        Fill(cr, disc);
    }
    // The lit rim of the roof.
    cairo_move_to(cr, 0, kStandsTop + 18);
    cairo_curve_to(cr, 120, kStandsTop - 6, 360, kStandsTop - 6, kW, kStandsTop + 14);
    cairo_set_line_width(cr, 1.0);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, kW, 0);
    AddStop(rim, 0, palette::kWarmWhite, 0.45);
    AddStop(rim, 0.5, palette::kWarmWhite, 0.25);
    AddStop(rim, 1, palette::kWarmWhite, 0.4);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
}

void DrawOutfield(cairo_t* cr) {
    cairo_save(cr);
    cairo_move_to(cr, 0, kFieldTop + 8);
    cairo_curve_to(cr, 120, kFieldTop - 10, 360, kFieldTop - 10, kW, kFieldTop + 6);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    cairo_pattern_t* turf = cairo_pattern_create_radial(200, kFieldTop + 10, 10, 200, kFieldTop + 40, 330);
    AddStop(turf, 0, palette::kTurfMid);
    AddStop(turf, 0.5, palette::kTurfDark);
    AddStop(turf, 1, palette::kNightSky);
    cairo_set_source(cr, turf);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(turf);
    cairo_clip(cr);
    // Mowing stripes running away from the camera.
    constexpr double kVanishX = 200;
    constexpr double kVanishY = -300;
    for (int i = -14; i <= 14; i += 2) {
        cairo_move_to(cr, kVanishX + i * 3.0, kVanishY);
        cairo_line_to(cr, kVanishX + (i + 1) * 3.0, kVanishY);
        cairo_line_to(cr, kVanishX + (i + 1) * 52.0, kH);
        cairo_line_to(cr, kVanishX + i * 52.0, kH);
        cairo_close_path(cr);
        SetColour(cr, palette::kWarmWhite, 0.03);
        cairo_fill(cr);
    }
    // The boundary rope, out of focus.
    cairo_move_to(cr, -10, kFieldTop + 30);
    cairo_curve_to(cr, 120, kFieldTop + 12, 360, kFieldTop + 12, kW + 10, kFieldTop + 28);
    cairo_set_line_width(cr, 2.2);
    SetColour(cr, palette::kWarmWhite, 0.14);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Two wide bands leaning forward across the picture, the broadcast graphics' shape.
void DrawBands(cairo_t* cr) {
    auto band = [cr](double left, double width, double top, double bottom) {
        cairo_move_to(cr, left + kLean * (kH - top), top);
        cairo_line_to(cr, left + width + kLean * (kH - top), top);
        cairo_line_to(cr, left + width + kLean * (kH - bottom), bottom);
        cairo_line_to(cr, left + kLean * (kH - bottom), bottom);
        cairo_close_path(cr);
    };
    band(-140, 230, 0, kH);
    cairo_pattern_t* wash = cairo_pattern_create_linear(0, 0, 200, 0);
    AddStop(wash, 0, palette::kNavyLight, 0.0);
    AddStop(wash, 0.6, palette::kNavyLight, 0.10);
    AddStop(wash, 1, palette::kNavyLight, 0.0);
    Fill(cr, wash);

    band(150, 60, 0, kH);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, 0, kH);
    AddStop(sheen, 0, palette::kWarmWhite, 0.045);
    AddStop(sheen, 0.7, palette::kWarmWhite, 0.015);
    AddStop(sheen, 1, palette::kWarmWhite, 0);
    Fill(cr, sheen);
}

void DrawVignette(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_pattern_t* edge = cairo_pattern_create_radial(200, 150, 120, 220, 160, 330);
    AddStop(edge, 0, palette::kNightSky, 0);
    AddStop(edge, 1, palette::kNightSky, 0.6);
    Fill(cr, edge);
    // The calm corner: darker and flat, for the loading screens' text.
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_pattern_t* corner = cairo_pattern_create_radial(kW, kH, 20, kW, kH, 190);
    AddStop(corner, 0, palette::kNightSky, 0.55);
    AddStop(corner, 1, palette::kNightSky, 0);
    Fill(cr, corner);
}

bool AddBackground(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kBackground.width, pictures::kBackground.height);
    cairo_t* cr = canvas.Context();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_clip(cr);

    std::mt19937 rng(kSeed);
    DrawSky(cr);
    DrawHaze(cr);
    DrawFloodlights(cr);
    DrawStands(cr, rng);
    DrawOutfield(cr);
    DrawBands(cr);
    DrawVignette(cr);
    RepeatScreenEdges(canvas, static_cast<int>(kW), static_cast<int>(kH));
    return AddPicture(content, archives::kCricket, pictures::kBackground.name, canvas, error);
}

const ContentRegistration kBackground{"art/background", &AddBackground};

}  // namespace
