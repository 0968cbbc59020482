// The pictures on the menus' cards: a ball at speed, a bat with a bolt of power, two players
// passing the game between them, the cup, and the two lessons.

#include <cairo.h>

#include <cmath>
#include <numbers>

#include "content/art/Canvas.h"
#include "content/art/MenuArt.h"
#include "content/art/Palette.h"

namespace menu_art {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;

/// Soft shadow of a picture's element on the card.
void Shadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A unit circle is drawn under a stretched scale, so the circle and its gradient become the
    // same ellipse. Neither radius may be 0, because cairo puts the context into an error state on
    // a zero scale and later drawing is lost.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(shade, 0, palette::kNightSky, 0.55);
    AddStop(shade, 1, palette::kNightSky, 0);
    cairo_arc(cr, 0, 0, 1, 0, kTurn);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

/// A streak of speed from (x1, y) to (x2, y), fading to the left.
void Streak(cairo_t* cr, double x1, double x2, double y, double width) {
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, x2, y);
    // The round caps add half the width beyond both ends. The left one is invisible because the
    // gradient starts at alpha 0.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_pattern_t* fade = cairo_pattern_create_linear(x1, 0, x2, 0);
    AddStop(fade, 0, palette::kGold, 0);
    AddStop(fade, 1, palette::kGold, 0.95);
    cairo_set_source(cr, fade);
    cairo_stroke(cr);
    cairo_pattern_destroy(fade);
    // The cap style is context state, so it goes back to cairo's default to keep later strokes
    // square-ended.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

/// A cricket bat, its blade `length` long, standing at (x, y) (the toe) and turned by `angle`.
void Bat(cairo_t* cr, double x, double y, double length, double angle) {
    // After the translate and rotate, the toe is the origin and the bat runs up the negative y
    // axis. The blade ends at -length and the handle at -1.38 length, so the whole bat is 1.38
    // times `length`. A positive angle leans the top to the right.
    const double blade = length * 0.22;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The handle, wrapped in a grip.
    RoundedRectangle(cr, -blade * 0.17, -length * 1.38, blade * 0.34, length * 0.45, blade * 0.15);
    SetColour(cr, palette::kNavyDeep);
    // The handle's lower end, at -0.93 length, reaches into the blade and is hidden when the blade
    // is painted over it.
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kWarmWhite, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The blade: willow, lit down one edge.
    RoundedRectangle(cr, -blade / 2, -length, blade, length, blade * 0.35);
    cairo_pattern_t* wood = cairo_pattern_create_linear(-blade / 2, 0, blade / 2, 0);
    AddStop(wood, 0, palette::kFloodlight);
    AddStop(wood, 0.45, palette::kPitch);
    AddStop(wood, 1, Rgb8(0x9e, 0x8a, 0x5e));
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    SetColour(cr, palette::kNightSky, 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The maker's band across the blade.
    cairo_rectangle(cr, -blade / 2 + 0.8, -length * 0.72, blade - 1.6, length * 0.08);
    SetColour(cr, palette::kGold, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

/// A player from the shoulders up, `size` high, standing on (cx, foot), in `colour`.
void Player(cairo_t* cr, double cx, double foot, double size, Colour colour) {
    // The head's top is exactly `size` above the foot. At size 30 the head has radius 6 and ends
    // 18 above the foot, while the shoulders rise to 13.5, which leaves a gap of 4.5 as the neck.
    const double head = size * 0.2;
    cairo_arc(cr, cx, foot - size + head, head, 0, kTurn);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, foot);
    cairo_scale(cr, size * 0.42, size * 0.45);
    // From pi to a full turn is the upper half of the circle, as y grows downwards; the scale
    // makes it 0.84 of `size` wide and 0.45 high.
    cairo_arc(cr, 0, 0, 1, std::numbers::pi, kTurn);
    cairo_close_path(cr);
    cairo_restore(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

/// An arc of the circle about (cx, cy) from `from` to `to` degrees (clockwise) with a head at its end.
void ArrowArc(cairo_t* cr, double cx, double cy, double radius, double from, double to, double width,
              Colour colour) {
    // `to` should be larger than `from`, since cairo adds full turns to a smaller end angle until
    // it is.
    cairo_arc(cr, cx, cy, radius, from * kDegree, to * kDegree);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, colour);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // The head is built from two unit vectors at the arc's end: (tx, ty) along the direction of
    // travel and (nx, ny) outwards from the centre.
    const double end = to * kDegree;
    const double tipX = cx + radius * std::cos(end);
    const double tipY = cy + radius * std::sin(end);
    // Tangent of a clockwise arc in screen space.
    const double tx = -std::sin(end);
    const double ty = std::cos(end);
    const double nx = std::cos(end);
    const double ny = std::sin(end);
    // The tip lies this far beyond the arc's end, so the arrow reaches further than `to`. With a
    // width of 2.2 the head is 5.72 long from the arc's end, and its base, slightly behind that
    // end, is about 10.3 across.
    const double head = width * 2.6;
    cairo_move_to(cr, tipX + tx * head, tipY + ty * head);
    cairo_line_to(cr, tipX - tx * head * 0.2 + nx * head * 0.9, tipY - ty * head * 0.2 + ny * head * 0.9);
    cairo_line_to(cr, tipX - tx * head * 0.2 - nx * head * 0.9, tipY - ty * head * 0.2 - ny * head * 0.9);
    cairo_close_path(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

/// A dotted path of `count` dots from (x1, y1) curving through (mx, my) to (x2, y2).
void DottedFlight(cairo_t* cr, double x1, double y1, double mx, double my, double x2, double y2, int count,
                  double radius) {
    // The dots follow a quadratic Bezier curve, which is pulled towards (mx, my) without touching
    // it. `count` must not be 1, because t would then be 0 divided by 0.
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / (count - 1);
        const double u = 1 - t;
        const double x = u * u * x1 + 2 * u * t * mx + t * t * x2;
        const double y = u * u * y1 + 2 * u * t * my + t * t * y2;
        // Dots grow from 0.6 of the radius to all of it and become more opaque, so the path reads
        // as moving towards its second end.
        cairo_arc(cr, x, y, radius * (0.6 + 0.4 * t), 0, kTurn);
        SetColour(cr, palette::kGoldPale, 0.35 + 0.6 * t);
        cairo_fill(cr);
    }
}

}  // namespace

// The last argument is a radius, although the signature also matches Illustration. Handed to a
// card as its picture, the ball would come out twice as wide as its space.
void Ball(cairo_t* cr, double cx, double cy, double radius) {
    cairo_pattern_t* leather =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
    AddStop(leather, 0, Colour{1, 1, 1});
    AddStop(leather, 0.55, palette::kWarmWhite);
    AddStop(leather, 1, Rgb8(0xc9, 0xbb, 0x9a));
    cairo_arc(cr, cx, cy, radius, 0, kTurn);
    cairo_set_source(cr, leather);
    cairo_fill(cr);
    cairo_pattern_destroy(leather);
    // The seam: two rows of stitches along a curve across the ball.
    cairo_save(cr);
    // The seam curves run to 1.1 radii on both sides, so the clip is needed to cut them off at the
    // ball's edge.
    cairo_arc(cr, cx, cy, radius, 0, kTurn);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    // The negative angle turns the seam anticlockwise, so it climbs to the right.
    cairo_rotate(cr, -35 * kDegree);
    for (const double offset : {-radius * 0.12, radius * 0.12}) {
        cairo_move_to(cr, -radius * 1.1, offset - radius * 0.05);
        cairo_curve_to(cr, -radius * 0.4, offset + radius * 0.22, radius * 0.4, offset + radius * 0.22,
                       radius * 1.1, offset - radius * 0.05);
        // The floor keeps the seam visible on small balls: at radius 6 the share would be 0.54 and
        // 0.8 is used, while at radius 13.2 it is about 1.19.
        cairo_set_line_width(cr, std::max(radius * 0.09, 0.8));
        SetColour(cr, palette::kGoldDeep);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Inset by half the line's width, so the outline does not enlarge the ball.
    cairo_arc(cr, cx, cy, radius - 0.4, 0, kTurn);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, palette::kNightSky, 0.35);
    cairo_stroke(cr);
}

// The streaks end inside the ball's circle and the ball is painted last, which hides their round
// right ends. At size 66 the radius is 13.2, and the middle streak stops 11.88 left of the ball's
// centre.
void QuickMatch(cairo_t* cr, double cx, double cy, double size) {
    const double r = size * 0.2;
    const double ballX = cx + size * 0.14;
    Streak(cr, cx - size * 0.42, ballX - r * 0.6, cy - r * 0.55, size * 0.05);
    Streak(cr, cx - size * 0.5, ballX - r * 0.9, cy, size * 0.06);
    Streak(cr, cx - size * 0.4, ballX - r * 0.6, cy + r * 0.55, size * 0.05);
    Shadow(cr, ballX + 2, cy + r * 0.95, r * 0.9, r * 0.25);
    Ball(cr, ballX, cy, r);
}

void PowerPlay(cairo_t* cr, double cx, double cy, double size) {
    // A bolt of power behind the bat.
    const double s = size / 80;
    cairo_move_to(cr, cx + 6 * s, cy - 32 * s);
    cairo_line_to(cr, cx - 14 * s, cy + 2 * s);
    cairo_line_to(cr, cx - 2 * s, cy + 2 * s);
    cairo_line_to(cr, cx - 10 * s, cy + 30 * s);
    cairo_line_to(cr, cx + 16 * s, cy - 8 * s);
    cairo_line_to(cr, cx + 3 * s, cy - 8 * s);
    cairo_line_to(cr, cx + 14 * s, cy - 32 * s);
    cairo_close_path(cr);
    cairo_pattern_t* bolt = cairo_pattern_create_linear(0, cy - 32 * s, 0, cy + 30 * s);
    AddStop(bolt, 0, palette::kGoldPale);
    AddStop(bolt, 1, palette::kGoldDeep);
    cairo_set_source(cr, bolt);
    cairo_fill_preserve(cr);
    // The preserved path is still needed for the outline; only the pattern is finished with.
    cairo_pattern_destroy(bolt);
    SetColour(cr, palette::kNightSky, 0.4);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Shadow(cr, cx + 2 * s, cy + 27 * s, 20 * s, 4 * s);
    // The bat leans left from its toe, with the handle's end near (-13, -22) in these units, and
    // covers part of the bolt. The ball is clear of it at the upper right.
    Bat(cr, cx + 12 * s, cy + 24 * s, 38 * s, -28 * kDegree);
    Ball(cr, cx + 22 * s, cy - 20 * s, 6.5 * s);
}

void PassAndPlay(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 80;
    Shadow(cr, cx, cy + 21 * s, 30 * s, 4 * s);
    // The half width of the shoulders is 12.6 units, so players 15 units either side of the centre
    // stand 4.8 apart.
    Player(cr, cx - 15 * s, cy + 20 * s, 30 * s, palette::kWarmWhite);
    Player(cr, cx + 15 * s, cy + 20 * s, 30 * s, palette::kGold);
    // From 200 to 325 degrees the arc starts at the left, passes over both heads and comes down at
    // the right, so the arrow points from the white player to the gold one.
    ArrowArc(cr, cx, cy - 2 * s, 24 * s, 200, 325, 2.2 * s, palette::kGoldPale);
}

void Trophy(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 80;
    // Made here but first used for the bowl, so it must not be released before that.
    cairo_pattern_t* gold = cairo_pattern_create_linear(cx - 18 * s, 0, cx + 18 * s, 0);
    AddStop(gold, 0, palette::kGoldDeep);
    AddStop(gold, 0.35, palette::kGoldPale);
    AddStop(gold, 0.6, palette::kGold);
    AddStop(gold, 1, palette::kGoldDeep);
    Shadow(cr, cx, cy + 27 * s, 22 * s, 4 * s);
    // Handles.
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 15 * s, cy - 12 * s);
        cairo_scale(cr, 7 * s, 8 * s);
        // The right handle takes the half from -90 to 90 degrees and the left one the half from 90
        // to 270, so both bulge outwards.
        cairo_arc(cr, 0, 0, 1, side > 0 ? -90 * kDegree : 90 * kDegree,
                  side > 0 ? 90 * kDegree : 270 * kDegree);
        // The path survives the restore, but the stretched scale does not, so the stroke has an
        // even width all round.
        cairo_restore(cr);
        cairo_set_line_width(cr, 2.6 * s);
        SetColour(cr, palette::kGold);
        cairo_stroke(cr);
    }
    // The bowl.
    cairo_move_to(cr, cx - 16 * s, cy - 22 * s);
    cairo_line_to(cr, cx + 16 * s, cy - 22 * s);
    cairo_curve_to(cr, cx + 16 * s, cy - 2 * s, cx + 8 * s, cy + 4 * s, cx + 3 * s, cy + 6 * s);
    cairo_line_to(cr, cx + 3 * s, cy + 14 * s);
    cairo_line_to(cr, cx + 9 * s, cy + 19 * s);
    cairo_line_to(cr, cx - 9 * s, cy + 19 * s);
    cairo_line_to(cr, cx - 3 * s, cy + 14 * s);
    cairo_line_to(cr, cx - 3 * s, cy + 6 * s);
    cairo_curve_to(cr, cx - 8 * s, cy + 4 * s, cx - 16 * s, cy - 2 * s, cx - 16 * s, cy - 22 * s);
    cairo_close_path(cr);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kNightSky, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The plinth.
    RoundedRectangle(cr, cx - 13 * s, cy + 19 * s, 26 * s, 8 * s, 1.5 * s);
    SetColour(cr, palette::kNavyDeep);
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kGold, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    // A star over the bowl, for the champions.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 10 * s);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between an outer radius of 6.5 and an inner one
        // of 2.8. Starting at -90 degrees puts the first at (0, -6.5), straight up, which gives
        // five points.
        const double r = (i % 2 == 0 ? 6.5 : 2.8) * s;
        const double a = (i * 36 - 90) * kDegree;
        if (i == 0) {
            cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        } else {
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
    }
    cairo_close_path(cr);
    SetColour(cr, palette::kFloodlight);
    cairo_fill(cr);
    cairo_restore(cr);
}

void BattingLesson(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 80;
    // The flight goes first so that the blade covers its start and the ball its last dot. The
    // control point is at (10, -30), but the fourth of the seven dots lies at (10, -18).
    DottedFlight(cr, cx - 6 * s, cy + 6 * s, cx + 10 * s, cy - 30 * s, cx + 26 * s, cy - 18 * s, 7, 1.8 * s);
    Shadow(cr, cx - 6 * s, cy + 27 * s, 18 * s, 4 * s);
    Bat(cr, cx - 14 * s, cy + 25 * s, 36 * s, 32 * kDegree);
    Ball(cr, cx + 27 * s, cy - 17 * s, 6 * s);
}

void BowlingLesson(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 80;
    // The stumps and bails.
    Shadow(cr, cx + 12 * s, cy + 26 * s, 16 * s, 3.5 * s);
    for (int i = 0; i < 3; ++i) {
        // The stumps stand at 4, 12 and 20 units right of the centre, leaving the left side free
        // for the ball's flight.
        const double x = cx + (4 + 8 * i) * s;
        RoundedRectangle(cr, x - 1.7 * s, cy - 8 * s, 3.4 * s, 34 * s, 1.6 * s);
        cairo_pattern_t* wood = cairo_pattern_create_linear(x - 1.7 * s, 0, x + 1.7 * s, 0);
        AddStop(wood, 0, palette::kFloodlight);
        AddStop(wood, 1, palette::kPitch);
        cairo_set_source(cr, wood);
        cairo_fill(cr);
        cairo_pattern_destroy(wood);
    }
    for (int i = 0; i < 2; ++i) {
        // A bail is 8 units long, the distance between two stumps, so it spans from one stump's
        // middle to the next. Its lower edge, at -8.1, just meets the stumps' tops at -8.
        RoundedRectangle(cr, cx + (4 + 8 * i) * s, cy - 10.5 * s, 8 * s, 2.4 * s, 1.2 * s);
        SetColour(cr, palette::kGold);
        cairo_fill(cr);
    }
    // The control point lies below both ends, so the path drops steeply and then levels out
    // towards the stumps. The ball is painted over the last dot.
    DottedFlight(cr, cx - 30 * s, cy - 26 * s, cx - 18 * s, cy + 18 * s, cx - 6 * s, cy + 6 * s, 6, 1.7 * s);
    Ball(cr, cx - 4 * s, cy + 5 * s, 6 * s);
}

}  // namespace menu_art
