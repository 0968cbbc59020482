#pragma once
// The achievements a match awards for feats of the user's side, read from the scorecard after
// every scored delivery.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/scoring/InningData.h"

class MatchStatistics;

/// Achievement ids run from 0 to kAchievementCount - 1.
inline constexpr std::size_t kAchievementCount = 56;

/// The achievements' ids. Ids 0, 18, 35, 36, 49 to 53 and 55 have names but nothing earns them.
enum FB_ACHIEVEMENT : std::int32_t {
    kAchievementNone = 0,
    kFiveFours = 1,  ///< 1 to 7: 5, 10, 15, 20, 25, 50 and 100 fours in the innings.
    kFourFoursInARow = 8,
    kOnlyFoursInAnOver = 9,
    kFiveSixes = 10,  ///< 10 to 16: 5 to 100 sixes, as the fours.
    kSixSixesInARow = 17,
    kSixOffTheFirstBall = 19,
    kFiftyRuns = 20,  ///< 20 to 30: 50, 100 ... 500 and 1000 runs in the innings.
    kRunsOffEveryBall = 31,
    kFastestFifty = 32,
    kFastestHundred = 33,
    kHatTrick = 34,
    kFiveWicketsForABowler = 37,
    kTenWicketsForABowler = 38,
    kWicketOffTheFirstBall = 39,
    kOneDuck = 40,
    kFourDucks = 41,
    kAllDucks = 42,
    kOneRunOut = 43,
    kFiveRunOuts = 44,
    kOneLbw = 45,
    kFiveLbws = 46,
    kOneBowled = 47,
    kFiveBowled = 48,
    kFourOffTheFirstBall = 54,
};

/// Watches the scorecard of one match and tells, after each scored delivery, whether the user's
/// side has just earned an achievement: the batting tests while it bats, the bowling tests while
/// it bowls, all on the innings being batted. Each id is earned once between two resets (the match
/// load and every innings change). The scorecard is borrowed; the match module owns this object
/// beside it. Reads nothing when the scorecard or its current innings is missing.
class Achievements {
public:
    /// Binds to `stats` (may be null) and makes every achievement available.
    explicit Achievements(MatchStatistics* stats);

    /// Every id available again, and for every bowler both of his wicket hauls; the pop-up is down.
    void ResetAfterEveryMatch();
    /// The achievement the last delivery earned, 0 for none; a new one is kept in `lastUnlocked`.
    /// When several tests pass at once the last of them is returned and the others are used up.
    [[nodiscard]] FB_ACHIEVEMENT GetAchievementStatus();
    [[nodiscard]] FB_ACHIEVEMENT GetAchievementStatusForBatting();
    [[nodiscard]] FB_ACHIEVEMENT GetAchievementStatusForBowling();
    /// The achievement's title, '|' and its description in one string; a '|' inside the description
    /// breaks the pop-up's line there. An id outside the table gives "|" alone.
    [[nodiscard]] static std::string GetAchievementName(std::int32_t id);

    MatchStatistics* matchStatistics = nullptr;  ///< Borrowed.
    /// 1 while the id may still be earned.
    std::array<std::uint8_t, kAchievementCount> available{};
    /// Per bowler record: the five-wicket and the ten-wicket haul may still be earned for him.
    std::array<std::uint8_t, kBattingSlots> fiveWicketAvailable{};
    std::array<std::uint8_t, kBattingSlots> tenWicketAvailable{};
    /// The pop-up of `lastUnlocked` is up: its buttons and every reset clear it.
    std::uint8_t bannerPending = 0;
    FB_ACHIEVEMENT lastUnlocked = kAchievementNone;  ///< The last id earned; 0 none.
};
