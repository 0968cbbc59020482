#pragma once
// The library's time of day under test control. The time of day is the game's only source of chance
// (choices among n outcomes take the millisecond clock modulo n), so the clock is what makes a run
// repeatable: the same seed gives the same run.
//
// While a RigClock exists it is the library's clock (SetTimeOfDaySource); only one may exist at a time.
// It starts at a seeded date and time between 2015 and 2035 and stands still until Step() moves it on by
// one frame: by default a seeded 31 to 35 ms (in whole microseconds), since a constant step would give
// every per-frame choice modulo a divisor of the step the same answer. Every reading between two steps
// is the same.
//
// Callers keep only the low 32 bits of the millisecond time. The start is chosen so that those stay
// below 2^31 for over twelve simulated days, so signed and unsigned readings of them agree.

#include <cstdint>
#include <optional>

#include "commonSrc/core/TimeOfDay.h"

class RigClock {
public:
    explicit RigClock(std::uint64_t seed);
    RigClock(const RigClock&) = delete;
    RigClock& operator=(const RigClock&) = delete;
    /// Gives the library back the system clock.
    ~RigClock();

    [[nodiscard]] std::uint64_t seed() const { return seed_; }

    /// What the library reads now (applying a forced residue first, if one is waiting).
    TimeOfDay Read();
    /// The time in milliseconds, as the timer computes it: seconds × 1000 + microseconds / 1000.
    std::int64_t ReadMs();

    /// Moves the clock on by one frame.
    void Step();
    /// From now on each Step() moves exactly `ms` (0 freezes the clock).
    void SetFixedStep(std::int32_t ms) { fixedStepUs_ = std::int64_t{ms} * 1000; }
    /// From now on each Step() moves a seeded 31 to 35 ms again.
    void SetJitter() { fixedStepUs_.reset(); }
    /// Moves the clock at once by `ms`, which may be negative.
    void Jump(std::int64_t ms) { nowUs_ += ms * 1000; }
    /// Makes the next reading's millisecond time (its low 32 bits, unsigned) equal `residue` modulo
    /// `modulus`, by moving the clock forward by less than `modulus` ms when that reading is taken. When
    /// a Step() comes first it applies after the step, so the whole next frame reads the residue.
    void ForceResidue(std::uint32_t modulus, std::uint32_t residue);

private:
    static TimeOfDay Source();

    std::uint64_t seed_;
    std::uint64_t state_;  ///< of the jitter generator
    std::int64_t nowUs_ = 0;
    std::optional<std::int64_t> fixedStepUs_;
    std::uint32_t forcedModulus_ = 0;  ///< 0 when no residue is forced
    std::uint32_t forcedResidue_ = 0;
};
