// "screen1.png": the team selection page's picture, which the game lays over the page's widgets.
// It is the page's whole backdrop under the floodlights, with see-through windows where the two
// team carousels and the four set-up lists show, a gold mark on the middle row of each list, the
// headings of the carousels and lists, a "VS" badge between the teams and the two labelled tracks
// along which the switches' knobs slide. The windows follow the widgets' own bounds.

#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/Fonts.h"
#include "content/art/GameArchives.h"
#include "content/art/MenuArt.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "content/art/ScreenEdges.h"
#include "content/art/TrackedText.h"
#include "game/menus/MenuSelectors.h"
#include "game/shell/assets/ScreenPictures.h"

namespace {

constexpr double kW = pictures::kScreenArtWidth;
constexpr double kH = pictures::kScreenArtHeight;
constexpr double kTurn = 2 * std::numbers::pi;

const SetUpWidgetLayout& kWidgets = menu_selectors::kSmall;
// The selectors in the layout's order.
constexpr std::size_t kFormat = 1;
constexpr std::size_t kOvers = 2;
constexpr std::size_t kVenue = 3;
constexpr std::size_t kDifficulty = 4;

// The carousels' windows: the cup veils the opponent's carousel over (263, 38), 150 x 97, and the
// user's window mirrors it about the middle of the screen, as the two carousels mirror each other.
constexpr double kCarouselWindowWidth = 150;
constexpr double kCarouselWindowTop = 38;
constexpr double kCarouselWindowHeight = 97;
constexpr double kOpponentWindowLeft = 263;
constexpr double kCarouselCorner = 8;
constexpr double kListCorner = 4;
// The list rows: the middle one is the selection.
constexpr double kRowPitch = 33;
constexpr double kHeadingSize = 8;
constexpr double kHeadingTracking = 1.2;

struct Box {
    double x, y, w, h;
};

Box CarouselWindow(bool opponent) {
    const double left = opponent ? kOpponentWindowLeft : kW - kOpponentWindowLeft - kCarouselWindowWidth;
    return {left, kCarouselWindowTop, kCarouselWindowWidth, kCarouselWindowHeight};
}

Box ListWindow(const SelectorConfig& c) {
    return {static_cast<double>(c.boundsLeft), static_cast<double>(c.boundsTop),
            static_cast<double>(c.boundsRight - c.boundsLeft),
            static_cast<double>(c.boundsBottom - c.boundsTop)};
}

void Fill(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

/// The night behind everything: sky at the top, two floodlight glows, the outfield at the foot and
/// the broadcast's leaning bands.
void DrawBackdrop(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kH);
    AddStop(sky, 0, palette::kNavy);
    AddStop(sky, 0.45, palette::kNavyDeep);
    AddStop(sky, 0.8, palette::kNightSky);
    AddStop(sky, 1, palette::kTurfDark);
    Fill(cr, sky);
    for (const double cx : {40.0, 440.0}) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, -10, 4, cx, -10, 170);
        AddStop(glow, 0, palette::kFloodlight, 0.35);
        AddStop(glow, 0.4, palette::kFloodlight, 0.08);
        AddStop(glow, 1, palette::kFloodlight, 0);
        cairo_rectangle(cr, 0, 0, kW, kH);
        Fill(cr, glow);
    }
    constexpr double kLean = 0.18;
    for (const double x : {120.0, 300.0}) {
        cairo_move_to(cr, x + kLean * kH, 0);
        cairo_line_to(cr, x + 46 + kLean * kH, 0);
        cairo_line_to(cr, x + 46, kH);
        cairo_line_to(cr, x, kH);
        cairo_close_path(cr);
        SetColour(cr, palette::kWarmWhite, 0.025);
        cairo_fill(cr);
    }
}

