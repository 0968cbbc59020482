/*
 * Extends art at the canvas's top left by two pixels to the right and below, repeating its
 * outermost pixels. It reads from a copy, because the canvas is being painted at the same time.
 */
#include "content/art/ScreenEdges.h"

#include <cairo.h>

void RepeatScreenEdges(Canvas& canvas, int artWidth, int artHeight) {
    constexpr int kEdgeTexels = 2;
    cairo_t* cr = canvas.Context();
    // A copy of the art, drawn with its edge pixels repeated outwards.
    cairo_surface_t* art =
        cairo_surface_create_similar_image(cairo_get_target(cr), CAIRO_FORMAT_ARGB32, artWidth, artHeight);
    cairo_t* copier = cairo_create(art);
    cairo_set_source_surface(copier, cairo_get_target(cr), 0, 0);
    cairo_paint(copier);
    cairo_destroy(copier);
    cairo_pattern_t* edges = cairo_pattern_create_for_surface(art);
    cairo_pattern_set_extend(edges, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(edges, CAIRO_FILTER_NEAREST);

    cairo_save(cr);
    cairo_reset_clip(cr);
    // Replaces what is there, alpha included, instead of blending over it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(cr, edges);
    // This strip also covers the bottom right corner, which takes the art's corner pixel.
    cairo_rectangle(cr, artWidth, 0, kEdgeTexels, artHeight + kEdgeTexels);
    cairo_rectangle(cr, 0, artHeight, artWidth, kEdgeTexels);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(edges);
    cairo_surface_destroy(art);
}
