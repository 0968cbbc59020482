// "gameicon.png": the game's badge, 64x64, shown in the middle of the screen while the game rebuilds
// its textures after the window's surface was re-created (above "resuming.png").

#include <cairo.h>

#include <numbers>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/GameArchives.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "content/art/SummitEmblem.h"

namespace {

constexpr int kSize = 64;
constexpr double kInset = 2;
constexpr double kCorner = 13;

bool AddGameIcon(ContentSet& content, std::string& error) {
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.Context();
    const double side = kSize - 2 * kInset;

    // A navy tile lit from above, as if under the floodlights.
    RoundedRectangle(cr, kInset, kInset, side, side, kCorner);
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, kInset, 0, kInset + side);
    AddStop(tile, 0, palette::kNavyLight);
    AddStop(tile, 0.55, palette::kNavy);
    AddStop(tile, 1, palette::kNavyDeep);
    cairo_set_source(cr, tile);
    cairo_fill(cr);
    cairo_pattern_destroy(tile);
    cairo_save(cr);
    RoundedRectangle(cr, kInset, kInset, side, side, kCorner);
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(kSize / 2.0, 8, 2, kSize / 2.0, 8, 40);
    AddStop(glow, 0, palette::kFloodlight, 0.35);
    AddStop(glow, 1, palette::kFloodlight, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // The lit outfield under the peak.
    cairo_save(cr);
    cairo_translate(cr, kSize / 2.0, 79);
    cairo_scale(cr, 46, 25);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    cairo_pattern_t* turf = cairo_pattern_create_linear(0, 54, 0, kSize);
    AddStop(turf, 0, palette::kTurfLit);
    AddStop(turf, 1, palette::kTurfDark);
    cairo_set_source(cr, turf);
    cairo_fill(cr);
    cairo_pattern_destroy(turf);
    cairo_restore(cr);
    RoundedRectangle(cr, kInset, kInset, side, side, kCorner);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, palette::kGold, 0.9);
    cairo_stroke(cr);

    DrawSummitEmblem(cr, kSize / 2.0, kSize / 2.0 + 1, 44);
    return AddPicture(content, archives::kCricket, "gameicon.png", canvas, error);
}

const ContentRegistration kGameIcon{"art/game icon", &AddGameIcon};

}  // namespace
