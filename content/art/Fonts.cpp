/*
 * Turns a typeface choice into a Cairo font selection. The first request for a face starts
 * FreeType if needed, opens the font file and wraps it for Cairo; later requests return the stored
 * pointer. UseTypeface relies on LoadTypeface for the face, then applies size and rendering
 * options to the caller's context. Nothing here guards the shared table against use from several
 * threads.
 */
#include "content/art/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstddef>

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

// Indexed by the value of Typeface, so the order must match the enum: kCondensedBold is 3 and
// picks the fourth file.
constexpr std::array<const char*, 4> kFiles = {
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSansCondensed.ttf",
    "DejaVuSansCondensed-Bold.ttf",
};

// The faces stay loaded until the program ends; Cairo holds on to them in its caches.
struct Loaded {
    FT_Library library = nullptr;
    std::array<FT_Face, kFiles.size()> faces{};
    std::array<cairo_font_face_t*, kFiles.size()> cairoFaces{};
};

Loaded& Fonts() {
    static Loaded loaded;
    return loaded;
}

}  // namespace

cairo_font_face_t* LoadTypeface(Typeface typeface, std::string& error) {
    Loaded& fonts = Fonts();
    const auto slot = static_cast<std::size_t>(typeface);
    if (fonts.cairoFaces[slot] != nullptr) {
        return fonts.cairoFaces[slot];
    }
    // One library serves all faces. Failure leaves it null, so the next request tries again.
    if (fonts.library == nullptr && FT_Init_FreeType(&fonts.library) != 0) {
        fonts.library = nullptr;
        error = "FreeType could not start";
        return nullptr;
    }
    const std::string path = std::string(kFontFolder) + kFiles[slot];
    if (FT_New_Face(fonts.library, path.c_str(), 0, &fonts.faces[slot]) != 0) {
        fonts.faces[slot] = nullptr;
        error = "cannot read the font " + path + " (install fonts-dejavu-core and fonts-dejavu-extra)";
        return nullptr;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(fonts.faces[slot], 0);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        error = "Cairo cannot use the font " + path;
        return nullptr;
    }
    fonts.cairoFaces[slot] = face;
    return face;
}

bool UseTypeface(cairo_t* cr, Typeface typeface, double pixels, std::string& error) {
    cairo_font_face_t* face = LoadTypeface(typeface, error);
    if (face == nullptr) {
        return false;
    }
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, pixels);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // With metrics hinting off, advances keep their fractions and measured text widths are not
    // rounded to whole pixels.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    // The context has taken its own copy of the options.
    cairo_font_options_destroy(options);
    return true;
}
