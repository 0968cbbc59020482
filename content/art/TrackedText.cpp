/*
 * Lays out text one letter at a time; drawing and measuring step by the same advance plus
 * tracking, so the two loops must change together.
 */
#include "content/art/TrackedText.h"

#include <array>

namespace {

// The advance rather than the ink width, so a space still moves the pen.
double Advance(cairo_t* cr, const char* letter) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, letter, &extents);
    return extents.x_advance;
}

}  // namespace

double TrackedTextPath(cairo_t* cr, const char* text, double x, double y, double tracking) {
    // The second char stays zero and terminates each one-letter string.
    std::array<char, 2> letter{};
    for (const char* c = text; *c != '\0'; ++c) {
        letter[0] = *c;
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, letter.data());
        x += Advance(cr, letter.data()) + tracking;
    }
    return x - tracking;
}

double TrackedWidth(cairo_t* cr, const char* text, double tracking) {
    double width = 0;
    std::array<char, 2> letter{};
    for (const char* c = text; *c != '\0'; ++c) {
        letter[0] = *c;
        width += Advance(cr, letter.data()) + tracking;
    }
    return width > 0 ? width - tracking : 0;
}
