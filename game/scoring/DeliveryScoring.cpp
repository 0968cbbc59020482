// Scoring one delivery into the scorecard.

#include <algorithm>
#include <span>

#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

// Books a delivery into the innings, batsman, bowler and partnership records.
// UpdateDataAfterEveryBall first stores the delivery in shared members (noBall, wide, lastOutType,
// lastBallRuns), then follows one of four paths: no-ball, wide, wicket or plain legal ball. Each
// path goes through IncreaseScore once, which reads those members, so they must be set before it.
// A legal ball then goes to CountLegalBall, and when that reports a full over, UpdateOvers closes
// it. A wicket goes through OutOccures, which marks the batsman out, before ProcessDismissal
// brings in the next one.
constexpr std::int32_t kFour = 4;
constexpr std::int32_t kSix = 6;

// Power-play points of a delivery.
constexpr std::int32_t kDotPoints = -200;
constexpr std::int32_t kWidePoints = 100;
constexpr std::int32_t kSinglePoints = 100;
constexpr std::int32_t kTwoPoints = 200;
constexpr std::int32_t kThreePoints = 300;
constexpr std::int32_t kFourPoints = 600;
constexpr std::int32_t kSixPoints = 1000;
constexpr std::int32_t kNoBallFourPoints = 1500;
constexpr std::int32_t kNoBallSixPoints = 2000;
constexpr std::int32_t kWicketPoints = -500;
// Runs outside the table (five, say) score nothing of their own.
constexpr std::int32_t kUnlistedPoints = 0;

constexpr bool IsOdd(std::int32_t runs) { return runs % 2 != 0; }

}  // namespace

