// The cup's rules as the menu runs them between matches, on the common data's cup state.

#include "commonSrc/core/Engine.h"
#include "game/competitions/CupRules.h"
#include "game/competitions/CupSaveFile.h"
#include "game/menus/Menu.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/TeamId.h"

namespace {

// Gives the user's team as the byte the later rounds' rules take. A value that is not a team id
// becomes Australia before the narrowing cast.
std::uint8_t UserByte(const ICommonModuleDataBase& data) {
    return static_cast<std::uint8_t>(IsTeamId(data.userTeam) ? data.userTeam : kTeamAustralia);
}

}  // namespace

void CMenu::GroupMatchesToBePlayed() {
    if (commonData == nullptr) {
        return;
    }
    // When there is no further group game for this count, groupMatchTeams keeps the pair it had.
    if (const std::optional<cup::Fixture> game =
            cup::NextGroupGame(commonData->userTeam, commonData->cupMatchCount)) {
        commonData->groupMatchTeams = {game->a, game->b};
    }
}

// Sorts the table in place; the quarter-final pairing reads this same table.
void CMenu::SortGroupMatches() {
    if (commonData != nullptr) {
        cup::SortTable(commonData->cupStandingsSorted);
    }
}

void CMenu::GroupMatchesForQuarterFinal() {
    if (commonData == nullptr) {
        return;
    }
    // Each draw takes its own tick reading, stored by name so that the three cannot be mixed up in
    // the call.
    cup::QuarterFinalDraws draws;
    draws.order = Ticks();
    draws.rotate = Ticks();
    draws.flip = Ticks();
    commonData->quarterFinalTeams =
        cup::QuarterFinalPairs(commonData->cupStandingsSorted, cup.userGroup, commonData->userTeam, draws);
}

void CMenu::GroupMatchesForSemiFinals() {
    if (commonData == nullptr) {
        return;
    }
    // The readings are taken in separate statements because C++ does not fix the order in which a
    // call's arguments are evaluated.
    const std::uint64_t second = Ticks();
    const std::uint64_t third = Ticks();
    const std::uint64_t fourth = Ticks();
    commonData->semiFinalTeams =
        cup::SemiFinalPairs(commonData->quarterFinalTeams, UserByte(*commonData), second, third, fourth);
}

// Builds on semiFinalTeams, so the semi-finals must have been paired first.
void CMenu::GroupMatchesForFinals() {
    if (commonData != nullptr) {
        commonData->finalTeams = cup::FinalPair(commonData->semiFinalTeams, UserByte(*commonData), Ticks());
    }
}

// The menu's own marks are cleared even when there is no common data, so no old result screen can
// appear in a new cup.
void CMenu::ResetTournamentData() {
    if (commonData != nullptr) {
        cup::ResetCup(*commonData);
    }
    cupStandings.resultScreenShown = 0;
    cupStandings.groupQualified = 0;
    // A new cup has passed no round: a flag left from the last would greet an eliminated side.
    cupStandings.quarterFinalPassed = 0;
    cupStandings.semiFinalPassed = 0;
    cupStandings.finalResultScreenShown = 0;
    cupStandings.loadedCupFile.Clear();
}

void CMenu::LoadTournamentData() {
    // Cleared before the checks, so the handle is 0 even when there is nothing to read from.
    savedGameHandle = 0;
    if (commonData == nullptr || engine == nullptr || engine->fileManager == nullptr) {
        return;
    }
    // Passes the menu's own Ticks as a callable, so the reader can take fresh readings without
    // knowing the menu.
    cup::ReadCupFile(*engine->fileManager, *commonData, cupStandings.loadedCupFile, cup.userGroup,
                     [this] { return Ticks(); });
}
