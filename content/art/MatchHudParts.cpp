/*
 * Paints the match's buttons, panels, gauges and tutorial pictures with Cairo, each into its own
 * rectangle of the sheet. DrawMatchHudParts runs everything: first the parts without text, then
 * the ones with a caption, which fail when the typeface cannot be loaded. The small helpers share
 * one context and leave their colour, line width and other settings behind on it, so each sets
 * what it depends on before it fills or strokes. Most shapes are measured from the rectangle's
 * corner or middle, many with fixed pixel sizes that do not grow with it.
 */
#include "content/art/MatchHudParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art/Canvas.h"
#include "content/art/Fonts.h"
#include "content/art/MenuArt.h"
#include "content/art/Palette.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = hud_sprites;
constexpr double kPi = std::numbers::pi;

// Dividing by 2.0 keeps the half pixel of an odd size: x 10 and width 5 give 12.5.
double MidX(const SpriteRect& r) { return r.x + r.width / 2.0; }
double MidY(const SpriteRect& r) { return r.y + r.height / 2.0; }

// A navy panel filling `r` one pixel in, a soft gradient with a gold rule along its top.
void Panel(cairo_t* cr, const SpriteRect& r, double radius, double alpha = 1.0) {
    // The pixel left free on each side keeps the panel's edge off the rectangle's border, where a
    // neighbouring sprite may begin.
    const double x = r.x + 1;
    const double y = r.y + 1;
    const double w = r.width - 2;
    const double h = r.height - 2;
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(body, 0, palette::kNavy, alpha);
    AddStop(body, 1, palette::kNavyDeep, alpha);
    RoundedRectangle(cr, x, y, w, h, radius);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The rule is opaque even when `alpha` thins the body. It runs only between the rounded
    // corners and covers y + 1 to y + 2.5, directly under the rim, whose one-pixel line covers y
    // to y + 1.
    SetColour(cr, palette::kGold);
    cairo_rectangle(cr, x + radius, y + 1, w - 2 * radius, 1.5);
    cairo_fill(cr);
    RoundedRectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    SetColour(cr, palette::kNavyLight, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A round-cornered button face: navy, or gold when `lit`, with a rim.
void Face(cairo_t* cr, const SpriteRect& r, bool lit, double radius) {
    const double x = r.x + 1;
    const double y = r.y + 1;
    const double w = r.width - 2;
    const double h = r.height - 2;
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(body, 0, lit ? palette::kGoldPale : palette::kNavyLight);
    AddStop(body, 1, lit ? palette::kGoldDeep : palette::kNavyDeep);
    RoundedRectangle(cr, x, y, w, h, radius);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The inset is half the line width, so the rim's outer edge falls exactly on the edge of the
    // body instead of spilling past it.
    RoundedRectangle(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, radius);
    SetColour(cr, lit ? palette::kWarmWhite : palette::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// `text` centred on (cx, baseline) in `typeface` at `pixels`.
bool Caption(cairo_t* cr, const char* text, double cx, double baseline, double pixels, Colour colour,
             std::string& error) {
    // Captions are always condensed bold. The face is selected on each call, so a caption does not
    // depend on what was drawn before it.
    if (!UseTypeface(cr, Typeface::kCondensedBold, pixels, error)) {
        return false;
    }
    cairo_text_extents_t extents{};
    cairo_text_extents(cr, text, &extents);
    // Centres by the advance, not by the inked width: a word with an advance of 40 about cx 100
    // starts at 80.
    cairo_move_to(cr, cx - extents.x_advance / 2, baseline);
    SetColour(cr, colour);
    cairo_show_text(cr, text);
    // Showing text leaves a current point at its end. Without clearing it, a following cairo_arc
    // would add a line from the word to its own start.
    cairo_new_path(cr);
    return true;
}

// A button with its word drawn in, as the Run, Cancel and shot buttons carry no text of the game's.
bool WordButton(cairo_t* cr, const SpriteRect& r, const char* word, bool lit, double pixels,
                std::string& error) {
    Face(cr, r, lit, 9);
    // Text is placed by its baseline, so it goes below the middle by roughly half the height of a
    // capital: at 12 pixels, 12 / 2.8 is about 4.3. The dark word on a lit face and the light word
    // on a navy one keep it readable.
    return Caption(cr, word, MidX(r), MidY(r) + pixels / 2.8, pixels,
                   lit ? palette::kNavyDeep : palette::kWarmWhite, error);
}

void Dot(cairo_t* cr, const SpriteRect& r, Colour colour) {
    // The smaller side sets the radius, so the dot stays round and inside a rectangle that is not
    // square. A 9 x 9 rectangle gives a radius of 4.
    cairo_arc(cr, MidX(r), MidY(r), std::min(r.width, r.height) / 2.0 - 0.5, 0, 2 * kPi);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// The running strip's picture of the pitch: turf, the strip and its creases; a gold rim when lit.
void PitchStrip(cairo_t* cr, const SpriteRect& r, bool lit, bool turning) {
    // `turning` matters only together with `lit`, where it picks the paler gold for the rim.
    Panel(cr, r, 5);
    const double px = MidX(r) - 7;
    const double top = r.y + 8;
    const double h = r.height - 16;
    SetColour(cr, palette::kTurfMid);
    cairo_rectangle(cr, r.x + 5, top - 3, r.width - 10, h + 6);
    cairo_fill(cr);
    SetColour(cr, palette::kPitch);
    cairo_rectangle(cr, px, top, 14, h);
    cairo_fill(cr);
    SetColour(cr, palette::kWarmWhite);
    // Each crease is 20 wide on a strip of 14, so it sticks out 3 on both sides. In a rectangle 60
    // high, `top` is r.y + 8 and h is 44, which puts the creases at r.y + 14 and r.y + 46.
    for (const double y : {top + 6.0, top + h - 6.0}) {
        cairo_rectangle(cr, px - 3, y, 20, 1);
        cairo_fill(cr);
    }
    // Drawn last so that it lies over the panel's own thin rim: inset by 1.5 and 2.5 wide, it
    // covers 0.25 to 2.75 pixels from the edge.
    if (lit) {
        RoundedRectangle(cr, r.x + 1.5, r.y + 1.5, r.width - 3, r.height - 3, 5);
        SetColour(cr, turning ? palette::kGoldPale : palette::kGold);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

// A chevron button pointing left (-1) or right (+1).
void Arrow(cairo_t* cr, const SpriteRect& r, double direction, bool lit) {
    Face(cr, r, lit, 3);
    const double cx = MidX(r);
    const double cy = MidY(r);
    // The sign of `direction` mirrors the chevron about cx. With -1 the two ends lie at cx + 3 and
    // the point at cx - 3.
    cairo_move_to(cr, cx - 3 * direction, cy - 5);
    cairo_line_to(cr, cx + 3 * direction, cy);
    cairo_line_to(cr, cx - 3 * direction, cy + 5);
    SetColour(cr, lit ? palette::kNavyDeep : palette::kWarmWhite);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A bat, leaning, about `size` long about (cx, cy).
void Bat(cairo_t* cr, double cx, double cy, double size) {
    // The bat is built upright about the origin and turned as a whole; the save and restore keep
    // the shift and the turn from reaching later parts. A negative angle turns anticlockwise here,
    // as y grows downwards, so the handle leans to the left.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -kPi / 6);
    SetColour(cr, palette::kPitch);
    RoundedRectangle(cr, -size * 0.11, -size * 0.18, size * 0.22, size * 0.58, size * 0.05);
    cairo_fill(cr);
    SetColour(cr, palette::kNavyDeep);
    // The handle ends at -0.17 of the size and the blade starts at -0.18, a small overlap that
    // leaves no gap. At size 50 the blade is 11 x 29 and the whole bat 42 long.
    cairo_rectangle(cr, -size * 0.035, -size * 0.44, size * 0.07, size * 0.27);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The toss winner's choice: a card with a lit medallion holding a bat or a ball, and its word.
bool ChoiceCard(cairo_t* cr, const SpriteRect& r, const char* word, bool bat, std::string& error) {
    // Only the horizontal placing follows the rectangle. The medallion, rule and word hang at
    // fixed distances from the top, the word's baseline at 91, so a shorter card would push the
    // word out of its rectangle.
    Face(cr, r, false, 12);
    // The bright inner circle sits 6 pixels above the medallion's centre, which makes the light
    // seem to come from above.
    cairo_pattern_t* glow = cairo_pattern_create_radial(MidX(r), r.y + 36, 4, MidX(r), r.y + 42, 27);
    AddStop(glow, 0, palette::kNavyLight);
    AddStop(glow, 1, palette::kNavyDeep);
    cairo_arc(cr, MidX(r), r.y + 42, 27, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    if (bat) {
        Bat(cr, MidX(r), r.y + 44, 50);
    } else {
        menu_art::Ball(cr, MidX(r), r.y + 42, 15);
    }
    SetColour(cr, palette::kGold);
    cairo_rectangle(cr, r.x + 16, r.y + 74, r.width - 32, 1.5);
    cairo_fill(cr);
    return Caption(cr, word, MidX(r), r.y + 91, 15, palette::kWarmWhite, error);
}

void TickBox(cairo_t* cr, const SpriteRect& r) {
    // The box spans 9.5 to 30.5 across and 4.5 to 25.5 down from the rectangle's corner. TickMark
    // uses offsets inside that span, so the two fit when both rectangles are laid at the same
    // position; move one and the other must follow.
    RoundedRectangle(cr, r.x + 9.5, r.y + 4.5, 21, 21, 3);
    SetColour(cr, palette::kNavyDeep);
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kWarmWhite);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void TickMark(cairo_t* cr, const SpriteRect& r) {
    cairo_move_to(cr, r.x + 12, r.y + 15);
    cairo_line_to(cr, r.x + 18, r.y + 22);
    cairo_line_to(cr, r.x + 30, r.y + 6);
    SetColour(cr, palette::kGold);
    cairo_set_line_width(cr, 4);
    // The round cap and join stay set on the context after this call, so an open line stroked
    // later without its own cap also gets round ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void PauseGlyph(cairo_t* cr, const SpriteRect& r, bool pressed) {
    Face(cr, r, pressed, 6);
    SetColour(cr, pressed ? palette::kNavyDeep : palette::kWarmWhite);
    // The bars run from -6 to -2 and from 2 to 6 about the middle, so the gap is as wide as a bar.
    cairo_rectangle(cr, MidX(r) - 6, MidY(r) - 7, 4, 14);
    cairo_rectangle(cr, MidX(r) + 2, MidY(r) - 7, 4, 14);
    cairo_fill(cr);
}

bool ReplayBanner(cairo_t* cr, const SpriteRect& r, std::string& error) {
    Panel(cr, r, 6, 0.92);
    cairo_arc(cr, r.x + 16, MidY(r), 5, 0, 2 * kPi);
    SetColour(cr, palette::kGold);
    cairo_fill(cr);
    // The word is shifted 6 to the right of the middle to balance the gold dot at the left end.
    return Caption(cr, "REPLAY", MidX(r) + 6, MidY(r) + 6, 16, palette::kWarmWhite, error);
}

void Radar(cairo_t* cr, const SpriteRect& r) {
    // The radius comes from the width alone, so the rectangle must be at least as high as it is
    // wide for the disc to stay inside.
    const double radius = r.width / 2.0 - 1;
    cairo_pattern_t* turf = cairo_pattern_create_radial(MidX(r), MidY(r), 4, MidX(r), MidY(r), radius);
    AddStop(turf, 0, palette::kTurfLit, 0.9);
    AddStop(turf, 1, palette::kTurfDark, 0.9);
    cairo_arc(cr, MidX(r), MidY(r), radius, 0, 2 * kPi);
    cairo_set_source(cr, turf);
    cairo_fill(cr);
    cairo_pattern_destroy(turf);
    // Half the line width inside the disc, so that the rim ends where the turf ends.
    cairo_arc(cr, MidX(r), MidY(r), radius - 0.75, 0, 2 * kPi);
    SetColour(cr, palette::kWarmWhite, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    SetColour(cr, palette::kPitch);
    cairo_rectangle(cr, MidX(r) - 3, MidY(r) - 10, 6, 20);
    cairo_fill(cr);
}

void Meter(cairo_t* cr, const SpriteRect& frame, const SpriteRect& fill) {
    // The frame and the fill are separate sprites. The frame's line ends 2.25 pixels in and the
    // fill starts 3 in, so a fill of the same size laid over the frame leaves its line uncovered.
    RoundedRectangle(cr, frame.x + 1.5, frame.y + 1.5, frame.width - 3, frame.height - 3, 4);
    SetColour(cr, palette::kNavyDeep, 0.85);
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kWarmWhite);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The gradient is measured on the fill's own rectangle, with the pale end at the top and the
    // deep end at the bottom.
    cairo_pattern_t* heat = cairo_pattern_create_linear(0, fill.y, 0, fill.y + fill.height);
    AddStop(heat, 0, palette::kGoldPale);
    AddStop(heat, 1, palette::kGoldDeep);
    RoundedRectangle(cr, fill.x + 3, fill.y + 3, fill.width - 6, fill.height - 6, 3);
    cairo_set_source(cr, heat);
    cairo_fill(cr);
    cairo_pattern_destroy(heat);
}

void SwingDial(cairo_t* cr, const SpriteRect& r) {
    // The path is kept after the fill so that the gold line follows the same circle; it reaches
    // 0.25 pixels short of the nearer edges.
    cairo_arc(cr, MidX(r), MidY(r), std::min(r.width, r.height) / 2.0 - 1, 0, 2 * kPi);
    SetColour(cr, palette::kNavyDeep, 0.85);
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void Needle(cairo_t* cr, const SpriteRect& r) {
    RoundedRectangle(cr, r.x + 1, r.y + 1, r.width - 2, r.height - 2, 2);
    SetColour(cr, palette::kGold);
    cairo_fill(cr);
}

void TapRing(cairo_t* cr, const SpriteRect& r) {
    // Both radii come from the height. The outer ring reaches 0.45 of it plus half the line, 1.5,
    // so it stays inside the rectangle only from a height of 30 upwards. The outer ring is the
    // fainter one.
    for (const double k : {0.45, 0.3}) {
        cairo_arc(cr, MidX(r), MidY(r), r.height * k, 0, 2 * kPi);
        SetColour(cr, palette::kGold, k > 0.4 ? 0.6 : 1.0);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// A pointing hand in a warm white glove: the finger up from a palm with the other fingers curled
// across it and the thumb along its side, rounded by the light from the upper left, outlined in
// navy over a soft shadow, and a navy cuff with a gold rim at the wrist. The fingertip is at the
// top middle of `r`.
void Hand(cairo_t* cr, const SpriteRect& r) {
    // The hand has a fixed size and only its position comes from `r`. It reaches from about cx -
    // 41 to cx + 35 with its shadow, and down to r.y + 207 with the cuff's rim, so the rectangle
    // must be at least that large.
    const double cx = MidX(r);
    const double top = r.y + 4;
    const auto handPath = [&](double dx, double dy) {
        cairo_new_path(cr);
        RoundedRectangle(cr, cx - 9 + dx, top + dy, 18, 96, 9);
        RoundedRectangle(cr, cx - 30 + dx, top + 82 + dy, 62, 100, 22);
        // The thumb, lying along the palm's left side.
        RoundedRectangle(cr, cx - 40 + dx, top + 104 + dy, 22, 56, 11);
    };
    // The shadow, down and to the right.
    handPath(3, 3);
    // The finger, palm and thumb overlap but are filled as one path, so the translucent shadow
    // does not darken twice where they cross.
    SetColour(cr, palette::kNavyDeep, 0.35);
    cairo_fill(cr);
    handPath(0, 0);
    // Runs from the thumb's left edge to the palm's right edge, so one fall of light crosses the
    // whole hand rather than each shape having its own.
    cairo_pattern_t* light = cairo_pattern_create_linear(cx - 40, 0, cx + 32, 0);
    AddStop(light, 0.0, palette::kWarmWhite);
    AddStop(light, 0.55, Rgb8(0xf4, 0xe8, 0xd0));
    AddStop(light, 1.0, Rgb8(0xc8, 0xbc, 0xa8));
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    SetColour(cr, palette::kNavy);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The curled fingers' knuckles across the top of the palm, and their folds.
    cairo_set_line_width(cr, 1.5);
    // Translucent navy keeps these inner lines weaker than the outline. The colour and the 1.5
    // line width also serve the joints below.
    SetColour(cr, palette::kNavy, 0.55);
    for (int k = 0; k < 3; ++k) {
        const double x0 = cx + 9 + k * 7.5;
        cairo_new_path(cr);
        // From pi to 2 pi is the upper half of the circle, as y points down. The knuckles start at
        // the finger's right edge, cx + 9, and are 7.5 wide, so the third ends at cx + 31.5, just
        // inside the palm's edge at cx + 32.
        cairo_arc(cr, x0 + 3.75, top + 96, 3.75, kPi, 2 * kPi);
        cairo_stroke(cr);
        cairo_move_to(cr, x0 + 0.5, top + 96);
        cairo_line_to(cr, x0 + 0.5, top + 118);
        cairo_stroke(cr);
    }
    // Continues the finger's left edge into the palm, as long as the folds on the other side, so
    // that the finger seems to lie in front.
    cairo_move_to(cr, cx - 9, top + 100);
    cairo_line_to(cr, cx - 9, top + 118);
    cairo_stroke(cr);
    // The finger's joints and its nail.
    for (const double y : {top + 34, top + 60}) {
        cairo_move_to(cr, cx - 5, y);
        // Both control points lie 2 below the ends, so the crease sags by 1.5 in the middle.
        cairo_curve_to(cr, cx - 2, y + 2, cx + 2, y + 2, cx + 5, y);
        cairo_stroke(cr);
    }
    RoundedRectangle(cr, cx - 5, top + 4, 10, 13, 5);
    SetColour(cr, Rgb8(0xff, 0xfb, 0xf2));
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kNavy, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The cuff.
    const double cuffTop = top + 176;
    // The cuff begins 6 above the palm's lower end and is drawn after it, which hides that end and
    // its outline.
    cairo_pattern_t* cuff = cairo_pattern_create_linear(0, cuffTop, 0, cuffTop + 26);
    AddStop(cuff, 0, palette::kNavyLight);
    AddStop(cuff, 1, palette::kNavyDeep);
    RoundedRectangle(cr, cx - 29, cuffTop, 60, 26, 6);
    cairo_set_source(cr, cuff);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cuff);
    SetColour(cr, palette::kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A gold arrow along the swipe, fading towards its tail: to the right or up, or, `reversed`, to the
// left or down.
void SwipeArrow(cairo_t* cr, const SpriteRect& r, bool reversed) {
    // The rectangle's shape chooses the axis; a square one counts as upright.
    const bool across = r.width > r.height;
    cairo_save(cr);
    if (reversed) {
        // Mirrored about the picture's middle, so that it stays within its rectangle.
        cairo_translate(cr, across ? 2.0 * MidX(r) : 0.0, across ? 0.0 : 2.0 * MidY(r));
        // The shift and the flip together map x to twice the middle minus x. For a rectangle at x
        // 100 and 60 wide the middle is 130, and the tip at 159 moves to 101. Flipping without the
        // shift would throw the arrow off its rectangle.
        cairo_scale(cr, across ? -1.0 : 1.0, across ? 1.0 : -1.0);
    }
    cairo_pattern_t* fade = across ? cairo_pattern_create_linear(r.x, 0, r.x + r.width, 0)
                                   : cairo_pattern_create_linear(0, r.y + r.height, 0, r.y);
    AddStop(fade, 0, palette::kGold, 0.1);
    AddStop(fade, 1, palette::kGold, 1);
    // Cairo ties the pattern to the units in force at this call. Setting it after the mirroring
    // makes the fade turn with the arrow, so the faint end stays at the tail.
    cairo_set_source(cr, fade);
    if (across) {
        // Seven points from the tail round the head and back: a shaft 4 thick and a head 13 long
        // whose tip stops one pixel short of the edge. The upright branch has the same measures.
        cairo_move_to(cr, r.x + 2, MidY(r) - 2);
        cairo_line_to(cr, r.x + r.width - 14, MidY(r) - 2);
        cairo_line_to(cr, r.x + r.width - 14, r.y + 1);
        cairo_line_to(cr, r.x + r.width - 1, MidY(r));
        cairo_line_to(cr, r.x + r.width - 14, r.y + r.height - 1);
        cairo_line_to(cr, r.x + r.width - 14, MidY(r) + 2);
        cairo_line_to(cr, r.x + 2, MidY(r) + 2);
    } else {
        cairo_move_to(cr, MidX(r) - 2, r.y + r.height - 2);
        cairo_line_to(cr, MidX(r) - 2, r.y + 14);
        cairo_line_to(cr, r.x + 1, r.y + 14);
        cairo_line_to(cr, MidX(r), r.y + 1);
        cairo_line_to(cr, r.x + r.width - 1, r.y + 14);
        cairo_line_to(cr, MidX(r) + 2, r.y + 14);
        cairo_line_to(cr, MidX(r) + 2, r.y + r.height - 2);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
}

// A white pin, which the match tints red.
void Marker(cairo_t* cr, const SpriteRect& r) {
    // The arc passes over the top from the left end to the right one; the line to the tip and the
    // closing line then form the two sides.
    cairo_arc(cr, MidX(r), r.y + 7, 6, kPi, 2 * kPi);
    cairo_line_to(cr, MidX(r), r.y + r.height - 1);
    cairo_close_path(cr);
    SetColour(cr, palette::kFloodlight);
    cairo_fill(cr);
}

// None of these parts carries a word, so no typeface is needed and there is no result to check.
// The numbers are corner radii, and for panels also the body's opacity.
void DrawPanels(cairo_t* cr) {
    Panel(cr, sprites::kScoreBar, 6, 0.92);
    Panel(cr, sprites::kScorePanel, 4, 0.92);
    Face(cr, sprites::kSkipButton, false, 9);
    Face(cr, sprites::kPassAndPlayFrame, true, 8);
    Panel(cr, sprites::kNameStrip, 8, 0.92);
    Panel(cr, sprites::kBowlerBar, 8, 0.92);
    Panel(cr, sprites::kTextBox, 8, 0.95);
    Panel(cr, sprites::kTipPanel, 10, 0.97);
    Face(cr, sprites::kMenuButton, false, 10);
    Face(cr, sprites::kConfirmButton, false, 8);
    menu_art::DrawPlate(cr, sprites::kTossNamePlate, 8);
}

// TickMark comes last because of the round line ends it leaves set: Arrow and Hand stroke open
// lines without choosing a cap and would take them over.
void DrawHud(cairo_t* cr) {
    Meter(cr, sprites::kMeterFrame, sprites::kMeterFill);
    SwingDial(cr, sprites::kSwingDial);
    for (const SpriteRect& needle : sprites::kSwingNeedles) {
        Needle(cr, needle);
    }
    // The same picture in three states: no rim, a gold rim while running and a paler one while
    // turning.
    PitchStrip(cr, sprites::kRunningStrip, false, false);
    PitchStrip(cr, sprites::kRunningStripRunning, true, false);
    PitchStrip(cr, sprites::kRunningStripTurning, true, true);
    Dot(cr, sprites::kBatsmanDot, palette::kFloodlight);
    Radar(cr, sprites::kRadar);
    Dot(cr, sprites::kFielderDot, palette::kGold);
    Dot(cr, sprites::kBallDot, palette::kWarmWhite);
    Arrow(cr, sprites::kArrowLeftLit, -1, true);
    Arrow(cr, sprites::kArrowLeft, -1, false);
    Arrow(cr, sprites::kArrowRightLit, 1, true);
    Arrow(cr, sprites::kArrowRight, 1, false);
    TapRing(cr, sprites::kTapRing);
    Hand(cr, sprites::kHand);
    // The tutorial's hand swipes the square drive to the left, the pull to the right and the straight
    // drive down the screen, towards the bowler.
    SwipeArrow(cr, sprites::kSwipeSquareDrive, true);
    SwipeArrow(cr, sprites::kSwipePull, false);
    SwipeArrow(cr, sprites::kSwipeStraightDrive, true);
    PauseGlyph(cr, sprites::kPauseButton, false);
    PauseGlyph(cr, sprites::kPauseButtonPressed, true);
    TickBox(cr, sprites::kTickBox);
    TickMark(cr, sprites::kTickMark);
}

}  // namespace

// Returns false with `error` set by the first caption that fails. By then the context already
// holds part of the drawing, so the caller must drop the picture, as the sheet's builder does by
// returning before it adds it.
bool DrawMatchHudParts(cairo_t* cr, std::string& error) {
    DrawPanels(cr);
    DrawHud(cr);
    // The side buttons and the marker pin share a corner: the pin is drawn last, on top.
    Face(cr, sprites::kBowlerSideOther, false, 9);
    Face(cr, sprites::kBowlerSideInitial, false, 9);
    // Evaluated before the marker is drawn, as the pin must also cover the word on the side
    // button. Moving these captions into the return statement would put them over the pin. The
    // chain stops at the first failure, so the words after it are not drawn.
    const bool words = Caption(cr, "SIDE", MidX(sprites::kBowlerSideOther),
                               MidY(sprites::kBowlerSideOther) + 4, 10, palette::kWarmWhite, error) &&
                       Caption(cr, "SIDE", MidX(sprites::kBowlerSideInitial),
                               MidY(sprites::kBowlerSideInitial) + 4, 10, palette::kWarmWhite, error) &&
                       WordButton(cr, sprites::kRunButton, "RUN", false, 12, error) &&
                       WordButton(cr, sprites::kRunButtonLit, "RUN", true, 12, error) &&
                       WordButton(cr, sprites::kGroundedShot, "GROUND", false, 9, error) &&
                       WordButton(cr, sprites::kLoftedShot, "LOFT", false, 11, error) &&
                       WordButton(cr, sprites::kCancelButtonLit, "CANCEL", true, 9, error) &&
                       WordButton(cr, sprites::kCancelButton, "CANCEL", false, 9, error);
    Marker(cr, sprites::kMarker);
    // `words` is tested first, so after a failed caption neither the banner nor the cards are
    // tried and the first error message stands.
    return words && ReplayBanner(cr, sprites::kReplayBanner, error) &&
           ChoiceCard(cr, sprites::kTossBatButton, "BAT", true, error) &&
           ChoiceCard(cr, sprites::kTossBowlButton, "BOWL", false, error);
}
