/*
 * Paints the menus' shared shapes with cairo in layers from back to front, so the order of the
 * fills and strokes decides what ends up visible. A card or chip paints its own ground and then
 * calls the picture function it was given, with a centre and the width left for it. Small captions
 * take two steps: one call finds a size that suits a whole row, and that size is then handed to
 * the call that draws a caption. The cairo context carries the font, the source and the current
 * path from one step to the next.
 */
#include "content/art/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art/Canvas.h"
#include "content/art/Fonts.h"
#include "content/art/Palette.h"
#include "content/art/TrackedText.h"

namespace menu_art {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kCardCorner = 10;
/// The caption band's share of the card's height, and the caption.
constexpr double kBandShare = 0.22;
constexpr double kCaptionPixels = 12.5;
constexpr double kCaptionTracking = 0.7;

// The glow's inner circle sits 0.3 of the radius above the centre, so the light seems to fall from
// above. Its alpha reaches 0 at the outer circle, which leaves the disc without a hard edge
// against the card.
void Medallion(cairo_t* cr, double cx, double cy, double radius) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy - radius * 0.3, radius * 0.1, cx, cy, radius);
    AddStop(glow, 0, palette::kNavyLight, 0.95);
    AddStop(glow, 0.7, palette::kNavy, 0.55);
    AddStop(glow, 1, palette::kNavy, 0);
    cairo_arc(cr, cx, cy, radius, 0, kTurn);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_arc(cr, cx, cy, radius * 0.86, 0, kTurn);
    cairo_set_line_width(cr, 1);
    SetColour(cr, palette::kGold, 0.28);
    cairo_stroke(cr);
}

}  // namespace