// The no-ball test comes before the wide test, so a delivery flagged as both takes the no-ball
// path. Both of those paths return without CountLegalBall, which is why an extra never brings the
// over nearer its end.
void MatchStatistics::UpdateDataAfterEveryBall(int runs, OutType out, bool noBallIn, bool wideIn) {
    // A negative count is no delivery the match can produce; it scores as no runs.
    runs = std::max(runs, 0);
    if (UserSideBats() && commonData != nullptr) {
        commonData->userStatistics.runs += runs;
        if (runs == kFour) {
            ++commonData->userStatistics.fours;
        } else if (runs == kSix) {
            ++commonData->userStatistics.sixes;
        }
    }
    scoreChanged = 1;
    if (partnershipShown != 0) {
        partnershipShown = 0;
        ++partnershipDisplayCounter;
    }
    noBall = noBallIn ? 1 : 0;
    wide = wideIn ? 1 : 0;
    if (commonData != nullptr) {
        ++commonData->totalBallsBowled;
    }
    lastOutType = out;
    if (numWicketDown > 9) {
        allOut = 1;
    }
    lastBallRuns = runs;
    // Cleared for each delivery; UpdateOvers raises it again if this ball closes the over.
    overComplete = 0;
    BowlerStats* bowler = BowlerRecord();

    // The penalty run is added here and the runs off the bat by IncreaseScore. A no-ball hit for
    // four gives 1 + 4 = 5 to the team, the innings total, the partnership and the bowler's runs
    // conceded, but only 1 to extras.
    if (noBallIn) {
        ++teamScore;
        if (currentInnings != nullptr) {
            ++currentInnings->totalRuns;
        }
        if (PartnershipStats* partnership = PartnershipRecord()) {
            ++partnership->runs;
        }
        lastStripCode = kRecentNoBall;
        if (UserSideBats() && (runs == kFour || runs == kSix)) {
            // Written before IncreaseScore, because PerBallData, called at its end, may move
            // achievementDataCounter to the next entry.
            achievementBall[achievementDataCounter] = static_cast<std::uint8_t>(runs);
        }
        // A run out is the one dismissal accepted off a no-ball; with another out type the
        // delivery is scored as if nobody was out.
        const bool runOut = out == OutType::kRunOut;
        // The points of a run out off a no-ball are a wicket's.
        wicketThisBall = runOut ? 1 : 0;
        IncreaseScore(runs);
        if (bowler != nullptr) {
            ++bowler->runsConceded;
            ++bowler->extras;
        }
        if (currentInnings != nullptr) {
            ++currentInnings->extras;
            // A no-ball that is also wide credits its runs to no batsman: like the runs taken off
            // a wide they are extras, or the total would hold runs that nobody scored.
            if (wideIn) {
                currentInnings->extras += static_cast<std::uint32_t>(runs);
            }
        }
        // IncreaseScore and PerBallData read this flag to choose the bucket, the points and the
        // counter step, so it can be cleared only after they have run.
        noBall = 0;
        if (!runOut) {
            ChangeEndsForRuns(runs);
            return;
        }
        OutOccures();
        // The runs are credited and the delivery is no legal ball: only the wicket remains.
        ProcessDismissal(false);
        return;
    }
    if (wideIn) {
        // One run for the wide itself; IncreaseScore adds those that were run. A wide with 2 runs
        // puts 3 on the team score, the innings total, the innings extras and the bowler's runs
        // conceded, while the bowler's own count of extras rises by 1.
        ++teamScore;
        if (currentInnings != nullptr) {
            ++currentInnings->totalRuns;
            // Runs taken off a wide are wides too.
            currentInnings->extras += 1U + static_cast<std::uint32_t>(runs);
        }
        const bool dismissal = out != OutType::kNone;
        wicketThisBall = dismissal ? 1 : 0;
        IncreaseScore(runs);
        if (bowler != nullptr) {
            ++bowler->runsConceded;
            ++bowler->extras;
        }
        if (!dismissal) {
            ChangeEndsForRuns(runs);
            return;
        }
        // A batsman out off a wide, run out say: the wide and its runs stand, it is no legal ball,
        // and only the wicket remains to be recorded.
        OutOccures();
        ProcessDismissal(false);
        return;
    }
    if (out != OutType::kNone) {
        // OutOccures comes first because ProcessDismissal may close the over, and the wicket
        // belongs to the bowler of this ball. wicketThisBall must also be set by then, since
        // IncreaseScore reads it for the points.
        OutOccures();
        wicketThisBall = 1;
        ProcessDismissal(true);
        return;
    }
    if (UserSideBats()) {
        lastStripCode = runs;
        achievementBall[achievementDataCounter] = static_cast<std::uint8_t>(runs);
    }
    // IncreaseScore must run before CountLegalBall: it files the runs under the number of legal
    // balls bowled so far, so the first ball of an over goes to entry 0.
    IncreaseScore(runs);
    const bool overEnded = CountLegalBall();
    CalculateTargetScore();
    if (overEnded) {
        // The next over's codes start afresh, so that none of this over's wickets or boundaries
        // is read again as part of a later streak.
        ClearRecentBalls();
        UpdateOvers();
        SwapId();
    }
    // This swap comes on top of the one at the end of the over. After a single off the last ball
    // the two cancel out, and the batsman who ran it faces the next over.
    ChangeEndsForRuns(lastBallRuns);
}

void MatchStatistics::ChangeEndsForRuns(std::int32_t runs) {
    if (IsOdd(runs)) {
        SwapId();
    }
}

// Moves the over on by one legal ball in the match, innings and bowler counts, and returns true
// when the over is full. It resets nothing; the caller has to call UpdateOvers.
bool MatchStatistics::CountLegalBall() {
    ++ballsBowled;
    if (currentInnings != nullptr) {
        currentInnings->ballsThisOver = static_cast<std::uint32_t>(ballsBowled);
    }
    if (BowlerStats* bowler = BowlerRecord()) {
        ++bowler->ballsThisOver;
    }
    return ballsBowled >= kBallsPerOver;
}

