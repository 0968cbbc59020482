// "common_trans_02.png": the translucent panel that menus, prompts, scorecards and the match's
// pop-ups lay over the background or the paused scene. A pane of dark navy glass with a lit top edge
// and a gold rule along it, at the top left of an otherwise transparent texture.

#include <cairo.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/GameArchives.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "game/shell/assets/ScreenPictures.h"

namespace {

constexpr double kCorner = 9;
// The pane is inset by half a pixel so that its one-pixel rim lands on whole pixels.
constexpr double kInset = 0.5;

bool AddPanel(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kPanel.width, pictures::kPanel.height);
    cairo_t* cr = canvas.Context();
    const SpriteRect art = pictures::kPanelArt;
    const double x = art.x + kInset;
    const double y = art.y + kInset;
    const double w = art.width - 2 * kInset;
    const double h = art.height - 2 * kInset;

    // The glass: darker towards the foot, so text reads everywhere on it.
    RoundedRectangle(cr, x, y, w, h, kCorner);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(glass, 0, palette::kNavy, 0.80);
    AddStop(glass, 0.35, palette::kNavyDeep, 0.82);
    AddStop(glass, 1, palette::kNightSky, 0.88);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);

    cairo_save(cr);
    RoundedRectangle(cr, x, y, w, h, kCorner);
    cairo_clip(cr);
    // Floodlight falling on the top of the pane.
    cairo_pattern_t* sheen = cairo_pattern_create_radial(x + w * 0.35, y - 40, 20, x + w * 0.35, y - 40, 260);
    AddStop(sheen, 0, palette::kFloodlight, 0.16);
    AddStop(sheen, 1, palette::kFloodlight, 0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    // A leaning band across the right of the pane, as on the background.
    constexpr double kLean = 0.18;
    cairo_move_to(cr, x + w - 150 + kLean * h, y);
    cairo_line_to(cr, x + w - 90 + kLean * h, y);
    cairo_line_to(cr, x + w - 90, y + h);
    cairo_line_to(cr, x + w - 150, y + h);
    cairo_close_path(cr);
    SetColour(cr, palette::kWarmWhite, 0.025);
    cairo_fill(cr);
    cairo_restore(cr);

    // The rim, lit from above.
    RoundedRectangle(cr, x, y, w, h, kCorner);
    cairo_set_line_width(cr, 1);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(rim, 0, palette::kWarmWhite, 0.55);
    AddStop(rim, 0.3, palette::kWarmWhite, 0.18);
    AddStop(rim, 1, palette::kWarmWhite, 0.12);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);

    // The gold rule under the top edge, fading at both ends.
    constexpr double kRuleY = 3.5;
    cairo_move_to(cr, x + kCorner, y + kRuleY);
    cairo_line_to(cr, x + w - kCorner, y + kRuleY);
    cairo_set_line_width(cr, 1.5);
    cairo_pattern_t* rule = cairo_pattern_create_linear(x + kCorner, 0, x + w - kCorner, 0);
    AddStop(rule, 0, palette::kGold, 0);
    AddStop(rule, 0.15, palette::kGold, 0.85);
    AddStop(rule, 0.85, palette::kGold, 0.85);
    AddStop(rule, 1, palette::kGold, 0);
    cairo_set_source(cr, rule);
    cairo_stroke(cr);
    cairo_pattern_destroy(rule);

    return AddPicture(content, archives::kCricket, pictures::kPanel.name, canvas, error);
}

const ContentRegistration kPanel{"art/panel", &AddPanel};

}  // namespace
