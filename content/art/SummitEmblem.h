#pragma once
// The game's emblem: a gold mountain peak with a cricket ball at its summit. The title screen wears
// it above the name and the icon is made of it.

#include <cairo.h>

/// Draws the emblem centred on (`cx`, `cy`), `size` pixels wide (about 0.8 `size` high).
void DrawSummitEmblem(cairo_t* cr, double cx, double cy, double size);
