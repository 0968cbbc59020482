/*
 * Keeps a table of what each page writes on entry and copies the entered page's record into the
 * menu's shared texts and list state. ApplyPageTexts looks the record up by page id, writes the
 * counts it sets, lets FillRows choose the caption array, and then adds the overs, difficulty,
 * answer and button captions. Whatever a record leaves out stays as it was, so what a page shows
 * can depend on the page visited before it.
 */
#include "game/menus/PageSetup.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "game/menus/MenuPageId.h"
#include "game/menus/VenueNames.h"

namespace {

using Texts = std::span<const std::string_view>;

constexpr std::array<std::string_view, 5> kMainMenuItems{"QUICK MATCH", "POWER PLAY", "PASS-N-PLAY", "HELP",
                                                         "TEST SERIES"};
constexpr std::array<std::string_view, 3> kHelpItems{"TUTORIAL", "OPTIONS", "RULES"};
constexpr std::array<std::string_view, 4> kOvers{"3", "5", "10", "20"};
constexpr std::array<std::string_view, 3> kDifficulties{"Easy", "Normal", "Hard"};
constexpr std::array<std::string_view, 5> kOptionItems{"HIGH SCORE", "TUTORIAL", "ACHIEVEMENT ON", "SOUND ON",
                                                       "CREDITS"};
constexpr std::array<std::string_view, 8> kCupTeams{"Sri Lanka", "England",  "West Indies", "Australia",
                                                    "Pakistan",  "S Africa", "India",       "New Zealand"};
constexpr std::array<std::string_view, 2> kResetChoices{"RESUME", "NEW"};
constexpr std::array<std::string_view, 2> kTutorials{"BATTING", "BOWLING"};
constexpr std::array<std::string_view, 3> kNewOptions{"AUTO RUN - ON", "AUTO LOFT - ON", "SOUND - ON"};

/// A count or gap that the page leaves as the previous page had it.
constexpr std::int32_t kKeep = -1;

/// The caption rows a page writes its list texts into.
enum class Rows : std::uint8_t { kNoRows, kMenuRows, kOptionRows, kResetRows, kTutorialRows };

/// What entering a page writes; a null caption keeps the previous page's.
struct PageTexts {
    std::uint8_t page = 0;
    // Set apart from the number of texts: the main menu has five items but a count of 6, because
    // its unused row 0 is counted too.
    std::int32_t itemCount = kKeep;
    std::int32_t itemGap = kKeep;
    Rows rows = Rows::kNoRows;
    // Only a view; it stays valid because the caption arrays it points into are constants that
    // live as long as the program.
    Texts items{};
    std::size_t firstRow = 0;
    bool oversAndDifficulty = false;
    bool soundAnswers = false;
    const char* leftButton = nullptr;
    const char* rightButton = nullptr;
};

// Searched by page id, so the order of the records is free, but each page needs a single record
// because the search stops at the first match. The options record, for example, sets count 5 and
// gap 15, fills option rows 0 to 4 and writes Select and Back.
constexpr std::array<PageTexts, 11> kPageTexts{{
    // Row 0 is not used by the main menu; its items are 1 to 5.
    {kPageMainMenu, 6, 15, Rows::kMenuRows, kMainMenuItems, 1, false, false, "Select", "Exit"},
    {kPageGameModes, 3, 15, Rows::kMenuRows, kHelpItems, 0, false, false, "Back", "Continue"},
    {kPageTeamSelection, 6, 30, Rows::kMenuRows, kVenueNames, 0, true, false, "Back", "Continue"},
    {kPageMatchSettings, kKeep, kKeep, Rows::kNoRows, {}, 0, false, false, "Back", "Continue"},
    {kPageOptions, 5, 15, Rows::kOptionRows, kOptionItems, 0, false, false, "Select", "Back"},
    {kPageSoundQuestion, kKeep, kKeep, Rows::kNoRows, {}, 0, false, true, nullptr, nullptr},
    {kPageCupTeamSelection, 8, 5, Rows::kMenuRows, kCupTeams, 0, true, false, "Back", "Continue"},
    {kPageCupGroupStandings, kKeep, kKeep, Rows::kNoRows, {}, 0, false, false, "", "Continue"},
    {kPageCupContinueReset, 2, kKeep, Rows::kResetRows, kResetChoices, 0, false, false, nullptr, nullptr},
    {kPageTutorialSelection, 2, 20, Rows::kTutorialRows, kTutorials, 0, false, false, "Select", "Back"},
    {kPageNewOptions, 3, 15, Rows::kMenuRows, kNewOptions, 0, false, false, "Back", "Continue"},
}};

/// Copies `texts` into the rows of `rows` from `first` on.
template <std::size_t RowCount, std::size_t Width>
void Fill(std::array<Caption<Width>, RowCount>& rows, Texts texts, std::size_t first = 0) {
    // Ends at the last text or the last row, whichever comes first, so a list that is too long is
    // cut instead of running past the array. Rows that get no text keep their old captions.
    for (std::size_t i = 0; i < texts.size() && first + i < RowCount; ++i) {
        CopyCaption(rows[first + i], texts[i]);
    }
}

void FillRows(MenuTexts& texts, const PageTexts& set) {
    // Fill takes the row count and caption width from the array's type, so each target needs its
    // own call and cannot be picked through one shared pointer.
    switch (set.rows) {
        case Rows::kMenuRows:
            Fill(texts.menuItemText, set.items, set.firstRow);
            break;
        case Rows::kOptionRows:
            Fill(texts.optionItemText, set.items, set.firstRow);
            break;
        case Rows::kResetRows:
            Fill(texts.resetChoiceText, set.items, set.firstRow);
            break;
        case Rows::kTutorialRows:
            Fill(texts.tutorialItemText, set.items, set.firstRow);
            break;
        case Rows::kNoRows:
            break;
    }
}

}  // namespace

void ApplyPageTexts(std::uint8_t page, MenuTexts& texts, MenuListState& list) {
    const auto* set = std::find_if(kPageTexts.begin(), kPageTexts.end(),
                                   [page](const PageTexts& entry) { return entry.page == page; });
    if (set == kPageTexts.end()) {
        return;
    }
    // Count and gap are tested separately because a record may set just one: the cup's
    // continue-or-reset page sets a count of 2 and keeps the gap.
    if (set->itemCount != kKeep) {
        list.menuItemCount = set->itemCount;
    }
    if (set->itemGap != kKeep) {
        list.menuItemGap = set->itemGap;
    }
    FillRows(texts, *set);
    // These go to arrays of their own, so a team selection page can hold its list in the menu rows
    // and still offer four overs and three difficulties.
    if (set->oversAndDifficulty) {
        Fill(texts.oversText, kOvers);
        Fill(texts.difficultyText, kDifficulties);
    }
    if (set->soundAnswers) {
        CopyCaption(texts.noText, "No");
        CopyCaption(texts.yesText, "Yes");
    }
    if (set->leftButton != nullptr) {
        CopyCaption(texts.leftButtonCaption, set->leftButton);
    }
    if (set->rightButton != nullptr) {
        CopyCaption(texts.rightButtonCaption, set->rightButton);
    }
}
