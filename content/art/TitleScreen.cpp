// "titlescreen_1.png": the picture shown while the game starts. A stadium at night under four
// floodlight towers, seen from high in the stands, with the game's name over the sky. The art fills
// the 480x320 virtual screen at the top left of a 512x512 texture padded with opaque white, past a
// two-texel repeat of its right and bottom edges.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/Fonts.h"
#include "content/art/GameArchives.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "content/art/ScreenEdges.h"
#include "content/art/SummitEmblem.h"
#include "content/art/TrackedText.h"

namespace {

constexpr int kTextureSize = 512;
constexpr double kScreenW = 480;
constexpr double kScreenH = 320;
constexpr double kTurn = 2 * std::numbers::pi;
// Fixed, so that the crowd and the stars come out the same on every run.
constexpr std::uint32_t kSeed = 20110704;

// The bowl seen from the stands: the outfield and the outer rim of the far stands are ellipses.
constexpr double kGroundCx = 240;
// The outfield's far edge lies at 292 - 92 = 200 and the rim's top at 292 - 150 = 142. Both
// ellipses are wider than the screen: at x = 0 the rim has come down only to about 177.
constexpr double kGroundCy = 292;
constexpr double kFieldRx = 300;
constexpr double kFieldRy = 92;
constexpr double kStandRx = 372;
constexpr double kStandRy = 150;

// One floodlight tower. The mast, beam and lamp head take their sizes from `scale`, and
// DrawPlayers uses `x` to throw the shadows, so moving a tower moves its light and shadows with
// it.
struct Tower {
    double x;      ///< Mast foot and lamp centre, pixels.
    double headY;  ///< Centre of the lamp head.
    double scale;  ///< 1 for the nearest towers.
};
constexpr std::array<Tower, 4> kTowers{{
    {34, 46, 1.0},
    {96, 146, 0.5},
    {384, 146, 0.5},
    {446, 46, 1.0},
}};

// A number from 0 up to but not including 1: the generator gives 32 bits and the divisor is 2 to
// the 32nd. Plain division gives the same value with any standard library, which
// std::uniform_real_distribution does not promise.
double Unit(std::mt19937& rng) { return static_cast<double>(rng()) / 4294967296.0; }

// Adds an ellipse to the current path. Cairo stores path points already transformed, so restoring
// the matrix here keeps the shape while a later stroke gets an even width instead of a stretched
// one. If a path is already open, the arc first draws a line to the ellipse's rightmost point.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, kTurn);
    cairo_restore(cr);
}

void DrawSky(cairo_t* cr, std::mt19937& rng) {
    // The gradient ends at 170, about where the stands begin; below that Cairo carries on the last
    // colour.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 170);
    AddStop(sky, 0, palette::kNightSky);
    AddStop(sky, 0.65, palette::kNavyDeep);
    AddStop(sky, 1, palette::kNavy);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    // A few stars that the floodlights have not washed out.
    for (int i = 0; i < 46; ++i) {
        // Each star takes four numbers, in this order. DrawStands goes on with the same generator,
        // so one more star or one more call here also rearranges the whole crowd.
        const double x = Unit(rng) * kScreenW;
        const double y = Unit(rng) * 120;
        const double r = 0.35 + 0.5 * Unit(rng);
        // Stars fade towards the horizon. At y = 70 the random part is halved, for at most 0.15 +
        // 0.35 * 0.5 = 0.325; since y stays below 120, the factor never reaches zero.
        SetColour(cr, palette::kWarmWhite, 0.15 + 0.35 * Unit(rng) * (1 - y / 140));
        cairo_arc(cr, x, y, r, 0, kTurn);
        cairo_fill(cr);
    }
}

