// The menu's continue and back dispatchers: what each page's choice writes into the common data and
// where it leads.

#include <algorithm>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/FileManager.h"
#include "commonSrc/core/InputManager.h"
#include "game/menus/MatchSetUp.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/SavedGameProbe.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/KeywordValueFile.h"
#include "game/shell/TeamId.h"

namespace {

constexpr std::uint8_t kMatchSetUpOvers = 5;
constexpr std::uint8_t kFacebookMatchOvers = 9;

/// The tutorial selection page's buttons.
constexpr std::int32_t kBattingTutorial = 0;
constexpr std::int32_t kBowlingTutorial = 1;

/// `team` when it is a team id, else `current`: a damaged cup file must not put a number that is
/// no team into the match set-up.
std::uint8_t TeamOr(std::uint32_t team, std::uint8_t current) {
    // The whole value is tested before it is narrowed: 257 is judged as 257, not as the 1 it would
    // become in a byte.
    return IsTeamId(static_cast<std::int32_t>(team)) ? static_cast<std::uint8_t>(team) : current;
}

// Each side is decided on its own, so a bad id keeps that side's former team while the other side
// still changes.
void SetTeams(ICommonModuleDataBase& data, std::uint32_t batting, std::uint32_t bowling) {
    data.battingTeam = TeamOr(batting, data.battingTeam);
    data.bowlingTeam = TeamOr(bowling, data.bowlingTeam);
}

}  // namespace

// Handles a continue press in three steps: store the current page's choices, let the page adjust
// or refuse the target, then request a page or a module. The caller's target stands unless the
// page replaces it.
void CMenu::UpdateContinueKey(unsigned char target) {
    InputManager* input = Input();
    Game* game = GameObject();
    if (input == nullptr || game == nullptr || commonData == nullptr) {
        return;
    }
    std::uint8_t& latch = commonData->stateBytes[StateByte::kContinueLatch];
    if (input->GetKeyState(kMenuKeyContinue) == 0) {
        // The latch is 1 while the key is up and falls to 0 when a press is accepted; a press
        // without a tap leaves it unchanged.
        latch = 1;
        return;
    }
    if (game->tapped == 0) {
        return;
    }
    latch = 0;
    mainMenu.releaseFrames = 0;
    mainMenu.dispatchPending = 0;
    // This must come before ContinueOnPage, whose cases build on the stored values and may
    // overwrite them, as the match description page does with the teams.
    CopyCommonModuleData(pages.currentPage);

    std::uint8_t to = target;
    // On false the menu stays on this page, and a target already written to the local copy is
    // dropped.
    if (!ContinueOnPage(to)) {
        return;
    }
    // One byte carries both kinds of destination. Values from kModuleTargetBase up name a module,
    // so base + 2 requests module 2; kTargetNotAModule is the exception and goes to the page
    // request.
    if (to >= kModuleTargetBase && to != kTargetNotAModule) {
        switchPending = 1;
        requestedParam = 0;
        requestedModule = static_cast<std::uint8_t>(to - kModuleTargetBase);
    } else {
        pages.Request(to);
    }
}

