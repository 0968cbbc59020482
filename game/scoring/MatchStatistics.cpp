/*
 * Puts the scorecard into its starting state at each stage of a match and finds the records of the
 * batsmen at the crease, the bowler and the partnership. Until InitialiseStats has created the
 * four innings records and selected the first, those lookups return null. At a change of innings
 * ResetDataAfterInningIsOver derives the target from the score and then clears the score, while
 * InitialisePerticularInnings prepares a Test's next record and the day's overs. Striker,
 * non-striker and bowler are read from the common data, so a lookup follows whatever it holds at
 * the time of the call.
 */
#include "game/scoring/MatchStatistics.h"

#include "game/scoring/InningsOverScreens.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ProgramModule.h"

namespace {

constexpr std::int32_t kStartingStriker = 0;
constexpr std::int32_t kStartingNonStriker = 1;

// The copies are taken first because assigning a fresh InningData wipes the whole record. The
// names survive either way, the batting order and the declared flag only with `keepOrder`.
void ClearRecord(InningData& record, bool keepOrder) {
    const auto order = record.battingOrder;
    const auto names = record.playerNames;
    const auto declared = record.declared;
    record = InningData{};
    record.playerNames = names;
    if (keepOrder) {
        record.battingOrder = order;
        record.declared = declared;
    }
}

template <typename Record, std::size_t N>
Record* At(std::array<Record, N>& records, std::int32_t index) {
    // With 11 records, indexes 0 to 10 give a pointer while -1 and 11 give null, so callers have
    // to test the result.
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        return nullptr;
    }
    return &records[static_cast<std::size_t>(index)];
}

}  // namespace

void InningData::ResetAllInningData() { ClearRecord(*this, false); }

MatchStatistics::MatchStatistics(IProgramModule* ownerIn)
    : MatchStatistics(ownerIn != nullptr ? ownerIn->commonData : nullptr) {
    // A delegating constructor cannot initialise members itself, so the owner is set after the
    // other constructor has left it null.
    owner = ownerIn;
}

MatchStatistics::MatchStatistics(ICommonModuleDataBase* commonDataIn) : commonData(commonDataIn) {
    // The property table is shared by the whole program, so creating a scorecard discards any
    // batting order rebuilt into it.
    ResetPlayerProperties();
}

bool MatchStatistics::IsTest() const {
    return commonData != nullptr && (commonData->testMatch != 0 || commonData->seriesTestMatch != 0);
}

std::int32_t MatchStatistics::OversSetting() const { return commonData != nullptr ? commonData->overs : 0; }

BatsmanStats* MatchStatistics::StrikerRecord() const {
    if (currentInnings == nullptr || commonData == nullptr) {
        return nullptr;
    }
    return At(currentInnings->batsmanStats, commonData->striker);
}

BatsmanStats* MatchStatistics::NonStrikerRecord() const {
    if (currentInnings == nullptr || commonData == nullptr) {
        return nullptr;
    }
    return At(currentInnings->batsmanStats, commonData->nonStriker);
}

BowlerStats* MatchStatistics::BowlerRecord() const {
    if (currentInnings == nullptr || commonData == nullptr) {
        return nullptr;
    }
    const auto bowler = commonData->CurrentBowlerIndex();
    // Unlike the batting slots, the index does not pass through `At`: whatever CurrentBowlerIndex
    // returns must be valid for `bowlerStats`.
    return bowler.has_value() ? &currentInnings->bowlerStats[*bowler] : nullptr;
}

PartnershipStats* MatchStatistics::PartnershipRecord() const {
    if (currentInnings == nullptr) {
        return nullptr;
    }
    return At(currentInnings->partnershipStats, partnershipCount);
}

// Leaves `oversBowled` alone, because in a Test it counts the day's overs and has to outlast an
// innings; InitialiseStats clears it separately.
void MatchStatistics::ResetDeliveryState() {
    lastBallRuns = 0;
    wicketThisBall = 0;
    battingCardShown = 0;
    bowlingCardShown = 0;
    batsmanSelectShown = 0;
    bowlerSelectShown = 0;
    leaveScoreboard = 0;
    lastStripCode = kRecentNone;
    lastOutType = OutType::kNone;
    selectedRow = 0;
    dismissedBatsman = 0;
    resultCode = kResultNone;
    strikeChanged = 0;
    newOver = 0;
    selectionTimer = 0;
    cardResetAll = 0;
    battingCardReset = 0;
    bowlingCardReset = 0;
    barSlide = 1;
    barTimer = 0;
    partnershipShown = 0;
    selectionCardTimer = 0;
    ballPoints = 0;
    runTracking.fill(0);
    // Drops any chase: a target stored by SetTargetScore does not survive a call of this method.
    targetScore = kNoTarget;
    teamScore = 0;
    numWicketDown = 0;
    ballsBowled = 0;
    noBall = 0;
    wide = 0;
    partnershipCount = 0;
    overComplete = 0;
    inningsOver = 0;
    newBatsmanId = 0;
    isUserBowling = 0;
    allOut = 0;
    partnershipDisplayCounter = 0;
    achievementBall.fill(0);
    achievementDataCounter = 0;
}

