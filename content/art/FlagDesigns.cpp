/*
 * Draws the team flags as vector shapes in a space 90 units wide and 60 high, with y running down.
 * DrawFlag picks a design by team number and brackets it with a Cairo save and restore, so line
 * widths, caps, joins and colours set by one flag do not reach the next. Designs are painted back
 * to front from the small helpers, which set their own colour and end in a fill or stroke that
 * empties the path. Some shapes run past the cloth on purpose, so the caller has to scale the
 * space to its cloth and clip to it.
 */
#include "content/art/FlagDesigns.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "content/art/Palette.h"

namespace flag_designs {
namespace {

constexpr double kW = kWidth;
constexpr double kH = kHeight;
constexpr double kPi = std::numbers::pi;

void Rect(cairo_t* cr, double x, double y, double w, double h, Colour colour) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
}

// The arc starts a fresh shape because the path is empty here. If a caller left a current point
// behind, Cairo would join it to the disc with a line.
void Disc(cairo_t* cr, double x, double y, double r, Colour colour) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
}

/// A star of `points` points round (x, y), the first point straight up turned by `turn` radians.
void StarPath(cairo_t* cr, double x, double y, double outer, double inner, int points, double turn = 0) {
    // Vertices alternate between the outer and inner radius, half a point apart: five points give
    // ten vertices 36 degrees apart. Since y runs down, the angle -pi/2 is straight up and a
    // positive turn goes clockwise.
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn - kPi / 2 + i * kPi / points;
        const double px = x + r * std::cos(a);
        const double py = y + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double x, double y, double outer, int points, Colour colour, double turn = 0) {
    // The inner radius sets how sharp the points are: a five-pointed star of radius 10 has its
    // notches at 4, while other stars have them at 4.5 and look a little fuller.
    const double inner = outer * (points == 5 ? 0.40 : 0.45);
    StarPath(cr, x, y, outer, inner, points, turn);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
}

// Sets the butt cap itself, so the line ends exactly at its end points whatever cap was set
// before. The width and cap stay set afterwards for later strokes in the same flag.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double width, Colour colour) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_stroke(cr);
}

constexpr Colour kWhite{1, 1, 1};
constexpr Colour kBlack{0.04, 0.04, 0.05};
constexpr Colour kUnionBlue = Rgb8(0x01, 0x21, 0x69);
constexpr Colour kUnionRed = Rgb8(0xc8, 0x10, 0x2e);

/// The Union flag in the canton (0, 0)-(45, 30).
void UnionCanton(cairo_t* cr) {
    constexpr double w = kW / 2;
    constexpr double h = kH / 2;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    Rect(cr, 0, 0, w, h, kUnionBlue);
    Line(cr, 0, 0, w, h, 6, kWhite);
    Line(cr, w, 0, 0, h, 6, kWhite);
    // The red saltire, counterchanged: each arm keeps to one side of the white.
    constexpr double kOff = 1.0;
    // The two left arms sit 1 unit low and the two right arms 1 unit high. Measured across the
    // 6-unit white diagonal, that leaves about 1.2 units of white on one side of the red and 2.8
    // on the other. The jump where the halves meet at the centre is hidden by the crosses drawn
    // next.
    Line(cr, 0, kOff, w / 2, h / 2 + kOff, 2, kUnionRed);
    Line(cr, w / 2, h / 2 - kOff, w, -kOff + 0, 2, kUnionRed);
    Line(cr, w, h - kOff, w / 2, h / 2 - kOff, 2, kUnionRed);
    Line(cr, w / 2, h / 2 + kOff, 0, h + kOff, 2, kUnionRed);
    Rect(cr, w / 2 - 5, 0, 10, h, kWhite);
    Rect(cr, 0, h / 2 - 5, w, 10, kWhite);
    // The red cross is 6 wide over a white one of 10, which leaves a 2-unit white edge on both
    // sides.
    Rect(cr, w / 2 - 3, 0, 6, h, kUnionRed);
    Rect(cr, 0, h / 2 - 3, w, 6, kUnionRed);
    cairo_restore(cr);
}

