// The tests that earn the achievements, run on the innings being batted after every delivery.

#include "game/scoring/Achievements.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

// Boundary counts and run totals that earn the ids which follow the first of each list.
constexpr std::array<std::uint32_t, 7> kBoundaryThresholds{5, 10, 15, 20, 25, 50, 100};
// The values must rise, because Award::Thresholds stops at the first one not reached. Position
// gives the id, counted from kFiftyRuns = 20: 500 at index 9 is id 29 and 1000 at index 10 is id
// 30. One more entry would run into id 31, kRunsOffEveryBall.
constexpr std::array<std::uint32_t, 11> kRunThresholds{50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 1000};

constexpr std::uint32_t kFastFiftyRuns = 50;
constexpr std::uint32_t kFastFiftyBalls = 10;  // fewer deliveries than this
constexpr std::uint32_t kFastHundredRuns = 100;
constexpr std::uint32_t kFastHundredBalls = 17;  // exactly this many deliveries

constexpr std::uint8_t kCodeFour = 4;
constexpr std::uint8_t kCodeSix = 6;
constexpr std::uint8_t kFirstRunCode = 1;
constexpr std::uint8_t kLastRunCode = 7;

constexpr std::size_t kPairScanCount = 4;
constexpr std::size_t kRunScanCount = 5;
constexpr std::uint32_t kHaulFive = 5;
constexpr std::uint32_t kHaulTen = 10;
constexpr std::size_t kHatTrickWickets = 3;
constexpr std::size_t kAllDuckCount = 10;
constexpr std::size_t kOne = 1;
constexpr std::size_t kFourDuckCount = 4;
constexpr std::size_t kFiveOfAKind = 5;

// Both ends belong to the range, so {4, 4} picks a single code and {1, 7} picks seven of them.
struct CodeRange {
    std::uint8_t low;
    std::uint8_t high;
    [[nodiscard]] constexpr bool Holds(std::uint8_t code) const { return code >= low && code <= high; }
};

/// Runs of positions that both hold a code of `codes`: four such pairs, the last two positions
/// among them.
bool PairScan(std::span<const std::uint8_t> record, CodeRange codes) {
    const std::size_t n = record.size();
    std::size_t pairs = 0;
    for (std::size_t i = 1; i < n; ++i) {
        // Pairs overlap: the codes 4 4 4 4 4 hold four pairs of fours, while 4 4 1 4 4 holds two.
        pairs += codes.Holds(record[i - 1]) && codes.Holds(record[i]) ? 1 : 0;
    }
    // The count must match exactly, so a fifth pair fails the test. The size is checked before the
    // indexing because n - 2 is unsigned and would wrap on a shorter record.
    return pairs == kPairScanCount && n >= 2 && codes.Holds(record[n - 2]) && codes.Holds(record[n - 1]);
}

/// Five positions after the first that hold a code of `codes`, the last of them preceded by one.
bool RunScan(std::span<const std::uint8_t> record, CodeRange codes) {
    std::size_t count = 0;
    std::size_t highest = 0;
    // Position 0 is never counted; the scan starts with the second entry.
    for (std::size_t i = 1; i < record.size(); ++i) {
        if (codes.Holds(record[i])) {
            ++count;
            highest = i;
        }
    }
    // The count is compared first: five hits after position 0 put `highest` at 5 or more, while an
    // empty record leaves it at 0, where highest - 1 would wrap. The hits need not touch: for
    // fours, 1 4 4 0 4 4 4 counts five, with the last at 6 and a four at 5, and passes.
    return count == kRunScanCount && codes.Holds(record[highest - 1]);
}

// The howOut test keeps out batsmen who have no runs but are not out.
bool OutForNothing(const BatsmanStats& b) { return b.runs == 0 && b.howOut != OutType::kNone; }

std::size_t CountOut(const InningData& innings, OutType how) {
    return static_cast<std::size_t>(std::count_if(innings.batsmanStats.begin(), innings.batsmanStats.end(),
                                                  [how](const BatsmanStats& b) { return b.howOut == how; }));
}

/// Every batsman out for nothing, the last of them next to another.
bool AllDucks(const InningData& innings) {
    const auto& batsmen = innings.batsmanStats;
    // With ten ducks or more, the last one sits at index 9 or higher, so the loop below has a
    // neighbour to look at. It stops at 1 because the index is unsigned and i - 1 must stay valid.
    const auto ducks = static_cast<std::size_t>(std::count_if(batsmen.begin(), batsmen.end(), OutForNothing));
    if (ducks < kAllDuckCount) {
        return false;
    }
    for (std::size_t i = batsmen.size() - 1; i >= 1; --i) {
        if (OutForNothing(batsmen[i])) {
            return OutForNothing(batsmen[i - 1]);
        }
    }
    return false;
}

