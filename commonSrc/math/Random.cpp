// The square-modulo generator and the system-generator draw.

#include "commonSrc/math/Random.h"

#include <cstdlib>

namespace {

// Draws pseudo-random numbers in two independent ways. BBSRand squares its own state, and its
// ranged and float draws each advance that state through GetNextInt(), so mixing them consumes one
// sequence. GetRandomNumber instead uses lrand48, whose state is shared by the whole process.
constexpr std::int32_t kModulusFactor = 917900311;
constexpr float kUnitScale = 4.656613e-10f;  // about 2^-31

}  // namespace

BBSRand::BBSRand(std::int32_t s)
    : seed(s),
      state(s),
      modulus(static_cast<std::int32_t>(static_cast<std::uint32_t>(kModulusFactor) *
                                        static_cast<std::uint32_t>(s))) {}

std::int32_t BBSRand::GetNextInt() {
    // Multiplied unsigned so that overflow wraps. The square is then read as signed, so results
    // can be negative: a state of 50000 gives −1794967296 before the modulo.
    const auto square =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(state) * static_cast<std::uint32_t>(state));
    // A zero modulus (a seed of 0, or one whose product wraps to 0) leaves the square unreduced.
    const std::int32_t r = modulus == 0 ? square : static_cast<std::int32_t>(std::int64_t{square} % modulus);
    if (r != 0) {
        state = r;
        return r;
    }
    // Both old values are saved because each new one needs both: seed 5 and state 3 become state 2
    // and seed 8.
    const auto oldSeed = static_cast<std::uint32_t>(seed);
    const auto oldState = static_cast<std::uint32_t>(state);
    state = static_cast<std::int32_t>(oldSeed - oldState);
    seed = static_cast<std::int32_t>(oldSeed + oldState);
    return state;
}

std::uint32_t BBSRand::GetNextInt(std::uint32_t lo, std::uint32_t hi) {
    const auto next = static_cast<std::uint32_t>(GetNextInt());
    // hi itself is not drawn when lo < hi: 10 and 13 give 10 to 12.
    const std::uint32_t span = hi - lo;
    return span == 0 ? lo : lo + next % span;
}

float BBSRand::GetNextFloat() { return static_cast<float>(GetNextInt()) * kUnitScale; }

int GetRandomNumber(int low, int high) {
    // Drawn before the range check, so even an empty range advances the shared generator.
    const long draw = lrand48();
    if (high <= low) return low;
    const std::int64_t count = std::int64_t{high} - low + 1;
    return static_cast<int>(low + draw % count);
}
