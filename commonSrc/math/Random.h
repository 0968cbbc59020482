#pragma once
// The maths library's two random-number sources: a square-modulo generator and a draw from the
// system library's generator.

#include <cstdint>

/// A square-modulo generator: each step squares the state modulo the modulus. Nothing in the game
/// creates one.
class BBSRand {
public:
    std::int32_t seed = 867504557;
    std::int32_t state = 867504557;
    std::int32_t modulus = 823571083;

    BBSRand() = default;
    /// Seeds with `s`; the modulus is 917900311 × s, wrapping in 32 bits.
    explicit BBSRand(std::int32_t s);

    /// The next state. A step that lands on 0 reseeds from the seed and the state.
    std::int32_t GetNextInt();
    /// lo + (GetNextInt() mod (hi − lo)), unsigned; lo itself when hi equals lo.
    std::uint32_t GetNextInt(std::uint32_t lo, std::uint32_t hi);
    /// The next state times about 2^−31.
    float GetNextFloat();
};

/// A number from low to high inclusive, drawn from the system generator; `low` when high ≤ low.
[[nodiscard]] int GetRandomNumber(int low, int high);
