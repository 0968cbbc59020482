#pragma once
// The typefaces of the game's pictures: DejaVu Sans and DejaVu Sans Condensed from Debian's
// fonts-dejavu, read from their files through FreeType so that no font configuration of the machine
// changes a picture.

#include <cairo.h>

#include <string>

enum class Typeface { kSans, kSansBold, kCondensed, kCondensedBold };

/// The Cairo face of `typeface`, loaded once and kept for the life of the program (borrowed), or null
/// with `error` set when its file is missing or unreadable.
cairo_font_face_t* LoadTypeface(Typeface typeface, std::string& error);

/// Selects `typeface` at `pixels` size on `cr` with fixed rendering options (greyscale antialiasing,
/// no hinting), so that text renders the same everywhere. False with `error` set when it cannot.
bool UseTypeface(cairo_t* cr, Typeface typeface, double pixels, std::string& error);
