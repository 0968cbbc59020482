#pragma once
// How a batsman is out.

#include <cstdint>

/// The dismissal of a delivery, as the match hands it to the scorecard and as a batsman's record
/// keeps it. Only bowled, caught, run out and LBW are produced by the game; the other codes are
/// dismissals the scorecard still records like bowled (credited to the bowler). `kNone` means
/// nobody is out (and, in a batsman's record, not out or yet to bat).
enum class OutType : std::int32_t {
    kNone = -1,
    kBowled = 0,
    kCaught = 1,
    kRunOut = 2,
    kStumped = 3,
    kHitWicket = 4,
    kHandledBall = 5,
    kLbw = 6,
    kObstructing = 7,
};

/// Whether `out` is a dismissal the scorecard records (any code from 0 to 7).
[[nodiscard]] constexpr bool IsDismissal(OutType out) {
    const auto code = static_cast<std::int32_t>(out);
    return code >= static_cast<std::int32_t>(OutType::kBowled) &&
           code <= static_cast<std::int32_t>(OutType::kObstructing);
}
