#pragma once
// The bit reader of the PNG inflater: DEFLATE bits least significant first, 64 at a time.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

/// Reads bits from a byte span. Past the end it supplies zero bits and counts them; `Overran()`
/// tells when any of those were consumed, which means the stream was cut short.
class PngBitReader {
public:
    explicit PngBitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    /// Tops the buffer up to at least 56 bits.
    void Refill() {
        if (position_ + sizeof(std::uint64_t) <= bytes_.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes_.data() + position_, sizeof word);
            if constexpr (std::endian::native == std::endian::big) word = ByteSwap(word);
            bits_ |= word << count_;
            position_ += (63U - count_) >> 3;
            count_ |= 56U;
            return;
        }
        while (count_ < 56U) {
            std::uint64_t byte = 0;
            if (position_ < bytes_.size()) {
                byte = bytes_[position_++];
            } else {
                ++padding_;
            }
            bits_ |= byte << count_;
            count_ += 8U;
        }
    }

    /// The next `count` bits (count <= 56 after a refill), not consumed.
    std::uint32_t Peek(std::uint32_t count) const {
        return static_cast<std::uint32_t>(bits_ & ((std::uint64_t{1} << count) - 1U));
    }
    void Consume(std::uint32_t count) {
        bits_ >>= count;
        count_ -= count;
    }
    /// Refills when needed, then takes `count` bits (count <= 32).
    std::uint32_t Take(std::uint32_t count) {
        if (count_ < count) Refill();
        const std::uint32_t value = Peek(count);
        Consume(count);
        return value;
    }
    std::uint32_t Buffered() const { return count_; }

    /// Drops the bits up to the next byte boundary.
    void AlignToByte() { Consume(count_ & 7U); }
    /// After `AlignToByte`: gives the whole buffered bytes back to the input, so that it can be read
    /// as bytes. False when some of them were padding past the end that had been consumed.
    bool ReturnBufferedBytes() {
        std::uint32_t unread = count_ / 8U;
        if (padding_ > unread) return false;
        unread -= padding_;
        padding_ = 0;
        position_ -= unread;
        bits_ = 0;
        count_ = 0;
        return true;
    }
    /// After `ReturnBufferedBytes`: the next `count` whole bytes, consumed, or an empty span.
    std::span<const std::uint8_t> TakeBytes(std::size_t count) {
        if (count > bytes_.size() - position_) return {};
        const std::span<const std::uint8_t> taken = bytes_.subspan(position_, count);
        position_ += count;
        return taken;
    }
    std::size_t BytesLeft() const { return bytes_.size() - position_; }

    /// True when bits beyond the end of the input have been consumed.
    bool Overran() const { return padding_ * 8U > count_; }

private:
    static std::uint64_t ByteSwap(std::uint64_t v) {
        std::uint64_t out = 0;
        for (int i = 0; i < 8; ++i) {
            out = (out << 8) | (v & 0xFFU);
            v >>= 8;
        }
        return out;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::uint64_t bits_ = 0;
    std::uint32_t count_ = 0;
    std::uint32_t padding_ = 0;  ///< Zero bytes added past the end.
};
