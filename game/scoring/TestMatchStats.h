#pragma once
// The day count of a Test match.

#include <cstdint>

/// The days of a Test: five at most, the current one counted from 1.
struct TestMatchStats {
    static constexpr std::int32_t kDays = 5;

    std::int32_t numberOfDays = kDays;
    std::int32_t currentDay = 1;  ///< 1 to 5; the save file keeps it as "currentday".
};
