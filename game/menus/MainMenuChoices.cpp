// What each choice of the main menu sets up before the menu moves on: the four modes, the Test
// series and the credits and tutorial icons, with the saved-match prompt between a choice and its
// match where the mode has one saved.

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"
#include "game/menus/MatchSetUp.h"
#include "game/menus/Menu.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/TeamId.h"

namespace {

/// The main menu's items, as `selectedItem` holds them.
enum MainMenuItem : std::int32_t {
    kItemQuickMatch = 1,
    kItemPowerPlay = 2,
    kItemPassAndPlay = 3,
    kItemCup = 4,
    kItemTestSeries = 5,
};

/// Transition codes of the slides that the main menu's choices start.
enum MainMenuSlide : std::int32_t {
    kSlideToLoading = 0,
    kSlideToTeams = 1,
    kSlideToPowerPlay = 2,
    kSlideFromPrompt = 3,
    kSlideToPrompt = 99,
    kSlideToTutorials = 102,
    kSlideToCredits = 103,
};
/// The outgoing screen of a slide from the saved-match prompt.
constexpr std::int32_t kFromPrompt = 99;

/// How the saved-match question stands for the choice being dispatched.
enum class SavedMatch : std::uint8_t {
    kAskFirst,  ///< A saved match exists: bring the prompt in and stop.
    kResume,    ///< The prompt answered RESUME.
    kNewMatch,  ///< The prompt answered NEW: the saved match was emptied.
    kNone,      ///< Nothing saved: the choice goes straight on.
};

// The preset matches of the quick choices.
struct PresetMatch {
    std::uint8_t stadium;
    std::uint8_t overs;
    std::uint8_t difficulty;
};
constexpr PresetMatch kNewQuickMatch{0, 3, kDifficultyMedium};
constexpr PresetMatch kPowerPlayMatch{3, 5, kDifficultyHard};
constexpr PresetMatch kPassAndPlayMatch{3, 9, kDifficultyEasy};

void Apply(ICommonModuleDataBase& data, const PresetMatch& preset) {
    data.stadium = preset.stadium;
    data.overs = preset.overs;
    data.difficulty = preset.difficulty;
}

/// Every mode flag and cup stage cleared, then the one-innings limited-overs format: the start of
/// the power-play and cup choices.
void OneInningsOnly(ICommonModuleDataBase& data) {
    ResetModeSetUp(data);
    ClearCupStages(data);
    data.limitedOvers = 1;
    data.isLimitedOversMatch = 1;
}

}  // namespace