void Australia(cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, kUnionBlue);
    UnionCanton(cr);
    // The large star is centred under the canton, which is 45 wide and ends at y = 30.
    Star(cr, 22.5, 45, 8, 7, kWhite);
    Star(cr, 67.5, 51, 4.4, 7, kWhite);
    Star(cr, 56, 29, 4.2, 7, kWhite);
    Star(cr, 67.5, 10, 4.2, 7, kWhite);
    Star(cr, 79, 25, 4.2, 7, kWhite);
    Star(cr, 72, 35, 2.6, 5, kWhite);
}

void Bangladesh(cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, Rgb8(0x00, 0x6a, 0x4e));
    // The disc sits 4.5 units left of the centre of the cloth, at x = 40.5 rather than 45.
    Disc(cr, 40.5, 30, 18, Rgb8(0xf4, 0x2a, 0x41));
}

// Traces the right half downwards, then walks the same points backwards with x negated, so the
// leaf is symmetrical by construction. At size 38 round (45, 30) it spans y = 11 to 49 and about x
// = 26.4 to 63.6, inside Canada's white panel from 22.5 to 67.5.
void MapleLeaf(cairo_t* cr, double cx, double cy, double size, Colour colour) {
    // The right half of the leaf from its top tip to the foot of its stem, in units of `size`.
    constexpr std::array<std::pair<double, double>, 13> kHalf{{
        {0.00, -0.50},
        {0.09, -0.31},
        {0.17, -0.36},
        {0.14, -0.09},
        {0.29, -0.25},
        {0.33, -0.16},
        {0.47, -0.20},
        {0.41, -0.03},
        {0.49, 0.03},
        {0.26, 0.21},
        {0.30, 0.30},
        {0.035, 0.27},
        {0.035, 0.50},
    }};
    cairo_move_to(cr, cx + kHalf[0].first * size, cy + kHalf[0].second * size);
    for (const auto& [x, y] : kHalf) {
        cairo_line_to(cr, cx + x * size, cy + y * size);
    }
    // Going in reverse order matters: it starts at the foot of the stem, where the right half
    // ended, and climbs back to the tip. Forward order would cross the outline over itself.
    for (auto it = kHalf.rbegin(); it != kHalf.rend(); ++it) {
        cairo_line_to(cr, cx - it->first * size, cy + it->second * size);
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
}

void Canada(cairo_t* cr) {
    constexpr Colour kRed = Rgb8(0xd5, 0x2b, 0x1e);
    Rect(cr, 0, 0, kW, kH, kWhite);
    Rect(cr, 0, 0, 22.5, kH, kRed);
    Rect(cr, kW - 22.5, 0, 22.5, kH, kRed);
    MapleLeaf(cr, 45, 30, 38, kRed);
}

void England(cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, kWhite);
    constexpr Colour kRed = Rgb8(0xce, 0x11, 0x24);
    Rect(cr, 39, 0, 12, kH, kRed);
    Rect(cr, 0, 24, kW, 12, kRed);
}

void India(cairo_t* cr) {
    Rect(cr, 0, 0, kW, 20, Rgb8(0xff, 0x99, 0x33));
    Rect(cr, 0, 20, kW, 20, kWhite);
    Rect(cr, 0, 40, kW, 20, Rgb8(0x13, 0x88, 0x08));
    constexpr Colour kChakra = Rgb8(0x00, 0x00, 0x80);
    cairo_arc(cr, 45, 30, 8.2, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.4);
    cairo_set_source_rgb(cr, kChakra.r, kChakra.g, kChakra.b);
    cairo_stroke(cr);
    // The 24 spokes are 15 degrees apart. They reach radius 7.6, just past the ring's inner edge
    // at 8.2 - 0.7 = 7.5, so no gap shows between spoke and ring. The hub disc comes last to cover
    // the point where they meet.
    for (int spoke = 0; spoke < 24; ++spoke) {
        const double a = spoke * kPi / 12;
        Line(cr, 45, 30, 45 + 7.6 * std::cos(a), 30 + 7.6 * std::sin(a), 0.7, kChakra);
    }
    Disc(cr, 45, 30, 1.6, kChakra);
}

