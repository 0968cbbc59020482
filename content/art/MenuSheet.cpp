// "all_parts.png", the menus' sprite sheet: the main menu's three mode buttons and the tutorial
// page's two buttons as cards with their pictures and captions, the bottom row's icons with their
// highlights, the Back and Select arrows, the toggle's knob, and the blank plates on which the game
// writes its own text. Each piece is drawn into exactly the rectangle the game cuts (SpriteRects.h).

#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/ContentSet.h"
#include "content/art/Canvas.h"
#include "content/art/GameArchives.h"
#include "content/art/MenuArt.h"
#include "content/art/Palette.h"
#include "content/art/PictureEntry.h"
#include "game/menus/MainMenuLayout.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;
// A full circle in radians, the end angle for the arcs that start at 0.
constexpr double kTurn = 2 * std::numbers::pi;

// The bottom row's chips all stand on one screen row, their captions under them.
constexpr double kChipScreenY = 268;
// The diameter is therefore 28, the unit the glyphs below divide by: at this size their s is 1 and
// their offsets are plain pixels.
constexpr double kChipRadius = 14;
// Measured down from the chip's centre, so the captions are placed at 268 + 23 = 291 on the
// screen.
constexpr double kCaptionDrop = 23;

// Glyphs on the chips, `size` the chip's diameter.

void Tutorial(cairo_t* cr, double cx, double cy, double size) {
    // Offsets are laid out for a chip 28 across and multiplied by s, so a chip of 56 doubles them
    // all, line widths included.
    const double s = size / 28;
    // A mortarboard: the board, the cap under it and the tassel.
    cairo_move_to(cr, cx, cy - 7 * s);
    cairo_line_to(cr, cx + 10 * s, cy - 2.5 * s);
    cairo_line_to(cr, cx, cy + 2 * s);
    cairo_line_to(cr, cx - 10 * s, cy - 2.5 * s);
    cairo_close_path(cr);
    SetColour(cr, palette::kWarmWhite);
    cairo_fill(cr);
    // The cap is filled in the board's white, which is still the source. Its upper edge runs just
    // under the board: at the centre the board ends at 2 and the cap begins at 2.6, and that gap
    // is what keeps the two shapes apart.
    cairo_move_to(cr, cx - 6 * s, cy);
    cairo_line_to(cr, cx - 6 * s, cy + 4.5 * s);
    cairo_curve_to(cr, cx - 3 * s, cy + 7 * s, cx + 3 * s, cy + 7 * s, cx + 6 * s, cy + 4.5 * s);
    cairo_line_to(cr, cx + 6 * s, cy);
    cairo_line_to(cr, cx, cy + 2.6 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, cx + 7.5 * s, cy - 1.5 * s);
    cairo_line_to(cr, cx + 7.5 * s, cy + 5 * s);
    cairo_set_line_width(cr, 1.2 * s);
    SetColour(cr, palette::kGold);
    cairo_stroke(cr);
    // The stroke has emptied the path, so this arc starts afresh with no line leading to it from
    // the cord; it reuses the gold.
    cairo_arc(cr, cx + 7.5 * s, cy + 5.8 * s, 1.5 * s, 0, kTurn);
    cairo_fill(cr);
}

// A heart made of two mirrored curves: from the bottom tip up round the left lobe to the notch at
// cy - 4s, then round the right lobe back to the tip.
void Fans(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 28;
    cairo_move_to(cr, cx, cy + 7 * s);
    cairo_curve_to(cr, cx - 12 * s, cy - 1 * s, cx - 7 * s, cy - 10 * s, cx, cy - 4 * s);
    cairo_curve_to(cr, cx + 7 * s, cy - 10 * s, cx + 12 * s, cy - 1 * s, cx, cy + 7 * s);
    cairo_close_path(cr);
    // Both ends have the same x, so the colour changes only downwards. The context keeps its own
    // reference to the pattern once it is the source, which is why it can be released right after
    // the fill.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, cy - 8 * s, 0, cy + 7 * s);
    AddStop(fill, 0, palette::kGoldPale);
    AddStop(fill, 1, palette::kGold);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
}

