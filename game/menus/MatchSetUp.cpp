/*
 * Rewrites the mode flags of the common data in groups, so that a new choice does not inherit a
 * flag from an earlier one. `limitedOvers` is an input to the quick-match functions, so it has to
 * be settled before `ApplyQuickMatchFlags` or `SetQuickMatchFormat` runs. The random picks keep no
 * state: the same draws give the same teams and venue.
 */
#include "game/menus/MatchSetUp.h"

#include <array>
#include <string_view>

#include "game/menus/MenuTexts.h"
#include "game/menus/VenueNames.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/TeamId.h"

namespace {

constexpr std::string_view kPlaceholderName = "ENTER NAME";
constexpr std::string_view kPlayerOne = "Player-1";
constexpr std::string_view kPlayerTwo = "Player-2";

// Only the first character decides emptiness, so text left behind a leading terminator does not
// count as a name. A name the player typed is kept.
void DefaultName(std::array<char, 50>& name, std::string_view fallback) {
    if (name[0] == '\0' || CaptionIs(name, kPlaceholderName)) {
        CopyCaption(name, fallback);
    }
}

}  // namespace

void ResetModeSetUp(ICommonModuleDataBase& data) {
    data.limitedOvers = 1;
    data.quickMatch = 0;
    data.testSeriesMode = 0;
    data.passAndPlay = 0;
    data.isLimitedOversMatch = 0;
    data.testMatch = 0;
    data.seriesTestMatch = 0;
    data.oneDayMode = 0;
    data.twenty20Mode = 0;
    data.powerPlayMode = 0;
    data.cupMode = 0;
}

void ClearCupStages(ICommonModuleDataBase& data) {
    data.cupGroupStage = 0;
    data.cupQuarterFinal = 0;
    data.cupSemiFinal = 0;
    data.cupFinal = 0;
}

void ClearForFreshChoice(ICommonModuleDataBase& data) {
    ResetModeSetUp(data);
    ClearCupStages(data);
    data.resumeFlag2 = 0;
}

void SetQuickMatchFormat(ICommonModuleDataBase& data) {
    data.testSeriesMode = 0;
    data.quickMatch = 1;
    data.seriesTestMatch = 0;
    // The Test branch returns early: the one-day, Twenty20, power-play and cup flags keep their
    // values there, and only limited overs clears them.
    if (data.limitedOvers == 0) {
        data.isLimitedOversMatch = 0;
        data.testMatch = 1;
        return;
    }
    data.testMatch = 0;
    data.isLimitedOversMatch = 1;
    data.oneDayMode = 0;
    data.twenty20Mode = 0;
    data.powerPlayMode = 0;
    data.cupMode = 0;
    ClearCupStages(data);
}

void ApplyQuickMatchFlags(ICommonModuleDataBase& data) {
    if (data.limitedOvers != 0 && data.cupMode != 0) {
        return;
    }
    SetQuickMatchFormat(data);
    // This must follow `SetQuickMatchFormat`, which sets `quickMatch` to 1 for both formats.
    if (data.passAndPlay != 0) {
        data.quickMatch = 0;
        DefaultPlayerNames(data);
    }
}

void DefaultPlayerNames(ICommonModuleDataBase& data) {
    DefaultName(data.playerOneName, kPlayerOne);
    DefaultName(data.playerTwoName, kPlayerTwo);
}

void FollowLastPlayedKind(ICommonModuleDataBase& data) { data.limitedOvers = data.testMatch != 0 ? 0 : 1; }

TeamPair RandomTeamPair(std::uint64_t firstDraw, std::uint64_t secondDraw) {
    constexpr auto kTeams = static_cast<std::uint64_t>(kTeamCount);
    TeamPair pair{static_cast<std::uint8_t>(firstDraw % kTeams),
                  static_cast<std::uint8_t>(secondDraw % kTeams)};
    // Both ids are already in range, so one step is enough: draws 13 and 27 both give 13, and the
    // bowling side wraps to 0.
    while (pair.bowling == pair.batting) {
        pair.bowling = static_cast<std::uint8_t>((pair.bowling + 1) % kTeamCount);
    }
    return pair;
}

std::uint8_t RandomVenue(std::uint64_t draw) { return static_cast<std::uint8_t>(draw % kVenueNames.size()); }

std::uint8_t OversForSettingsIndex(std::int32_t index) {
    switch (index) {
        case 1:
            return 12;
        case 2:
            return 15;
        default:
            return 9;
    }
}
