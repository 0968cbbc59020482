/*
 * Strokes a gold mountain outline over a wider dark one and sets a shaded ball above its taller
 * peak. DrawSummitEmblem moves the origin near the requested centre, so PeakPath and Ball work in
 * fractions of the size. A stroke uses up its path, which is why PeakPath runs once for each
 * outline.
 */
#include "content/art/SummitEmblem.h"

#include <numbers>

#include "content/art/Canvas.h"
#include "content/art/Palette.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

void PeakPath(cairo_t* cr, double s) {
    // Two peaks, the taller one on the right, in a unit square scaled by `s` around the centre.
    cairo_move_to(cr, -0.50 * s, 0.30 * s);
    cairo_line_to(cr, -0.16 * s, -0.06 * s);
    cairo_line_to(cr, -0.04 * s, 0.06 * s);
    cairo_line_to(cr, 0.16 * s, -0.22 * s);
    cairo_line_to(cr, 0.50 * s, 0.30 * s);
}

void Ball(cairo_t* cr, double x, double y, double r) {
    cairo_pattern_t* shade = cairo_pattern_create_radial(x - 0.35 * r, y - 0.35 * r, 0.1 * r, x, y, r);
    AddStop(shade, 0, palette::kFloodlight);
    AddStop(shade, 1, palette::kWarmWhite);
    cairo_arc(cr, x, y, r, 0, kTurn);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // The seam, curving across the ball.
    cairo_save(cr);
    // The fill consumed the first circle, so it is traced again as a clip that cuts the seam off
    // at the ball's edge.
    cairo_arc(cr, x, y, r, 0, kTurn);
    cairo_clip(cr);
    cairo_set_line_width(cr, 0.16 * r);
    SetColour(cr, palette::kGoldDeep);
    cairo_arc(cr, x - 1.55 * r, y + 0.9 * r, 1.9 * r, -0.9, -0.05);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void DrawSummitEmblem(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    // Unshifted, the drawing runs from -0.51 (ball top) to 0.38 (rim below the feet); moving it
    // down 0.06 gives -0.45 to 0.44, nearly even about `cy`.
    cairo_translate(cr, cx, cy + 0.06 * size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // A soft dark rim keeps the gold crisp on any background.
    PeakPath(cr, size);
    cairo_set_line_width(cr, 0.16 * size);
    SetColour(cr, palette::kNavyDeep, 0.55);
    cairo_stroke(cr);

    cairo_pattern_t* gold = cairo_pattern_create_linear(0, -0.25 * size, 0, 0.3 * size);
    AddStop(gold, 0, palette::kGoldPale);
    AddStop(gold, 0.45, palette::kGold);
    AddStop(gold, 1, palette::kGoldDeep);
    PeakPath(cr, size);
    cairo_set_line_width(cr, 0.09 * size);
    cairo_set_source(cr, gold);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);

    Ball(cr, 0.16 * size, -0.40 * size, 0.11 * size);
    cairo_restore(cr);
}
