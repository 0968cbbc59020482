#pragma once
// This platform's clock: the time of day (`ReadTimeOfDay`).

#include "commonSrc/core/Timer.h"

/// Reads the time of day at every call; profiling does nothing.
class ZPLTimer : public Timer {
public:
    void StartProfiling() override {}
    void EndProfiling() override {}
    int GetProfileTime() override { return 0; }
    /// Seconds × 1000 + microseconds / 1000.
    std::int64_t GetTicksMS() override;
    std::int64_t GetTicks() override;
    std::int64_t GetTimeMS() override { return GetTicksMS(); }
    std::int64_t GetTime() override { return GetTicks(); }
};