void MatchStatistics::InitialiseStats() {
    ResetDeliveryState();
    oversBowled = 0;
    // Replacing the records frees the old ones, so pointers from StrikerRecord and the other
    // lookups are invalid afterwards, and `currentInnings` has to be set anew.
    for (auto* record : {&innings1, &innings2, &innings3, &innings4}) {
        *record = std::make_unique<InningData>();
        InitializeInningsData(record->get());
    }
    currentInnings = innings1.get();
    if (commonData != nullptr) {
        commonData->striker = kStartingStriker;
        commonData->nonStriker = kStartingNonStriker;
    }
    scoreChanged = 1;
    barInfoShown = 0;
    barClosing = 0;
    currentSession = 1;
    currentInning = 1;
    // A Test's progress belongs to one match.
    for (std::uint8_t* flag :
         {&user1stInningOver, &user2ndInningOver, &opp1stInningOver, &opp2ndInningOver, &user1stInningStarts,
          &user2ndInningStarts, &opp1stInningStarts, &opp2ndInningStarts, &lunchBreak, &teaBreak, &dayOver,
          &matchOver, &declared}) {
        *flag = 0;
    }
    userRuns = 0;
    oppRuns = 0;
    userMatchTotal = 0;
    oppMatchTotal = 0;
    oversInSession.fill(0);
    testMatchStats = TestMatchStats{};
    userLeading = 0;
    userTrailing = 0;
    oppLeading = 0;
    oppTrailing = 0;
    remainingOversToday = OversSetting();
    // 12 overs a day give 4 a session; a setting such as 5 gives 0, and the earlier
    // `oversPerSession` is then kept.
    if (const std::int32_t sessionOvers = OversPerSession(OversSetting()); sessionOvers != 0) {
        oversPerSession = sessionOvers;
    }
}

void MatchStatistics::InitializeInningsData(InningData* record) {
    if (record != nullptr) {
        ClearRecord(*record, false);
    }
}

void MatchStatistics::InitialisePerticularInnings(InningData* next) {
    // A declaration within an over ends that over: the day counts whole overs.
    if (declared != 0 && ballsBowled != 0) {
        UpdateOvers();
    }
    // With 12 overs a day and 5 bowled, 7 remain; an over closed just above must already be in the
    // count.
    remainingOversToday = OversSetting() - oversBowled;
    declared = 0;
    // Zeroes `ballsBowled`, so the test for an unfinished over has to come before it.
    ResetDeliveryState();
    if (next != nullptr) {
        ClearRecord(*next, true);
    }
    if (commonData != nullptr) {
        commonData->striker = kStartingStriker;
        commonData->nonStriker = kStartingNonStriker;
    }
}

void MatchStatistics::ResetDataAfterInningIsOver() {
    // Reads `teamScore`, so it must precede the clearing below: 150 runs make a target of 151.
    SetTargetScore();
    // In a limited-overs match the first innings has just ended and keeps its part over; a Test's
    // innings have all been closed at a whole over by then, and the first would lose its own.
    if (!IsTest() && innings1 != nullptr) {
        innings1->ballsThisOver = static_cast<std::uint32_t>(ballsBowled);
    }
    teamScore = 0;
    if (!IsTest()) {
        oversBowled = 0;
    }
    partnershipCount = 0;
    ballsBowled = 0;
    numWicketDown = 0;
    // The new innings reads none of the last one's codes.
    ClearRecentBalls();
    partnershipDisplayCounter = 0;
    allOut = 0;
    if (commonData != nullptr) {
        commonData->totalBallsBowled = 0;
        commonData->nonStriker = kStartingNonStriker;
        commonData->striker = kStartingStriker;
    }
}

void MatchStatistics::SetTargetScore() { targetScore = teamScore + 1; }

void MatchStatistics::RebuildPlayerProperties(std::int32_t battingSide) const {
    // The leading :: is needed because this member hides the global function of the same name.
    if (currentInnings != nullptr) {
        ::RebuildPlayerProperties(battingSide, currentInnings->battingOrder);
    }
}

std::int32_t MatchStatistics::IncomingBattingSide() const {
    // A side of -1 makes the global RebuildPlayerProperties return without touching the table.
    return commonData != nullptr ? commonData->bowlingTeam : -1;
}

std::int32_t PowerPlayTotal(const InningData& innings) { return TallyPoints(innings).total; }
