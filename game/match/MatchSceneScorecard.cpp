/*
 * Carries the questions and changes of the cut scenes over to the match module's live scorecard.
 * The scorecard is looked up again on every call and no pointer to it is kept, so it may be made
 * or deleted between two calls. Team and slot numbers are range-checked before they index a table.
 * Names and figures of the innings in play need a current innings as well, while roster names come
 * straight from the static table and handedness from the player properties of the batting side.
 */
#include "game/match/MatchSceneScorecard.h"

#include <cstddef>

#include "game/match/GamePlayModule.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

bool InSide(std::int32_t slot) { return slot >= 0 && static_cast<std::size_t>(slot) < kBattingSlots; }

bool IsTeam(std::int32_t team) { return team >= 0 && static_cast<std::size_t>(team) < kTableTeams; }

// The team must already have passed `IsTeam`, since it indexes the table unchecked. An innings
// that does not exist is skipped.
void FillNames(InningData* innings, std::int32_t team) {
    if (innings == nullptr) {
        return;
    }
    for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
        innings->playerNames[slot] = RosterNameTable[static_cast<std::size_t>(team)][slot];
    }
}

}  // namespace

// Once there is a scorecard its own flag decides, even where it differs from the module's
// `userSideBowling`.
bool MatchSceneScorecard::UserBowling() const {
    return match_.matchStats != nullptr ? match_.matchStats->isUserBowling != 0 : match_.userSideBowling != 0;
}

// Only the scorecard's flag changes; the module's `userSideBowling` stays as it was.
void MatchSceneScorecard::SetUserBowling(bool bowls) {
    if (match_.matchStats != nullptr) {
        match_.matchStats->isUserBowling = bowls ? 1 : 0;
    }
}

void MatchSceneScorecard::SetResultCode(std::int32_t code) {
    if (match_.matchStats != nullptr) {
        match_.matchStats->resultCode = code;
    }
}

void MatchSceneScorecard::CopyRosterNames(std::int32_t battingTeam, std::int32_t bowlingTeam) {
    MatchStatistics* stats = match_.matchStats.get();
    // Both teams are checked before the first name is written, so one bad number leaves all the
    // innings as they were instead of half renamed.
    if (stats == nullptr || !IsTeam(battingTeam) || !IsTeam(bowlingTeam)) {
        return;
    }
    // The sides alternate: innings 1 and 3 get the side that bats first, 2 and 4 the other.
    FillNames(stats->innings1.get(), battingTeam);
    FillNames(stats->innings3.get(), battingTeam);
    FillNames(stats->innings2.get(), bowlingTeam);
    FillNames(stats->innings4.get(), bowlingTeam);
}

void MatchSceneScorecard::StartFirstSession() {
    if (MatchStatistics* stats = match_.matchStats.get()) {
        stats->currentSession = 1;
        stats->InitialiseTestMatchData();
    }
}

void MatchSceneScorecard::ClearInningsOver() {
    if (MatchStatistics* stats = match_.matchStats.get()) {
        stats->inningsOver = 0;
    }
}

void MatchSceneScorecard::SetSession(std::int32_t session) {
    if (match_.matchStats != nullptr) {
        match_.matchStats->currentSession = session;
    }
}

void MatchSceneScorecard::RestartScoreStrip() {
    if (MatchStatistics* stats = match_.matchStats.get()) {
        stats->scoreChanged = 1;
        stats->barClosing = 0;
        stats->barInfoShown = 0;
    }
}

// The -1 given without a scorecard fails the slot check, so it can be passed on to `BatsmanName`
// or `Figures`, which then answer with nothing.
std::int32_t MatchSceneScorecard::DismissedBatsman() const {
    return match_.matchStats != nullptr ? match_.matchStats->dismissedBatsman : -1;
}

std::int32_t MatchSceneScorecard::NewBatsman() const {
    return match_.matchStats != nullptr ? match_.matchStats->newBatsmanId : -1;
}

bool MatchSceneScorecard::AllOut() const {
    return match_.matchStats != nullptr && match_.matchStats->allOut != 0;
}

void MatchSceneScorecard::ClearEndOfOver() {
    if (match_.matchStats != nullptr) {
        match_.matchStats->overComplete = 0;
    }
}

// This needs no scorecard, so it also answers before the match has one.
const char* MatchSceneScorecard::RosterName(std::int32_t team, std::int32_t slot) const {
    if (!IsTeam(team) || !InSide(slot)) {
        return nullptr;
    }
    return RosterNameTable[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)];
}

// The name comes from the innings' own list, not from the roster table. It can be null for a valid
// slot too, when the innings holds no name there, so callers must test it.
const char* MatchSceneScorecard::BatsmanName(std::int32_t slot) const {
    const MatchStatistics* stats = match_.matchStats.get();
    if (stats == nullptr || stats->currentInnings == nullptr || !InSide(slot)) {
        return nullptr;
    }
    return stats->currentInnings->playerNames[static_cast<std::size_t>(slot)];
}

bool MatchSceneScorecard::RightHanded(std::int32_t slot) const {
    const ICommonModuleDataBase* data = match_.commonData;
    // An unknown batsman counts as right-handed, which gives the caller a usable stance in every
    // case.
    if (data == nullptr || !InSide(slot)) {
        return true;
    }
    // The properties are kept by batting slot, as play reads them for the striker.
    return !IsLeftHanded(data->battingTeam, slot);
}

std::optional<BatsmanFigures> MatchSceneScorecard::Figures(std::int32_t slot) const {
    const MatchStatistics* stats = match_.matchStats.get();
    if (stats == nullptr || stats->currentInnings == nullptr || !InSide(slot)) {
        return std::nullopt;
    }
    const InningData& innings = *stats->currentInnings;
    const BatsmanStats& batsman = innings.batsmanStats[static_cast<std::size_t>(slot)];
    BatsmanFigures figures;
    // A missing name leaves the default in place; the other figures are still filled in.
    if (const char* name = innings.playerNames[static_cast<std::size_t>(slot)]) {
        figures.name = name;
    }
    figures.howOut = static_cast<std::int32_t>(batsman.howOut);
    figures.runs = static_cast<std::int32_t>(batsman.runs);
    figures.balls = static_cast<std::int32_t>(batsman.balls);
    figures.dots = static_cast<std::int32_t>(batsman.dots);
    figures.fours = static_cast<std::int32_t>(batsman.fours);
    figures.sixes = static_cast<std::int32_t>(batsman.sixes);
    figures.strikeRate = batsman.strikeRate;
    return figures;
}