bool CMenu::ContinueOnMainMenu(std::uint8_t& target) {
    ICommonModuleDataBase& data = *commonData;
    Game& game = *GameObject();
    game.slideOutX = 0;
    game.slideInX = ScreenWidth();

    const bool answered = prompt.dialogLeftChosen != 0 || prompt.dialogRightChosen != 0;
    if (!answered) {
        ClearForFreshChoice(data);
    }
    // The question is asked once per choice: the first call probes, the prompt's answer comes back
    // through the marks.
    const auto decide = [&](bool remembersResume) {
        if (prompt.dialogLeftChosen != 0) {
            prompt.dialogLeftChosen = 0;
            return SavedMatch::kResume;
        }
        if (prompt.dialogRightChosen != 0) {
            prompt.dialogRightChosen = 0;
            ResetResumeGameFile();
            return SavedMatch::kNewMatch;
        }
        data.resumeChoice = static_cast<std::uint8_t>(CheckSavedGame());
        if (remembersResume) {
            data.resumeFlag2 = data.resumeChoice;
        }
        return data.resumeChoice != 0 ? SavedMatch::kAskFirst : SavedMatch::kNone;
    };

    switch (list.selectedItem) {
        case kItemQuickMatch: {
            data.quickMatch = 1;
            data.cupMode = 0;
            if (data.ReadLastPlayedGame()) {
                FollowLastPlayedKind(data);
            }
            switch (decide(true)) {
                case SavedMatch::kAskFirst:
                    StartForwardSlide(kPageMainMenu, kSlideToPrompt);
                    return false;
                case SavedMatch::kResume:
                    StartForwardSlide(kFromPrompt, kSlideToTeams);
                    target = kTargetMatch;
                    break;
                case SavedMatch::kNewMatch:
                    StartForwardSlide(kFromPrompt, kSlideFromPrompt);
                    Apply(data, kNewQuickMatch);
                    target = kPageTeamSelection;
                    break;
                case SavedMatch::kNone:
                    StartForwardSlide(kPageMainMenu, kSlideToTeams);
                    break;
            }
            return data.resumeChoice == 0;
        }
        case kItemPowerPlay: {
            OneInningsOnly(data);
            data.powerPlayMode = 1;
            const TeamPair teams = RandomTeamPair(Ticks(), Ticks());
            data.battingTeam = teams.batting;
            data.bowlingTeam = teams.bowling;
            switch (decide(true)) {
                case SavedMatch::kAskFirst:
                    StartForwardSlide(kPageMainMenu, kSlideToPrompt);
                    return false;
                case SavedMatch::kResume:
                    StartForwardSlide(kFromPrompt, kSlideToPowerPlay);
                    break;
                case SavedMatch::kNewMatch:
                    StartForwardSlide(kFromPrompt, kSlideToPowerPlay);
                    Apply(data, kPowerPlayMatch);
                    break;
                case SavedMatch::kNone:
                    Apply(data, kPowerPlayMatch);
                    StartForwardSlide(kPageMainMenu, kSlideToPowerPlay);
                    break;
            }
            target = kTargetMatch;
            return data.resumeChoice == 0;
        }
        case kItemPassAndPlay: {
            DefaultPlayerNames(data);
            ResetTeamScrollerEntries();
            data.battingTeam = kTeamAustralia;
            data.userTeam = kTeamAustralia;
            data.bowlingTeam = kTeamEngland;
            data.passAndPlay = 1;
            data.quickMatch = 0;
            data.testSeriesMode = 0;
            data.cupMode = 0;
            data.isLimitedOversMatch = 0;
            data.testMatch = 0;
            data.seriesTestMatch = 0;
            Apply(data, kPassAndPlayMatch);
            data.striker = 0;
            data.nonStriker = 1;
            if (data.ReadLastPlayedGame()) {
                FollowLastPlayedKind(data);
            }
            switch (decide(true)) {
                case SavedMatch::kAskFirst:
                    StartForwardSlide(kPageMainMenu, kSlideToPrompt);
                    return false;
                case SavedMatch::kResume:
                    CheckForPageSwitch(target);
                    StartForwardSlide(kPageMainMenu, kSlideFromPrompt);
                    target = kTargetMatch;
                    break;
                case SavedMatch::kNewMatch:
                    CheckForPageSwitch(target);
                    StartForwardSlide(kFromPrompt, kSlideFromPrompt);
                    target = kPageTeamSelection;
                    break;
                case SavedMatch::kNone:
                    StartForwardSlide(kPageMainMenu, kSlideToTeams);
                    break;
            }
            return data.resumeChoice == 0;
        }
        case kItemCup: {
            if (!answered) {
                OneInningsOnly(data);
                data.cupMode = 1;
            }
            // The cup's saved match is not resumed by the match: what goes on is the cup itself.
            switch (decide(false)) {
                case SavedMatch::kAskFirst:
                    LoadTournamentData();
                    StartForwardSlide(kPageMainMenu, kSlideToPrompt);
                    return false;
                case SavedMatch::kResume:
                    // A cup file that names no stage has no stage page to open: the cup starts
                    // again from its team selection.
                    target = kPageTeamSelection;
                    if (data.cupGroupStage != 0) {
                        target = kPageCupGroupStandings;
                        cup.groupPageSetUpPending = 1;
                    } else if (data.cupQuarterFinal != 0) {
                        target = kPageCupQuarterFinal;
                    } else if (data.cupSemiFinal != 0) {
                        target = kPageCupSemiFinal;
                    } else if (data.cupFinal != 0) {
                        target = kPageCupFinal;
                    }
                    if (target == kPageTeamSelection) {
                        StartForwardSlide(kFromPrompt, kSlideFromPrompt);
                    } else {
                        StartForwardSlide(kPageMainMenu, kSlideFromPrompt);
                    }
                    break;
                case SavedMatch::kNewMatch:
                    CheckForPageSwitch(target);
                    StartForwardSlide(kFromPrompt, kSlideFromPrompt);
                    target = kPageTeamSelection;
                    break;
                case SavedMatch::kNone:
                    StartForwardSlide(kPageMainMenu, kSlideToTeams);
                    target = kPageTeamSelection;
                    break;
            }
            return true;
        }
        case kItemTestSeries:
            data.testSeriesMode = 1;
            data.seriesTestMatch = 1;
            data.quickMatch = 0;
            data.passAndPlay = 0;
            data.isLimitedOversMatch = 0;
            data.testMatch = 0;
            data.ReadTestMatchSeriesRecords();
            ChooseSeriesStartScreen();
            target = kPageTestSeriesStart;
            return true;
        default:
            break;
    }
    if (mainMenu.creditsRequested != 0) {
        mainMenu.creditsRequested = 0;
        StartForwardSlide(kPageMainMenu, kSlideToCredits);
        target = kPageCredits;
    } else if (mainMenu.tutorialRequested != 0) {
        mainMenu.tutorialRequested = 0;
        StartForwardSlide(kPageMainMenu, kSlideToTutorials);
        target = kPageTutorialSelection;
    }
    return true;
}

void CMenu::ChooseSeriesStartScreen() {
    const bool saved = CheckSavedGame() != 0;
    series = SeriesStartMarks{};
    if (saved) {
        ReadResumeSeriesMatch();
        series.seriesResumeScreen = 1;
    } else if (commonData->testSeriesRecord.gamesPlayed == 0) {
        series.seriesWelcomeScreen = 1;
    } else {
        series.seriesNextMatchScreen = 1;
    }
}

std::uint64_t CMenu::Ticks() const {
    return engine != nullptr && engine->timer != nullptr
               ? static_cast<std::uint64_t>(engine->timer->GetTicksMS())
               : 0;
}