// The haze the lamps light up over the ground.
void DrawGlow(cairo_t* cr) {
    // The haze reaches zero at radius 260, beyond the screen's sides, which are 240 from its
    // centre, so no rim of it shows there.
    cairo_pattern_t* haze = cairo_pattern_create_radial(kGroundCx, 190, 10, kGroundCx, 190, 260);
    AddStop(haze, 0, palette::kNavyLight, 0.55);
    AddStop(haze, 1, palette::kNavyLight, 0);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_set_source(cr, haze);
    cairo_fill(cr);
    cairo_pattern_destroy(haze);
}

void DrawMast(cairo_t* cr, const Tower& t) {
    const double top = t.headY + 9 * t.scale;
    // Below the rim at every tower's x (about 167 for the outer pair, 154 for the inner), so the
    // stands, drawn later, hide the mast's foot.
    const double foot = 178;
    cairo_move_to(cr, t.x - 1.2 * t.scale, top);
    cairo_line_to(cr, t.x + 1.2 * t.scale, top);
    cairo_line_to(cr, t.x + 4.0 * t.scale, foot);
    cairo_line_to(cr, t.x - 4.0 * t.scale, foot);
    cairo_close_path(cr);
    SetColour(cr, palette::kNightSky, 0.95);
    // Keeps the path so that the same outline can be stroked.
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kNavyLight, 0.35);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // Lattice bracing, lit faintly from the lamps above.
    cairo_set_line_width(cr, 0.5 * t.scale);
    SetColour(cr, palette::kNavyLight, 0.4);
    // Braces step down every 10 scaled pixels and start no lower than 4 above the foot. With scale
    // 1 and the top at 55 they start at 61, 71 and so on to 171.
    for (double y = top + 6 * t.scale; y < foot - 4; y += 10 * t.scale) {
        // The mast's half-width at `y`, interpolated from 1.2 at the top to 4.0 at the foot, so
        // that braces follow the taper; halfway down a full-size mast it is 2.6.
        const double half = 1.2 * t.scale + 2.8 * t.scale * (y - top) / (foot - top);
        cairo_move_to(cr, t.x - half, y);
        cairo_line_to(cr, t.x + half, y + 8 * t.scale);
        cairo_stroke(cr);
    }
}

void DrawBeam(cairo_t* cr, const Tower& t) {
    // Soft cones of light from the head down onto the ground, made of a few wedges that widen as
    // they fade, so that no edge shows.
    const double targetX = t.x + (kGroundCx - t.x) * 0.8;
    const double targetY = kGroundCy - 40;
    for (int layer = 0; layer < 4; ++layer) {
        // Half-widths at the ground are 40, 70, 100 and 130 for a full-size tower. The wedges
        // overlap along the axis, so light builds up there: four layers at 0.06 give about 0.22 at
        // the head.
        const double spread = (40 + 30 * layer) * t.scale;
        cairo_move_to(cr, t.x - 6 * t.scale, t.headY);
        cairo_line_to(cr, t.x + 6 * t.scale, t.headY);
        cairo_line_to(cr, targetX + spread, targetY);
        cairo_line_to(cr, targetX - spread, targetY);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_linear(t.x, t.headY, targetX, targetY);
        AddStop(beam, 0, palette::kFloodlight, 0.05 * t.scale + 0.01);
        AddStop(beam, 0.7, palette::kFloodlight, 0.015 * t.scale);
        AddStop(beam, 1, palette::kFloodlight, 0);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
}

void DrawLampHead(cairo_t* cr, const Tower& t) {
    const double w = 30 * t.scale;
    const double h = 17 * t.scale;
    // Bloom first, then the frame and its lamps on top.
    cairo_pattern_t* bloom = cairo_pattern_create_radial(t.x, t.headY, 2, t.x, t.headY, 70 * t.scale);
    AddStop(bloom, 0, palette::kFloodlight, 0.75);
    AddStop(bloom, 0.25, palette::kFloodlight, 0.22);
    AddStop(bloom, 1, palette::kFloodlight, 0);
    // The disc has the radius at which the gradient reaches zero, so the bloom ends without an
    // edge.
    cairo_arc(cr, t.x, t.headY, 70 * t.scale, 0, kTurn);
    cairo_set_source(cr, bloom);
    cairo_fill(cr);
    cairo_pattern_destroy(bloom);

    cairo_save(cr);
    cairo_translate(cr, t.x, t.headY);
    // The heads lean in towards the middle of the ground.
    cairo_rotate(cr, (kGroundCx - t.x) / kGroundCx * 0.12);
    RoundedRectangle(cr, -w / 2 - 1.5, -h / 2 - 1.5, w + 3, h + 3, 1.5);
    SetColour(cr, palette::kNavyDeep);
    cairo_fill(cr);
    constexpr int kColumns = 5;
    constexpr int kRows = 3;
    const double cellW = w / kColumns;
    const double cellH = h / kRows;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const double x = -w / 2 + cellW * (column + 0.5);
            const double y = -h / 2 + cellH * (row + 0.5);
            cairo_pattern_t* lamp = cairo_pattern_create_radial(x, y, 0, x, y, 0.62 * cellW);
            AddStop(lamp, 0, Colour{1, 1, 1});
            AddStop(lamp, 0.55, palette::kFloodlight);
            AddStop(lamp, 1, palette::kWarmWhite, 0.85);
            // The disc stops at 0.40 of a cell while the gradient runs to 0.62, so its outermost
            // colour is only approached. The smaller radius also leaves dark frame between lamps:
            // at scale 1 they are 4.8 across in cells 6 wide.
            cairo_arc(cr, x, y, 0.40 * cellW, 0, kTurn);
            cairo_set_source(cr, lamp);
            cairo_fill(cr);
            cairo_pattern_destroy(lamp);
        }
    }
    cairo_restore(cr);
}

