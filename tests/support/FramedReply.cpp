/*
 * Builds host replies as header and data in one byte vector, sound or broken in a chosen way, and
 * reads the count back from such a vector. MakeFramedReply first works out how many bytes an
 * honest host could give, then picks a count and a slice of the data that may disagree. The
 * consumed field follows the data really copied, not the count.
 */
#include "tests/support/FramedReply.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderBytes = 4;

// The vector must already hold four bytes. Shifting the unsigned copy puts the top byte first, so
// 258 is stored as 0, 0, 1, 2.
void PutCount(std::vector<std::uint8_t>& bytes, std::int32_t count) {
    const auto value = static_cast<std::uint32_t>(count);
    bytes[0] = static_cast<std::uint8_t>(value >> 24);
    bytes[1] = static_cast<std::uint8_t>(value >> 16);
    bytes[2] = static_cast<std::uint8_t>(value >> 8);
    bytes[3] = static_cast<std::uint8_t>(value);
}

// The count is written as given and not compared with the data, which lets a caller make the two
// differ.
FramedReply WithData(std::span<const std::uint8_t> data, std::int32_t count) {
    FramedReply reply;
    reply.bytes.resize(kHeaderBytes + data.size());
    PutCount(reply.bytes, count);
    std::copy(data.begin(), data.end(), reply.bytes.begin() + kHeaderBytes);
    reply.consumed = data.size();
    return reply;
}

}  // namespace

FramedReply MakeFramedReply(std::span<const std::uint8_t> available, std::int32_t wanted,
                            std::int32_t blockSize, Framing framing) {
    // Negative requests count as 0. With 40 bytes available, 100 wanted and a block size of 32,
    // this gives 32.
    const std::size_t honest = std::min({available.size(), static_cast<std::size_t>(std::max(wanted, 0)),
                                         static_cast<std::size_t>(std::max(blockSize, 0))});
    switch (framing) {
        case Framing::kHonest:
            return WithData(available.first(honest), static_cast<std::int32_t>(honest));
        case Framing::kZeroCount:
            return WithData({}, 0);
        case Framing::kOverCounted: {
            // The block size plays no part here. With 100 wanted and 40 available, the count is
            // 116, followed by 40 real bytes and 76 fill bytes, and consumed is 40.
            const std::size_t size = static_cast<std::size_t>(std::max(wanted, 0)) + kOverCount;
            const std::size_t real = std::min(size, available.size());
            FramedReply reply = WithData(available.first(real), static_cast<std::int32_t>(size));
            reply.bytes.resize(kHeaderBytes + size, kOverCountFill);
            return reply;
        }
        case Framing::kShortArray: {
            // An honest 7 gives 3 bytes under a count of 7. At the end of the data the count is
            // raised to 1, so it still exceeds the 0 bytes that follow.
            const std::size_t half = honest / 2;
            return WithData(available.first(half),
                            static_cast<std::int32_t>(std::max<std::size_t>(honest, 1)));
        }
        case Framing::kTruncatedHeader: {
            FramedReply reply;
            reply.bytes = {0, 0};
            return reply;
        }
        case Framing::kNullArray: {
            FramedReply reply;
            reply.null = true;
            return reply;
        }
    }
    return {};
}

std::int32_t FramedCount(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes) return 0;
    const std::uint32_t value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    return static_cast<std::int32_t>(value);
}

std::string_view FramingName(Framing framing) {
    switch (framing) {
        case Framing::kHonest:
            return "honest";
        case Framing::kZeroCount:
            return "zero count";
        case Framing::kOverCounted:
            return "over-counted";
        case Framing::kShortArray:
            return "short array";
        case Framing::kTruncatedHeader:
            return "truncated header";
        case Framing::kNullArray:
            return "null array";
    }
    return "?";
}
