/*
 * Narrows an interval for each coded symbol and emits its top bytes. Encode makes room through
 * Renormalize before dividing the range; bytes that a later addition could still change wait in
 * `buffer_` and `pending_`. Flush ends the stream.
 */
#include "content/formats/RangeEncoder.h"

namespace {
constexpr std::uint32_t kBottom = 1U << 23;
constexpr std::uint32_t kTopBit = 1U << 31;
constexpr std::uint32_t kCodeMask = kTopBit - 1;
constexpr std::uint32_t kSafeLow = 0x7F800000;  // Below this no carry can reach the buffer.
constexpr std::uint32_t kShift = 23;
}  // namespace

void RangeEncoder::PutBufferAndPending(bool carry) {
    out_.push_back(static_cast<std::uint8_t>(buffer_ + (carry ? 1 : 0)));
    // A carry turns the waiting 0xFF bytes into 0x00 as it ripples through them into `buffer_`.
    const std::uint8_t fill = carry ? 0x00 : 0xFF;
    for (; pending_ > 0; --pending_)
        out_.push_back(fill);
}

void RangeEncoder::Renormalize() {
    while (range_ <= kBottom) {
        if (low_ < kSafeLow) {
            PutBufferAndPending(false);
            buffer_ = static_cast<std::uint8_t>(low_ >> kShift);
        } else if ((low_ & kTopBit) != 0) {
            PutBufferAndPending(true);
            buffer_ = static_cast<std::uint8_t>(low_ >> kShift);
        } else {
            ++pending_;
        }
        low_ = (low_ << 8) & kCodeMask;
        range_ <<= 8;
    }
}

void RangeEncoder::Encode(std::uint32_t total, std::uint32_t low, std::uint32_t frequency) {
    Renormalize();
    const std::uint32_t step = range_ / total;
    const std::uint32_t bottom = step * low;
    // The last interval also takes what the division left over: with range 2^31, total 3, low 2
    // and frequency 1 it gets 715827884, two more than `step`.
    range_ = low + frequency < total ? step * frequency : range_ - bottom;
    low_ += bottom;
}

void RangeEncoder::Flush() {
    Renormalize();
    const std::uint32_t top = low_ >> kShift;
    PutBufferAndPending(top >= 256);
    out_.push_back(static_cast<std::uint8_t>(top));
    out_.push_back(static_cast<std::uint8_t>(low_ >> 15));
}
