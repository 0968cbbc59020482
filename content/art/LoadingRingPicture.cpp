// "loading_ring.png": the ring the loading screens turn by 10 degrees a frame beside "Loading". A
// faint warm-white track with a gold arc running round it, bright at its head and fading to nothing
// at its tail, so the turning reads as motion. The quad draws the whole picture at 26 x 25 pixels.

#include <cairo.h>

#include <numbers>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/GameArchives.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "game/shell/assets/ScreenPictures.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadius = 24;
constexpr double kTrackWidth = 5;
constexpr double kArcWidth = 6.5;
// The arc covers three quarters of the turn, drawn as short steps of rising strength.
constexpr int kSteps = 60;
constexpr double kArcTurn = 1.5 * kPi;

bool AddLoadingRing(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kLoadingRing.width, pictures::kLoadingRing.height);
    cairo_t* cr = canvas.Context();
    const double c = pictures::kLoadingRing.width / 2.0;

    cairo_arc(cr, c, c, kRadius, 0, 2 * kPi);
    cairo_set_line_width(cr, kTrackWidth);
    SetColour(cr, palette::kWarmWhite, 0.22);
    cairo_stroke(cr);

    // The head sits at the top; the tail runs back anticlockwise from it.
    const double head = -kPi / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, kArcWidth);
    for (int i = 0; i < kSteps; ++i) {
        const double from = head - kArcTurn * (1.0 - static_cast<double>(i) / kSteps);
        const double to = head - kArcTurn * (1.0 - static_cast<double>(i + 1) / kSteps) + 0.01;
        const double strength = static_cast<double>(i + 1) / kSteps;
        cairo_arc(cr, c, c, kRadius, from, to);
        const Colour colour = strength > 0.7 ? palette::kGoldPale : palette::kGold;
        SetColour(cr, colour, strength * strength);
        cairo_stroke(cr);
    }
    // A round, bright head with a little glow.
    const double hx = c;
    const double hy = c - kRadius;
    cairo_arc(cr, hx, hy, 7, 0, 2 * kPi);
    cairo_pattern_t* glow = cairo_pattern_create_radial(hx, hy, 1, hx, hy, 7);
    AddStop(glow, 0, palette::kFloodlight, 0.9);
    AddStop(glow, 1, palette::kGold, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, hx, hy, kArcWidth / 2, 0, 2 * kPi);
    SetColour(cr, palette::kFloodlight);
    cairo_fill(cr);

    return AddPicture(content, archives::kCricket, pictures::kLoadingRing.name, canvas, error);
}

const ContentRegistration kLoadingRing{"art/loading ring", &AddLoadingRing};

}  // namespace
