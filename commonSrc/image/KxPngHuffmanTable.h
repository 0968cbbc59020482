#pragma once
// Canonical Huffman codes of DEFLATE, decoded through a lookup table.

#include <array>
#include <cstdint>
#include <span>

#include "commonSrc/image/PngBitReader.h"

/// One DEFLATE code (literal/length, distance or code-length alphabet) built from its code lengths.
/// Codes of up to `kFastBits` bits are found with one table lookup; longer ones by walking the
/// canonical code a bit at a time.
class KxPngHuffmanTable {
public:
    static constexpr std::uint32_t kMaxBits = 15;
    static constexpr std::uint32_t kMaxSymbols = 288;
    static constexpr std::uint32_t kFastBits = 10;
    /// What `Decode` returns for a bit pattern that is no code.
    static constexpr std::uint32_t kInvalid = 0xFFFF;

    /// Whether incomplete codes are allowed: DEFLATE allows one only for a lone code of one bit in
    /// the literal/length and distance alphabets.
    enum class Completeness { kMustBeComplete, kLoneCodeAllowed };

    /// Builds the code. False for over-subscribed lengths, for an incomplete code where it is not
    /// allowed, or for lengths above 15.
    bool Build(std::span<const std::uint8_t> lengths, Completeness completeness);

    /// Decodes one symbol; the reader must hold at least 15 bits. kInvalid for no code.
    std::uint32_t Decode(PngBitReader& bits) const {
        const std::uint16_t entry = fast_[bits.Peek(kFastBits)];
        if (entry != 0) {
            bits.Consume(entry & kLengthMask);
            return entry >> kSymbolShift;
        }
        return DecodeSlowly(bits);
    }

private:
    static constexpr std::uint16_t kLengthMask = 0xF;
    static constexpr std::uint32_t kSymbolShift = 4;

    std::uint32_t DecodeSlowly(PngBitReader& bits) const;

    std::array<std::uint16_t, 1U << kFastBits> fast_{};  ///< symbol << 4 | length; 0: look further.
    std::array<std::uint16_t, kMaxBits + 1> countOfLength_{};
    std::array<std::uint16_t, kMaxSymbols> symbolsByCode_{};
};
