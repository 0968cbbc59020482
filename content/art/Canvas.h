#pragma once
// A Cairo drawing surface for one picture, and the step from it to the plain RGBA pixels that the
// PNG encoder takes.

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "content/art/Palette.h"

/// RGBA pixels, 8 bits a channel, not premultiplied, rows from the top.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A transparent ARGB canvas of `width` x `height` pixels; coordinates are pixels from the top left.
class Canvas {
public:
    Canvas(int width, int height);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    [[nodiscard]] cairo_t* Context() const { return cr_; }
    /// False when Cairo could not make the surface (out of memory); drawing then does nothing.
    [[nodiscard]] bool Ok() const;
    /// The pixels drawn so far.
    [[nodiscard]] RgbaPicture Picture() const;

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

/// Sets the source to `colour` at `alpha` (0..1).
inline void SetColour(cairo_t* cr, Colour colour, double alpha = 1.0) {
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

/// Adds a stop of `colour` at `offset` to a gradient.
inline void AddStop(cairo_pattern_t* pattern, double offset, Colour colour, double alpha = 1.0) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.r, colour.g, colour.b, alpha);
}

/// A rounded rectangle path.
void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