/// A pane of glass with a lit rim and a gold rule under its top edge.
void DrawPane(cairo_t* cr, Box b, double corner) {
    RoundedRectangle(cr, b.x, b.y, b.w, b.h, corner);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    AddStop(glass, 0, palette::kNavyLight, 0.55);
    AddStop(glass, 0.3, palette::kNavy, 0.7);
    AddStop(glass, 1, palette::kNavyDeep, 0.85);
    Fill(cr, glass);
    RoundedRectangle(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, corner);
    cairo_set_line_width(cr, 1);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    AddStop(rim, 0, palette::kWarmWhite, 0.5);
    AddStop(rim, 1, palette::kWarmWhite, 0.12);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    cairo_move_to(cr, b.x + corner, b.y + 3.5);
    cairo_line_to(cr, b.x + b.w - corner, b.y + 3.5);
    cairo_set_line_width(cr, 1.2);
    cairo_pattern_t* rule = cairo_pattern_create_linear(b.x + corner, 0, b.x + b.w - corner, 0);
    AddStop(rule, 0, palette::kGold, 0);
    AddStop(rule, 0.2, palette::kGold, 0.8);
    AddStop(rule, 0.8, palette::kGold, 0.8);
    AddStop(rule, 1, palette::kGold, 0);
    cairo_set_source(cr, rule);
    cairo_stroke(cr);
    cairo_pattern_destroy(rule);
}

/// Cuts a see-through window and lays a gold frame round it, with a soft shadow inside its top.
void CutWindow(cairo_t* cr, Box b, double corner) {
    cairo_save(cr);
    RoundedRectangle(cr, b.x, b.y, b.w, b.h, corner);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // The frame straddles the window's edge: its inner half lies over the widget.
    RoundedRectangle(cr, b.x - 0.5, b.y - 0.5, b.w + 1, b.h + 1, corner + 0.5);
    cairo_set_line_width(cr, 2);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    AddStop(rim, 0, palette::kGoldPale, 0.95);
    AddStop(rim, 1, palette::kGoldDeep, 0.95);
    cairo_set_source(cr, rim);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    RoundedRectangle(cr, b.x - 2.5, b.y - 2.5, b.w + 5, b.h + 5, corner + 2.5);
    SetColour(cr, palette::kNightSky, 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

/// Dims a list's rows above and below its middle row and marks the middle one in gold.
void MarkMiddleRow(cairo_t* cr, Box list) {
    const double middle = list.y + list.h / 2;
    const double top = std::floor(middle - kRowPitch / 2);
    const double bottom = top + kRowPitch;
    cairo_rectangle(cr, list.x, list.y, list.w, top - list.y);
    cairo_rectangle(cr, list.x, bottom, list.w, list.y + list.h - bottom);
    // Navy rather than black, so that an empty row reads as part of the list.
    SetColour(cr, palette::kNavy, 0.45);
    cairo_fill(cr);
    RoundedRectangle(cr, list.x + 1.5, top + 0.5, list.w - 3, kRowPitch - 1, 5);
    SetColour(cr, palette::kGold, 0.95);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Two small pointers at the mark's ends.
    for (const double side : {-1.0, 1.0}) {
        const double x = side < 0 ? list.x + 1.5 : list.x + list.w - 1.5;
        cairo_move_to(cr, x, middle - 4);
        cairo_line_to(cr, x + side * -4, middle);
        cairo_line_to(cr, x, middle + 4);
        cairo_close_path(cr);
        SetColour(cr, palette::kGoldPale);
        cairo_fill(cr);
    }
}

bool DrawHeading(cairo_t* cr, const char* text, double cx, double baseline, std::string& error) {
    if (!UseTypeface(cr, Typeface::kCondensedBold, kHeadingSize, error)) {
        return false;
    }
    const double left = std::round(cx - TrackedWidth(cr, text, kHeadingTracking) / 2);
    TrackedTextPath(cr, text, left, baseline + 1, kHeadingTracking);
    SetColour(cr, palette::kNightSky, 0.9);
    cairo_fill(cr);
    TrackedTextPath(cr, text, left, baseline, kHeadingTracking);
    SetColour(cr, palette::kGoldPale);
    cairo_fill(cr);
    return true;
}

/// The badge between the two teams.
bool DrawVersus(cairo_t* cr, double cx, double cy, std::string& error) {
    constexpr double kRadius = 15;
    cairo_arc(cr, cx, cy + 1.5, kRadius, 0, kTurn);
    SetColour(cr, palette::kNightSky, 0.6);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, kRadius, 0, kTurn);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cy - kRadius, 0, cy + kRadius);
    AddStop(body, 0, palette::kNavyLight);
    AddStop(body, 1, palette::kNavyDeep);
    Fill(cr, body);
    cairo_arc(cr, cx, cy, kRadius - 0.75, 0, kTurn);
    SetColour(cr, palette::kGold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (!UseTypeface(cr, Typeface::kSansBold, 11, error)) {
        return false;
    }
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "VS", &extents);
    cairo_move_to(cr, std::round(cx - extents.width / 2 - extents.x_bearing), std::round(cy + 4));
    cairo_text_path(cr, "VS");
    SetColour(cr, palette::kWarmWhite);
    cairo_fill(cr);
    return true;
}

