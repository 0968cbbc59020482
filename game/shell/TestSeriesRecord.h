#pragma once
// The record of the five-Test series between Australia and England.

#include <array>
#include <cstdint>

/// The number of Tests in the series.
inline constexpr std::int32_t kSeriesTests = 5;

/// What a Test of the series left: `outcome` is kTestNotPlayed, 0 drawn, 1 won by England and any
/// other value won by Australia; `wonByWickets` is non-zero when `margin` counts wickets, 0 when it
/// counts runs. A Test not yet played holds kTestNotPlayed in all three.
struct SeriesTestResult {
    static constexpr std::int16_t kTestNotPlayed = -999;

    std::int16_t outcome = kTestNotPlayed;
    std::int16_t wonByWickets = kTestNotPlayed;
    std::int16_t margin = kTestNotPlayed;
};

/// The series so far, saved in "seriesrec.txt". A fresh record is the reset record: nothing played.
struct TestSeriesRecord {
    std::int32_t gamesPlayed = 0;  ///< Tests played, 0 to 5.
    std::int32_t australiaWins = 0;
    std::int32_t englandWins = 0;
    std::int32_t draws = 0;
    std::array<SeriesTestResult, kSeriesTests> results{};  ///< In series order.
};

/// Whether every count lies in 0 to 5. A record read from a file that fails this is not used.
[[nodiscard]] constexpr bool CountsInRange(const TestSeriesRecord& record) {
    for (const std::int32_t count :
         {record.gamesPlayed, record.australiaWins, record.englandWins, record.draws}) {
        if (count < 0 || count > kSeriesTests) {
            return false;
        }
    }
    return true;
}
