#include "content/models/GroundTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/art/Fonts.h"
#include "content/models/GroundLayout.h"

namespace ground_textures {

namespace {

namespace gl = ground_layout;

constexpr double kPi = 3.14159265358979323846;

// A small hash for the scattered details, so that every run paints the same pixels.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
double Unit(std::uint32_t seed) { return (Hash(seed) & 0xffffffU) / static_cast<double>(0x1000000); }

Colour ToColour(const glm::dvec3& c) { return Colour{c.r, c.g, c.b}; }

// Pitch texture pixels from ground metres.
double PitchX(double x) { return (x + 2.5) / 5.0 * kPitchWidth; }
double PitchY(double z) { return (gl::kSquareHalfLength - z) / (2 * gl::kSquareHalfLength) * kPitchHeight; }

void FillMetres(cairo_t* cr, double x0, double z0, double x1, double z1) {
    const double px0 = PitchX(std::min(x0, x1));
    const double px1 = PitchX(std::max(x0, x1));
    const double py0 = PitchY(std::max(z0, z1));
    const double py1 = PitchY(std::min(z0, z1));
    cairo_rectangle(cr, px0, py0, px1 - px0, py1 - py0);
    cairo_fill(cr);
}

// A soft patch of wear: an ellipse fading out at its edge.
void Wear(cairo_t* cr, double x, double z, double rx, double rz, Colour c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, PitchX(x), PitchY(z));
    cairo_scale(cr, rx / 5.0 * kPitchWidth, rz / (2 * gl::kSquareHalfLength) * kPitchHeight);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(p, 0.0, c, alpha);
    AddStop(p, 1.0, c, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Creases(cairo_t* cr, double end) {
    const Colour white = Rgb8(0xf2, 0xf0, 0xe6);
    SetColour(cr, white);
    const double w = gl::kCreaseWidth / 2;
    const double popping = end * gl::kPoppingCreaseZ;
    const double bowling = end * gl::kStumpsZ;
    const double back = end * (gl::kStumpsZ + 1.22);
    // Popping crease, right across; bowling crease between the return creases; return creases from
    // the popping crease to behind the stumps.
    FillMetres(cr, -1.83, popping - w, 1.83, popping + w);
    FillMetres(cr, -gl::kReturnCreaseX, bowling - w, gl::kReturnCreaseX, bowling + w);
    for (double side : {-1.0, 1.0})
        FillMetres(cr, side * gl::kReturnCreaseX - w, popping, side * gl::kReturnCreaseX + w, back);
}

bool Done(const Canvas& canvas, const char* what, std::string& error) {
    if (canvas.Ok()) return true;
    error = std::string("Cairo could not paint ") + what;
    return false;
}

}  // namespace

glm::dvec3 StripeGrass(int stripe) {
    return (stripe % 2 == 0) ? glm::dvec3(0.33, 0.60, 0.29) : glm::dvec3(0.25, 0.49, 0.23);
}

bool PaintPitch(Canvas& canvas, std::string& error) {
    cairo_t* cr = canvas.Context();
    SetColour(cr, ToColour(StripeGrass(0)));
    cairo_paint(cr);
    // The strip: dry and pale in the middle, a little green towards its edges and ends.
    const Colour dry = Rgb8(0xd2, 0xc0, 0x8c);
    const Colour edge = Rgb8(0x9c, 0xa0, 0x62);
    cairo_pattern_t* across =
        cairo_pattern_create_linear(PitchX(-gl::kPitchHalfWidth), 0, PitchX(gl::kPitchHalfWidth), 0);
    AddStop(across, 0.0, edge);
    AddStop(across, 0.18, dry);
    AddStop(across, 0.82, dry);
    AddStop(across, 1.0, edge);
    cairo_set_source(cr, across);
    FillMetres(cr, -gl::kPitchHalfWidth, -gl::kPitchHalfLength, gl::kPitchHalfWidth, gl::kPitchHalfLength);
    cairo_pattern_destroy(across);
    // Wear: the length where the ball pitches, the batsmen's guard, the bowlers' landing.
    const Colour worn = Rgb8(0xa8, 0x8a, 0x58);
    const Colour scuffed = Rgb8(0x8a, 0x6c, 0x44);
    for (double end : {-1.0, 1.0}) {
        Wear(cr, 0.0, end * 6.0, 0.9, 4.0, worn, 0.35);
        Wear(cr, 0.1, end * (gl::kPoppingCreaseZ - 0.3), 0.7, 0.9, scuffed, 0.6);
        Wear(cr, -0.45, end * (gl::kPoppingCreaseZ + 0.2), 0.35, 0.7, scuffed, 0.55);
        Wear(cr, 0.5, end * (gl::kPoppingCreaseZ + 0.4), 0.3, 0.6, scuffed, 0.4);
    }
    Creases(cr, 1.0);
    Creases(cr, -1.0);
    return Done(canvas, kPitch, error);
}

bool PaintBoards(Canvas& canvas, std::string& error) {
    struct Board {
        const char* text{};
        Colour ground;
        Colour ink;
        Colour band;
    };
    // Advertisers of our own making.
    const Board boards[kBoardCount] = {
        {"SOLSTAR", Rgb8(0x0c, 0x1e, 0x4a), Rgb8(0xf6, 0xc0, 0x3a), Rgb8(0xf6, 0xc0, 0x3a)},
        {"NORTHWIND AIR", Rgb8(0xc8, 0x1e, 0x2c), Rgb8(0xff, 0xff, 0xff), Rgb8(0x7a, 0x0e, 0x18)},
        {"KESTREL BANK", Rgb8(0xf4, 0xf4, 0xee), Rgb8(0x10, 0x3a, 0x78), Rgb8(0x2a, 0x9a, 0xd8)},
        {"HALVOR COLA", Rgb8(0x12, 0x7a, 0x3c), Rgb8(0xff, 0xf6, 0xd8), Rgb8(0xe8, 0x3a, 0x2a)},
    };
    cairo_t* cr = canvas.Context();
    const double h = static_cast<double>(kBoardsHeight) / kBoardCount;
    for (int i = 0; i < kBoardCount; ++i) {
        const Board& b = boards[i];
        const double top = i * h;
        SetColour(cr, b.ground);
        cairo_rectangle(cr, 0, top, kBoardsWidth, h);
        cairo_fill(cr);
        SetColour(cr, b.band);
        cairo_rectangle(cr, 0, top + h - 4, kBoardsWidth, 4);
        cairo_fill(cr);
        if (!UseTypeface(cr, Typeface::kCondensedBold, h * 0.62, error)) return false;
        cairo_text_extents_t e;
        cairo_text_extents(cr, b.text, &e);
        SetColour(cr, b.ink);
        cairo_move_to(cr, (kBoardsWidth - e.width) / 2 - e.x_bearing, top + h * 0.5 - e.y_bearing / 2 - 2);
        cairo_show_text(cr, b.text);
    }
    return Done(canvas, kBoards, error);
}

namespace {

// One spectator in his seat, centred on `x` with his seat's foot at `base`: shirt shoulders lit from
// the floodlights above, a head with hair or a cap, and now and then both arms up.
void PaintSpectator(cairo_t* cr, double x, double base, double seatWidth, double rowHeight,
                    std::uint32_t seed) {
    const Colour shirts[] = {Rgb8(0xb8, 0xb4, 0xac), Rgb8(0x4a, 0x62, 0x96), Rgb8(0x9a, 0x4a, 0x46),
                             Rgb8(0xb0, 0x96, 0x52), Rgb8(0x4a, 0x7a, 0x58), Rgb8(0x6a, 0x52, 0x7a),
                             Rgb8(0x46, 0x48, 0x52), Rgb8(0xa0, 0x70, 0x4a), Rgb8(0x6a, 0x8e, 0xa6)};
    const Colour skins[] = {Rgb8(0xc8, 0xa4, 0x88), Rgb8(0x9a, 0x72, 0x54), Rgb8(0x6a, 0x4c, 0x36)};
    const Colour hairs[] = {Rgb8(0x1c, 0x18, 0x16), Rgb8(0x3a, 0x2a, 0x1e), Rgb8(0x6a, 0x5a, 0x48)};
    const Colour shirt = shirts[Hash(seed + 5) % 9];
    const Colour skin = skins[Hash(seed + 11) % 3];
    const double bodyTop = base - rowHeight * 0.66;
    const double halfWidth = seatWidth * 0.36;
    const double headRadius = seatWidth * 0.2;
    const double headY = bodyTop - 1.0;
    const bool cheering = Unit(seed + 17) < 0.12;
    if (cheering) {
        // Arms up from the shoulders, the hands above the head.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 1.8);
        SetColour(cr, shirt);
        for (const double side : {-1.0, 1.0}) {
            cairo_move_to(cr, x + side * (halfWidth - 1.0), bodyTop + 1.5);
            cairo_line_to(cr, x + side * (halfWidth + 0.5), headY - headRadius - 3.0);
        }
        cairo_stroke(cr);
        SetColour(cr, skin);
        for (const double side : {-1.0, 1.0}) {
            cairo_arc(cr, x + side * (halfWidth + 0.5), headY - headRadius - 3.5, 1.2, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
    // The shoulders and chest, lighter at the top where the light falls.
    cairo_pattern_t* light = cairo_pattern_create_linear(0, bodyTop, 0, base - 3);
    AddStop(light, 0.0,
            Colour{std::min(1.0, shirt.r * 1.2), std::min(1.0, shirt.g * 1.2), std::min(1.0, shirt.b * 1.2)});
    AddStop(light, 1.0, Colour{shirt.r * 0.6, shirt.g * 0.6, shirt.b * 0.6});
    cairo_set_source(cr, light);
    RoundedRectangle(cr, x - halfWidth, bodyTop, halfWidth * 2, rowHeight * 0.66 - 3, 3.5);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // The neck's shadow under the chin.
    SetColour(cr, Colour{skin.r * 0.55, skin.g * 0.55, skin.b * 0.55});
    cairo_rectangle(cr, x - headRadius * 0.5, bodyTop, headRadius, 1.5);
    cairo_fill(cr);
    SetColour(cr, skin);
    cairo_arc(cr, x, headY, headRadius, 0, 2 * kPi);
    cairo_fill(cr);
    // Hair over the crown, or a cap in a colour of its own.
    const double crown = Unit(seed + 23);
    if (crown < 0.8) {
        SetColour(cr, crown < 0.2 ? shirts[Hash(seed + 29) % 9] : hairs[Hash(seed + 31) % 3]);
        cairo_arc(cr, x, headY, headRadius + 0.3, kPi * 1.05, kPi * 1.95);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

}  // namespace

bool PaintCrowd(Canvas& canvas, std::string& error) {
    cairo_t* cr = canvas.Context();
    // Seats and steps in shadow between the rows; the spectators in muted colours, so that from
    // across the ground the stands read as a calm, lit mass rather than a flicker of dots.
    SetColour(cr, Rgb8(0x22, 0x26, 0x34));
    cairo_paint(cr);
    constexpr int kRows = 16;
    constexpr int kSeats = 16;
    const double rowHeight = static_cast<double>(kCrowdSize) / kRows;
    const double seatWidth = static_cast<double>(kCrowdSize) / kSeats;
    for (int row = 0; row < kRows; ++row) {
        // Row 0 is the front, at the picture's bottom.
        const double base = kCrowdSize - row * rowHeight;
        SetColour(cr, Rgb8(0x30, 0x34, 0x42));
        cairo_rectangle(cr, 0, base - 3, kCrowdSize, 3);
        cairo_fill(cr);
        const double stagger = (row % 2) * seatWidth / 2;
        for (int seat = -1; seat < kSeats; ++seat) {
            const auto seed = static_cast<std::uint32_t>(row * 131 + (seat + kSeats) % kSeats * 7 + 1);
            const double seatX = stagger + (seat + 0.5) * seatWidth;
            // The seat's back, which shows where nobody sits and beside those who do.
            SetColour(cr, Rgb8(0x2c, 0x3a, 0x5a));
            RoundedRectangle(cr, seatX - seatWidth * 0.4, base - rowHeight * 0.55, seatWidth * 0.8,
                             rowHeight * 0.55 - 3, 1.5);
            cairo_fill(cr);
            if (Unit(seed) < 0.1) continue;  // an empty seat
            const double x = seatX + (Unit(seed + 3) - 0.5) * 3.0;
            PaintSpectator(cr, x, base, seatWidth, rowHeight, seed);
        }
    }
    return Done(canvas, kCrowd, error);
}

bool PaintLamps(Canvas& canvas, std::string& error) {
    cairo_t* cr = canvas.Context();
    SetColour(cr, Rgb8(0x30, 0x32, 0x3a));
    cairo_paint(cr);
    constexpr int kGrid = 4;
    const double pitch = static_cast<double>(kLampsSize) / kGrid;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const double cx = (i + 0.5) * pitch;
            const double cy = (j + 0.5) * pitch;
            cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, pitch * 0.48);
            AddStop(p, 0.0, Rgb8(0xff, 0xff, 0xff));
            AddStop(p, 0.55, Rgb8(0xff, 0xf4, 0xd0));
            AddStop(p, 1.0, Rgb8(0x60, 0x5c, 0x50));
            cairo_set_source(cr, p);
            cairo_arc(cr, cx, cy, pitch * 0.48, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
    }
    return Done(canvas, kLamps, error);
}

bool PaintGlow(Canvas& canvas, std::string& error) {
    cairo_t* cr = canvas.Context();
    const double c = kGlowSize / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    AddStop(p, 0.0, Rgb8(0xff, 0xfc, 0xf0), 0.85);
    AddStop(p, 0.3, Rgb8(0xff, 0xf0, 0xc8), 0.35);
    AddStop(p, 1.0, Rgb8(0xff, 0xe8, 0xb0), 0.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    return Done(canvas, kGlow, error);
}

}  // namespace ground_textures
