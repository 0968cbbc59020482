#pragma once
// The page slide's transitions: for each direction, outgoing screen and transition code, when the
// slide ends and which screens it draws on the way and at rest.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

/// The screens a slide shows.
enum class SlideScreen : std::uint8_t {
    kMainMenu,      ///< The main menu's picture without its background.
    kSavedMatch,    ///< The saved-match prompt (it draws the background itself).
    kLinkConfirm,   ///< The link confirmation (likewise).
    kLoading,       ///< The loading screen.
    kTeams,         ///< A still of the team selection page.
    kCupStandings,  ///< The cup's group standings.
    kTutorials,     ///< A still of the tutorial selection page.
    kCredits,       ///< A still of the credits page: its panel.
};

/// The offset a screen is placed from.
enum class SlideAnchor : std::uint8_t { kOut, kIn, kRest };

/// Options of the team-selection still and the standings.
enum SlideScreenOption : std::uint8_t {
    kPlain = 0,
    kPassAndPlayMarkers = 1,  ///< The two players' labels, in pass-and-play.
    kCupOverlay = 2,          ///< The cup's shading over the lists, in the cup.
    kWithBackground = 4,      ///< The standings with their own background.
    /// The large layout's cup shading over the teams in its other, taller-topped size.
    kCupOverlayTall = 8,
    /// The large layout moves the standings on by their page update on every frame of the slide.
    kStandingsUpdate = 16,
};

/// One screen of a frame: at the anchor plus `dx`; the tutorial still places its panel at `dx` and
/// its two buttons at `dx2` and `dx3`.
struct SlideDraw {
    SlideScreen screen = SlideScreen::kMainMenu;
    SlideAnchor anchor = SlideAnchor::kOut;
    std::int32_t dx = 0;
    std::int32_t dx2 = 0;
    std::int32_t dx3 = 0;
    std::uint8_t options = kPlain;
};

/// Which offset the end test reads and how.
enum class SlideEnd : std::uint8_t {
    kOutAtMost,   ///< out <= bound
    kInBelow,     ///< in < bound
    kInAtMost,    ///< in <= bound
    kOutAtLeast,  ///< out >= bound
};

/// A transition. `code` -1 matches any transition code; rows are searched in order, so the rows
/// that match any code come after those of the same screen that name one.
struct SlideRow {
    bool left = true;
    std::int32_t from = 0;
    std::int32_t code = -1;
    /// The row needs the link confirmation's mark set (1), clear (0), or either (-1).
    std::int32_t confirm = -1;
    SlideEnd end = SlideEnd::kOutAtMost;
    /// The bound: `widthFactor` screen widths plus `boundOffset` pixels.
    std::int32_t widthFactor = 0;
    std::int32_t boundOffset = 0;
    /// The end is tested on the frame after drawing it, not before.
    bool testAfterDrawing = false;
    std::array<SlideDraw, 2> running{};
    std::int32_t runningCount = 0;
    std::optional<SlideDraw> final;
    /// The end clears the menu's transition code.
    bool clearsCode = false;
};

