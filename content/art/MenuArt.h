#pragma once
// The family of shapes the menus are drawn in: navy cards with a lit rim and a gold rule over their
// caption, round navy chips for icons, navy plates with a gold rim where the game writes text, and
// the pictures on the cards.

#include <cairo.h>

#include <span>
#include <string>

#include "game/shell/assets/SpriteRect.h"

namespace menu_art {

/// Draws on a picture on a card or chip: `size` is the width of the space it has, in pixels, about
/// (`cx`, `cy`).
using Illustration = void (*)(cairo_t* cr, double cx, double cy, double size);

/// A mode or tutorial button filling `rect`: an opaque navy card (one transparent pixel around it,
/// rounded corners) with `illustration` in a lit medallion and `caption` in a band along its foot.
/// False with `error` set when the caption's typeface cannot be loaded.
bool DrawCard(cairo_t* cr, const SpriteRect& rect, const char* caption, Illustration illustration,
              std::string& error);

/// A round icon chip of radius `radius` about (`cx`, `cy`) with `glyph` on it.
void DrawChip(cairo_t* cr, double cx, double cy, double radius, Illustration glyph);

/// A caption to fit into a width.
struct SmallCaption {
    const char* text = "";
    double maxWidth = 0;
};

/// The largest size, up to 7.5 pixels, at which every caption fits its width, so that a row of
/// captions shares one size; 0 with `error` set when the typeface cannot be loaded.
double SmallCaptionSize(cairo_t* cr, std::span<const SmallCaption> captions, std::string& error);

/// A small caption of `pixels` size centred on `cx` with its baseline at `y`.
bool DrawSmallCaption(cairo_t* cr, const char* text, double cx, double y, double pixels, std::string& error);

/// A blank plate filling `rect` (one pixel in) on which the game writes its own text: navy, lit at
/// the top, with a gold rim; `radius` rounds its corners.
void DrawPlate(cairo_t* cr, const SpriteRect& rect, double radius);

/// A translucent gold frame, to be laid over an icon: clear inside and within `margin` pixels of the
/// rectangle's edges.
void DrawHighlight(cairo_t* cr, const SpriteRect& rect, double margin);

// The pictures.
void QuickMatch(cairo_t* cr, double cx, double cy, double size);
void PowerPlay(cairo_t* cr, double cx, double cy, double size);
void PassAndPlay(cairo_t* cr, double cx, double cy, double size);
void Trophy(cairo_t* cr, double cx, double cy, double size);
void BattingLesson(cairo_t* cr, double cx, double cy, double size);
void BowlingLesson(cairo_t* cr, double cx, double cy, double size);
/// A cricket ball with its seam, radius `radius`.
void Ball(cairo_t* cr, double cx, double cy, double radius);

}  // namespace menu_art