// Four rounded tiles, centred as a block: with s = 1 the block is 6 + 1.8 + 6 = 13.8 wide, so the
// columns start at -6.9 and 0.9 from the centre. The top right tile is the gold one.
void Store(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 28;
    const double cell = 6 * s;
    const double gap = 1.8 * s;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            RoundedRectangle(cr, cx - cell - gap / 2 + column * (cell + gap),
                             cy - cell - gap / 2 + row * (cell + gap), cell, cell, 1.6 * s);
            SetColour(cr, row == 0 && column == 1 ? palette::kGold : palette::kWarmWhite);
            cairo_fill(cr);
        }
    }
}

// A lower-case "i": a gold dot over a white stem, with 1.7 units clear between them (the dot ends
// at -4.2, the stem starts at -2.5).
void Credits(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 28;
    cairo_arc(cr, cx, cy - 6 * s, 1.8 * s, 0, kTurn);
    SetColour(cr, palette::kGold);
    cairo_fill(cr);
    RoundedRectangle(cr, cx - 1.7 * s, cy - 2.5 * s, 3.4 * s, 10 * s, 1.2 * s);
    SetColour(cr, palette::kWarmWhite);
    cairo_fill(cr);
}

// The loudspeaker body shared by both sound glyphs. Unlike the glyphs it takes the finished scale
// s, not the chip's diameter; passing a diameter would draw it 28 times too large.
void Speaker(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - 8 * s, cy - 3 * s);
    cairo_line_to(cr, cx - 4.5 * s, cy - 3 * s);
    cairo_line_to(cr, cx + 0.5 * s, cy - 7.5 * s);
    cairo_line_to(cr, cx + 0.5 * s, cy + 7.5 * s);
    cairo_line_to(cr, cx - 4.5 * s, cy + 3 * s);
    cairo_line_to(cr, cx - 8 * s, cy + 3 * s);
    cairo_close_path(cr);
    SetColour(cr, palette::kWarmWhite);
    cairo_fill(cr);
}

