#pragma once
// The captions of the menu's list pages and their bottom-row buttons, as the page set-up writes them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

/// A zero-terminated caption of at most N - 1 characters.
template <std::size_t N>
using Caption = std::array<char, N>;

/// Copies `text` into `caption`, cut to fit, and terminates it. Every caption is written this way,
/// so no text overruns its field whatever its length.
void CopyCaption(std::span<char> caption, std::string_view text);

/// Whether `caption` holds exactly `text`.
[[nodiscard]] bool CaptionIs(std::span<const char> caption, std::string_view text);

/// The list texts of the current page and the captions of the two page buttons. `ResetMenuPage`
/// fills them for the pages that have them; a page that has none leaves the previous page's.
struct MenuTexts {
    std::array<Caption<50>, 25> menuItemText{};
    std::array<Caption<10>, 4> oversText{};
    std::array<Caption<20>, 3> difficultyText{};
    std::array<Caption<20>, 2> resetChoiceText{};
    std::array<Caption<20>, 5> optionItemText{};
    std::array<Caption<20>, 2> tutorialItemText{};
    Caption<5> noText{};
    Caption<5> yesText{};
    Caption<7> leftButtonCaption{};
    Caption<9> rightButtonCaption{};
};

/// The list of the current page: its size and spacing, the selection and the choices of the set-up
/// lists that the navigation copies into the common data.
struct MenuListState {
    /// The height of the page-button row, in percent of the screen height.
    static constexpr std::int32_t kConstructedButtonRowY = 52;
    static constexpr std::int32_t kButtonRowY = 55;

    std::int32_t menuItemCount = 0;
    std::int32_t menuItemGap = 0;   ///< Pixels between list items.
    std::int32_t selectedItem = 0;  ///< The selected item or button; -1 for none.
    std::int32_t buttonRowY = kConstructedButtonRowY;
    // Choices of the match-settings lists: venue, overs (0 9, 1 12, 2 15) and difficulty.
    std::int32_t settingsVenueIndex = 0;
    std::int32_t settingsOversIndex = 0;
    std::int32_t settingsDifficultyIndex = 0;
};
