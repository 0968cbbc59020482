/*
 * Turns range-coded bytes into values that a model maps to symbols. Each Decode is followed by an
 * Update with the symbol's interval, which relies on the help_ that Decode left.
 */
#include "commonSrc/resource/RangeDecoder.h"

namespace {
constexpr std::uint32_t kBottom = 1U << 23;  // Renormalise while the range is at most this.
constexpr std::uint32_t kInitialRange = 1U << 7;
constexpr std::uint8_t kPastEnd = 0xFF;
}  // namespace

RangeDecoder::RangeDecoder(std::span<const std::uint8_t> source, std::uint32_t start)
    : source_(source), position_(start) {
    NextByte();
    buffer_ = NextByte();
    low_ = buffer_ >> 1;
    range_ = kInitialRange;
}

std::uint8_t RangeDecoder::NextByte() {
    if (position_ >= source_.size()) {
        // Stops counting at 3, which is enough for Overran and cannot wrap.
        if (pastEnd_ <= kLookAhead) ++pastEnd_;
        return kPastEnd;
    }
    return source_[position_++];
}

void RangeDecoder::Renormalize() {
    while (range_ <= kBottom) {
        // The code is one bit out of step with the bytes: the held byte's last bit comes first,
        // then the next byte's upper seven.
        low_ = (low_ << 8) | ((static_cast<std::uint32_t>(buffer_) << 7) & 0xFFU);
        buffer_ = NextByte();
        low_ |= static_cast<std::uint32_t>(buffer_) >> 1;
        range_ <<= 8;
    }
}

std::uint32_t RangeDecoder::Decode(std::uint32_t total) {
    Renormalize();
    help_ = range_ / total;
    const std::uint32_t value = low_ / help_;
    // Division leaves a remainder: range 10 and total 3 give help_ 3, so low_ 9 yields 3, cut to
    // 2.
    return value >= total ? total - 1 : value;
}

void RangeDecoder::Update(std::uint32_t total, std::uint32_t low, std::uint32_t frequency) {
    const std::uint32_t bottom = help_ * low;
    low_ -= bottom;
    range_ = low + frequency < total ? help_ * frequency : range_ - bottom;
}