void Ireland(cairo_t* cr) {
    Rect(cr, 0, 0, 30, kH, Rgb8(0x16, 0x9b, 0x62));
    Rect(cr, 30, 0, 30, kH, kWhite);
    Rect(cr, 60, 0, 30, kH, Rgb8(0xff, 0x88, 0x3e));
}

void Kenya(cairo_t* cr) {
    constexpr Colour kRed = Rgb8(0xbb, 0x00, 0x00);
    constexpr Colour kGreen = Rgb8(0x00, 0x66, 0x00);
    Rect(cr, 0, 0, kW, 18, kBlack);
    Rect(cr, 0, 18, kW, 24, kWhite);
    // The red band lies inside the white one, 21 to 39 within 18 to 42, so 3 units of white stay
    // visible above and below it.
    Rect(cr, 0, 21, kW, 18, kRed);
    Rect(cr, 0, 42, kW, 18, kGreen);
    // Two crossed spears behind a Maasai shield.
    Line(cr, 31, 52, 59, 8, 1.6, kWhite);
    Line(cr, 59, 52, 31, 8, 1.6, kWhite);
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        // The spear heads are centred on the upper ends of the shafts, (31, 8) and (59, 8).
        cairo_translate(cr, 45 + side * 14, 30 - 22);
        cairo_scale(cr, 1, 2.2);
        cairo_arc(cr, 0, 0, 1.6, 0, 2 * kPi);
        // The path keeps its stretched shape once it is built, so restoring the matrix before the
        // fill still gives an ellipse. The shield shapes below work the same way.
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 45, 30);
    // The black ellipse is 3 units wider than the red one on either side but just 1 taller, so it
    // shows mainly as dark flanks. Both cover the middle of the spears, which therefore have to be
    // drawn earlier.
    cairo_scale(cr, 8.5, 19);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, kBlack.r, kBlack.g, kBlack.b);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 45, 30);
    cairo_scale(cr, 5.5, 18);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, kRed.r, kRed.g, kRed.b);
    cairo_fill(cr);
    for (const double y : {19.0, 41.0}) {
        cairo_save(cr);
        cairo_translate(cr, 45, y);
        cairo_scale(cr, 2.2, 3.2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    Line(cr, 45, 24, 45, 36, 1.4, kWhite);
}

void Netherlands(cairo_t* cr) {
    Rect(cr, 0, 0, kW, 20, Rgb8(0xae, 0x1c, 0x28));
    Rect(cr, 0, 20, kW, 20, kWhite);
    Rect(cr, 0, 40, kW, 20, Rgb8(0x21, 0x46, 0x8b));
}

void NewZealand(cairo_t* cr) {
    Rect(cr, 0, 0, kW, kH, kUnionBlue);
    UnionCanton(cr);
    constexpr Colour kRed = Rgb8(0xcc, 0x14, 0x2b);
    struct Point {
        double x;
        double y;
        double r;
    };
    constexpr Point kCross[] = {{67.5, 12, 3.8}, {58.5, 27, 3.5}, {77.5, 24, 4.0}, {67.5, 48, 4.4}};
    for (const Point& p : kCross) {
        // The white star goes first with a radius 1.4 larger, so a white border remains round the
        // red one. Swapping the two calls would hide the red.
        Star(cr, p.x, p.y, p.r + 1.4, 5, kWhite);
        Star(cr, p.x, p.y, p.r, 5, kRed);
    }
}

void Pakistan(cairo_t* cr) {
    constexpr Colour kGreen = Rgb8(0x01, 0x41, 0x1c);
    Rect(cr, 0, 0, 22.5, kH, kWhite);
    Rect(cr, 22.5, 0, kW - 22.5, kH, kGreen);
    Disc(cr, 56, 31, 16, kWhite);
    // The crescent is what a green disc, shifted 4.5 units right and up, leaves of the white one.
    // Its colour must match the field, and the star must follow it because it lies inside the
    // green disc.
    Disc(cr, 60.5, 26.5, 14, kGreen);
    Star(cr, 64.5, 23, 5.6, 5, kWhite, 0.55);
}

void SouthAfrica(cairo_t* cr) {
    Rect(cr, 0, 0, kW, 30, Rgb8(0xe0, 0x3c, 0x31));
    Rect(cr, 0, 30, kW, 30, Rgb8(0x00, 0x23, 0x95));
    // Builds the path anew for both strokes, since a stroke consumes it. The arms start 2 units
    // outside the cloth so that their square ends fall beyond its edge, and they meet at (32, 30).
    auto ypath = [cr] {
        cairo_move_to(cr, -2, -2);
        cairo_line_to(cr, 32, 30);
        cairo_line_to(cr, kW + 2, 30);
        cairo_move_to(cr, -2, kH + 2);
        cairo_line_to(cr, 32, 30);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    ypath();
    cairo_set_line_width(cr, 20);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    ypath();
    // Green at width 12 over white at 20 leaves 4 units of white along both sides.
    cairo_set_line_width(cr, 12);
    constexpr Colour kGreen = Rgb8(0x00, 0x77, 0x49);
    cairo_set_source_rgb(cr, kGreen.r, kGreen.g, kGreen.b);
    cairo_stroke(cr);
    constexpr Colour kGold = Rgb8(0xff, 0xb6, 0x12);
    // The gold triangle covers the white edge on the hoist side, and the smaller black one on top
    // leaves a gold chevron, 5 units deep along the left edge.
    cairo_move_to(cr, 0, 6);
    cairo_line_to(cr, 26, 30);
    cairo_line_to(cr, 0, 54);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, kGold.r, kGold.g, kGold.b);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 11);
    cairo_line_to(cr, 20.5, 30);
    cairo_line_to(cr, 0, 49);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, kBlack.r, kBlack.g, kBlack.b);
    cairo_fill(cr);
}

