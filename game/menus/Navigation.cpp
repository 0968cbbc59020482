/*
 * Answers where continue and back lead, using constant tables of byte pairs with the continue
 * target first. NavigationBytesFor picks the table for a page, and ContinueTarget reads one item's
 * target from the bytes held in the state. The returned spans view static tables, so they stay
 * valid for the whole run.
 */
#include "game/menus/Navigation.h"

#include "game/menus/MenuPageId.h"

namespace {

// Items 0 to 3 continue to team selection (3) and item 4 to the game modes (2); items 5 and 6 hold
// zeros.
constexpr std::array<std::uint8_t, 14> kMainMenu{3, 1, 3, 1, 3, 1, 3, 1, 2, 1, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 8> kGameModes{3, 1, 3, 1, 7, 1, 2, 1};
constexpr std::array<std::uint8_t, 2> kTeamSelection{kTargetMatch, kPageMainMenu};
constexpr std::array<std::uint8_t, 2> kMatchFromSetUp{kTargetMatch, kPageTeamSelection};
constexpr std::array<std::uint8_t, 10> kOptions{11, 1, 14, 1, 5, 5, 5, 5, 15, 5};
constexpr std::array<std::uint8_t, 2> kSoundQuestion{1, 1};
constexpr std::array<std::uint8_t, 2> kCupTeamSelection{8, 2};
// Item 0 starts a match, item 1 continues to the semi-final (9) and item 2 to the final (10).
constexpr std::array<std::uint8_t, 6> kCupGroupStandings{kTargetMatch, 8, 9, 8, 10, 8};
constexpr std::array<std::uint8_t, 4> kCupSemiFinal{kTargetMatch, 9, 10, 9};
constexpr std::array<std::uint8_t, 2> kCupFinal{kTargetMatch, 10};
constexpr std::array<std::uint8_t, 2> kHighScore{1, 5};
constexpr std::array<std::uint8_t, 2> kFacebookMatch{kTargetMatch, 1};
constexpr std::array<std::uint8_t, 6> kTutorialSelection{kTargetMatch, 5, kTargetMatch, 5, 0, 0};
constexpr std::array<std::uint8_t, 2> kNewOptions{21, 2};

}  // namespace

std::uint8_t NavigationState::ContinueTarget(std::int32_t item) const {
    // The sign is tested before the cast, which would turn -1 into a huge index. Items 0 to 9 have
    // a pair: item 9 reads byte 18, while item 10 would need byte 20 and gets byte 0 instead.
    if (item < 0 || static_cast<std::size_t>(item) * 2 >= kBytes) {
        return pageChangeData[0];
    }
    return pageChangeData[static_cast<std::size_t>(item) * 2];
}

std::span<const std::uint8_t> NavigationBytesFor(std::uint8_t page) {
    switch (page) {
        case kPageMainMenu:
            return kMainMenu;
        case kPageGameModes:
            return kGameModes;
        case kPageTeamSelection:
            return kTeamSelection;
        case kPageMatchSettings:
        case kPageTestMatchDescription:
        case kPageMatchDescription:
            return kMatchFromSetUp;
        case kPageOptions:
            return kOptions;
        case kPageSoundQuestion:
            return kSoundQuestion;
        case kPageCupTeamSelection:
            return kCupTeamSelection;
        case kPageCupGroupStandings:
            return kCupGroupStandings;
        case kPageCupSemiFinal:
            return kCupSemiFinal;
        case kPageCupFinal:
            return kCupFinal;
        case kPageHighScore:
            return kHighScore;
        case kPageFacebookMatch:
            return kFacebookMatch;
        case kPageTutorialSelection:
            return kTutorialSelection;
        case kPageNewOptions:
            return kNewOptions;
        default:
            return {};
    }
}
