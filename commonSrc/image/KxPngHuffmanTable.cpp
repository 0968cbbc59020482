/*
 * Turns a list of code lengths into canonical Huffman codes and decodes them. Build checks the
 * lengths, sorts the symbols by code and fills the lookup table; DecodeSlowly uses the counts and
 * sorted symbols for codes too long for that table. After a failed Build the table must not be
 * used for decoding.
 */
#include "commonSrc/image/KxPngHuffmanTable.h"

#include <algorithm>

namespace {

// DEFLATE sends a code's top bit first, while the reader's first bit is the lowest, so table slots
// need the code reversed: 011 becomes 110.
std::uint32_t ReverseBits(std::uint32_t code, std::uint32_t length) {
    std::uint32_t reversed = 0;
    for (std::uint32_t i = 0; i < length; ++i) {
        reversed = (reversed << 1) | (code & 1U);
        code >>= 1;
    }
    return reversed;
}

}  // namespace

bool KxPngHuffmanTable::Build(std::span<const std::uint8_t> lengths, Completeness completeness) {
    fast_.fill(0);
    countOfLength_.fill(0);
    if (lengths.size() > kMaxSymbols) return false;
    for (const std::uint8_t length : lengths) {
        if (length > kMaxBits) return false;
        ++countOfLength_[length];
    }
    countOfLength_[0] = 0;

    // Every length must leave room for its codes; what is left over makes the code incomplete.
    std::int32_t left = 1;
    std::uint32_t longest = 0;
    for (std::uint32_t length = 1; length <= kMaxBits; ++length) {
        // Lengths 1, 2, 2 leave 1, then 0, a complete code; three lengths of 1 give -1 and are
        // refused.
        left = left * 2 - countOfLength_[length];
        if (left < 0) return false;
        if (countOfLength_[length] != 0) longest = length;
    }
    // With no codes at all longest is 0 and the build succeeds, but each decode then gives
    // kInvalid.
    if (left > 0 && longest > 0 && (completeness == Completeness::kMustBeComplete || longest != 1)) {
        return false;
    }

    // Canonical codes: shorter codes first, then by symbol.
    std::array<std::uint16_t, kMaxBits + 2> firstIndex{};
    for (std::uint32_t length = 1; length <= kMaxBits; ++length) {
        firstIndex[length + 1] = static_cast<std::uint16_t>(firstIndex[length] + countOfLength_[length]);
    }
    std::array<std::uint16_t, kMaxBits + 2> nextIndex = firstIndex;
    for (std::uint32_t symbol = 0; symbol < lengths.size(); ++symbol) {
        if (lengths[symbol] != 0)
            symbolsByCode_[nextIndex[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
    }

    std::uint32_t code = 0;
    for (std::uint32_t length = 1; length <= kMaxBits; ++length) {
        // For symbols 0, 1, 2 with lengths 2, 1, 2, symbol 1 gets code 0, symbol 0 gets 10 and
        // symbol 2 gets 11. The loop header advances the code even when a long one is skipped.
        for (std::uint32_t i = firstIndex[length]; i < firstIndex[length + 1U]; ++i, ++code) {
            if (length > kFastBits) continue;
            const auto entry = static_cast<std::uint16_t>((symbolsByCode_[i] << kSymbolShift) | length);
            // The bits after a short code can be anything, so a 3-bit code fills every eighth
            // slot, 128 in all.
            for (std::uint32_t slot = ReverseBits(code, length); slot < fast_.size(); slot += 1U << length) {
                fast_[slot] = entry;
            }
        }
        code <<= 1;
    }
    return true;
}

std::uint32_t KxPngHuffmanTable::DecodeSlowly(PngBitReader& bits) const {
    // Walks the canonical code: at each length, codes first..first+count-1 are that length's.
    const std::uint32_t window = bits.Peek(kMaxBits);
    std::uint32_t code = 0;
    std::uint32_t first = 0;
    std::uint32_t index = 0;
    for (std::uint32_t length = 1; length <= kMaxBits; ++length) {
        code |= (window >> (length - 1)) & 1U;
        const std::uint32_t count = countOfLength_[length];
        // code never falls below first here, so the unsigned difference cannot wrap.
        if (code - first < count) {
            bits.Consume(length);
            return symbolsByCode_[index + code - first];
        }
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return kInvalid;
}