void SriLanka(cairo_t* cr) {
    constexpr Colour kGold = Rgb8(0xff, 0xbe, 0x29);
    constexpr Colour kMaroon = Rgb8(0x8d, 0x15, 0x38);
    // Gold fills the whole cloth first and shows through as the 3-unit frame and as the strip
    // between the orange bar, ending at 25, and the maroon panel, starting at 28.
    Rect(cr, 0, 0, kW, kH, kGold);
    Rect(cr, 3, 3, 11, kH - 6, Rgb8(0x00, 0x53, 0x4e));
    Rect(cr, 14, 3, 11, kH - 6, Rgb8(0xff, 0x8b, 0x00));
    Rect(cr, 28, 3, kW - 31, kH - 6, kMaroon);
    // Bo leaves in the panel's corners.
    const std::array<std::pair<double, double>, 4> kLeaves{{{33, 8}, {82, 8}, {33, 52}, {82, 52}}};
    for (const auto& [x, y] : kLeaves) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Turns the tip of the leaf, drawn pointing up, towards its own corner of the panel: about
        // 46 degrees to the left or right for the top pair, and about 135 for the bottom pair.
        cairo_rotate(cr, (x < 50 ? -1 : 1) * (y < 30 ? 0.8 : 2.35));
        cairo_move_to(cr, 0, -3.4);
        cairo_curve_to(cr, 2.8, -1.2, 2.2, 2.4, 0, 3.2);
        cairo_curve_to(cr, -2.2, 2.4, -2.8, -1.2, 0, -3.4);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, kGold.r, kGold.g, kGold.b);
        cairo_fill(cr);
    }
    // The lion, standing, a sword raised in its right fore-paw.
    cairo_set_source_rgb(cr, kGold.r, kGold.g, kGold.b);
    cairo_save(cr);
    // The lion's coordinates are relative to this point, on the panel's vertical centre line: (28
    // + 87) / 2 = 57.5. The translation stays in force for the tail, paw and sword.
    cairo_translate(cr, 57.5, 31);
    cairo_move_to(cr, -15, 2);  // rump
    cairo_curve_to(cr, -16, -6, -10, -9, -3, -8);
    cairo_curve_to(cr, 2, -8, 5, -10, 7, -13);      // back to the mane
    cairo_curve_to(cr, 10, -17, 15, -15, 15, -10);  // head
    cairo_line_to(cr, 17, -8);
    cairo_line_to(cr, 14, -6);
    cairo_curve_to(cr, 13, -2, 12, 1, 10, 3);  // chest
    cairo_line_to(cr, 11, 13);                 // fore leg
    cairo_line_to(cr, 14, 14);
    cairo_line_to(cr, 14, 16);
    cairo_line_to(cr, 7, 16);
    cairo_line_to(cr, 6, 5);
    cairo_curve_to(cr, 2, 6, -4, 6, -8, 5);  // belly
    cairo_line_to(cr, -9, 13);               // hind leg
    cairo_line_to(cr, -6, 14);
    cairo_line_to(cr, -6, 16);
    cairo_line_to(cr, -13, 16);
    cairo_line_to(cr, -13, 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The tail, curling up over the back.
    cairo_move_to(cr, -15, 0);
    cairo_curve_to(cr, -20, -4, -19, -12, -14, -14);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Disc(cr, -14, -14.5, 2, kGold);
    // The raised paw and sword.
    cairo_move_to(cr, 12, -3);
    cairo_line_to(cr, 19, -6);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 19, -6);
    cairo_line_to(cr, 22, -19);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Our own emblem for the West Indies: a gold sun rising out of a sea of three waves on maroon.
