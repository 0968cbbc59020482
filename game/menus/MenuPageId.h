#pragma once
// The pages of the menu module and the targets its navigation moves to.

#include <cstdint>

/// The menu's pages, by id. Each page is an update, a 3D render and a 2D render in the menu's page
/// table; id 20 has no page.
enum MenuPageId : std::uint8_t {
    kPageLoading = 0,
    kPageMainMenu = 1,
    kPageGameModes = 2,  ///< Help: tutorial, options, rules.
    kPageTeamSelection = 3,
    kPageMatchSettings = 4,
    kPageOptions = 5,
    kPageSoundQuestion = 6,
    kPageCupTeamSelection = 7,
    kPageCupGroupStandings = 8,
    kPageCupSemiFinal = 9,
    kPageCupFinal = 10,
    kPageHighScore = 11,
    kPageCupContinueReset = 12,
    kPageFacebookMatch = 13,
    kPageTutorialSelection = 14,
    kPageCredits = 15,
    kPageTestMatchDescription = 16,
    kPageNameEntry = 17,
    kPagePassAndPlayTeams = 18,
    kPageTestSeriesStart = 19,
    kPageUnused = 20,
    kPageNewOptions = 21,
    kPageMatchDescription = 22,
    kPageCupQuarterFinal = 23,
};

/// Page ids run from 0 to kMenuPageCount - 1.
inline constexpr std::uint8_t kMenuPageCount = 24;

/// Whether `target` names a page.
[[nodiscard]] constexpr bool IsMenuPage(std::uint32_t target) { return target < kMenuPageCount; }

/// Navigation targets of 99 or more ask for the module whose id is the target minus this.
inline constexpr std::uint8_t kModuleTargetBase = 99;
/// The target that starts a match: module 1.
inline constexpr std::uint8_t kTargetMatch = 100;
/// A target excluded from the module rule; no page passes it.
inline constexpr std::uint8_t kTargetNotAModule = 254;
