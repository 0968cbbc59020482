#include "content/models/KitPainter.h"

#include <cmath>
#include <numbers>

#include "content/art/Fonts.h"
#include "content/models/KitLayout.h"

namespace {

namespace kl = kit_layout;

constexpr double kTurn = 2.0 * std::numbers::pi;

Colour Scale(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Colour Blend(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Rect(cairo_t* cr, const kl::PixelRect& r) { cairo_rectangle(cr, r.x, r.y, r.width, r.height); }

void FillRect(cairo_t* cr, const kl::PixelRect& r, Colour c) {
    Rect(cr, r);
    SetColour(cr, c);
    cairo_fill(cr);
}

// Draws inside `r` only.
template <typename Draw>
void Clipped(cairo_t* cr, const kl::PixelRect& r, Draw draw) {
    cairo_save(cr);
    Rect(cr, r);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

bool CentredText(cairo_t* cr, const char* text, double x, double y, double pixels, Colour c,
                 std::string& error) {
    if (!UseTypeface(cr, Typeface::kCondensedBold, pixels, error)) return false;
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    SetColour(cr, c);
    cairo_move_to(cr, x - e.x_advance / 2.0, y + e.height / 2.0);
    cairo_show_text(cr, text);
    return true;
}

bool PaintShirt(cairo_t* cr, const KitDesign& d, std::string& error) {
    const kl::PixelRect r = kl::kShirt;
    bool ok = true;
    Clipped(cr, r, [&] {
        FillRect(cr, r, d.shirt);
        // A band sweeping across the chest from the left hip to the right shoulder, and round
        // the back the other way: u runs from the middle of the back (x 0) round to it again.
        SetColour(cr, d.accent);
        cairo_move_to(cr, r.x, r.y + 46);
        for (int i = 0; i <= 32; ++i) {
            const double u = i / 32.0;
            cairo_line_to(cr, r.x + u * r.width, r.y + 40 + 10 * std::sin(u * kTurn));
        }
        for (int i = 32; i >= 0; --i) {
            const double u = i / 32.0;
            cairo_line_to(cr, r.x + u * r.width, r.y + 50 + 10 * std::sin(u * kTurn));
        }
        cairo_close_path(cr);
        cairo_fill(cr);
        // Shoulders in the accent, collar and hem in the trim.
        FillRect(cr, {r.x, r.y, r.width, 6}, d.accent);
        FillRect(cr, {r.x, r.y, r.width, 2}, d.trim);
        FillRect(cr, {r.x + 56, r.y, 16, 4}, d.trim);  // the collar's V at the front
        FillRect(cr, {r.x, r.y + r.height - 3, r.width, 3}, Scale(d.shirt, 0.8));
        ok = CentredText(cr, d.lettering, r.x + r.width * 0.5, r.y + 22, 10, d.trim, error);
        // The number straddles the seam at the back: half at each end of the strip.
        for (double x : {static_cast<double>(r.x), static_cast<double>(r.x + r.width)}) {
            if (ok) ok = CentredText(cr, d.number, x, r.y + 24, 16, d.trim, error);
        }
    });
    return ok;
}

void PaintSleeve(cairo_t* cr, const KitDesign& d) {
    const kl::PixelRect r = kl::kSleeve;
    FillRect(cr, r, d.shirt);
    // The shoulder at the top in the accent, the cuff at the bottom in the trim.
    FillRect(cr, {r.x, r.y, r.width, 14}, d.accent);
    FillRect(cr, {r.x, r.y + r.height - 5, r.width, 5}, d.trim);
    FillRect(cr, {r.x, r.y + 24, r.width, 2}, d.trim);
}

void PaintTrousers(cairo_t* cr, const KitDesign& d) {
    const kl::PixelRect r = kl::kTrousers;
    FillRect(cr, r, d.trousers);
    // A stripe down the outside of each leg (u 0.5 is the outer side).
    FillRect(cr, {r.x + r.width / 2 - 4, r.y, 8, r.height}, d.accent);
    FillRect(cr, {r.x, r.y, r.width, 3}, Scale(d.trousers, 0.75));
}

void PaintCap(cairo_t* cr, const KitDesign& d) {
    FillRect(cr, kl::kCap, d.cap);
    // Panel seams running up to the button.
    SetColour(cr, Scale(d.cap, 0.78));
    for (int i = 0; i < 6; ++i) {
        cairo_rectangle(cr, kl::kCap.x + i * kl::kCap.width / 6.0, kl::kCap.y, 1, kl::kCap.height);
    }
    cairo_fill(cr);
    FillRect(cr, {kl::kCap.x + 28, kl::kCap.y + 14, 8, 6}, d.accent);  // the badge
    FillRect(cr, kl::kBrim, Scale(d.cap, 0.9));
    FillRect(cr, {kl::kBrim.x, kl::kBrim.y + 26, kl::kBrim.width, 6}, Scale(d.cap, 0.7));
}

void PaintHelmet(cairo_t* cr, const KitDesign& d) {
    const kl::PixelRect r = kl::kHelmet;
    FillRect(cr, r, d.helmet);
    FillRect(cr, {r.x, r.y + r.height - 6, r.width, 6}, Scale(d.helmet, 0.7));
    // A gloss stripe over the crown and the badge at the front.
    FillRect(cr, {r.x + r.width / 2 - 2, r.y, 4, r.height - 8}, Blend(d.helmet, {1, 1, 1}, 0.35));
    FillRect(cr, {r.x + 28, r.y + 14, 8, 8}, d.accent);
    FillRect(cr, kl::kGrille, Rgb8(0x9a, 0xa0, 0xa8));
}

// The parts every kit shares.

struct SkinTone {
    Colour skin;
    Colour shadow;
    Colour hair;
    Colour lips;
};

constexpr SkinTone kTones[] = {
    {Rgb8(0xb5, 0x80, 0x5a), Rgb8(0x8f, 0x60, 0x42), Rgb8(0x1e, 0x16, 0x12),
     Rgb8(0x8a, 0x50, 0x42)},  // dusky
    {Rgb8(0x6e, 0x47, 0x2e), Rgb8(0x52, 0x33, 0x21), Rgb8(0x14, 0x10, 0x0e), Rgb8(0x5a, 0x35, 0x2a)},  // dark
    {Rgb8(0xec, 0xc3, 0xa0), Rgb8(0xcf, 0x9f, 0x7c), Rgb8(0x6b, 0x4a, 0x2c), Rgb8(0xc2, 0x7a, 0x6a)},  // fair
};

void PaintHead(cairo_t* cr, const kl::PixelRect& r, const SkinTone& t) {
    Clipped(cr, r, [&] {
        FillRect(cr, r, t.skin);
        // Hair round the back and over the top; the face in the middle (u 0.5).
        const double cx = r.x + r.width * 0.5;
        SetColour(cr, t.hair);
        cairo_rectangle(cr, r.x, r.y, r.width, 16);
        cairo_fill(cr);
        cairo_rectangle(cr, r.x, r.y, 14, 44);
        cairo_rectangle(cr, r.x + r.width - 14, r.y, 14, 44);
        cairo_fill(cr);
        // Sideburns down to the ears.
        cairo_rectangle(cr, r.x + 14, r.y + 14, 4, 20);
        cairo_rectangle(cr, r.x + r.width - 18, r.y + 14, 4, 20);
        cairo_fill(cr);
        // Brows and eyes at the height of the head's middle (v 0.5), below a cap's peak.
        for (double side : {-1.0, 1.0}) {
            const double ex = cx + side * 6.5;
            SetColour(cr, t.hair);
            cairo_rectangle(cr, ex - 3.5, r.y + 27, 7, 1.8);
            cairo_fill(cr);
            SetColour(cr, Rgb8(0xf4, 0xf0, 0xe8));
            cairo_arc(cr, ex, r.y + 31.5, 2.1, 0, kTurn);
            cairo_fill(cr);
            SetColour(cr, Rgb8(0x2a, 0x1e, 0x16));
            cairo_arc(cr, ex + side * 0.3, r.y + 31.6, 1.3, 0, kTurn);
            cairo_fill(cr);
        }
        // Nose shadow and mouth.
        SetColour(cr, t.shadow);
        cairo_rectangle(cr, cx - 1.5, r.y + 36, 3, 4);
        cairo_fill(cr);
        SetColour(cr, t.lips);
        cairo_rectangle(cr, cx - 4.5, r.y + 44, 9, 2.2);
        cairo_fill(cr);

        // The chin's shade at the bottom.
        SetColour(cr, t.shadow);
        cairo_rectangle(cr, r.x, r.y + r.height - 6, r.width, 6);
        cairo_fill(cr);
    });
}

void PaintSkin(cairo_t* cr, const kl::PixelRect& r, const SkinTone& t) {
    FillRect(cr, r, t.skin);
    FillRect(cr, {r.x, r.y + r.height - 6, r.width, 6}, Blend(t.skin, t.shadow, 0.6));
}

void PaintPad(cairo_t* cr) {
    const kl::PixelRect r = kl::kPad;
    FillRect(cr, r, Rgb8(0xf2, 0xf0, 0xea));
    // The canes down the front (u 0.5) and the straps round the back (u 0 and 1).
    SetColour(cr, Rgb8(0xd4, 0xd0, 0xc6));
    for (int i = -3; i <= 3; ++i) {
        cairo_rectangle(cr, r.x + r.width * 0.5 + i * 5 - 0.5, r.y + 6, 1.2, r.height - 10);
    }
    cairo_fill(cr);
    SetColour(cr, Rgb8(0x3a, 0x3c, 0x44));
    for (double y : {14.0, 36.0, 54.0}) {
        cairo_rectangle(cr, r.x, r.y + y, 14, 3);
        cairo_rectangle(cr, r.x + r.width - 14, r.y + y, 14, 3);
    }
    cairo_fill(cr);
}

void PaintGloves(cairo_t* cr) {
    const kl::PixelRect g = kl::kGlove;
    FillRect(cr, g, Rgb8(0xf0, 0xee, 0xe8));
    SetColour(cr, Rgb8(0xc8, 0xc4, 0xbc));
    // Stripes down the upper half, in whole pixels.
    const int stripeHeight = g.height / 2;
    for (int i = 0; i < 4; ++i)
        cairo_rectangle(cr, g.x + 2 + i * 8, g.y, 2, stripeHeight);
    cairo_fill(cr);
    FillRect(cr, {g.x, g.y + g.height / 2, g.width, 4}, Rgb8(0x30, 0x36, 0x50));
    const kl::PixelRect k = kl::kKeeperGlove;
    FillRect(cr, k, Rgb8(0xea, 0xe6, 0xdc));
    FillRect(cr, {k.x, k.y + 6, k.width, 4}, Rgb8(0x2c, 0x6e, 0x3a));
    FillRect(cr, {k.x, k.y + k.height / 2, k.width, 5}, Rgb8(0x22, 0x28, 0x40));
}

void PaintShoes(cairo_t* cr) {
    const kl::PixelRect r = kl::kShoe;
    FillRect(cr, r, Rgb8(0xf4, 0xf4, 0xf2));
    // The sole round the bottom edge of the shoe (v 0 is under it).
    FillRect(cr, {r.x, r.y + r.height - 8, r.width, 8}, Rgb8(0x55, 0x58, 0x60));
    FillRect(cr, {r.x + 10, r.y + 4, 12, 3}, Rgb8(0x2a, 0x55, 0xa0));
}

void PaintBat(cairo_t* cr) {
    const Colour willow = Rgb8(0xe8, 0xd2, 0x9a);
    const Colour grain = Rgb8(0xd2, 0xb7, 0x7c);
    for (const kl::PixelRect& r : {kl::kBatFace, kl::kBatBack}) {
        FillRect(cr, r, willow);
        SetColour(cr, grain);
        for (int i = 1; i < 8; ++i)
            cairo_rectangle(cr, r.x + i * 4, r.y, 0.8, r.height);
        cairo_fill(cr);
    }
    // The maker's sticker on the back, a band on the face near the toe.
    const kl::PixelRect b = kl::kBatBack;
    FillRect(cr, {b.x + 4, b.y + 8, b.width - 8, 22}, Rgb8(0x1c, 0x2c, 0x6a));
    FillRect(cr, {b.x + 6, b.y + 12, b.width - 12, 4}, Rgb8(0xf4, 0xb5, 0x2e));
    FillRect(cr, {b.x + 6, b.y + 20, b.width - 12, 4}, Rgb8(0xe0, 0x2a, 0x2a));
    const kl::PixelRect f = kl::kBatFace;
    FillRect(cr, {f.x, f.y + 40, f.width, 3}, Rgb8(0x1c, 0x2c, 0x6a));
    const kl::PixelRect h = kl::kBatHandle;
    FillRect(cr, h, Rgb8(0x1a, 0x1c, 0x22));
    SetColour(cr, Rgb8(0xd0, 0x20, 0x20));
    for (int i = 0; i < 8; ++i)
        cairo_rectangle(cr, h.x, h.y + i * 4, h.width, 1.5);
    cairo_fill(cr);
}

}  // namespace

bool PaintKit(Canvas& canvas, const KitDesign& design, std::string& error) {
    cairo_t* cr = canvas.Context();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    FillRect(cr, {0, 0, kl::kSize, kl::kSize}, Rgb8(0x80, 0x80, 0x80));
    if (!PaintShirt(cr, design, error)) return false;
    PaintSleeve(cr, design);
    PaintTrousers(cr, design);
    PaintCap(cr, design);
    PaintHelmet(cr, design);
    for (std::size_t t = 0; t < 3; ++t) {
        PaintHead(cr, kl::kHead[t], kTones[t]);
        PaintSkin(cr, kl::kSkin[t], kTones[t]);
    }
    PaintPad(cr);
    PaintGloves(cr);
    PaintShoes(cr);
    PaintBat(cr);
    return canvas.Ok();
}
