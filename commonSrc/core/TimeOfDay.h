#pragma once
// The time of day, the library's only clock and the game's only source of chance. The system clock
// serves it unless a test installs a source of its own.

#include <cstdint>

struct TimeOfDay {
    std::int64_t seconds = 0;
    std::int32_t microseconds = 0;  ///< 0..999999
};

/// Reads the current time of day from the installed source.
TimeOfDay ReadTimeOfDay();

using TimeOfDaySource = TimeOfDay (*)();
/// Installs `source` in place of the system clock; null restores the system clock.
void SetTimeOfDaySource(TimeOfDaySource source);
