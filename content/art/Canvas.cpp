/*
 * Owns a Cairo image surface with its drawing context, and turns what was drawn into straight RGBA
 * bytes. Callers draw through the context, then Picture flushes the surface and undoes Cairo's
 * premultiplication pixel by pixel. RoundedRectangle merely adds a path, so the caller fills,
 * strokes or clips it.
 */
#include "content/art/Canvas.h"

#include <cmath>
#include <cstring>
#include <numbers>

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::Ok() const {
    return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
           cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

RgbaPicture Canvas::Picture() const {
    // Cairo may hold drawing back, so the flush must come before the pixel memory is read.
    cairo_surface_flush(surface_);
    RgbaPicture picture;
    picture.width = cairo_image_surface_get_width(surface_);
    picture.height = cairo_image_surface_get_height(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) *
                          4);
    // With no pixel memory the result keeps its zeroed, fully transparent pixels.
    if (data == nullptr) {
        return picture;
    }
    std::uint8_t* out = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < picture.width; ++x, out += 4) {
            // Cairo keeps premultiplied ARGB in native 32-bit words.
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof argb);
            const std::uint32_t a = argb >> 24;
            const std::uint32_t channels[3] = {(argb >> 16) & 0xffU, (argb >> 8) & 0xffU, argb & 0xffU};
            for (int c = 0; c < 3; ++c) {
                // Dividing by alpha restores the straight colour, and adding a / 2 rounds to
                // nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 would
                // divide by zero, so it gives black.
                out[c] =
                    a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255U, (channels[c] * 255U + a / 2) / a));
            }
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return picture;
}

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // Without a new sub-path, the first arc would be joined by a line to any current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kQuarter, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kQuarter);
    cairo_arc(cr, x + radius, y + height - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}
