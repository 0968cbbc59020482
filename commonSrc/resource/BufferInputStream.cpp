/*
 * Reads and repositions within a borrowed memory block, keeping position_ between 0 and size_ so
 * that size_ - position_ can't wrap. Reading may bring the position to size_, whereas seek goes no
 * further than the last byte.
 */
#include "commonSrc/resource/BufferInputStream.h"

#include <algorithm>
#include <cstring>

int QZBufferInputStream::read(char* dest, int count) {
    if (count <= 0) return 0;
    const std::uint32_t copied = std::min(static_cast<std::uint32_t>(count), size_ - position_);
    if (copied == 0) return 0;
    std::memcpy(dest, data_ + position_, copied);
    position_ += copied;
    return static_cast<int>(copied);
}

int QZBufferInputStream::seek(int offset, int origin) {
    std::int64_t target = 0;
    switch (origin) {
        case kFromStart:
            target = offset;
            break;
        case kFromCurrent:
            target = std::int64_t{position_} + offset;
            break;
        case kFromEnd:
            // Offset 0 lands on the last byte, not past it.
            target = std::int64_t{size_} - 1 + offset;
            break;
        default:
            return 1;
    }
    // With 10 bytes, offset 0 from the end gives 9 and succeeds; target 10 is refused, as is every
    // target in an empty block.
    if (target < 0 || target >= std::int64_t{size_}) return 1;
    position_ = static_cast<std::uint32_t>(target);
    return 0;
}

int QZBufferInputStream::available() { return static_cast<int>(size_ - position_); }

int QZBufferInputStream::tell() { return static_cast<int>(position_); }
