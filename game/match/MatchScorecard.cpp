// The match's scorecard: made with the content and deleted with it; the rules that end innings and
// matches, the Test breaks, the milestones and the figures the bars show, all read from it.

#include <array>
#include <cstddef>
#include <string_view>

#include "game/competitions/MatchResumeState.h"
#include "game/match/GamePlayModule.h"
#include "game/scoring/Achievements.h"
#include "game/scoring/MatchRules.h"
#include "game/scoring/MatchStatistics.h"
#include "game/scoring/Milestones.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"

namespace {

// The scorecard's innings markers beside the toss's, slot by slot (`InningsSlot`).
struct MarkerFields {
    // Pointers to members let one loop copy all the markers both ways, instead of a hand-written
    // assignment for each.
    std::uint8_t MatchStatistics::*started;
    std::uint8_t MatchStatistics::*finished;
};
// The row number is the index into the toss's `started` and `finished`, so the rows must keep the
// order of its slots. Exchanging the first two, for example, would credit the user's first innings
// to the opponent.
constexpr std::array<MarkerFields, kInningsSlots> kMarkerFields{{
    {&MatchStatistics::user1stInningStarts, &MatchStatistics::user1stInningOver},
    {&MatchStatistics::opp1stInningStarts, &MatchStatistics::opp1stInningOver},
    {&MatchStatistics::user2ndInningStarts, &MatchStatistics::user2ndInningOver},
    {&MatchStatistics::opp2ndInningStarts, &MatchStatistics::opp2ndInningOver},
}};

bool InSide(std::int32_t slot) { return slot >= 0 && static_cast<std::size_t>(slot) < kBattingSlots; }

bool IsTeam(std::int32_t team) { return team >= 0 && static_cast<std::size_t>(team) < kTableTeams; }

// A slot outside the side, such as -1, gives an empty batsman rather than a read outside the
// arrays. An innings without a name for the slot still yields its runs and balls.
BarBatsman BarBatsmanOf(const InningData& innings, std::int32_t slot) {
    BarBatsman bar;
    if (!InSide(slot)) {
        return bar;
    }
    const auto index = static_cast<std::size_t>(slot);
    if (innings.playerNames[index] != nullptr) {
        bar.name = innings.playerNames[index];
    }
    bar.runs = static_cast<std::int32_t>(innings.batsmanStats[index].runs);
    bar.balls = static_cast<std::int32_t>(innings.batsmanStats[index].balls);
    return bar;
}

}  // namespace

void CGamePlayModule::CreateMatchStatistics() {
    // The assignment deletes a scorecard left from before, so whatever pointed to that one has to
    // be set again below.
    matchStats = std::make_unique<MatchStatistics>(this);
    matchStats->imageIds = {backgroundImageId, matchDataImageId, buttonSheetImageId, flagAtlasImageId};
    matchStats->InitialiseStats();
    matchStats->isUserBowling = userSideBowling;
    if (achievements == nullptr) {
        achievements = std::make_unique<Achievements>(matchStats.get());
    } else {
        // Achievements that already exist are kept with their state and moved to the new
        // scorecard; otherwise they would still point to the deleted one.
        achievements->matchStatistics = matchStats.get();
    }
    KeepAchievementsForSave();
    // The cut scenes get the adapter and not the scorecard itself. `DeleteMatchStatistics` takes
    // it away again.
    cutScenes.scorecard = &sceneScorecard;
}

void CGamePlayModule::ResetAchievements() {
    if (achievements != nullptr) {
        achievements->ResetAfterEveryMatch();
        KeepAchievementsForSave();
    }
}

// The save writes from `resumeValues`, not from the achievements, so this copy has to follow each
// change to `available`.
void CGamePlayModule::KeepAchievementsForSave() {
    if (achievements != nullptr && resumeValues != nullptr) {
        resumeValues->achievementAvailable = achievements->available;
    }
}

void CGamePlayModule::DeleteMatchStatistics() {
    // The order runs from user to used: the cut scenes let go first, then the achievements, which
    // hold a plain pointer to the scorecard, and the scorecard goes last.
    cutScenes.scorecard = nullptr;
    achievements.reset();
    matchStats.reset();
}

void CGamePlayModule::CheckAchievements() {
    // A replay shows a ball that has been judged already, so it must not earn anything a second
    // time.
    if (achievements == nullptr || replayActive != 0) {
        return;
    }
    // The unlock is kept and saved with the match; nothing raises its pop-up, whose flags would
    // otherwise hide the effects and the information bars for the rest of the innings.
    delivery.lastBallAchievement = achievements->GetAchievementStatus();
    // `lastBallAchievement` is overwritten by every check, but the saved id changes only on an
    // unlock. After an unlock and then a ball that earns nothing, the first reads none and the
    // second still names the unlock.
    if (delivery.lastBallAchievement != kAchievementNone && resumeValues != nullptr) {
        resumeValues->lastAchievementId = delivery.lastBallAchievement;
    }
    KeepAchievementsForSave();
}

