// "flags.png": the fourteen team flags in the cells the match and the menus cut (flag_sprites in
// SpriteRects.h), team 0 Australia to 13 Zimbabwe. Each flag is a 3:2 cloth with rounded corners,
// lit as if hanging under the floodlights, and centred in its 73-pixel column so that both ways of
// cutting the second row see the whole of it. The West Indies fly an emblem of our own.

#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/FlagDesigns.h"
#include "content/art/GameArchives.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

// The cloth in pixels, and its corner radius.
constexpr double kClothW = 64;
constexpr double kClothH = kClothW * 2 / 3;
constexpr double kCorner = 2.5;

/// The top-left corner of team `team`'s cloth: centred on the columns both cuts share and on the
/// rows of its cell.
void ClothOrigin(int team, double& x, double& y) {
    const SpriteRect cell = flag_sprites::FlagCell(team);
    const double columnLeft = flag_sprites::kPitch * (team % flag_sprites::kPerRow);
    x = std::round(columnLeft + (flag_sprites::kPitch - kClothW) / 2);
    y = std::round(cell.y + (cell.height - kClothH) / 2 - 1);
}

void DrawShadow(cairo_t* cr, double x, double y) {
    for (int i = 3; i >= 1; --i) {
        RoundedRectangle(cr, x - i * 0.5, y + 1.5 - i * 0.3, kClothW + i, kClothH + 1.2 * i, kCorner + i);
        SetColour(cr, palette::kNightSky, 0.14);
        cairo_fill(cr);
    }
}

// Light across the cloth as if it hung in folds: soft vertical bands, brighter towards the top.
void DrawFolds(cairo_t* cr, double x, double y) {
    cairo_pattern_t* folds = cairo_pattern_create_linear(x, y, x + kClothW, y + kClothH * 0.3);
    constexpr int kFolds = 3;
    for (int i = 0; i <= 4 * kFolds; ++i) {
        const double phase = i % 4;
        const double offset = static_cast<double>(i) / (4 * kFolds);
        if (phase == 1) {
            AddStop(folds, offset, Colour{1, 1, 1}, 0.14);
        } else if (phase == 3) {
            AddStop(folds, offset, Colour{0, 0, 0}, 0.16);
        } else {
            AddStop(folds, offset, Colour{0.5, 0.5, 0.5}, 0);
        }
    }
    RoundedRectangle(cr, x, y, kClothW, kClothH, kCorner);
    cairo_set_source(cr, folds);
    cairo_fill(cr);
    cairo_pattern_destroy(folds);

    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y, 0, y + kClothH);
    AddStop(gloss, 0, Colour{1, 1, 1}, 0.16);
    AddStop(gloss, 0.45, Colour{1, 1, 1}, 0.0);
    AddStop(gloss, 1, Colour{0, 0, 0}, 0.12);
    RoundedRectangle(cr, x, y, kClothW, kClothH, kCorner);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
}

bool AddFlagAtlas(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kFlags.width, pictures::kFlags.height);
    cairo_t* cr = canvas.Context();
    for (int team = 0; team < flag_sprites::kTeams; ++team) {
        double x = 0;
        double y = 0;
        ClothOrigin(team, x, y);
        DrawShadow(cr, x, y);
        cairo_save(cr);
        RoundedRectangle(cr, x, y, kClothW, kClothH, kCorner);
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, kClothW / flag_designs::kWidth, kClothH / flag_designs::kHeight);
        flag_designs::DrawFlag(cr, team);
        cairo_restore(cr);
        DrawFolds(cr, x, y);
        RoundedRectangle(cr, x + 0.5, y + 0.5, kClothW - 1, kClothH - 1, kCorner - 0.5);
        cairo_set_line_width(cr, 1);
        SetColour(cr, palette::kNightSky, 0.45);
        cairo_stroke(cr);
    }
    return AddPicture(content, archives::kCricket, pictures::kFlags.name, canvas, error);
}

const ContentRegistration kFlagAtlas{"art/flags", &AddFlagAtlas};

}  // namespace
