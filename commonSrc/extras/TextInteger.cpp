/*
 * Parses a signed decimal from the reader's remaining bytes and moves the reader only once the
 * whole number has proved good; every refusal goes through one path that stores 0 and fails the
 * reader.
 */
#include "commonSrc/extras/TextInteger.h"

#include <limits>
#include <span>

#include "commonSrc/resource/ByteReader.h"

namespace {

constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;

bool IsDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

bool Refuse(ByteReader& in, std::int32_t* dest) {
    *dest = 0;
    in.Fail();
    return false;
}

}  // namespace

bool ReadTextInteger(ByteReader& in, std::int32_t* dest) {
    const std::span<const std::uint8_t> rest = in.Rest();
    if (!in.Ok()) {
        return Refuse(in, dest);
    }
    std::size_t at = 0;
    bool negative = false;
    if (at < rest.size() && (rest[at] == '-' || rest[at] == '+')) {
        negative = rest[at] == '-';
        ++at;
    }
    const std::size_t firstDigit = at;
    // Negative values reach one further than positive ones.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t magnitude = 0;
    while (at < rest.size() && IsDigit(rest[at])) {
        magnitude = magnitude * 10 + (rest[at] - '0');
        // Testing after each digit keeps the 64-bit magnitude from overflowing however long the
        // text is; 2147483648 passes after a minus sign and is refused without one.
        if (magnitude > limit) {
            return Refuse(in, dest);
        }
        ++at;
    }
    if (at == firstDigit || at == rest.size()) {
        return Refuse(in, dest);
    }
    // The digits 12 followed by CR LF consume four bytes, 12 followed by a lone CR three.
    const bool crLf = rest[at] == kCarriageReturn && at + 1 < rest.size() && rest[at + 1] == kLineFeed;
    at += crLf ? 2 : 1;
    in.Skip(at);
    *dest = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}
