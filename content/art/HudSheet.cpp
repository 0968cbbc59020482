// "all_parts_2.png", the match's button and HUD sheet: the parts that the scorecards and the result
// and summary screens cut from it. Everything is drawn into the rectangles of SpriteRects.h; the rest
// of the sheet stays transparent (colour bled in) so that no neighbour's filtering picks up a fringe.

#include <cairo.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/GameArchives.h"
#include "content/art/MatchHudParts.h"
#include "content/art/MenuArt.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

/// The bar that marks a row of a selection card: a soft gold wash with a brighter core, fading at
/// both ends, so that the row's white text stays readable on it.
void DrawRowMark(cairo_t* cr, const SpriteRect& rect) {
    const double x = rect.x + 1;
    const double y = rect.y + 1;
    const double w = rect.width - 2;
    const double h = rect.height - 2;
    RoundedRectangle(cr, x, y, w, h, h / 2);
    cairo_pattern_t* across = cairo_pattern_create_linear(x, 0, x + w, 0);
    AddStop(across, 0, palette::kGold, 0.10);
    AddStop(across, 0.08, palette::kGold, 0.38);
    AddStop(across, 0.92, palette::kGold, 0.38);
    AddStop(across, 1, palette::kGold, 0.10);
    cairo_set_source(cr, across);
    cairo_fill(cr);
    cairo_pattern_destroy(across);
    // A thin lit line along its top edge.
    cairo_move_to(cr, x + h, y + 0.5);
    cairo_line_to(cr, x + w - h, y + 0.5);
    cairo_set_line_width(cr, 1);
    SetColour(cr, palette::kGoldPale, 0.55);
    cairo_stroke(cr);
}

/// A button face: the plate of the menus with a gold rim; the game writes its label on it.
void DrawButtonFace(cairo_t* cr, const SpriteRect& rect) {
    menu_art::DrawPlate(cr, rect, rect.height / 2.0 - 1);
}

bool AddHudSheet(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kHudSheet.width, pictures::kHudSheet.height);
    cairo_t* cr = canvas.Context();
    // The banner is squeezed to two thirds of its width on screen: its corners are drawn wider so
    // that they come out round.
    menu_art::DrawPlate(cr, hud_sprites::kTitleBanner, 10);
    DrawButtonFace(cr, hud_sprites::kContinueButton);
    DrawRowMark(cr, hud_sprites::kRowMark);
    // The match pages' own parts.
    if (!DrawMatchHudParts(cr, error)) {
        return false;
    }
    return AddPicture(content, archives::kCricket, pictures::kHudSheet.name, canvas, error);
}

const ContentRegistration kHudSheet{"art/hud sheet", &AddHudSheet};

}  // namespace