void WestIndies(cairo_t* cr) {
    constexpr Colour kMaroon = Rgb8(0x7b, 0x11, 0x13);
    Rect(cr, 0, 0, kW, kH, kMaroon);
    constexpr double kHorizon = 36;
    cairo_save(cr);
    // The clip at the horizon cuts the sun's disc to its upper half. It has to be lifted before
    // the waves, which lie below it.
    cairo_rectangle(cr, 0, 0, kW, kHorizon);
    cairo_clip(cr);
    for (int ray = 0; ray < 9; ++ray) {
        // Angles from pi to 2 pi are the upper half, as y runs down. The nine rays take 20 degrees
        // apiece and are centred in their share: the first is at 190 degrees and the fifth at 270,
        // straight up.
        const double a = kPi + (ray + 0.5) * kPi / 9;
        cairo_move_to(cr, 45 + 17 * std::cos(a - 0.06), kHorizon + 17 * std::sin(a - 0.06));
        cairo_line_to(cr, 45 + 28 * std::cos(a), kHorizon + 28 * std::sin(a));
        cairo_line_to(cr, 45 + 17 * std::cos(a + 0.06), kHorizon + 17 * std::sin(a + 0.06));
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, palette::kGold.r, palette::kGold.g, palette::kGold.b);
        cairo_fill(cr);
    }
    Disc(cr, 45, kHorizon, 14, palette::kGold);
    cairo_restore(cr);
    constexpr Colour kSea = Rgb8(0x2b, 0x9c, 0xd8);
    // Three rows of waves, each a little narrower, their crests in step.
    for (int wave = 0; wave < 3; ++wave) {
        const double y = kHorizon + 4 + wave * 7.5;
        // The rows reach 27, 21 and 15 units either side of x = 45. All have four crests, so the
        // step shrinks with them: 13.5, 10.5 and 7.5.
        const double half = 27 - wave * 6;
        constexpr int kCrests = 4;
        const double step = 2 * half / kCrests;
        cairo_move_to(cr, 45 - half, y);
        for (int c = 0; c < kCrests; ++c) {
            const double x0 = 45 - half + c * step;
            // The first curve of a step bulges up and the second down, and both end on the row's
            // base line, so the next step joins on without a break.
            cairo_curve_to(cr, x0 + step * 0.2, y - 2.4, x0 + step * 0.45, y - 2.4, x0 + step * 0.5, y);
            cairo_curve_to(cr, x0 + step * 0.55, y + 2.4, x0 + step * 0.8, y + 2.4, x0 + step, y);
        }
        cairo_set_line_width(cr, 2.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, kSea.r, kSea.g, kSea.b);
        cairo_stroke(cr);
    }
}