/// The run of tests of one call: a test that passes uses its id up and makes it the answer.
class Award {
public:
    // Holds a reference to the caller's flags, so ids used up here stay used up in later calls.
    // The array must outlive this object.
    explicit Award(std::array<std::uint8_t, kAchievementCount>& availableIn) : available(availableIn) {}
    void Test(FB_ACHIEVEMENT id, bool passes) {
        // The id indexes the flags without a check, so it must lie below kAchievementCount.
        auto& flag = available[static_cast<std::size_t>(id)];
        if (flag != 0 && passes) {
            flag = 0;
            result = id;
        }
    }
    /// One id for each threshold that `value` reaches, from `first` on.
    void Thresholds(FB_ACHIEVEMENT first, std::span<const std::uint32_t> thresholds, std::uint32_t value) {
        // Ten fours reach the thresholds 5 and 10 and so test ids 1 and 2. If id 1 went at the
        // fifth four, its flag blocks it and the result is id 2.
        for (std::size_t i = 0; i < thresholds.size() && value >= thresholds[i]; ++i) {
            Test(static_cast<FB_ACHIEVEMENT>(first + static_cast<std::int32_t>(i)), true);
        }
    }
    /// Earned for every bowler whose haul is exactly `wickets`, once per bowler.
    void Haul(FB_ACHIEVEMENT id, const InningData& innings, std::uint32_t wickets,
              std::span<std::uint8_t> perBowler) {
        for (std::size_t k = 0; k < perBowler.size(); ++k) {
            // The bowler's own flag decides, not `available`, so a second bowler with the same
            // haul earns the id again. Clearing it stops a bowler who stays on five wickets from
            // earning it after each further delivery. `bowlerStats` needs at least as many records
            // as `perBowler`.
            if (innings.bowlerStats[k].wickets == wickets && perBowler[k] != 0) {
                perBowler[k] = 0;
                available[static_cast<std::size_t>(id)] = 0;
                result = id;
            }
        }
    }
    [[nodiscard]] FB_ACHIEVEMENT Result() const { return result; }
    [[nodiscard]] bool Available(FB_ACHIEVEMENT id) const {
        return available[static_cast<std::size_t>(id)] != 0;
    }

private:
    std::array<std::uint8_t, kAchievementCount>& available;
    FB_ACHIEVEMENT result = kAchievementNone;
};

}  // namespace

// The flags start at 0, which means used up, so nothing could be earned without this reset.
Achievements::Achievements(MatchStatistics* stats) : matchStatistics(stats) { ResetAfterEveryMatch(); }

// `lastUnlocked` is left alone and still names the last id earned before the reset.
void Achievements::ResetAfterEveryMatch() {
    available.fill(1);
    fiveWicketAvailable.fill(1);
    tenWicketAvailable.fill(1);
    bannerPending = 0;
}

FB_ACHIEVEMENT Achievements::GetAchievementStatus() {
    if (matchStatistics == nullptr || matchStatistics->currentInnings == nullptr) {
        return kAchievementNone;
    }
    // Any value of isUserBowling other than 1 leads to the batting tests.
    const FB_ACHIEVEMENT earned = matchStatistics->isUserBowling == 1 ? GetAchievementStatusForBowling()
                                                                      : GetAchievementStatusForBatting();
    // The check keeps a delivery that earns nothing from wiping the id remembered earlier.
    if (earned != kAchievementNone) {
        lastUnlocked = earned;
    }
    return earned;
}

