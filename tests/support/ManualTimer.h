#pragma once
// A timer whose clock the test sets.

#include <cstdint>

#include "commonSrc/core/Timer.h"

/// Reads `nowMs`, which stands still until the test moves it; whole seconds are `nowMs` / 1000. The
/// profiling calls do nothing and report 0.
class ManualTimer : public Timer {
public:
    void StartProfiling() override {}
    void EndProfiling() override {}
    int GetProfileTime() override { return 0; }
    std::int64_t GetTicksMS() override { return nowMs; }
    std::int64_t GetTicks() override { return nowMs / 1000; }
    std::int64_t GetTimeMS() override { return nowMs; }
    std::int64_t GetTime() override { return nowMs / 1000; }

    std::int64_t nowMs = 0;
};