// Returns whether to move on. The target comes in as the caller's choice and is written only by
// the cases that lead elsewhere.
bool CMenu::ContinueOnPage(std::uint8_t& target) {
    ICommonModuleDataBase& data = *commonData;
    switch (pages.currentPage) {
        case kPageMainMenu:
            return ContinueOnMainMenu(target);
        case kPageGameModes:
            // Only row 0 resets the mode flags and picks a target here; other rows keep both as
            // they are.
            if (list.selectedItem == 0) {
                data.oneDayMode = 1;
                data.cupFinal = 0;
                data.quickMatch = 0;
                data.twenty20Mode = 0;
                data.powerPlayMode = 0;
                data.cupMode = 0;
                data.cupGroupStage = 0;
                data.cupQuarterFinal = 0;
                data.cupSemiFinal = 0;
                target = kPageTutorialSelection;
            }
            // A non-zero resumeChoice holds the menu on this page.
            return data.resumeChoice == 0;
        case kPageTeamSelection:
            navigation.continueHandled = 1;
            // The order of these tests ranks the modes: quick match or pass and play first, then
            // one-day or Twenty20, then the cup. With none of them set, the caller's target stands
            // and no slide starts.
            if (data.quickMatch != 0 || data.passAndPlay != 0) {
                CheckForPageSwitch(target);
                StartForwardSlide(kPageTeamSelection, 3);
            } else if (data.oneDayMode != 0 || data.twenty20Mode != 0) {
                StartForwardSlide(kPageTeamSelection, 3);
                target = kPageMatchSettings;
            } else if (data.cupMode != 0) {
                StartForwardSlide(kPageTeamSelection, 110);
                target = kPageCupGroupStandings;
                // Marks the group page for set-up, as RouteAfterLoading does when a finished match
                // returns to it.
                cup.groupPageSetUpPending = 1;
            }
            return true;
        case kPageMatchSettings:
        case kPageCupTeamSelection:
        case kPageCupGroupStandings:
        case kPageCupSemiFinal:
        case kPageCupFinal:
        case kPageHighScore:
        case kPageCupQuarterFinal:
            // What these pages store was already written by CopyCommonModuleData, so the press is
            // just marked as handled and the caller's target kept.
            navigation.continueHandled = 1;
            return true;
        case kPageTutorialSelection:
            // At most one tutorial request is raised, as each choice clears the other. Any other
            // selection leaves both requests untouched.
            if (list.selectedItem == kBattingTutorial) {
                data.battingTutorialRequest = 1;
                data.bowlingTutorialRequest = 0;
            } else if (list.selectedItem == kBowlingTutorial) {
                data.battingTutorialRequest = 0;
                data.bowlingTutorialRequest = 1;
            }
            return true;
        case kPageTestMatchDescription:
            navigation.continueHandled = 1;
            // Clears the cup, series and short-format flags so that none left from an earlier
            // choice carries over into this match.
            data.cupMode = 0;
            ClearCupStages(data);
            data.testSeriesMode = 0;
            data.oneDayMode = 0;
            data.twenty20Mode = 0;
            data.powerPlayMode = 0;
            target = kTargetMatch;
            return true;
        case kPageNameEntry:
            target = kPagePassAndPlayTeams;
            return true;
        case kPagePassAndPlayTeams:
            // With neither side chosen, the left one is taken by default. The scroller entries are
            // reset before they are read below, so the teams stored are the reset ones.
            if (passAndPlaySides.leftSideChosen != 1 && passAndPlaySides.rightSideChosen != 1) {
                passAndPlaySides.rightSideChosen = 0;
                passAndPlaySides.leftSideChosen = 1;
                ResetTeamScrollerEntries();
            }
            SetTeams(data, static_cast<std::uint32_t>(TeamScrollerEntry(0)),
                     static_cast<std::uint32_t>(TeamScrollerEntry(1)));
            // Taken from the stored team rather than the scroller, so if an entry was rejected the
            // user still gets the team that was kept.
            data.userTeam = data.battingTeam;
            target = kPageMatchDescription;
            return true;
        case kPageMatchDescription:
            return ContinueOnMatchDescription(target);
        default:
            return true;
    }
}

// May run twice for one match. The first press looks for a saved match and returns false if there
// is one; once the prompt is answered, the next press finds a dialog flag set, skips the check and
// goes to the match.
bool CMenu::ContinueOnMatchDescription(std::uint8_t& target) {
    ICommonModuleDataBase& data = *commonData;
    // Limited overs play replaces whatever teams the earlier pages stored with a fixed pairing.
    if (data.limitedOvers != 0) {
        data.battingTeam = kTeamAustralia;
        data.bowlingTeam = kTeamIndia;
        data.userTeam = kTeamAustralia;
    }
    SetQuickMatchFormat(data);
    // Cleared only after SetQuickMatchFormat, which therefore still sees quickMatch as the earlier
    // pages left it.
    if (data.passAndPlay != 0) {
        data.quickMatch = 0;
    }
    // Each answer is consumed as it is read, so a later visit starts with the saved game check
    // again. The left answer leaves the file alone, the right one resets it.
    if (prompt.dialogLeftChosen != 0) {
        prompt.dialogLeftChosen = 0;
    } else if (prompt.dialogRightChosen != 0) {
        prompt.dialogRightChosen = 0;
        ResetResumeGameFile();
    } else {
        // CheckSavedGame gives 1 or 0, and both flags take the same value even when no saved match
        // is found.
        data.resumeChoice = static_cast<std::uint8_t>(CheckSavedGame());
        data.resumeFlag2 = data.resumeChoice;
        if (data.resumeChoice != 0) {
            // The page shows the prompt itself.
            return false;
        }
    }
    target = kTargetMatch;
    return true;
}

