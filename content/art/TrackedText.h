#pragma once
// Letter-spaced captions: the titles of the game's pictures are set with extra room between the
// letters. Text is ASCII; the font is whatever `cr` has selected.

#include <cairo.h>

/// Adds the outlines of `text` to the current path, its left end at `x` and baseline at `y`, with
/// `tracking` extra pixels after each letter but the last; returns the x after the last letter.
double TrackedTextPath(cairo_t* cr, const char* text, double x, double y, double tracking);

/// The width `TrackedTextPath` gives `text`.
double TrackedWidth(cairo_t* cr, const char* text, double tracking);
