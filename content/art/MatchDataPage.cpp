// "match_data_page.png": the panel of the batting, bowling and selection cards, drawn whole at the
// card's offset over the full-screen background. A card of navy glass with a header band for the
// side's flag and title, a strip for the column headings, faint stripes under the eleven rows and a
// footer band for extras, overs and total. The rest of the texture is transparent: the card is drawn
// whole while it slides, so anything opaque beside the art would slide onto the screen with it.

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

// The card on the 480 x 320 screen; the rows and bands line up with the cards' texts.
constexpr double kLeft = 8.5;
constexpr double kTop = 4.5;
constexpr double kRight = 471.5;
constexpr double kBottom = 315.5;
constexpr double kCorner = 10;
constexpr double kHeaderBottom = 44;
constexpr double kHeadingsTop = 47;
constexpr double kHeadingsBottom = 62;
constexpr double kFirstRowTop = 62;  // Texts of row i stand at y 64 + 15 i.
constexpr double kRowPitch = 15;
constexpr int kRows = 11;
constexpr double kFooterTop = 269;
constexpr double kFooterBottom = 293;
constexpr double kInnerLeft = 20;
constexpr double kInnerRight = 460;

void Glass(cairo_t* cr) {
    RoundedRectangle(cr, kLeft, kTop, kRight - kLeft, kBottom - kTop, kCorner);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, kTop, 0, kBottom);
    AddStop(glass, 0, palette::kNavy, 0.90);
    AddStop(glass, 0.4, palette::kNavyDeep, 0.90);
    AddStop(glass, 1, palette::kNightSky, 0.93);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
}

void HeaderBand(cairo_t* cr) {
    cairo_save(cr);
    RoundedRectangle(cr, kLeft, kTop, kRight - kLeft, kBottom - kTop, kCorner);
    cairo_clip(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, kTop, 0, kHeaderBottom);
    AddStop(band, 0, palette::kNavyLight, 0.85);
    AddStop(band, 1, palette::kNavy, 0.55);
    cairo_rectangle(cr, kLeft, kTop, kRight - kLeft, kHeaderBottom - kTop);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    // Floodlight on the band's left, behind the flag.
    cairo_pattern_t* light = cairo_pattern_create_radial(60, kTop - 30, 10, 60, kTop - 30, 200);
    AddStop(light, 0, palette::kFloodlight, 0.22);
    AddStop(light, 1, palette::kFloodlight, 0);
    cairo_set_source(cr, light);
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    cairo_restore(cr);
}

void GoldRule(cairo_t* cr, double y, double alpha) {
    cairo_move_to(cr, kInnerLeft, y);
    cairo_line_to(cr, kInnerRight, y);
    cairo_set_line_width(cr, 1.5);
    cairo_pattern_t* rule = cairo_pattern_create_linear(kInnerLeft, 0, kInnerRight, 0);
    AddStop(rule, 0, palette::kGold, 0);
    AddStop(rule, 0.12, palette::kGold, alpha);
    AddStop(rule, 0.88, palette::kGold, alpha);
    AddStop(rule, 1, palette::kGold, 0);
    cairo_set_source(cr, rule);
    cairo_stroke(cr);
    cairo_pattern_destroy(rule);
}

void Strip(cairo_t* cr, double top, double bottom, Colour colour, double alpha) {
    RoundedRectangle(cr, kInnerLeft, top, kInnerRight - kInnerLeft, bottom - top, 3);
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
}

void Rim(cairo_t* cr) {
    RoundedRectangle(cr, kLeft, kTop, kRight - kLeft, kBottom - kTop, kCorner);
    cairo_set_line_width(cr, 1);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, kTop, 0, kBottom);
    AddStop(rim, 0, palette::kWarmWhite, 0.6);
    AddStop(rim, 0.25, palette::kWarmWhite, 0.2);
    AddStop(rim, 1, palette::kWarmWhite, 0.12);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
}

bool AddMatchDataPage(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kMatchDataPage.width, pictures::kMatchDataPage.height);
    cairo_t* cr = canvas.Context();
    Glass(cr);
    HeaderBand(cr);
    GoldRule(cr, kHeaderBottom, 0.9);
    Strip(cr, kHeadingsTop, kHeadingsBottom, palette::kNavyLight, 0.45);
    for (int row = 0; row < kRows; row += 2) {
        const double top = kFirstRowTop + kRowPitch * row;
        Strip(cr, top, top + kRowPitch, palette::kWarmWhite, 0.045);
    }
    Strip(cr, kFooterTop, kFooterBottom, palette::kNavyLight, 0.5);
    GoldRule(cr, kFooterTop - 0.5, 0.7);
    Rim(cr);
    return AddPicture(content, archives::kCricket, pictures::kMatchDataPage.name, canvas, error);
}

const ContentRegistration kMatchDataPage{"art/match data page", &AddMatchDataPage};

}  // namespace
