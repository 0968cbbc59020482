/*
 * Decodes the count in front of a host byte array and limits it to what can be copied.
 */
#include "commonSrc/bridge/FramedBlock.h"

#include <algorithm>

std::int32_t FramedHeaderCount(std::span<const std::uint8_t, kFramedHeaderBytes> header) {
    // Widening to unsigned first keeps the shift by 24 out of the sign bit; bytes 0, 0, 1, 4 give
    // 260.
    const std::uint32_t bits = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                               (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
    return static_cast<std::int32_t>(bits);
}

std::int32_t FramedCopyCount(std::int32_t count, std::int32_t available, std::int32_t wanted) {
    if (count < 1) {
        return 0;
    }
    return std::max(0, std::min({count, available, wanted}));
}