// With legalBall true the delivery is still unscored, so its runs and the ball are booked here.
// With false the caller has already scored an extra, and only the wicket is recorded.
void MatchStatistics::ProcessDismissal(bool legalBall) {
    const bool runOut = lastOutType == OutType::kRunOut;
    bool overEnded = false;
    if (legalBall) {
        if (!UserSideBats()) {
            lastStripCode = runOut ? kRecentRunOut : kRecentWicket;
            achievementBall[achievementDataCounter] = static_cast<std::uint8_t>(lastStripCode);
        }
        IncreaseScore(lastBallRuns);
        overEnded = CountLegalBall();
        CalculateTargetScore();
        if (overEnded) {
            UpdateOvers();
        }
    }
    wicketThisBall = 0;
    if (currentInnings == nullptr) {
        return;
    }
    // wicketsDown is still the count before this wicket, so it is the index of the new entry: the
    // first wicket goes to entry 0. The total already holds the runs of this delivery.
    if (currentInnings->wicketsDown < kWicketsPerInnings) {
        currentInnings->fallOfWickets[currentInnings->wicketsDown] =
            static_cast<std::int32_t>(currentInnings->totalRuns);
    }
    if (numWicketDown >= 9) {
        // The innings' record counts the tenth wicket; the running count stays at nine.
        ++currentInnings->wicketsDown;
        allOut = 1;
        // A Test day counts whole overs: an innings that ends within an over closes it.
        if (IsTest() && ballsBowled != 0) {
            UpdateOvers();
        }
        return;
    }
    ++currentInnings->wicketsDown;
    ++numWicketDown;
    // The index stops at the last partnership, so it cannot run past the array.
    partnershipCount = std::min(partnershipCount + 1, static_cast<std::int32_t>(kPartnerships) - 1);
    if (commonData == nullptr) {
        return;
    }
    // The next batsman is the lowest slot that is not at the crease and not out. With slots 0 and
    // 1 batting and nobody out before, slot 2 comes in. If no slot qualifies, incoming stays -1
    // and the pair is left as it is.
    std::int32_t incoming = -1;
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(kBattingSlots); ++slot) {
        if (slot != commonData->striker && slot != commonData->nonStriker &&
            currentInnings->batsmanStats[static_cast<std::size_t>(slot)].howOut == OutType::kNone) {
            incoming = slot;
            break;
        }
    }
    if (incoming >= 0) {
        newBatsmanId = static_cast<std::int8_t>(incoming);
        if (dismissedBatsman == commonData->striker) {
            commonData->striker = newBatsmanId;
        } else {
            commonData->nonStriker = newBatsmanId;
        }
        strikeChanged = 1;
    }
    if (overEnded) {
        SwapId();
    }
    if (runOut && lastBallRuns == 0) {
        SwapId();
    }
    // The new partnership is between the batsmen at the crease now that the new one has come in.
    if (PartnershipStats* partnership = PartnershipRecord()) {
        *partnership = PartnershipStats{};
        // Read after the swaps above, so that batsman1 is the one who really takes strike.
        partnership->batsman1 = commonData->striker;
        partnership->batsman2 = commonData->nonStriker;
    }
    partnershipDisplayCounter = 0;
}

// Adds the runs of one delivery to the team, innings, batsman, partnership and bowler, and sets
// ballPoints. The penalty run of a wide or no-ball is not included; the caller adds it.
void MatchStatistics::IncreaseScore(int runs) {
    teamScore += runs;
    if (currentInnings != nullptr) {
        currentInnings->totalRuns += static_cast<std::uint32_t>(runs);
    }
    if (ballsBowled >= 0 && static_cast<std::size_t>(ballsBowled) < runTracking.size()) {
        runTracking[static_cast<std::size_t>(ballsBowled)] = runs;
    }
    BatsmanStats* batsman = StrikerRecord();
    // Takes the counts when there is no striker record, so the code below needs no null tests; it
    // is dropped on return.
    BatsmanStats scratch;
    BatsmanStats& b = batsman != nullptr ? *batsman : scratch;
    const bool offNoBall = noBall != 0;
    switch (runs) {
        case 0:
            if (wide != 0) {
                ballPoints = kWidePoints;
            } else {
                ++b.dots;
                ballPoints = kDotPoints;
            }
            break;
        case 1:
            // Off a no-ball the run moves up one bucket: a single counts in twos and earns 200
            // points instead of 100.
            ++(offNoBall ? b.twos : b.singles);
            ballPoints = offNoBall ? kTwoPoints : kSinglePoints;
            break;
        case 2:
            ++(offNoBall ? b.threes : b.twos);
            ballPoints = offNoBall ? kThreePoints : kTwoPoints;
            break;
        case 3:
            ++(offNoBall ? b.fours : b.threes);
            ballPoints = offNoBall ? kFourPoints : kThreePoints;
            break;
        case kFour:
        case kSix:
            // Fours and sixes get their buckets and points further down.
            break;
        default:
            ballPoints = kUnlistedPoints;
            break;
    }
    if (wicketThisBall != 0) {
        ballPoints = kWicketPoints;
    }
    if (wide == 0) {
        b.runs += static_cast<std::uint32_t>(runs);
        ++b.balls;
        if (PartnershipStats* partnership = PartnershipRecord()) {
            partnership->runs += runs;
            ++partnership->balls;
        }
    }
    if (b.balls > 0) {
        // Integer division drops the fraction: 7 runs off 6 balls give 700 / 6 = 116. Runs and
        // balls must both be updated before this.
        b.strikeRate = static_cast<std::int32_t>(b.runs * 100U / b.balls);
    }
    if (BowlerStats* bowler = BowlerRecord()) {
        bowler->runsConceded += static_cast<std::uint32_t>(runs);
    }
    if (runs == kFour) {
        ++(offNoBall ? b.noBallFours : b.fours);
        ballPoints = offNoBall ? kNoBallFourPoints : kFourPoints;
    } else if (runs == kSix) {
        ++(offNoBall ? b.noBallSixes : b.sixes);
        ballPoints = offNoBall ? kNoBallSixPoints : kSixPoints;
    }
    PerBallData(lastStripCode, runs);
}

