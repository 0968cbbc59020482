#include "commonSrc/core/ZPLTimer.h"

#include "commonSrc/core/TimeOfDay.h"

namespace {
constexpr std::uint64_t kMsPerSecond = 1000;
constexpr std::int32_t kMicrosecondsPerMs = 1000;
}  // namespace

std::int64_t ZPLTimer::GetTicksMS() {
    const TimeOfDay now = ReadTimeOfDay();
    // Wraps rather than overflows for a clock far outside any real date.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(now.seconds) * kMsPerSecond +
                                     static_cast<std::uint64_t>(now.microseconds / kMicrosecondsPerMs));
}

std::int64_t ZPLTimer::GetTicks() { return ReadTimeOfDay().seconds; }