void Zimbabwe(cairo_t* cr) {
    constexpr Colour kGreen = Rgb8(0x00, 0x87, 0x51);
    constexpr Colour kYellow = Rgb8(0xff, 0xd2, 0x00);
    constexpr Colour kRed = Rgb8(0xd2, 0x10, 0x34);
    const std::array<Colour, 7> kStripes{kGreen, kYellow, kRed, kBlack, kRed, kYellow, kGreen};
    for (std::size_t i = 0; i < kStripes.size(); ++i) {
        // Stripes are about 8.57 high, and the extra 0.3 runs under the next one so that no pale
        // seam shows where their soft edges meet. The last stripe's excess falls below the cloth.
        Rect(cr, 0, i * kH / 7, kW, kH / 7 + 0.3, kStripes[i]);
    }
    cairo_move_to(cr, 0, -1);
    cairo_line_to(cr, 32, 30);
    cairo_line_to(cr, 0, kH + 1);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, kBlack.r, kBlack.g, kBlack.b);
    cairo_fill(cr);
    // The white triangle is slightly smaller than the black one beneath it, which leaves a thin
    // black border along the two slanting sides.
    cairo_move_to(cr, 0, 1.5);
    cairo_line_to(cr, 29.5, 30);
    cairo_line_to(cr, 0, kH - 1.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    Star(cr, 11, 30, 9.5, 5, kRed, -0.2);
    // The soapstone bird on its plinth.
    cairo_move_to(cr, 9, 36);
    cairo_line_to(cr, 10, 26);
    cairo_curve_to(cr, 10, 22, 13, 21, 15, 23);
    cairo_line_to(cr, 17, 24);
    cairo_line_to(cr, 14.5, 25);
    cairo_line_to(cr, 13, 33);
    cairo_line_to(cr, 14, 36);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, kYellow.r, kYellow.g, kYellow.b);
    cairo_fill(cr);
    Rect(cr, 8, 36, 7, 2, kYellow);
}

}  // namespace

// Team numbers follow the order of the cases, so a new flag needs its case here to match its
// number. A number outside 0 to 13 gives a plain navy cloth instead of leaving the cell empty.
void DrawFlag(cairo_t* cr, int team) {
    cairo_save(cr);
    switch (team) {
        case 0:
            Australia(cr);
            break;
        case 1:
            Bangladesh(cr);
            break;
        case 2:
            Canada(cr);
            break;
        case 3:
            England(cr);
            break;
        case 4:
            India(cr);
            break;
        case 5:
            Ireland(cr);
            break;
        case 6:
            Kenya(cr);
            break;
        case 7:
            Netherlands(cr);
            break;
        case 8:
            NewZealand(cr);
            break;
        case 9:
            Pakistan(cr);
            break;
        case 10:
            SouthAfrica(cr);
            break;
        case 11:
            SriLanka(cr);
            break;
        case 12:
            WestIndies(cr);
            break;
        case 13:
            Zimbabwe(cr);
            break;
        default:
            Rect(cr, 0, 0, kW, kH, palette::kNavy);
            break;
    }
    cairo_restore(cr);
}

}  // namespace flag_designs