// Called directly, this uses ids up but does not touch `lastUnlocked`; GetAchievementStatus does
// that. The same holds for the bowling tests.
FB_ACHIEVEMENT Achievements::GetAchievementStatusForBatting() {
    if (matchStatistics == nullptr || matchStatistics->currentInnings == nullptr) {
        return kAchievementNone;
    }
    const MatchStatistics& stats = *matchStatistics;
    const InningData& innings = *stats.currentInnings;
    const std::uint32_t total = innings.totalRuns;
    const std::uint32_t deliveries = innings.totalBallsBowled;
    std::uint32_t fours = 0;
    std::uint32_t sixes = 0;
    for (const BatsmanStats& b : innings.batsmanStats) {
        // Boundaries hit off no-balls are kept in separate counters and have to be added.
        fours += b.fours + b.noBallFours;
        sixes += b.sixes + b.noBallSixes;
    }
    Award award(available);
    award.Test(kFourOffTheFirstBall, deliveries == 1 && (total == 4 || total == 5));
    award.Thresholds(kFiveFours, kBoundaryThresholds, fours);
    award.Thresholds(kFiveSixes, kBoundaryThresholds, sixes);
    award.Test(kSixOffTheFirstBall, deliveries == 1 && (total == 6 || total == 7));
    // Order sets the answer: a boundary that brings both the fifth four and the 50th run returns
    // kFiftyRuns, and kFiveFours is used up unseen.
    award.Thresholds(kFiftyRuns, kRunThresholds, total);
    if (total >= kFastFiftyRuns) {
        // Runs and deliveries are those of the whole innings, not of one batsman: 52 runs after 9
        // deliveries pass, after 10 they do not.
        award.Test(kFastestFifty, deliveries < kFastFiftyBalls);
        award.Test(kFastestHundred, total >= kFastHundredRuns && deliveries == kFastHundredBalls);
    }
    // The counter may run past kRecentBalls, so the span is limited to the first kRecentBalls
    // entries.
    const std::size_t n = std::min<std::size_t>(stats.achievementDataCounter, kRecentBalls);
    if (n > 0) {
        const std::span<const std::uint8_t> record(stats.achievementBall.data(), n);
        award.Test(kFourFoursInARow, PairScan(record, {kCodeFour, kCodeFour}));
        award.Test(kOnlyFoursInAnOver, RunScan(record, {kCodeFour, kCodeFour}));
        award.Test(kSixSixesInARow, RunScan(record, {kCodeSix, kCodeSix}));
        // This id stays closed until both others are used up. The flags are read after their
        // tests, so one used up in this very call already counts.
        if (!award.Available(kOnlyFoursInAnOver) && !award.Available(kSixSixesInARow)) {
            award.Test(kRunsOffEveryBall, RunScan(record, {kFirstRunCode, kLastRunCode}));
        }
    }
    return award.Result();
}

FB_ACHIEVEMENT Achievements::GetAchievementStatusForBowling() {
    if (matchStatistics == nullptr || matchStatistics->currentInnings == nullptr) {
        return kAchievementNone;
    }
    // Not const, unlike in the batting tests, because the delivery counter may be written below.
    MatchStatistics& stats = *matchStatistics;
    const InningData& innings = *stats.currentInnings;
    Award award(available);
    // Without the common data no delivery counts as the first, and that test fails quietly.
    const bool firstDelivery = stats.commonData != nullptr && stats.commonData->totalBallsBowled == 1;
    award.Test(kWicketOffTheFirstBall, innings.wicketsDown == 1 && firstDelivery);
    award.Haul(kFiveWicketsForABowler, innings, kHaulFive, fiveWicketAvailable);
    award.Haul(kTenWicketsForABowler, innings, kHaulTen, tenWicketAvailable);
    const std::size_t n = std::min<std::size_t>(stats.achievementDataCounter, kRecentBalls);
    // Counts back from the newest entry, 1 being the latest. `back` must not exceed n, or the
    // unsigned index wraps; the hat-trick test therefore checks n first.
    const auto wicket = [&](std::size_t back) {
        return stats.achievementBall[n - back] == static_cast<std::uint8_t>(kRecentWicket);
    };
    award.Test(kHatTrick, n >= kHatTrickWickets && wicket(1) && wicket(2) && wicket(3));
    // The record's first position is left out of a bowling over.
    if (stats.achievementDataCounter == 0) {
        // `n` was taken before this write, so the change shows only to later readers of the
        // counter.
        stats.achievementDataCounter = 1;
    }
    const auto& batsmen = innings.batsmanStats;
    const auto ducks = static_cast<std::size_t>(std::count_if(batsmen.begin(), batsmen.end(), OutForNothing));
    // Tests go from the smaller feat to the larger, so the tenth duck can answer with kAllDucks.
    award.Test(kOneDuck, ducks >= kOne);
    award.Test(kFourDucks, ducks >= kFourDuckCount);
    award.Test(kAllDucks, AllDucks(innings));
    // The ways of getting out come after the ducks and override them: if the first duck is also
    // the first batsman bowled, kOneBowled is returned and kOneDuck is used up.
    award.Test(kOneRunOut, CountOut(innings, OutType::kRunOut) >= kOne);
    award.Test(kFiveRunOuts, CountOut(innings, OutType::kRunOut) >= kFiveOfAKind);
    award.Test(kOneLbw, CountOut(innings, OutType::kLbw) >= kOne);
    award.Test(kFiveLbws, CountOut(innings, OutType::kLbw) >= kFiveOfAKind);
    award.Test(kOneBowled, CountOut(innings, OutType::kBowled) >= kOne);
    award.Test(kFiveBowled, CountOut(innings, OutType::kBowled) >= kFiveOfAKind);
    return award.Result();
}
