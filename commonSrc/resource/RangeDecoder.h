#pragma once
// The decoding side of the byte-oriented range coder of packed archive entries.

#include <cstdint>
#include <span>

/// Reads a range-coded stream: 31 bits of code held in `low` (as an offset above the interval's
/// bottom), a range renormalised to above 2^23 before every decode. All arithmetic is unsigned
/// 32-bit. Reading past the end of the source yields 0xFF bytes. The decoder looks further ahead than
/// the encoder's last bytes reach, by up to `kLookAhead` bytes; a stream that needs more is damaged or
/// cut short, which `Overran()` tells.
class RangeDecoder {
public:
    /// Starts on `source` at `start`: that byte is the encoder's initial carry byte and is skipped.
    RangeDecoder(std::span<const std::uint8_t> source, std::uint32_t start);

    /// The next value below `total` (total - 1 for a damaged stream that points above it). `total`
    /// must be non-zero.
    std::uint32_t Decode(std::uint32_t total);
    /// Narrows the interval to the symbol's [low, low + frequency) of `total`, as decoded last.
    void Update(std::uint32_t total, std::uint32_t low, std::uint32_t frequency);

    /// The decoder's first renormalisation reads three bytes more than the encoder's first, and the
    /// encoder ends with only two bytes of its low end: so a valid stream is read up to two bytes past
    /// its end.
    static constexpr std::uint32_t kLookAhead = 2;

    bool Overran() const { return pastEnd_ > kLookAhead; }

private:
    std::uint8_t NextByte();
    void Renormalize();

    std::span<const std::uint8_t> source_;
    std::uint32_t position_ = 0;
    std::uint32_t low_ = 0;
    std::uint32_t range_ = 0;
    std::uint32_t help_ = 0;  ///< The range divided by the total of the last decode.
    std::uint8_t buffer_ = 0;
    std::uint32_t pastEnd_ = 0;  ///< Bytes read beyond the end of the source.
};