void SoundOn(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 28;
    Speaker(cr, cx, cy, s);
    cairo_set_line_width(cr, 1.5 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Sound waves: angle 0 points right, so each arc opens about 52 degrees above and below that
    // direction. Stroking inside the loop empties the path, otherwise a line would join the first
    // arc to the second.
    for (const double r : {4.5, 8.0}) {
        cairo_arc(cr, cx + 1 * s, cy, r * s, -0.9, 0.9);
        SetColour(cr, palette::kGold);
        cairo_stroke(cr);
    }
    // The line cap belongs to the shared context, so it is put back; the knob's grip lines are
    // stroked later without setting a cap of their own.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void SoundOff(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 28;
    Speaker(cr, cx, cy, s);
    cairo_set_line_width(cr, 1.6 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The two strokes of a cross, rising for -1 and falling for 1. They are gathered in one path
    // and stroked once, so the translucent colour is not laid down twice where they meet.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + 3.5 * s, cy - 3.5 * s * side);
        cairo_line_to(cr, cx + 9.5 * s, cy + 3.5 * s * side);
    }
    SetColour(cr, palette::kGoldPale, 0.9);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// An open arrowhead whose tip points right for a direction of 1 and left for -1, since the sign
// mirrors the x offsets only. Its scale is based on 24, not the 28 of the other glyphs. Cap and
// join are set back to Cairo's defaults afterwards for whatever is stroked next.
void Chevron(cairo_t* cr, double cx, double cy, double size, double direction, Colour colour) {
    const double s = size / 24;
    cairo_move_to(cr, cx - 2.5 * s * direction, cy - 6 * s);
    cairo_line_to(cr, cx + 3.5 * s * direction, cy);
    cairo_line_to(cr, cx - 2.5 * s * direction, cy + 6 * s);
    cairo_set_line_width(cr, 2.6 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, colour);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
}

// Gives the chevron the four-parameter form that DrawChip takes as a glyph. The one-pixel shift
// goes the way the arrow points and does not scale with the size.
void BackGlyph(cairo_t* cr, double cx, double cy, double size) {
    Chevron(cr, cx - 1, cy, size, -1, palette::kWarmWhite);
}

/// The Select arrow: a gold chip, the one bright button of the foot row.
void DrawSelectArrow(cairo_t* cr, const SpriteRect& rect) {
    const double cx = rect.x + rect.width / 2.0;
    const double cy = rect.y + rect.height / 2.0;
    // The 1.5 leaves room for the shadow, which is half a pixel larger and one pixel lower. In a
    // rectangle 40 high, r is 18.5 and the shadow ends at 1 + 19 = 20 below the centre, exactly on
    // the rectangle's foot.
    const double r = rect.height / 2.0 - 1.5;
    cairo_arc(cr, cx, cy + 1, r + 0.5, 0, kTurn);
    SetColour(cr, palette::kNightSky, 0.5);
    cairo_fill(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    AddStop(body, 0, palette::kGoldPale);
    AddStop(body, 1, palette::kGoldDeep);
    cairo_arc(cr, cx, cy, r, 0, kTurn);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The chevron expects a diameter, hence r * 2, and is nudged one pixel towards its tip,
    // mirroring the Back glyph.
    Chevron(cr, cx + 1, cy, r * 2, 1, palette::kNavyDeep);
}

/// A bottom-row icon: where the game cuts it, where it puts it on the screen, its glyph and caption.
struct Icon {
    SpriteRect rect;
    // DrawIcons reads only the y of this, to turn the common screen row into a row of the sheet.
    Placement placement;
    menu_art::Illustration glyph{};
    const char* caption{};
};

/// The bottom row's icons, each with its chip on the common row and its caption under it, all
/// captions at one size.
bool DrawIcons(cairo_t* cr, std::span<const Icon> icons, std::string& error) {
    // The captions are measured together before anything is drawn, because one size has to suit
    // them all. Each is allowed its rectangle's width less 4 pixels.
    std::vector<menu_art::SmallCaption> captions;
    for (const Icon& icon : icons) {
        captions.push_back({icon.caption, icon.rect.width - 4.0});
    }
    const double pixels = menu_art::SmallCaptionSize(cr, captions, error);
    // A size of zero or less is the sign of failure; nothing has been drawn by this function yet.
    if (pixels <= 0) {
        return false;
    }
    for (const Icon& icon : icons) {
        const double cx = icon.rect.x + icon.rect.width / 2.0;
        // The row's distance below the icon's top on the screen is the same distance inside its
        // rectangle. An icon placed at y 240 gets its chip 28 below the rectangle's top, one
        // placed at 236 gets it 32 below, and on the screen both stand at 268.
        const double cy = icon.rect.y + (kChipScreenY - icon.placement.y);
        menu_art::DrawChip(cr, cx, cy, kChipRadius, icon.glyph);
        if (!menu_art::DrawSmallCaption(cr, icon.caption, cx, cy + kCaptionDrop, pixels, error)) {
            return false;
        }
    }
    return true;
}

// A pill: the corner radius is half the height, so both ends are semicircles. The one-pixel inset
// keeps the outline within the rectangle.
void DrawToggleKnob(cairo_t* cr, const SpriteRect& rect) {
    const double x = rect.x + 1;
    const double y = rect.y + 1;
    const double w = rect.width - 2;
    const double h = rect.height - 2;
    RoundedRectangle(cr, x, y, w, h, h / 2);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(body, 0, Colour{1, 1, 1});
    AddStop(body, 1, Rgb8(0xd8, 0xcc, 0xb0));
    cairo_set_source(cr, body);
    // The path is kept so that the stroke below can outline the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    SetColour(cr, palette::kGoldDeep, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Three grip lines, 3.5 pixels apart about the middle and covering the central 40% of the
    // height. They go into one path and take the one-pixel width already set for the outline.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + w / 2 + i * 3.5 + 0.5, y + h * 0.3);
        cairo_line_to(cr, x + w / 2 + i * 3.5 + 0.5, y + h * 0.7);
    }
    SetColour(cr, palette::kNavy, 0.6);
    cairo_stroke(cr);
}

/// A bar that the game stretches wide and flat: flat ends, a gold line along its top and foot.
void DrawBar(cairo_t* cr, const SpriteRect& rect, bool header) {
    const double x = rect.x + 1;
    const double y = rect.y + 1;
    const double w = rect.width - 2;
    const double h = rect.height - 2;
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    // The header's body is opaque; the plain bar's has an alpha of 0.7, so what lies behind it
    // shows through.
    if (header) {
        AddStop(body, 0, palette::kNavyLight);
        AddStop(body, 1, palette::kNavy);
    } else {
        AddStop(body, 0, palette::kNavy, 0.7);
        AddStop(body, 1, palette::kNavyDeep, 0.7);
    }
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The edge lines are filled rectangles rather than strokes, so they end flush with the bar and
    // lie wholly inside it. The foot line is gold on a header and faint white on a plain bar.
    cairo_rectangle(cr, x, y + h - 1.5, w, 1.5);
    SetColour(cr, header ? palette::kGold : palette::kWarmWhite, header ? 0.9 : 0.25);
    cairo_fill(cr);
    // Only a header has the line along the top.
    if (header) {
        cairo_rectangle(cr, x, y, w, 1);
        SetColour(cr, palette::kGoldPale, 0.7);
        cairo_fill(cr);
    }
}

/// The backdrop of a team carousel: a panel the flags pass over.
void DrawCarouselFrame(cairo_t* cr, const SpriteRect& rect) {
    // With a rim one pixel wide centred on this path, the ink starts 1 pixel inside the rectangle,
    // and a clear pixel is left all round.
    const double x = rect.x + 1.5;
    const double y = rect.y + 1.5;
    const double w = rect.width - 3;
    const double h = rect.height - 3;
    RoundedRectangle(cr, x, y, w, h, 10);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(body, 0, palette::kNavy, 0.78);
    AddStop(body, 1, palette::kNightSky, 0.86);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // The rim needs a gradient of its own, from white at the top to gold at the foot; the path is
    // still there from the fill.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(rim, 0, palette::kWarmWhite, 0.6);
    AddStop(rim, 1, palette::kGold, 0.6);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
}

/// The batsman's timing bar of a match: its frame, its gold fill and the needle.
void DrawTimingBar(cairo_t* cr) {
    // The three parts are separate sprites, so each is drawn in its own rectangle and not
    // assembled here.
    const SpriteRect frame = sprites::kTimingBarFrame;
    RoundedRectangle(cr, frame.x + 1.5, frame.y + 1.5, frame.width - 3, frame.height - 3, 6);
    SetColour(cr, palette::kNavyDeep, 0.85);
    cairo_fill_preserve(cr);
    SetColour(cr, palette::kWarmWhite, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const SpriteRect fill = sprites::kTimingBarFill;
    RoundedRectangle(cr, fill.x + 1, fill.y + 1, fill.width - 2, fill.height - 2, 4);
    // This gradient runs along the bar, not down it: deep gold at the left, pale at the right.
    cairo_pattern_t* gold = cairo_pattern_create_linear(fill.x, 0, fill.x + fill.width, 0);
    AddStop(gold, 0, palette::kGoldDeep);
    AddStop(gold, 1, palette::kGoldPale);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    const SpriteRect needle = sprites::kTimingBarNeedle;
    // A triangle pointing down: the tip is at the middle of the foot and the flat side on top, all
    // 2 pixels inside the rectangle.
    cairo_move_to(cr, needle.x + needle.width / 2.0, needle.y + needle.height - 2);
    cairo_line_to(cr, needle.x + 2, needle.y + 2);
    cairo_line_to(cr, needle.x + needle.width - 2, needle.y + 2);
    cairo_close_path(cr);
    SetColour(cr, palette::kFloodlight);
    cairo_fill(cr);
}

// Paints every piece on one canvas and stores it last. Each failure returns before that, so a
// half-drawn sheet is never added. Cairo's drawing calls report nothing themselves; AddPicture
// checks the canvas at the end.
bool AddMenuSheet(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kMenuSheet.width, pictures::kMenuSheet.height);
    cairo_t* cr = canvas.Context();
    using menu_art::DrawCard;
    // The chain stops at the first card that fails, so `error` is not overwritten by a later one.
    if (!DrawCard(cr, sprites::kQuickMatchButton, "QUICK MATCH", &menu_art::QuickMatch, error) ||
        !DrawCard(cr, sprites::kPowerPlayButton, "POWER PLAY", &menu_art::PowerPlay, error) ||
        !DrawCard(cr, sprites::kPassAndPlayButton, "PASS-N-PLAY", &menu_art::PassAndPlay, error) ||
        !DrawCard(cr, sprites::kBattingTutorialButton, "BATTING", &menu_art::BattingLesson, error) ||
        !DrawCard(cr, sprites::kBowlingTutorialButton, "BOWLING", &menu_art::BowlingLesson, error)) {
        return false;
    }

    const MenuHudLayout& hud = main_menu_layout::kSmallHud;
    // Each sprite is paired with its own place on the small layout. The two sound icons share a
    // caption and differ in glyph, and the "off" one has its place outside the `icons` array.
    const std::array<Icon, 6> icons{{
        {sprites::kTutorialIcon, hud.icons[kIconTutorial], &Tutorial, "COACH"},
        {sprites::kFanPageIcon, hud.icons[kIconFanPage], &Fans, "FANS"},
        {sprites::kStoreIcon, hud.icons[kIconStore], &Store, "GAMES"},
        {sprites::kCreditsIcon, hud.icons[kIconCredits], &Credits, "CREDITS"},
        {sprites::kSoundOnIcon, hud.icons[kIconSound], &SoundOn, "SOUND"},
        {sprites::kSoundOffIcon, hud.soundOff, &SoundOff, "SOUND"},
    }};
    if (!DrawIcons(cr, icons, error)) {
        return false;
    }
    // The two highlights share five rows; both stay clear there.
    constexpr double kHighlightMargin = 8;
    menu_art::DrawHighlight(cr, sprites::kIconHighlight, kHighlightMargin);
    menu_art::DrawHighlight(cr, sprites::kStoreHighlight, kHighlightMargin);

    // In a rectangle 40 high the radius is 18 and the centre 19 down, which leaves 1 pixel above
    // the disc and 3 below.
    const SpriteRect back = sprites::kBackArrow;
    // The chip's shadow falls below it: the chip stands a pixel high in its rectangle.
    menu_art::DrawChip(cr, back.x + back.width / 2.0, back.y + back.height / 2.0 - 1, back.height / 2.0 - 2,
                       &BackGlyph);
    DrawSelectArrow(cr, sprites::kSelectArrow);
    DrawToggleKnob(cr, sprites::kToggleKnob);

    menu_art::DrawPlate(cr, sprites::kTitlePlate, 8);
    menu_art::DrawPlate(cr, sprites::kPromptButton, 10);
    menu_art::DrawPlate(cr, sprites::kNameLabel, 5);
    menu_art::DrawPlate(cr, sprites::kNewGameButton, 8);
    menu_art::DrawPlate(cr, sprites::kListItem, 6);
    // One painter serves both bars; the flag picks the header's look or the table row's.
    DrawBar(cr, sprites::kWideBar, true);
    DrawBar(cr, sprites::kStandingsRowBar, false);
    DrawCarouselFrame(cr, sprites::kCarouselFrame);
    DrawTimingBar(cr);
    return AddPicture(content, archives::kCricket, pictures::kMenuSheet.name, canvas, error);
}

// The cup button is a picture of its own, holding a single card, so its rectangle is counted from
// this canvas's corner and not the sheet's.
bool AddCupButton(ContentSet& content, std::string& error) {
    Canvas canvas(pictures::kCupButton.width, pictures::kCupButton.height);
    if (!menu_art::DrawCard(canvas.Context(), cup_sprites::kCupButton, "SOLSTAR CUP", &menu_art::Trophy,
                            error)) {
        return false;
    }
    return AddPicture(content, archives::kCricket, pictures::kCupButton.name, canvas, error);
}

// The builders are local to this file and nothing here calls them; these two objects are what
// hands them on, each with its label.
const ContentRegistration kMenuSheet{"art/menu sheet", &AddMenuSheet};
const ContentRegistration kCupButton{"art/menu cup button", &AddCupButton};

}  // namespace
