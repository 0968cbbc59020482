/*
 * Keeps a simulated time in microseconds and serves it to the library as its time of day. The
 * constructor draws the start from the seed and installs a static callback that forwards to the
 * one live clock. Start and jitter draw from the same generator state, so adding or reordering
 * draws changes what every seed replays.
 */
#include "tests/support/RigClock.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The callback takes no argument, so it finds its clock through this pointer.
RigClock* installed = nullptr;

constexpr std::int64_t kUsPerMs = 1000;
constexpr std::int64_t kUsPerSecond = 1000000;
constexpr std::int64_t kMinStepUs = 31000;
constexpr std::int64_t kMaxStepUs = 35000;
// Whole spans of 2^32 ms from the epoch: span 331 begins in January 2015, span 476 ends in December 2034.
constexpr std::uint64_t kFirstSpan = 331;
constexpr std::uint64_t kLastSpan = 476;
constexpr std::uint64_t kSpanMs = std::uint64_t{1} << 32;
// The low 32 bits of the start's milliseconds lie below this, leaving 2^31 - 2^30 ms (over twelve days)
// before they pass 2^31.
constexpr std::uint64_t kStartLowLimit = std::uint64_t{1} << 30;

// splitmix64: small, and the same everywhere, unlike the standard distributions.
std::uint64_t Next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

RigClock::RigClock(std::uint64_t seed) : seed_(seed), state_(seed) {
    if (installed != nullptr) {
        std::fprintf(stderr, "test clock: a second RigClock while the first still runs the library's time\n");
        std::abort();
    }
    // The + 1 makes the last span reachable: 476 - 331 + 1 gives 146 choices.
    const std::uint64_t span = kFirstSpan + Next(state_) % (kLastSpan - kFirstSpan + 1);
    const std::uint64_t lowMs = Next(state_) % kStartLowLimit;
    const std::uint64_t extraUs = Next(state_) % static_cast<std::uint64_t>(kUsPerMs);
    // A whole number of spans adds nothing to the low 32 bits of the milliseconds, which therefore
    // start out equal to lowMs.
    nowUs_ = static_cast<std::int64_t>((span * kSpanMs + lowMs) * kUsPerMs + extraUs);
    installed = this;
    SetTimeOfDaySource(&RigClock::Source);
}

RigClock::~RigClock() {
    SetTimeOfDaySource(nullptr);
    installed = nullptr;
}

TimeOfDay RigClock::Source() { return installed->Read(); }

TimeOfDay RigClock::Read() {
    if (forcedModulus_ != 0) {
        const std::int64_t ms = nowUs_ / kUsPerMs;
        const std::uint32_t low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
        // With low 10, modulus 4 and residue 3, this is (3 + 4 - 2) % 4 = 1, and 11 % 4 is 3.
        const std::uint32_t ahead = (forcedResidue_ + forcedModulus_ - low % forcedModulus_) % forcedModulus_;
        nowUs_ += std::int64_t{ahead} * kUsPerMs;
        // One reading uses up the request; later ones see the moved time.
        forcedModulus_ = 0;
    }
    return TimeOfDay{nowUs_ / kUsPerSecond, static_cast<std::int32_t>(nowUs_ % kUsPerSecond)};
}

std::int64_t RigClock::ReadMs() {
    const TimeOfDay now = Read();
    return now.seconds * 1000 + now.microseconds / 1000;
}

void RigClock::Step() {
    if (fixedStepUs_) {
        nowUs_ += *fixedStepUs_;
    } else {
        // The remainder runs from 0 to 4000, so both limits can occur. Fixed steps draw nothing
        // from the generator.
        nowUs_ += kMinStepUs + static_cast<std::int64_t>(Next(state_) % (kMaxStepUs - kMinStepUs + 1));
    }
}

void RigClock::ForceResidue(std::uint32_t modulus, std::uint32_t residue) {
    if (modulus == 0) return;
    forcedModulus_ = modulus;
    // Reduced here so that a residue at or above the modulus still names a reachable remainder.
    forcedResidue_ = residue % modulus;
}