void DrawStands(cairo_t* cr, std::mt19937& rng) {
    // The far stands: the ring between the rim and the outfield, cut off at the screen's foot.
    cairo_save(cr);
    // The fill covers the whole bowl, not just a ring; DrawOutfield must run afterwards to lay the
    // grass over the middle.
    EllipsePath(cr, kGroundCx, kGroundCy, kStandRx, kStandRy);
    cairo_clip(cr);
    cairo_pattern_t* tiers = cairo_pattern_create_linear(0, kGroundCy - kStandRy, 0, kGroundCy - kFieldRy);
    AddStop(tiers, 0, palette::kNavy);
    AddStop(tiers, 1, palette::kNavyDeep);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_set_source(cr, tiers);
    cairo_fill(cr);
    cairo_pattern_destroy(tiers);

    // Tier edges catch the light.
    cairo_set_line_width(cr, 0.7);
    for (int i = 1; i <= 5; ++i) {
        // Steps inward from the rim without repeating either boundary. The third edge, at f = 0.5,
        // has radii 336 and 121.
        const double f = i / 6.0;
        EllipsePath(cr, kGroundCx, kGroundCy, kStandRx + (kFieldRx - kStandRx) * f,
                    kStandRy + (kFieldRy - kStandRy) * f);
        SetColour(cr, palette::kNavyLight, 0.55 - 0.06 * i);
        cairo_stroke(cr);
    }

    // The crowd: specks of shirts and faces, thicker towards the front.
    for (int i = 0; i < 2600; ++i) {
        // Angles run from 1.02 to 1.98 pi, where the sine is negative, and y grows downwards, so
        // specks land on the far side of the bowl. Those past the screen's sides are clipped.
        const double angle = std::numbers::pi * (1.02 + 0.96 * Unit(rng));
        // The square root crowds values towards 1, the front: three quarters of the specks get a
        // depth above 0.5.
        const double depth = std::sqrt(Unit(rng));
        // At depth 1 the radii are 306 and 96, a little outside the outfield's 300 and 92, so the
        // front row is not covered by grass.
        const double rx = kStandRx + (kFieldRx + 6 - kStandRx) * depth;
        const double ry = kStandRy + (kFieldRy + 4 - kStandRy) * depth;
        const double x = kGroundCx + rx * std::cos(angle);
        const double y = kGroundCy + ry * std::sin(angle);
        // About 8 in 100 specks come out gold, 47 warm white and 45 light navy.
        const double pick = Unit(rng);
        const Colour shirt = pick < 0.08   ? palette::kGold
                             : pick < 0.55 ? palette::kWarmWhite
                                           : palette::kNavyLight;
        SetColour(cr, shirt, 0.18 + 0.32 * Unit(rng));
        cairo_rectangle(cr, x, y, 0.9 + 0.5 * depth, 0.9 + 0.4 * depth);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // The floodlit roof edge along the top of the bowl.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, kScreenW, kGroundCy - 40);
    cairo_clip(cr);
    EllipsePath(cr, kGroundCx, kGroundCy, kStandRx, kStandRy);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, palette::kWarmWhite, 0.45);
    cairo_stroke(cr);
    // A canopy over the top tier, lamps along its edge.
    EllipsePath(cr, kGroundCx, kGroundCy, kStandRx + 4, kStandRy + 7);
    EllipsePath(cr, kGroundCx, kGroundCy, kStandRx, kStandRy);
    // Even-odd fills only the band between the two ellipses. Both run the same way round, so the
    // winding rule would fill the inside too and cover the crowd.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, palette::kNightSky, 0.9);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i <= 60; ++i) {
        // Sixty-one lamps over the upper half turn. The middle one, i = 30, sits at x = 240, y =
        // 292 - 151.5 = 140.5, inside the canopy band, which spans 135 to 142 there.
        const double angle = std::numbers::pi * (1.0 + i / 60.0);
        const double x = kGroundCx + (kStandRx + 1) * std::cos(angle);
        const double y = kGroundCy + (kStandRy + 1.5) * std::sin(angle);
        cairo_pattern_t* lamp = cairo_pattern_create_radial(x, y, 0, x, y, 3);
        AddStop(lamp, 0, palette::kFloodlight, 0.9);
        AddStop(lamp, 1, palette::kFloodlight, 0);
        cairo_arc(cr, x, y, 3, 0, kTurn);
        cairo_set_source(cr, lamp);
        cairo_fill(cr);
        cairo_pattern_destroy(lamp);
    }
    cairo_restore(cr);
}