bool DrawCard(cairo_t* cr, const SpriteRect& rect, const char* caption, Illustration illustration,
              std::string& error) {
    const double x = rect.x + 1;
    const double y = rect.y + 1;
    const double w = rect.width - 2;
    const double h = rect.height - 2;
    // Rounding keeps fractions of a pixel out of the band's height. In a card 100 pixels high, h
    // is 98, the band is round(21.56) = 22 and the picture gets the 76 above it.
    const double band = std::round(h * kBandShare);
    const double bandTop = y + h - band;

    cairo_save(cr);
    RoundedRectangle(cr, x, y, w, h, kCardCorner);
    // Keeps the square-cornered fills below inside the rounded card; it holds until the restore
    // after the gold rule.
    cairo_clip(cr);
    // The card: navy, lit from above like the panel.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(body, 0, palette::kNavyLight);
    AddStop(body, 0.55, palette::kNavy);
    AddStop(body, 1, palette::kNavyDeep);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    // The context keeps its own reference to a source pattern, so ours can be dropped once the
    // pattern has been set.
    cairo_pattern_destroy(body);
    cairo_pattern_t* sheen =
        cairo_pattern_create_radial(x + w * 0.3, y - 10, 4, x + w * 0.3, y - 10, w * 0.95);
    AddStop(sheen, 0, palette::kFloodlight, 0.24);
    AddStop(sheen, 1, palette::kFloodlight, 0);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);

    const double artCx = x + w / 2;
    const double artCy = y + (bandTop - y) / 2 + 1;
    // Leaves five pixels free on either side: with 76 above the band and a wider card, the picture
    // is 66 across.
    const double artSize = std::min(w, bandTop - y) - 10;
    Medallion(cr, artCx, artCy, artSize / 2);
    illustration(cr, artCx, artCy, artSize);

    // The caption band, with the gold rule over it.
    cairo_rectangle(cr, x, bandTop, w, band);
    SetColour(cr, palette::kNightSky, 0.72);
    cairo_fill(cr);
    // Centred 0.75 below the band's top, the 1.5 pixel line covers just the band's first 1.5
    // pixels and stays off the picture.
    cairo_move_to(cr, x, bandTop + 0.75);
    cairo_line_to(cr, x + w, bandTop + 0.75);
    cairo_set_line_width(cr, 1.5);
    cairo_pattern_t* rule = cairo_pattern_create_linear(x, 0, x + w, 0);
    AddStop(rule, 0, palette::kGold, 0.25);
    AddStop(rule, 0.5, palette::kGold, 1);
    AddStop(rule, 1, palette::kGold, 0.25);
    cairo_set_source(cr, rule);
    cairo_stroke(cr);
    cairo_pattern_destroy(rule);
    cairo_restore(cr);

    // The restore comes before this, so a failure returns with save and restore balanced, though
    // the card's body and picture are already painted.
    if (!UseTypeface(cr, Typeface::kCondensedBold, kCaptionPixels, error)) {
        return false;
    }
    double pixels = kCaptionPixels;
    // Shrinks the caption in half-pixel steps until five pixels are free at either side. The floor
    // is 8: a caption still too wide there is drawn at that size and runs past the margin.
    while (TrackedWidth(cr, caption, kCaptionTracking) > w - 10 && pixels > 8) {
        pixels -= 0.5;
        cairo_set_font_size(cr, pixels);
    }
    const double width = TrackedWidth(cr, caption, kCaptionTracking);
    const double baseline = std::round(bandTop + band / 2 + pixels * 0.36);
    // The dark copy, one pixel lower, must go first so that the light text lies over it.
    TrackedTextPath(cr, caption, std::round(x + (w - width) / 2), baseline + 1, kCaptionTracking);
    SetColour(cr, palette::kNightSky, 0.9);
    cairo_fill(cr);
    TrackedTextPath(cr, caption, std::round(x + (w - width) / 2), baseline, kCaptionTracking);
    SetColour(cr, palette::kWarmWhite);
    cairo_fill(cr);

    // The rim: warm light along the top, fading down the sides.
    RoundedRectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1, kCardCorner - 0.5);
    // The half-pixel inset puts a one-pixel stroke wholly inside the card's edge, and the corner
    // radius shrinks by the same half to stay concentric.
    cairo_set_line_width(cr, 1);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(rim, 0, palette::kWarmWhite, 0.75);
    AddStop(rim, 0.4, palette::kWarmWhite, 0.22);
    AddStop(rim, 1, palette::kGold, 0.45);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    return true;
}

// The shadow reaches 2.5 pixels below the chip's radius and 1 to either side, so the caller must
// leave that room. The glyph is called last, unclipped and without a null check, and receives the
// diameter as its size.
void DrawChip(cairo_t* cr, double cx, double cy, double radius, Illustration glyph) {
    // A soft shadow under the chip.
    cairo_arc(cr, cx, cy + 1.5, radius + 1, 0, kTurn);
    SetColour(cr, palette::kNightSky, 0.45);
    cairo_fill(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cy - radius, 0, cy + radius);
    AddStop(body, 0, palette::kNavyLight);
    AddStop(body, 1, palette::kNavyDeep);
    cairo_arc(cr, cx, cy, radius, 0, kTurn);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_arc(cr, cx, cy, radius - 0.5, 0, kTurn);
    cairo_set_line_width(cr, 1);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, cy - radius, 0, cy + radius);
    AddStop(rim, 0, palette::kWarmWhite, 0.85);
    AddStop(rim, 1, palette::kGold, 0.55);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    glyph(cr, cx, cy, radius * 2);
}

namespace {
constexpr double kSmallTracking = 0.3;
constexpr double kLargestSmallCaption = 7.5;
}  // namespace

