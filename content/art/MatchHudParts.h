#pragma once
// The match pages' parts of "all_parts_2.png": the play and ball-in-play buttons, the running strip,
// the bars and name strips, the toss choices, the pause menu's faces, the hint pop-up's tick box and
// the tutorials' pictures.

#include <cairo.h>

#include <string>

/// Draws every part into its rectangle of the small layout (game/shell/assets/SpriteRects.h), on the
/// sheet's canvas. False with `error` set when a typeface cannot be loaded.
bool DrawMatchHudParts(cairo_t* cr, std::string& error);
