#pragma once
// The byte arrays with which the host answers "readResource" and "fread": a 4-byte big-endian signed
// count n, then n data bytes. A test can make the host break the framing in the ways a faulty host
// might, to see that the library copes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

enum class Framing : std::uint8_t {
    kHonest,           ///< the count, then exactly that many bytes; a count of 0 at the end
    kZeroCount,        ///< a count of 0 while data remains
    kOverCounted,      ///< more bytes than were asked for, and a count that says so
    kShortArray,       ///< a count larger than the bytes that follow it
    kTruncatedHeader,  ///< an array of 2 bytes, too short to hold a count
    kNullArray,        ///< no array at all
};

/// How many more bytes than asked an over-counted reply carries.
constexpr int kOverCount = 16;
/// The byte that pads an over-counted reply past the end of the data.
constexpr std::uint8_t kOverCountFill = 0xEE;

struct FramedReply {
    bool null = false;                ///< answer with a null array
    std::vector<std::uint8_t> bytes;  ///< the whole array, header included
    std::size_t consumed = 0;         ///< data bytes taken from the stream
};

/// Frames a reply to a request for `wanted` bytes from `available` (the stream from its position on),
/// giving at most `blockSize` bytes when honest.
FramedReply MakeFramedReply(std::span<const std::uint8_t> available, std::int32_t wanted,
                            std::int32_t blockSize, Framing framing);

/// The count in the header of a framed array, or 0 when it has none.
std::int32_t FramedCount(std::span<const std::uint8_t> bytes);
std::string_view FramingName(Framing framing);