void DrawOutfield(cairo_t* cr) {
    cairo_save(cr);
    EllipsePath(cr, kGroundCx, kGroundCy, kFieldRx, kFieldRy);
    cairo_clip(cr);
    cairo_pattern_t* turf =
        cairo_pattern_create_radial(kGroundCx, kGroundCy - 40, 10, kGroundCx, kGroundCy - 20, 250);
    AddStop(turf, 0, palette::kTurfLit);
    AddStop(turf, 0.6, palette::kTurfMid);
    AddStop(turf, 1, palette::kTurfDark);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_set_source(cr, turf);
    cairo_fill(cr);
    cairo_pattern_destroy(turf);

    // Mowing stripes that run towards the far end.
    constexpr double kVanishY = -420;
    // Stepping by two paints one stripe and leaves the next bare. Edges narrow from 64 pixels
    // apart at the screen's foot to 2.2 at kVanishY, which makes a stripe about 54 wide at the
    // outfield's far edge.
    for (int i = -12; i <= 12; i += 2) {
        cairo_move_to(cr, kGroundCx + i * 2.2, kVanishY);
        cairo_line_to(cr, kGroundCx + (i + 1) * 2.2, kVanishY);
        cairo_line_to(cr, kGroundCx + (i + 1) * 64.0, kScreenH);
        cairo_line_to(cr, kGroundCx + i * 64.0, kScreenH);
        cairo_close_path(cr);
        SetColour(cr, palette::kWarmWhite, 0.035);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // The boundary rope.
    EllipsePath(cr, kGroundCx, kGroundCy + 2, kFieldRx - 14, kFieldRy - 8);
    cairo_set_line_width(cr, 1.1);
    SetColour(cr, palette::kWarmWhite, 0.6);
    cairo_stroke(cr);
}

void DrawPitch(cairo_t* cr) {
    constexpr double kFarY = 236;
    constexpr double kNearY = 284;
    constexpr double kFarHalf = 4.5;
    constexpr double kNearHalf = 7.5;
    // Half the pitch's width at `y`, so that creases follow its perspective: 4.75 at the far
    // crease (y = 240) and about 7.2 at the near one (279).
    auto halfAt = [](double y) { return kFarHalf + (kNearHalf - kFarHalf) * (y - kFarY) / (kNearY - kFarY); };

    cairo_move_to(cr, kGroundCx - kFarHalf, kFarY);
    cairo_line_to(cr, kGroundCx + kFarHalf, kFarY);
    cairo_line_to(cr, kGroundCx + kNearHalf, kNearY);
    cairo_line_to(cr, kGroundCx - kNearHalf, kNearY);
    cairo_close_path(cr);
    cairo_pattern_t* strip = cairo_pattern_create_linear(0, kFarY, 0, kNearY);
    AddStop(strip, 0, palette::kPitch, 0.55);
    AddStop(strip, 1, palette::kPitch, 0.8);
    cairo_set_source(cr, strip);
    cairo_fill(cr);
    cairo_pattern_destroy(strip);

    // Creases and stumps at both ends.
    cairo_set_line_width(cr, 0.8);
    for (double y : {kFarY + 4, kNearY - 5}) {
        const double half = halfAt(y) + 2;
        SetColour(cr, palette::kWarmWhite, 0.9);
        cairo_move_to(cr, kGroundCx - half, y);
        cairo_line_to(cr, kGroundCx + half, y);
        cairo_stroke(cr);
        // The loop visits only 240 and 279, so 260 simply tells the far end from the near one,
        // whose stumps are taller and wider apart.
        const double height = y < 260 ? 3.5 : 5.5;
        const double gap = y < 260 ? 1.0 : 1.5;
        for (int s = -1; s <= 1; ++s) {
            cairo_rectangle(cr, kGroundCx + s * gap - 0.4, y - 2 - height, 0.8, height);
            SetColour(cr, palette::kWarmWhite);
            cairo_fill(cr);
        }
    }
}

// The inner fielding circle, dashed round the pitch.
void DrawFieldingCircle(cairo_t* cr) {
    constexpr std::array<double, 2> kDash{3.0, 3.0};
    // The dash belongs to the drawing state; without the save and restore, later strokes such as
    // the players' shadows would be dashed too.
    cairo_save(cr);
    cairo_set_dash(cr, kDash.data(), static_cast<int>(kDash.size()), 0);
    EllipsePath(cr, kGroundCx, 262, 128, 38);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, palette::kWarmWhite, 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The players in whites, each with the four faint shadows that floodlights give.
void DrawPlayers(cairo_t* cr) {
    struct Spot {
        double x;
        double y;
    };
    constexpr std::array<Spot, 13> kSpots{{
        {236, 294},  // bowler, running in
        {238, 244},  // striker
        {247, 283},  // non-striker
        {240, 234},  // wicket-keeper
        {229, 235},  // slip
        {292, 232},  // gully
        {172, 244},  // point
        {318, 262},  // cover
        {146, 272},  // mid-wicket
        {378, 214},  // third man
        {96, 214},   // fine leg
        {330, 300},  // long-off
        {132, 304},  // long-on
    }};
    for (const Spot& spot : kSpots) {
        // Perspective from the feet's position: 0.55 at y = 210 rising to 1.15 at 320. The bowler
        // at 294 gets about 1.01 and stands 7.6 pixels high, third man at 214 about 0.57 and 4.3.
        const double scale = 0.55 + (spot.y - 210) / 110 * 0.6;
        const double height = 7.5 * scale;
        for (const Tower& tower : kTowers) {
            // Shadows fall away from each tower.
            const double dx = (spot.x - tower.x) / 240 * 5 * scale;
            cairo_save(cr);
            cairo_translate(cr, spot.x, spot.y);
            // Flattens the shadow onto the ground. The restore comes before the stroke, so the
            // line's position is squashed but its thickness is not.
            cairo_scale(cr, 1, 0.35);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, dx * 2.2, 9 * scale);
            cairo_restore(cr);
            cairo_set_line_width(cr, 1.4 * scale);
            // Set outside the save and restore, so the cap stays round for later strokes,
            // including the rules in DrawTitle.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            SetColour(cr, palette::kNightSky, 0.18);
            cairo_stroke(cr);
        }
        RoundedRectangle(cr, spot.x - 1.1 * scale, spot.y - height, 2.2 * scale, height * 0.78, 1.0 * scale);
        SetColour(cr, palette::kWarmWhite, 0.95);
        cairo_fill(cr);
        cairo_arc(cr, spot.x, spot.y - height - 0.4 * scale, 0.95 * scale, 0, kTurn);
        SetColour(cr, palette::kWarmWhite, 0.95);
        cairo_fill(cr);
    }
}

void DrawVignette(cairo_t* cr) {
    // Clear within 140 pixels of the centre. The corners, about 288 away, get roughly 0.43 rather
    // than the full 0.55, which lies beyond the screen.
    cairo_pattern_t* edge =
        cairo_pattern_create_radial(kScreenW / 2, kScreenH / 2, 140, kScreenW / 2, kScreenH / 2, 330);
    AddStop(edge, 0, palette::kNightSky, 0);
    AddStop(edge, 1, palette::kNightSky, 0.55);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
}

bool DrawTitle(cairo_t* cr, std::string& error) {
    DrawSummitEmblem(cr, kGroundCx, 42, 46);

    // "PITCH SUMMIT" in warm white, leaning forward like a sports caption.
    constexpr double kSkew = -0.18;
    constexpr double kMainSize = 52;
    constexpr double kMainBaseline = 112;
    constexpr double kMainTracking = 1.5;
    const char* kMain = "PITCH SUMMIT";
    if (!UseTypeface(cr, Typeface::kCondensedBold, kMainSize, error)) {
        return false;
    }
    // TrackedWidth is given no typeface, so UseTypeface has to select it on the context first; the
    // same order holds for the second word.
    const double mainWidth = TrackedWidth(cr, kMain, kMainTracking);
    cairo_save(cr);
    cairo_matrix_t lean;
    // Maps x to x - 0.18 * (y - 112). The baseline stays put, so centring still holds there, while
    // points 38 above it move 6.8 to the right. The lean lasts until the final restore, so the
    // gold bar and the rules slant with the name.
    cairo_matrix_init(&lean, 1, 0, kSkew, 1, -kSkew * kMainBaseline, 0);
    cairo_transform(cr, &lean);
    const double mainX = kGroundCx - mainWidth / 2;
    // A shadow in several soft layers.
    for (int i = 4; i >= 1; --i) {
        cairo_save(cr);
        cairo_translate(cr, 0.6 * i, 1.2 * i);
        TrackedTextPath(cr, kMain, mainX, kMainBaseline, kMainTracking);
        SetColour(cr, palette::kNightSky, 0.22);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    TrackedTextPath(cr, kMain, mainX, kMainBaseline, kMainTracking);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, kMainBaseline - 38, 0, kMainBaseline);
    AddStop(face, 0, Colour{1, 1, 1});
    AddStop(face, 0.55, palette::kFloodlight);
    AddStop(face, 1, palette::kWarmWhite);
    cairo_set_source(cr, face);
    // The letters' path is kept for the thin dark outline that follows.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, palette::kNavyDeep, 0.6);
    cairo_stroke(cr);

    // "ZONE" reversed out of a gold bar under the name, with rules running off either side.
    constexpr double kBarTop = 121;
    constexpr double kBarHeight = 22;
    constexpr double kZoneSize = 18;
    constexpr double kZoneTracking = 9;
    const char* kZone = "ZONE";
    if (!UseTypeface(cr, Typeface::kSansBold, kZoneSize, error)) {
        return false;
    }
    const double zoneWidth = TrackedWidth(cr, kZone, kZoneTracking);
    const double barWidth = zoneWidth + 44;
    const double barX = kGroundCx - barWidth / 2;
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, kBarTop, 0, kBarTop + kBarHeight);
    AddStop(gold, 0, palette::kGoldPale);
    AddStop(gold, 0.5, palette::kGold);
    AddStop(gold, 1, palette::kGoldDeep);
    cairo_rectangle(cr, barX, kBarTop, barWidth, kBarHeight);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    // The baseline sits 0.36 of the type size below the bar's middle: 121 + 11 + 6.48 = 138.48.
    TrackedTextPath(cr, kZone, kGroundCx - zoneWidth / 2, kBarTop + kBarHeight / 2 + kZoneSize * 0.36,
                    kZoneTracking);
    SetColour(cr, palette::kNavyDeep);
    cairo_fill(cr);
    const double ruleY = kBarTop + kBarHeight / 2;
    cairo_set_line_width(cr, 1.2);
    for (double side : {-1.0, 1.0}) {
        // Each rule starts 6 pixels outside the bar and fades out 4 pixels beyond the name's end.
        // Because the gradient uses the same two points, one loop body serves both directions.
        const double from = kGroundCx + side * (barWidth / 2 + 6);
        const double to = kGroundCx + side * (mainWidth / 2 + 4);
        cairo_pattern_t* rule = cairo_pattern_create_linear(from, 0, to, 0);
        AddStop(rule, 0, palette::kWarmWhite, 0.85);
        AddStop(rule, 1, palette::kWarmWhite, 0);
        cairo_move_to(cr, from, ruleY);
        cairo_line_to(cr, to, ruleY);
        cairo_set_source(cr, rule);
        cairo_stroke(cr);
        cairo_pattern_destroy(rule);
    }
    cairo_restore(cr);
    return true;
}