// Steps down by 0.25 from 7.5 until no caption is too wide, but stops at 5 and returns that even
// if one still is. An empty span gives 7.5. The tracking is the one DrawSmallCaption uses, so the
// width measured matches the width drawn.
double SmallCaptionSize(cairo_t* cr, std::span<const SmallCaption> captions, std::string& error) {
    double pixels = kLargestSmallCaption;
    if (!UseTypeface(cr, Typeface::kCondensedBold, pixels, error)) {
        return 0;
    }
    const auto fits = [&] {
        return std::all_of(captions.begin(), captions.end(), [&](const SmallCaption& caption) {
            return TrackedWidth(cr, caption.text, kSmallTracking) <= caption.maxWidth;
        });
    };
    while (!fits() && pixels > 5) {
        pixels -= 0.25;
        cairo_set_font_size(cr, pixels);
    }
    return pixels;
}

// Selects the typeface itself, so it does not depend on the font an earlier call left behind. The
// left edge is rounded to a whole pixel, while `y` is used as given.
bool DrawSmallCaption(cairo_t* cr, const char* text, double cx, double y, double pixels, std::string& error) {
    if (!UseTypeface(cr, Typeface::kCondensedBold, pixels, error)) {
        return false;
    }
    const double left = std::round(cx - TrackedWidth(cr, text, kSmallTracking) / 2);
    TrackedTextPath(cr, text, left, y + 1, kSmallTracking);
    SetColour(cr, palette::kNightSky, 0.9);
    cairo_fill(cr);
    TrackedTextPath(cr, text, left, y, kSmallTracking);
    SetColour(cr, palette::kWarmWhite, 0.95);
    cairo_fill(cr);
    return true;
}

void DrawPlate(cairo_t* cr, const SpriteRect& rect, double radius) {
    const double x = rect.x + 1;
    const double y = rect.y + 1;
    const double w = rect.width - 2;
    const double h = rect.height - 2;
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(body, 0, palette::kNavyLight);
    AddStop(body, 0.5, palette::kNavy);
    AddStop(body, 1, palette::kNavyDeep);
    RoundedRectangle(cr, x, y, w, h, radius);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Light on the upper half.
    cairo_save(cr);
    RoundedRectangle(cr, x, y, w, h, radius);
    cairo_clip(cr);
    // The light fades to nothing at half height, just where its rectangle ends, so no edge shows
    // there.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y, 0, y + h / 2);
    AddStop(sheen, 0, palette::kFloodlight, 0.16);
    AddStop(sheen, 1, palette::kFloodlight, 0);
    cairo_rectangle(cr, x, y, w, h / 2);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);
    // The clamp keeps a square plate, with radius 0, from asking for a negative corner.
    RoundedRectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1, std::max(radius - 0.5, 0.0));
    cairo_set_line_width(cr, 1);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(rim, 0, palette::kGoldPale, 0.95);
    AddStop(rim, 1, palette::kGoldDeep, 0.95);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
}

// The outermost stroke is 2 wide and centred 1 pixel in, so nothing is painted outside `margin`.
// Both sides of `rect` must exceed twice the margin plus 4, or the inner shapes get no size.
void DrawHighlight(cairo_t* cr, const SpriteRect& rect, double margin) {
    const double x = rect.x + margin;
    const double y = rect.y + margin;
    const double w = rect.width - 2 * margin;
    const double h = rect.height - 2 * margin;
    constexpr double kCorner = 12;
    // A warm wash inside and a gold line round it, softened by a wider faint stroke.
    RoundedRectangle(cr, x + 2, y + 2, w - 4, h - 4, kCorner - 2);
    SetColour(cr, palette::kGold, 0.12);
    cairo_fill(cr);
    RoundedRectangle(cr, x + 1, y + 1, w - 2, h - 2, kCorner - 1);
    cairo_set_line_width(cr, 2);
    SetColour(cr, palette::kGold, 0.3);
    cairo_stroke(cr);
    RoundedRectangle(cr, x + 2, y + 2, w - 4, h - 4, kCorner - 2);
    cairo_set_line_width(cr, 1.25);
    SetColour(cr, palette::kGoldPale, 0.9);
    cairo_stroke(cr);
}

}  // namespace menu_art
