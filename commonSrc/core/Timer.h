#pragma once
// The engine's clock.

#include <cstdint>

/// Milliseconds and seconds of the time of day. Owned by the engine.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    virtual ~Timer() = default;

    virtual void StartProfiling() = 0;
    virtual void EndProfiling() = 0;
    virtual int GetProfileTime() = 0;
    /// The time of day in milliseconds. Callers keep its low 32 bits (see `ClockRemainder`).
    virtual std::int64_t GetTicksMS() = 0;
    /// The time of day in whole seconds.
    virtual std::int64_t GetTicks() = 0;
    /// The same as `GetTicksMS`.
    virtual std::int64_t GetTimeMS() = 0;
    /// The same as `GetTicks`.
    virtual std::int64_t GetTime() = 0;
};

/// The low 32 bits of a millisecond time, as the game clock keeps them.
[[nodiscard]] constexpr std::uint32_t ClockLow32(std::int64_t ms) { return static_cast<std::uint32_t>(ms); }

/// One of `n` outcomes chosen by the millisecond clock: its low 32 bits, taken as unsigned, modulo
/// `n`. Never negative; 0 when `n` is 0 or less.
[[nodiscard]] constexpr std::int32_t ClockRemainder(std::int64_t ms, std::int32_t n) {
    if (n <= 0) {
        return 0;
    }
    return static_cast<std::int32_t>(ClockLow32(ms) % static_cast<std::uint32_t>(n));
}