// Paints from back to front, so the order of calls decides what hides what: stands cover the mast
// feet, beams fall over the grass, and lamp heads bloom over the finished scene.
bool AddTitleScreen(ContentSet& content, std::string& error) {
    Canvas canvas(kTextureSize, kTextureSize);
    cairo_t* cr = canvas.Context();
    // The texture's unused part is opaque white.
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Painted before the clip is set; afterwards white would reach only the art and the rest would
    // stay unpainted.
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    cairo_clip(cr);

    // One generator serves the sky and then the stands, so swapping those two calls would change
    // both stars and crowd.
    std::mt19937 rng(kSeed);
    DrawSky(cr, rng);
    DrawGlow(cr);
    for (const Tower& tower : kTowers) {
        DrawMast(cr, tower);
    }
    DrawStands(cr, rng);
    DrawOutfield(cr);
    for (const Tower& tower : kTowers) {
        DrawBeam(cr, tower);
    }
    DrawFieldingCircle(cr);
    DrawPitch(cr);
    DrawPlayers(cr);
    for (const Tower& tower : kTowers) {
        DrawLampHead(cr, tower);
    }
    // Darkens the scene before the title goes on, so the lettering keeps its full brightness.
    DrawVignette(cr);
    // On failure the function leaves before AddPicture, so no half-drawn picture is added to the
    // content.
    if (!DrawTitle(cr, error)) {
        return false;
    }
    // Must follow the last drawing call, since it copies finished pixels into columns 480 and 481
    // and rows 320 and 321.
    RepeatScreenEdges(canvas, static_cast<int>(kScreenW), static_cast<int>(kScreenH));
    return AddPicture(content, archives::kCricket, "titlescreen_1.png", canvas, error);
}

// Built at namespace scope, this pairs the entry's name with its builder; nothing else in this
// file refers to AddTitleScreen.
const ContentRegistration kTitleScreen{"art/title screen", &AddTitleScreen};

}  // namespace
