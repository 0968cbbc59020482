// What each choice of the main menu sets up before the menu moves on: the four modes, the Test
// series and the credits and tutorial icons, with the saved-match prompt between a choice and its
// match where the mode has one saved.

#include <optional>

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

/// The choice's target stays the one its page-change byte gives.
constexpr std::int32_t kKeepTarget = -1;

/// Where a choice goes once the saved-match question is settled: the slide it starts, the preset
/// match it sets, its target and whether the quick-match flags are set first.
struct ChoiceOutcome {
    std::int32_t slideFrom = kPageMainMenu;
    std::int32_t slideCode = kSlideToTeams;
    std::optional<PresetMatch> preset;
    std::int32_t target = kKeepTarget;
    bool quickMatchFlags = false;
};

/// A main-menu choice's outcomes after RESUME, after NEW and with nothing saved.
struct ChoiceRoutes {
    ChoiceOutcome resume;
    ChoiceOutcome newMatch;
    ChoiceOutcome nothingSaved;
};

constexpr ChoiceRoutes kQuickMatchRoutes{
    {kFromPrompt, kSlideToTeams, std::nullopt, kTargetMatch, false},
    {kFromPrompt, kSlideFromPrompt, kNewQuickMatch, kPageTeamSelection, false},
    {kPageMainMenu, kSlideToTeams, std::nullopt, kKeepTarget, false},
};
constexpr ChoiceRoutes kPowerPlayRoutes{
    {kFromPrompt, kSlideToPowerPlay, std::nullopt, kTargetMatch, false},
    {kFromPrompt, kSlideToPowerPlay, kPowerPlayMatch, kTargetMatch, false},
    {kPageMainMenu, kSlideToPowerPlay, kPowerPlayMatch, kTargetMatch, false},
};
constexpr ChoiceRoutes kPassAndPlayRoutes{
    {kPageMainMenu, kSlideFromPrompt, std::nullopt, kTargetMatch, true},
    {kFromPrompt, kSlideFromPrompt, std::nullopt, kPageTeamSelection, true},
    {kPageMainMenu, kSlideToTeams, std::nullopt, kKeepTarget, false},
};
/// The cup's RESUME goes by the stage its file names, outside this table.
constexpr ChoiceRoutes kCupRoutes{
    {},
    {kFromPrompt, kSlideFromPrompt, std::nullopt, kPageTeamSelection, true},
    {kPageMainMenu, kSlideToTeams, std::nullopt, kPageTeamSelection, false},
};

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

    const auto follow = [&](const ChoiceOutcome& outcome) {
        if (outcome.quickMatchFlags) {
            CheckForPageSwitch(target);
        }
        StartForwardSlide(outcome.slideFrom, outcome.slideCode);
        if (outcome.preset) {
            Apply(data, *outcome.preset);
        }
        if (outcome.target != kKeepTarget) {
            target = static_cast<std::uint8_t>(outcome.target);
        }
    };
    // The saved-match prompt comes in first where the mode has a saved match; the quick choices
    // then wait for its answer (a held dispatch goes no further while it is open).
    const auto route = [&](const ChoiceRoutes& routes, SavedMatch answer) {
        switch (answer) {
            case SavedMatch::kAskFirst:
                StartForwardSlide(kPageMainMenu, kSlideToPrompt);
                return false;
            case SavedMatch::kResume:
                follow(routes.resume);
                break;
            case SavedMatch::kNewMatch:
                follow(routes.newMatch);
                break;
            case SavedMatch::kNone:
                follow(routes.nothingSaved);
                break;
        }
        return data.resumeChoice == 0;
    };

    switch (list.selectedItem) {
        case kItemQuickMatch:
            data.quickMatch = 1;
            data.cupMode = 0;
            if (data.ReadLastPlayedGame()) {
                FollowLastPlayedKind(data);
            }
            return route(kQuickMatchRoutes, decide(true));
        case kItemPowerPlay: {
            OneInningsOnly(data);
            data.powerPlayMode = 1;
            const TeamPair teams = RandomTeamPair(Ticks(), Ticks());
            data.battingTeam = teams.batting;
            data.bowlingTeam = teams.bowling;
            return route(kPowerPlayRoutes, decide(true));
        }
        case kItemPassAndPlay:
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
            return route(kPassAndPlayRoutes, decide(true));
        case kItemCup: {
            if (!answered) {
                OneInningsOnly(data);
                data.cupMode = 1;
            }
            // The cup's saved match is not resumed by the match: what goes on is the cup itself.
            const SavedMatch answer = decide(false);
            if (answer == SavedMatch::kAskFirst) {
                LoadTournamentData();
                route(kCupRoutes, answer);
                return false;
            }
            if (answer != SavedMatch::kResume) {
                route(kCupRoutes, answer);
                return true;
            }
            // A cup file that names no stage has no stage page to open: the cup starts again from
            // its team selection.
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
            StartForwardSlide(target == kPageTeamSelection ? kFromPrompt : kPageMainMenu, kSlideFromPrompt);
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
    // Continue from the series page goes straight to the match, which resumes what the probe found.
    commonData->resumeFlag2 = saved ? 1 : 0;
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
