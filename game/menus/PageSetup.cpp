#include "game/menus/PageSetup.h"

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

/// Copies `texts` into the rows of `rows` from `first` on.
template <std::size_t Rows, std::size_t Width>
void Fill(std::array<Caption<Width>, Rows>& rows, Texts texts, std::size_t first = 0) {
    for (std::size_t i = 0; i < texts.size() && first + i < Rows; ++i) {
        CopyCaption(rows[first + i], texts[i]);
    }
}

void List(MenuListState& list, std::int32_t count, std::int32_t gap) {
    list.menuItemCount = count;
    list.menuItemGap = gap;
}

void Buttons(MenuTexts& texts, std::string_view left, std::string_view right) {
    CopyCaption(texts.leftButtonCaption, left);
    CopyCaption(texts.rightButtonCaption, right);
}

}  // namespace

void ApplyPageTexts(std::uint8_t page, MenuTexts& texts, MenuListState& list) {
    switch (page) {
        case kPageMainMenu:
            List(list, 6, 15);
            // Row 0 is not used by the main menu; its items are 1 to 5.
            Fill(texts.menuItemText, kMainMenuItems, 1);
            Buttons(texts, "Select", "Exit");
            break;
        case kPageGameModes:
            List(list, 3, 15);
            Fill(texts.menuItemText, kHelpItems);
            Buttons(texts, "Back", "Continue");
            break;
        case kPageTeamSelection:
            List(list, 6, 30);
            Fill(texts.menuItemText, kVenueNames);
            Fill(texts.oversText, kOvers);
            Fill(texts.difficultyText, kDifficulties);
            Buttons(texts, "Back", "Continue");
            break;
        case kPageMatchSettings:
            Buttons(texts, "Back", "Continue");
            break;
        case kPageOptions:
            List(list, 5, 15);
            Fill(texts.optionItemText, kOptionItems);
            Buttons(texts, "Select", "Back");
            break;
        case kPageSoundQuestion:
            CopyCaption(texts.noText, "No");
            CopyCaption(texts.yesText, "Yes");
            break;
        case kPageCupTeamSelection:
            List(list, 8, 5);
            Fill(texts.menuItemText, kCupTeams);
            Fill(texts.oversText, kOvers);
            Fill(texts.difficultyText, kDifficulties);
            Buttons(texts, "Back", "Continue");
            break;
        case kPageCupGroupStandings:
            Buttons(texts, "", "Continue");
            break;
        case kPageCupContinueReset:
            list.menuItemCount = 2;
            Fill(texts.resetChoiceText, kResetChoices);
            break;
        case kPageTutorialSelection:
            List(list, 2, 20);
            Fill(texts.tutorialItemText, kTutorials);
            Buttons(texts, "Select", "Back");
            break;
        case kPageNewOptions:
            List(list, 3, 15);
            Fill(texts.menuItemText, kNewOptions);
            Buttons(texts, "Back", "Continue");
            break;
        default:
            break;
    }
}