// The rules get these flags as a copy taken at the call. Without a game the user counts as not
// having batted first.
RuleContext CGamePlayModule::Rules() const {
    const bool userFirst =
        commonData != nullptr && commonData->game != nullptr && commonData->game->userBattedFirst != 0;
    return RuleContext{userSideBowling != 0, replayActive != 0, userFirst};
}

// Run before a rule reads the markers, because the toss's copy is the one that stands between
// checks. It needs a scorecard, and its callers test for one first.
void CGamePlayModule::MarkersToScorecard() {
    for (std::size_t slot = 0; slot < kInningsSlots; ++slot) {
        matchStats.get()->*kMarkerFields[slot].started = toss.innings.started[slot];
        matchStats.get()->*kMarkerFields[slot].finished = toss.innings.finished[slot];
    }
}

// Brings back what a rule changed. Without this step the next `MarkersToScorecard` would overwrite
// the change with the toss's older values.
void CGamePlayModule::MarkersFromScorecard() {
    for (std::size_t slot = 0; slot < kInningsSlots; ++slot) {
        toss.innings.started[slot] = matchStats.get()->*kMarkerFields[slot].started;
        toss.innings.finished[slot] = matchStats.get()->*kMarkerFields[slot].finished;
    }
}

// The one place where a rule's decision takes effect on the module. The markers are fetched first,
// before a state change or an exchange of sides can run. The return value is the rule's own
// `decided`, whether or not a new state was asked for.
bool CGamePlayModule::ApplyRule(const RuleDecision& decision) {
    MarkersFromScorecard();
    // A negative state means the rule wants no page change.
    if (decision.state >= 0) {
        SetNewState(decision.state, 0);
    }
    if (decision.resetAchievements) {
        ResetAchievements();
        if (commonData != nullptr) {
            commonData->achievementsOn = 0;
        }
    }
    if (decision.exchangePassAndPlay) {
        ExchangeDataPassNPlay();
    }
    // If both are set, holding wins; if neither is, the latch keeps its value. `SwitchStates`
    // hands the latch to `TakeTestBreak`.
    if (decision.holdTestBreak) {
        delivery.matchOverLatch = 1;
    } else if (decision.releaseTestBreak) {
        delivery.matchOverLatch = 0;
    }
    return decision.decided;
}

bool CGamePlayModule::CheckForWinLose() {
    if (matchStats == nullptr) {
        return false;
    }
    MarkersToScorecard();
    // The leading `::` picks the free rule function, which the member of the same name would
    // otherwise hide.
    return ApplyRule(::CheckForWinLose(*matchStats, Rules()));
}

bool CGamePlayModule::CheckForInningsOver() {
    if (matchStats == nullptr) {
        return false;
    }
    MarkersToScorecard();
    return ApplyRule(::CheckForInningsOver(*matchStats, Rules()));
}

// A Test break only changes the page, so it does not go through `ApplyRule` and leaves the innings
// markers alone. A negative state means that no break is due.
bool CGamePlayModule::SwitchStates() {
    if (matchStats == nullptr) {
        return false;
    }
    const std::int32_t state = TakeTestBreak(*matchStats, delivery.matchOverLatch != 0);
    if (state < 0) {
        return false;
    }
    SetNewState(state, 0);
    return true;
}

int CGamePlayModule::CheckBatsmanMilestone() {
    if (matchStats == nullptr) {
        return 0;
    }
    if (auto milestone = ::CheckBatsmanMilestone(*matchStats, userSideBowling == 0)) {
        // The batsman is noted for the cut scene and for the information bar before the state is
        // requested; `CurrentBarFigures` later looks him up by the bar's copy.
        cutScenes.betweenBalls.milestoneBatsman = milestone->batsman;
        infoBar.milestoneBatsman = milestone->batsman;
        SetNewState(STATE_MILESTONE, 0);
        return 1;
    }
    return 0;
}

std::optional<InningsView> CGamePlayModule::CurrentInnings() const {
    if (matchStats == nullptr) {
        return std::nullopt;
    }
    InningsView view;
    // The view counts a set `inningsOver` as the second innings, so changing that flag also
    // changes which innings the view's readers believe is in play.
    view.secondInnings = matchStats->inningsOver != 0;
    view.wicketsDown = matchStats->numWicketDown;
    view.ballOfOver = matchStats->ballsBowled;
    view.over = matchStats->oversBowled;
    view.oversPerInnings = matchStats->OversSetting();
    view.runs = matchStats->teamScore;
    view.target = matchStats->targetScore;
    return view;
}

