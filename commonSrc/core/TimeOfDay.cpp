/*
 * Serves each clock read through one replaceable function pointer.
 */
#include "commonSrc/core/TimeOfDay.h"

#include <sys/time.h>

namespace {

TimeOfDay SystemTimeOfDay() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return TimeOfDay{static_cast<std::int64_t>(now.tv_sec), static_cast<std::int32_t>(now.tv_usec)};
}

// Null until a source is installed, so even the earliest read gets the system clock.
TimeOfDaySource installedSource = nullptr;

}  // namespace

TimeOfDay ReadTimeOfDay() { return installedSource != nullptr ? installedSource() : SystemTimeOfDay(); }

void SetTimeOfDaySource(TimeOfDaySource source) { installedSource = source; }
