#pragma once
// The encoding side of the range coder of packed archive entries.

#include <cstdint>
#include <vector>

/// Writes a range-coded stream that `RangeDecoder` reads back: a 31-bit low end, a range kept above
/// 2^23, a one-byte buffer that can still take a carry and a count of pending 0xFF bytes.
class RangeEncoder {
public:
    /// Appends to `out`, beginning with the initial carry byte.
    explicit RangeEncoder(std::vector<std::uint8_t>& out) : out_(out) {}

    /// Codes the interval [low, low + frequency) of `total`.
    void Encode(std::uint32_t total, std::uint32_t low, std::uint32_t frequency);
    /// Writes out the rest of the low end. Nothing may be encoded after it.
    void Flush();

private:
    void Renormalize();
    void PutBufferAndPending(bool carry);

    std::vector<std::uint8_t>& out_;
    std::uint32_t low_ = 0;
    std::uint32_t range_ = 1U << 31;
    std::uint32_t pending_ = 0;  ///< 0xFF bytes waiting to learn whether a carry reaches them.
    std::uint8_t buffer_ = 0xB1;
};