namespace slide_rows {

using enum SlideScreen;
using enum SlideAnchor;
using enum SlideEnd;

inline constexpr SlideDraw At(SlideScreen screen, SlideAnchor anchor, std::int32_t dx = 0,
                              std::uint8_t options = kPlain) {
    return SlideDraw{screen, anchor, dx, 0, 0, options};
}
inline constexpr SlideDraw Tutorials(SlideAnchor anchor, std::int32_t panel, std::int32_t first,
                                     std::int32_t second) {
    return SlideDraw{kTutorials, anchor, panel, first, second, kPlain};
}

/// When a row's slide ends: `end` against `widthFactor` screen widths plus `boundOffset` pixels,
/// tested after drawing the frame when `afterDrawing`.
struct RowEnd {
    SlideEnd end = SlideEnd::kOutAtMost;
    std::int32_t widthFactor = 0;
    std::int32_t boundOffset = 0;
    bool afterDrawing = false;
};

/// A transition row: direction, outgoing screen, transition code (-1 any), the link confirmation's
/// mark (-1 either), its end, the screens drawn while it runs and at rest, and whether the end clears
/// the transition code.
inline constexpr SlideRow Row(bool left, std::int32_t from, std::int32_t code, std::int32_t confirm,
                              RowEnd end, std::initializer_list<SlideDraw> running,
                              std::optional<SlideDraw> final, bool clearsCode) {
    SlideRow row;
    row.left = left;
    row.from = from;
    row.code = code;
    row.confirm = confirm;
    row.end = end.end;
    row.widthFactor = end.widthFactor;
    row.boundOffset = end.boundOffset;
    row.testAfterDrawing = end.afterDrawing;
    for (const SlideDraw& draw : running) {
        row.running[static_cast<std::size_t>(row.runningCount++)] = draw;
    }
    row.final = final;
    row.clearsCode = clearsCode;
    return row;
}

inline constexpr std::int32_t kFromMainMenu = 1;
inline constexpr std::int32_t kFromTeams = 3;
inline constexpr std::int32_t kFromStandings = 8;
inline constexpr std::int32_t kFromTutorials = 14;
inline constexpr std::int32_t kFromCredits = 15;
inline constexpr std::int32_t kFromPrompt = 99;

// The screens are placed 480 pixels apart on the small layout.
inline constexpr std::int32_t kApart = 480;

// Transitions that both layouts draw alike.
inline constexpr SlideRow kPromptToLoading =
    Row(true, kFromPrompt, -1, 0, {kInBelow, 0, 0}, {At(kSavedMatch, kOut), At(kLoading, kIn)},
        At(kLoading, kRest), true);
inline constexpr SlideRow kMenuToLoading =
    Row(true, kFromMainMenu, 0, -1, {kOutAtMost, -1, 0}, {At(kMainMenu, kOut), At(kLoading, kIn)},
        At(kLoading, kRest), true);
inline constexpr SlideRow kMenuToTeams = Row(true, kFromMainMenu, 1, -1, {kOutAtMost, -1, 39},
                                             {At(kMainMenu, kOut), At(kTeams, kIn, 0, kPassAndPlayMarkers)},
                                             At(kTeams, kRest, 0, kPassAndPlayMarkers), true);
inline constexpr SlideRow kMenuToPowerPlay =
    Row(true, kFromMainMenu, 2, -1, {kOutAtMost, -1, 39, true}, {At(kMainMenu, kOut), At(kLoading, kIn)},
        At(kLoading, kRest), true);

inline constexpr std::array<SlideRow, 24> kSmallRows{{
    // Forward, to the left.
    Row(true, kFromPrompt, -1, 1, {kInBelow, 0, 0}, {At(kLinkConfirm, kOut), At(kMainMenu, kOut, kApart)},
        At(kMainMenu, kRest), true),
    Row(true, kFromPrompt, 3, 0, {kInBelow, 0, 0}, {At(kSavedMatch, kOut), At(kTeams, kIn, 0, kCupOverlay)},
        At(kTeams, kRest, 0, kCupOverlay), true),
    kPromptToLoading,
    kMenuToLoading,
    kMenuToTeams,
    kMenuToPowerPlay,
    Row(true, kFromMainMenu, 3, -1, {kOutAtMost, -1, 0}, {At(kSavedMatch, kOut), At(kLoading, kIn)},
        At(kLoading, kRest), true),
    Row(true, kFromMainMenu, 99, -1, {kInAtMost, 0, 0}, {At(kSavedMatch, kIn), At(kMainMenu, kOut)},
        At(kSavedMatch, kRest), true),
    Row(true, kFromMainMenu, 102, -1, {kOutAtMost, -1, 16},
        {At(kMainMenu, kOut), Tutorials(kOut, 480, 592, 760)}, Tutorials(kRest, 10, 112, 280), true),
    Row(true, kFromMainMenu, 103, -1, {kOutAtMost, -1, 16}, {At(kMainMenu, kOut), At(kCredits, kOut, 480)},
        At(kCredits, kRest, 10), true),
    Row(true, kFromMainMenu, -1, -1, {kOutAtMost, -1, 39}, {}, std::nullopt, true),
    Row(true, kFromTeams, 110, -1, {kOutAtMost, -1, 0},
        {At(kTeams, kOut, 0, kCupOverlay), At(kCupStandings, kOut, kApart)},
        At(kCupStandings, kRest, 0, kWithBackground), false),
    Row(true, kFromTeams, -1, -1, {kOutAtMost, -1, 0}, {At(kTeams, kOut), At(kLoading, kIn)},
        At(kLoading, kRest), false),
    Row(true, kFromStandings, 112, -1, {kOutAtMost, -1, 0},
        {At(kCupStandings, kOut), At(kLoading, kOut, kApart)}, At(kLoading, kRest), false),
    Row(true, kFromStandings, -1, -1, {kOutAtMost, -1, 0}, {}, std::nullopt, false),
    Row(true, kFromTutorials, -1, -1, {kOutAtMost, -1, 0},
        {Tutorials(kOut, 10, 112, 280), At(kLoading, kOut, kApart)}, At(kLoading, kRest), false),
    // Back, to the right.
    Row(false, kFromPrompt, -1, 1, {kOutAtLeast, 1, 0},
        {At(kLinkConfirm, kOut, -kApart), At(kMainMenu, kOut)}, At(kLinkConfirm, kRest), false),
    Row(false, kFromPrompt, -1, 0, {kOutAtLeast, 1, 0}, {At(kSavedMatch, kOut), At(kMainMenu, kOut, -kApart)},
        At(kMainMenu, kRest), false),
    Row(false, kFromTeams, -1, -1, {kOutAtLeast, 1, -153},
        {At(kTeams, kOut, 0, kPassAndPlayMarkers | kCupOverlay), At(kMainMenu, kOut, -kApart)},
        At(kMainMenu, kRest), false),
    Row(false, kFromStandings, 3, -1, {kOutAtLeast, 1, 0},
        {At(kTeams, kOut, -kApart), At(kCupStandings, kOut)}, At(kTeams, kRest), true),
    Row(false, kFromStandings, 1, -1, {kOutAtLeast, 1, 0},
        {At(kCupStandings, kOut), At(kMainMenu, kOut, -kApart)}, At(kMainMenu, kRest), true),
    Row(false, kFromStandings, -1, -1, {kOutAtLeast, 1, 0}, {}, std::nullopt, true),
    Row(false, kFromTutorials, -1, -1, {kOutAtLeast, 1, 0},
        {Tutorials(kOut, 10, 112, 280), At(kMainMenu, kOut, -kApart)}, At(kMainMenu, kRest), true),
    Row(false, kFromCredits, -1, -1, {kOutAtLeast, 1, 0},
        {At(kCredits, kOut, 10), At(kMainMenu, kOut, -kApart)}, At(kMainMenu, kRest), true),
}};

// The large layout's transitions: the same screens 1024 pixels apart, with their own end tests where
// they differ. The tutorial still places its panel at `dx` and both buttons from `dx2`.
inline constexpr std::int32_t kLargeApart = 1024;
inline constexpr SlideDraw LargeTutorials(SlideAnchor anchor, std::int32_t panel, std::int32_t buttons) {
    return SlideDraw{kTutorials, anchor, panel, buttons, buttons, kPlain};
}

inline constexpr std::array<SlideRow, 25> kLargeRows{{
    // Forward, to the left.
    Row(true, kFromPrompt, -1, 1, {kInBelow, 0, 0},
        {At(kLinkConfirm, kOut), At(kMainMenu, kOut, kLargeApart)}, At(kMainMenu, kRest), true),
    Row(true, kFromPrompt, 3, 0, {kInBelow, 0, 0},
        {At(kSavedMatch, kOut), At(kTeams, kIn, 0, kCupOverlay | kCupOverlayTall)}, At(kTeams, kRest), true),
    kPromptToLoading,
    kMenuToLoading,
    kMenuToTeams,
    kMenuToPowerPlay,
    Row(true, kFromMainMenu, 3, -1, {kOutAtMost, -1, 39}, {At(kSavedMatch, kOut), At(kLoading, kIn)},
        At(kLoading, kRest), true),
    Row(true, kFromMainMenu, 99, -1, {kInAtMost, 0, 55}, {At(kSavedMatch, kIn), At(kMainMenu, kOut)},
        At(kSavedMatch, kRest), true),
    Row(true, kFromMainMenu, 102, -1, {kOutAtMost, -1, 50},
        {At(kMainMenu, kOut), LargeTutorials(kOut, 1136, 1024)}, LargeTutorials(kRest, 112, 0), true),
    Row(true, kFromMainMenu, 103, -1, {kOutAtMost, -1, 56}, {At(kMainMenu, kOut), At(kCredits, kOut, 1136)},
        At(kCredits, kRest, 112), true),
    Row(true, kFromMainMenu, -1, -1, {kOutAtMost, -1, 39}, {}, std::nullopt, true),
    Row(true, kFromTeams, 110, -1, {kOutAtMost, -1, 0},
        {At(kTeams, kOut, 0, kCupOverlay | kCupOverlayTall),
         At(kCupStandings, kOut, kLargeApart, kStandingsUpdate)},
        At(kCupStandings, kRest), false),
    Row(true, kFromTeams, -1, -1, {kOutAtMost, -1, 0},
        {At(kTeams, kOut, 0, kPassAndPlayMarkers | kCupOverlay), At(kLoading, kIn)}, At(kLoading, kRest),
        false),
    Row(true, kFromStandings, 99, -1, {kOutAtMost, -1, 0}, {At(kSavedMatch, kIn), At(kCupStandings, kOut)},
        std::nullopt, false),
    Row(true, kFromStandings, 112, -1, {kOutAtMost, -1, 0}, {At(kCupStandings, kOut)}, At(kLoading, kRest),
        false),
    Row(true, kFromStandings, -1, -1, {kOutAtMost, -1, 0}, {At(kCupStandings, kOut)}, std::nullopt, false),
    Row(true, kFromTutorials, -1, -1, {kOutAtMost, -1, 0}, {LargeTutorials(kOut, 112, 0), At(kLoading, kIn)},
        At(kLoading, kRest), false),
    // Back, to the right.
    Row(false, kFromPrompt, -1, 1, {kOutAtLeast, 1, 0},
        {At(kLinkConfirm, kOut, -kLargeApart), At(kMainMenu, kOut)}, At(kLinkConfirm, kRest), false),
    Row(false, kFromPrompt, -1, 0, {kOutAtLeast, 1, 0},
        {At(kSavedMatch, kOut), At(kMainMenu, kOut, -kLargeApart)}, At(kMainMenu, kRest), false),
    Row(false, kFromTeams, -1, -1, {kOutAtLeast, 1, -153},
        {At(kTeams, kOut, 0, kPassAndPlayMarkers | kCupOverlay), At(kMainMenu, kOut, -kLargeApart)},
        At(kMainMenu, kRest), false),
    Row(false, kFromStandings, 3, -1, {kOutAtLeast, 1, 0},
        {At(kTeams, kOut, -kLargeApart), At(kCupStandings, kOut)}, At(kTeams, kRest), true),
    Row(false, kFromStandings, 1, -1, {kOutAtLeast, 1, 0},
        {At(kCupStandings, kOut), At(kMainMenu, kOut, -kLargeApart)}, At(kMainMenu, kRest), true),
    Row(false, kFromStandings, -1, -1, {kOutAtLeast, 1, 0}, {}, std::nullopt, true),
    Row(false, kFromTutorials, -1, -1, {kOutAtLeast, 1, 0},
        {LargeTutorials(kOut, 112, 0), At(kMainMenu, kOut, -kLargeApart)}, At(kMainMenu, kRest), true),
    Row(false, kFromCredits, -1, -1, {kOutAtLeast, 1, 0},
        {At(kCredits, kOut, 112), At(kMainMenu, kOut, -kLargeApart)}, At(kMainMenu, kRest), true),
}};

/// The row for a slide of the small (or the large) layout, or none when its outgoing screen has no
/// row in that direction.
[[nodiscard]] constexpr const SlideRow* FindRow(bool left, std::int32_t from, std::int32_t code,
                                                bool confirmInSlide, bool large = false) {
    for (const SlideRow& row :
         large ? std::span<const SlideRow>(kLargeRows) : std::span<const SlideRow>(kSmallRows)) {
        const bool confirmMatches = row.confirm < 0 || (row.confirm == 1) == confirmInSlide;
        if (row.left == left && row.from == from && (row.code < 0 || row.code == code) && confirmMatches) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace slide_rows