// Exactly one of the two direction flags is set, the counter restarts at 0 and the game's update
// is suspended for the slide. Does nothing without a game.
void CMenu::StartForwardSlide(std::int32_t from, std::int32_t code) {
    Game* game = GameObject();
    if (game == nullptr) {
        return;
    }
    game->slideLeft = 1;
    game->slideRight = 0;
    game->slideFromCode = from;
    slide.slideCode = code;
    slide.slideCounter = 0;
    game->updateSuspended = 1;
}

// Mirrors StartForwardSlide but leaves slide.slideCode alone; callers that need a particular code
// set it themselves.
void CMenu::StartBackSlide(std::int32_t from) {
    Game* game = GameObject();
    if (game == nullptr) {
        return;
    }
    game->slideLeft = 0;
    game->slideRight = 1;
    game->slideFromCode = from;
    slide.slideCounter = 0;
    game->updateSuspended = 1;
}

// Acts once per key press: acting disarms the key, and only an update that sees it released arms
// it again. A key held for three updates goes back one page, not three. Unlike continue, no tap is
// required.
void CMenu::UpdateBackKey(unsigned char target) {
    InputManager* input = Input();
    if (input == nullptr || commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    std::uint8_t& armed = data.stateBytes[StateByte::kBackKeyArmed];
    if (input->GetKeyState(kMenuKeyBack) == 0) {
        armed = 1;
        return;
    }
    if (armed == 0) {
        return;
    }
    armed = 0;
    navigation.keyHandled = 1;

    std::uint8_t to = target;
    switch (pages.currentPage) {
        case kPageTeamSelection:
            // Only the first mode found is cleared, in this order. The slide starts in every case,
            // even when no mode matches and the caller's target stands.
            if (data.quickMatch != 0) {
                data.quickMatch = 0;
                to = kPageMainMenu;
            } else if (data.oneDayMode != 0) {
                data.oneDayMode = 0;
                to = kPageGameModes;
            } else if (data.twenty20Mode != 0) {
                data.twenty20Mode = 0;
                to = kPageGameModes;
            }
            StartBackSlide(kPageTeamSelection);
            break;
        case kPageCupTeamSelection:
            data.cupMode = 0;
            // A loaded cup with matches already played leads to the continue or reset choice
            // instead of the caller's target.
            if (cupStandings.loadedCupFile.matchCount > 0) {
                to = kPageCupContinueReset;
            }
            break;
        case kPageCupGroupStandings:
            // Before the first cup match the teams can still be changed, so back leads to the team
            // selection; with a count of 1 or more it leads to the main menu.
            if (data.cupMatchCount == 0) {
                to = kPageTeamSelection;
                StartBackSlide(kPageCupGroupStandings);
                slide.slideCode = 3;
            } else {
                to = kPageMainMenu;
                StartBackSlide(kPageCupGroupStandings);
                slide.slideCode = 1;
            }
            break;
        case kPageCupSemiFinal:
        case kPageCupFinal:
        case kPageCupQuarterFinal:
            to = kPageMainMenu;
            break;
        case kPageTutorialSelection:
            to = kPageMainMenu;
            StartBackSlide(kPageTutorialSelection);
            slide.slideCode = 102;
            break;
        case kPageCredits:
            to = kPageMainMenu;
            StartBackSlide(kPageCredits);
            slide.slideCode = 103;
            break;
        case kPageTestMatchDescription:
            // This page is reached from two places, so the previous page decides where back leads;
            // anything but the pass and play teams page means team selection.
            to = pages.previousPage == kPagePassAndPlayTeams ? kPagePassAndPlayTeams : kPageTeamSelection;
            break;
        case kPageNameEntry:
            // Pass and play ends only on leaving the name entry; going back from the teams page to
            // this one keeps it on.
            data.passAndPlay = 0;
            to = kPageMainMenu;
            break;
        case kPagePassAndPlayTeams:
            to = kPageNameEntry;
            break;
        case kPageTestSeriesStart:
            to = kPageMainMenu;
            series.seriesNextMatchScreen = 0;
            break;
        case kPageNewOptions:
            to = kPageGameModes;
            break;
        default:
            break;
    }
    // The back key never asks for a module.
    pages.Request(to);
}

// The page's bytes must fit into pageChangeData, since std::copy checks no bounds. If they are
// fewer, the rest keeps its earlier content.
void CMenu::CopyPageChangeData(unsigned char page) {
    const std::span<const std::uint8_t> bytes = NavigationBytesFor(page);
    std::copy(bytes.begin(), bytes.end(), navigation.pageChangeData.begin());
    if (page == kPageTeamSelection) {
        PlaceTeamScrollerArrows();
    }
}

// Stores the choices of the page being left, not of the one being opened. Pages without a case
// write nothing.
void CMenu::CopyCommonModuleData(unsigned char page) {
    if (commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    switch (page) {
        case kPageTeamSelection:
            SetTeams(data, static_cast<std::uint32_t>(TeamScrollerEntry(0)),
                     static_cast<std::uint32_t>(TeamScrollerEntry(1)));
            data.userTeam = data.battingTeam;
            break;
        case kPageMatchSettings:
            data.stadium = static_cast<std::uint8_t>(list.settingsVenueIndex);
            // The overs setting is an index that must be translated, while the venue and
            // difficulty indices are stored directly.
            data.overs = OversForSettingsIndex(list.settingsOversIndex);
            data.difficulty = static_cast<std::uint8_t>(list.settingsDifficultyIndex);
            break;
        case kPageCupTeamSelection:
            // In the cup cases entry 0 of the stage's pair bats and entry 1 bowls; TeamOr filters
            // out numbers that are no team.
            SetTeams(data, data.groupMatchTeams[0], data.groupMatchTeams[1]);
            data.stadium = RandomVenue(Ticks());
            // Copies the venue already drawn instead of drawing again, so the cup file and the
            // match agree.
            cupStandings.loadedCupFile.stadium = data.stadium;
            cupStandings.loadedCupFile.totalOvers = 0;
            data.overs = 0;
            cupStandings.loadedCupFile.difficulty = list.settingsDifficultyIndex;
            data.difficulty = static_cast<std::uint8_t>(list.settingsDifficultyIndex);
            break;
        case kPageCupGroupStandings:
            SetTeams(data, data.groupMatchTeams[0], data.groupMatchTeams[1]);
            // The venue is drawn from the current ticks on each accepted continue, so repeating
            // the step may give another ground.
            data.stadium = RandomVenue(Ticks());
            data.overs = kMatchSetUpOvers;
            break;
        case kPageCupSemiFinal:
            SetTeams(data, data.semiFinalTeams[0], data.semiFinalTeams[1]);
            data.stadium = RandomVenue(Ticks());
            data.overs = kMatchSetUpOvers;
            break;
        case kPageCupFinal:
            SetTeams(data, data.finalTeams[0], data.finalTeams[1]);
            data.stadium = RandomVenue(Ticks());
            data.overs = kMatchSetUpOvers;
            break;
        case kPageFacebookMatch:
            data.battingTeam = kTeamAustralia;
            data.bowlingTeam = kTeamIndia;
            data.stadium = 0;
            data.overs = kFacebookMatchOvers;
            break;
        case kPageCupQuarterFinal:
            SetTeams(data, data.quarterFinalTeams[0], data.quarterFinalTeams[1]);
            data.stadium = RandomVenue(Ticks());
            data.overs = kMatchSetUpOvers;
            break;
        default:
            break;
    }
}

// Despite taking a target it changes only the quick match flags; the caller's destination stays as
// it was.
void CMenu::CheckForPageSwitch(unsigned char /*target*/) {
    if (commonData != nullptr) {
        ApplyQuickMatchFlags(*commonData);
    }
}

// Overwrites the resume file with the null content instead of deleting it. The handle is cleared
// first, so it ends up 0 even when there is no file manager or no file to reset.
void CMenu::ResetResumeGameFile() {
    savedGameHandle = 0;
    FileManager* files = engine != nullptr ? engine->fileManager : nullptr;
    const std::optional<std::string_view> name =
        commonData != nullptr ? ResumeFileToReset(*commonData) : std::nullopt;
    if (files == nullptr || !name) {
        return;
    }
    WriteWholeFile(*files, *name, keyword_file::kNullFile);
}