// Needs a scorecard, a current innings and the common data. Any single part that is missing, such
// as the bowler's record or the partnership, just leaves its own fields at their defaults.
std::optional<BarFigures> CGamePlayModule::CurrentBarFigures() const {
    if (matchStats == nullptr || matchStats->currentInnings == nullptr || commonData == nullptr) {
        return std::nullopt;
    }
    const InningData& innings = *matchStats->currentInnings;
    BarFigures figures;
    const auto bowler = commonData->CurrentBowlerIndex();
    // The bowler may be unset, and both table indexes must be in range before the name is read.
    if (bowler.has_value() && IsTeam(commonData->bowlingTeam) && *bowler < kBowlersPerSide) {
        figures.bowlerName = BowlerNameTable[static_cast<std::size_t>(commonData->bowlingTeam)][*bowler];
    }
    if (const BowlerStats* record = matchStats->BowlerRecord()) {
        figures.bowlerOvers = static_cast<std::uint8_t>(record->overs);
        figures.bowlerBalls = static_cast<std::uint8_t>(record->ballsThisOver);
        figures.bowlerWickets = static_cast<std::uint8_t>(record->wickets);
        figures.bowlerRuns = static_cast<std::uint8_t>(record->runsConceded);
        figures.bowlerExtras = static_cast<std::uint8_t>(record->extras);
    }
    figures.striker = BarBatsmanOf(innings, commonData->striker);
    figures.nonStriker = BarBatsmanOf(innings, commonData->nonStriker);
    figures.milestone = BarBatsmanOf(innings, infoBar.milestoneBatsman);
    if (const PartnershipStats* partnership = matchStats->PartnershipRecord()) {
        figures.partnershipRuns = partnership->runs;
        figures.partnershipBalls = partnership->balls;
    }
    figures.session = matchStats->currentSession;
    return figures;
}

// Although const, each call refills the `fieldingNameViews` lists with the side now bowling, whose
// roster and bowlers come from two separate tables.
FieldingNames CGamePlayModule::FieldingSideNames() const {
    if (commonData == nullptr || !IsTeam(commonData->bowlingTeam)) {
        return {};
    }
    const auto team = static_cast<std::size_t>(commonData->bowlingTeam);
    FieldingNames names;
    for (std::size_t slot = 0; slot < kBattingSlots; ++slot) {
        fieldingNameViews.players[slot] = RosterNameTable[team][slot];
        // The wicket-keeper's roster name carries his mark.
        if (fieldingNameViews.players[slot].ends_with("(W)")) {
            // If several names ended in the mark, the last would be taken; if none does, the
            // keeper stays at the default.
            names.keeper = fieldingNameViews.players[slot];
        }
    }
    for (std::size_t index = 0; index < kBowlersPerSide; ++index) {
        fieldingNameViews.bowlers[index] = BowlerNameTable[team][index];
    }
    names.players = fieldingNameViews.players;
    names.bowlers = fieldingNameViews.bowlers;
    return names;
}

// This only closes the innings, marking the declaration on both the innings and the scorecard. The
// next one is opened by `StartDeclaredInningsSuccessor`.
void CGamePlayModule::DeclareCurrentInnings() {
    if (matchStats == nullptr || matchStats->currentInnings == nullptr) {
        return;
    }
    matchStats->currentInnings->declared = 1;
    matchStats->declared = 1;
    matchStats->inningsOver = 1;
    ResetAchievements();
    if (commonData != nullptr) {
        commonData->achievementBanner = 0;
    }
}

void CGamePlayModule::StartDeclaredInningsSuccessor(std::int32_t number) {
    if (matchStats == nullptr) {
        return;
    }
    // Only 2, 3 and 4 can follow a declared innings. Any other number, or an innings that was
    // never made, returns before anything is changed.
    InningData* next = number == 2   ? matchStats->innings2.get()
                       : number == 3 ? matchStats->innings3.get()
                       : number == 4 ? matchStats->innings4.get()
                                     : nullptr;
    if (next == nullptr) {
        return;
    }
    MarkersToScorecard();
    matchStats->currentInning = number;
    // The new innings is initialised before it becomes the current one, and the leftovers of the
    // old innings are cleared after the switch.
    matchStats->InitialisePerticularInnings(next);
    matchStats->currentInnings = next;
    matchStats->ResetDataAfterInningIsOver();
    // Player properties are kept by batting slot, so without a rebuild the new batsmen would be
    // read with those of the side that just batted.
    matchStats->RebuildPlayerProperties(matchStats->IncomingBattingSide());
}

// Asks the Test match rule alone whether the declaration settles the match, and applies its
// decision like any other.
bool CGamePlayModule::DeclarationEndsMatch() {
    if (matchStats == nullptr) {
        return false;
    }
    MarkersToScorecard();
    return ApplyRule(CheckForMatchOver_Testmatch(*matchStats, Rules()));
}

void CGamePlayModule::DecideDeclaredMatch() {
    if (matchStats == nullptr) {
        return;
    }
    MarkersToScorecard();
    // Unlike the member `CheckForWinLose`, this clears the finished innings' data before the rule
    // judges the match. The rule's answer is applied but not returned.
    matchStats->ResetDataAfterInningIsOver();
    ApplyRule(::CheckForWinLose(*matchStats, Rules()));
}