/// A switch's track: "ON" shows on the left while the knob rests on the right, "OFF" on the right
/// once it has slid left.
bool DrawTrack(cairo_t* cr, const ToggleConfig& t, const char* label, std::string& error) {
    const double x = t.x;
    const double y = t.y;
    const double w = t.width;
    const double h = t.height;
    RoundedRectangle(cr, x - 1, y - 1, w + 2, h + 2, h / 2 + 1);
    SetColour(cr, palette::kNightSky, 0.9);
    cairo_fill(cr);
    RoundedRectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1, h / 2 - 0.5);
    cairo_pattern_t* well = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(well, 0, palette::kNightSky);
    AddStop(well, 1, palette::kNavy);
    cairo_set_source(cr, well);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(well);
    SetColour(cr, palette::kGold, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double half = w / 2;
    if (!menu_art::DrawSmallCaption(cr, "ON", x + half / 2 + 1, y + h / 2 + 3, 7.5, error) ||
        !menu_art::DrawSmallCaption(cr, "OFF", x + half + half / 2 - 1, y + h / 2 + 3, 7.5, error)) {
        return false;
    }
    if (!UseTypeface(cr, Typeface::kCondensedBold, kHeadingSize, error)) {
        return false;
    }
    const double right = x - 7;
    const double width = TrackedWidth(cr, label, kHeadingTracking);
    TrackedTextPath(cr, label, std::round(right - width), y + h / 2 + 3, kHeadingTracking);
    SetColour(cr, palette::kWarmWhite, 0.92);
    cairo_fill(cr);
    return true;
}

bool AddTeamScreen(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kTeamScreen.width, pictures::kTeamScreen.height);
    cairo_t* cr = canvas.Context();
    // The texture past the art stays clear: a page slide draws the picture whole beside the next
    // page, where white padding would show as a band between the two.
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_clip(cr);
    DrawBackdrop(cr);

    const std::array<Box, 2> carousels{CarouselWindow(false), CarouselWindow(true)};
    const std::array<std::size_t, 4> listOrder{kFormat, kOvers, kVenue, kDifficulty};
    std::array<Box, 4> lists{};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i] = ListWindow(kWidgets.selectors[listOrder[i]]);
    }
    // One pane under the carousels, one under the lists, one along the foot for the switches.
    DrawPane(cr, {carousels[0].x - 14, 6, carousels[1].x + carousels[1].w - carousels[0].x + 28, 141}, 10);
    DrawPane(cr, {6, lists[0].y - 24, kW - 12, lists[0].h + 32}, 10);
    DrawPane(cr, {52, 281, kW - 104, 35}, 10);

    for (const Box& b : carousels) {
        CutWindow(cr, b, kCarouselCorner);
    }
    for (const Box& b : lists) {
        CutWindow(cr, b, kListCorner);
        MarkMiddleRow(cr, b);
    }
    const double headingY = carousels[0].y - 10;
    const double listHeadingY = lists[0].y - 8;
    const std::array<const char*, 4> listHeadings{"FORMAT", "OVERS", "VENUE", "DIFFICULTY"};
    bool ok = DrawHeading(cr, "YOUR TEAM", carousels[0].x + carousels[0].w / 2, headingY, error) &&
              DrawHeading(cr, "OPPONENT", carousels[1].x + carousels[1].w / 2, headingY, error) &&
              DrawVersus(cr, (carousels[0].x + carousels[0].w + carousels[1].x) / 2,
                         carousels[0].y + carousels[0].h / 2 - 2, error);
    for (std::size_t i = 0; ok && i < lists.size(); ++i) {
        ok = DrawHeading(cr, listHeadings[i], lists[i].x + lists[i].w / 2, listHeadingY, error);
    }
    ok = ok && DrawTrack(cr, kWidgets.toggles[0], "REPLAYS", error) &&
         DrawTrack(cr, kWidgets.toggles[1], "CUT SCENES", error);
    if (!ok) {
        return false;
    }
    RepeatScreenEdges(canvas, static_cast<int>(kW), static_cast<int>(kH));
    return AddPicture(content, archives::kCricket, pictures::kTeamScreen.name, canvas, error);
}

const ContentRegistration kTeamScreen{"art/team screen", &AddTeamScreen};

}  // namespace