void MatchStatistics::PerBallData(int /*code*/, int /*runs*/) {
    const bool extra = wide != 0 || noBall != 0;
    // The counter stays put for a wide or no-ball while the user bowls, so the next ball writes
    // the same entry. It also stops at the last entry, which later balls then overwrite.
    if (!(isUserBowling != 0 && extra) && achievementDataCounter < kRecentBalls - 1) {
        ++achievementDataCounter;
    }
    if (currentInnings != nullptr) {
        ++currentInnings->totalBallsBowled;
    }
}

void MatchStatistics::ClearRecentBalls() {
    achievementBall.fill(0);
    achievementDataCounter = 0;
}

// Closes the over for the innings, the bowler and the session. It does not change the batsmen's
// ends; the callers do that.
void MatchStatistics::UpdateOvers() {
    ballsBowled = 0;
    if (currentInnings != nullptr) {
        currentInnings->ballsThisOver = 0;
        ++currentInnings->oversPlayed;
    }
    overComplete = 1;
    if (BowlerStats* bowler = BowlerRecord()) {
        bowler->ballsThisOver = 0;
        ++bowler->overs;
    }
    ++oversBowled;
    currentOver = oversBowled;
    if (currentSession >= 1 && currentSession <= kSessionsPerDay) {
        // Sessions are numbered from 1 and the array from 0; the range test keeps other values
        // from indexing outside it.
        ++oversInSession[static_cast<std::size_t>(currentSession - 1)];
    }
    CalculateRemaingOver();
    Check_For_Break_Day_Over();
    CheckMaiden();
    newOver = 1;
}

void MatchStatistics::CheckMaiden() {
    const auto over = std::span(runTracking).first(static_cast<std::size_t>(kBallsPerOver));
    const bool maiden = std::none_of(over.begin(), over.end(), [](std::int32_t r) { return r > 0; });
    if (maiden) {
        if (BowlerStats* bowler = BowlerRecord()) {
            ++bowler->maidens;
        }
    }
    // Cleared whether or not it was a maiden, so no runs of this over are left for the next check.
    std::fill(over.begin(), over.end(), 0);
}

// Records how the batsman was out and credits the bowler, except for a run out. The innings'
// wicket count is left to ProcessDismissal.
void MatchStatistics::OutOccures() {
    if (!IsDismissal(lastOutType) || currentInnings == nullptr || dismissedBatsman >= kBattingSlots) {
        return;
    }
    currentInnings->batsmanStats[dismissedBatsman].howOut = lastOutType;
    if (lastOutType != OutType::kRunOut) {
        if (BowlerStats* bowler = BowlerRecord()) {
            ++bowler->wickets;
        }
    }
}

void MatchStatistics::SwapId() {
    if (commonData != nullptr) {
        std::swap(commonData->striker, commonData->nonStriker);
    }
    strikeChanged = 1;
}

// Adds the runs of the last ball to the sum of the side that is batting: oppRuns when
// isUserBowling is 1, otherwise userRuns. targetScore is not touched.
void MatchStatistics::CalculateTargetScore() {
    if (isUserBowling == 1) {
        oppRuns += lastBallRuns;
    } else {
        userRuns += lastBallRuns;
    }
}
