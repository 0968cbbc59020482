#pragma once
// The framing of the byte arrays that the host returns for resource and file reads: a 4-byte
// big-endian signed count n, then n data bytes.

#include <cstdint>
#include <span>

/// Bytes in front of a block's data.
inline constexpr std::int32_t kFramedHeaderBytes = 4;

/// The big-endian signed count in the first four bytes of `header` (which holds at least four).
[[nodiscard]] std::int32_t FramedHeaderCount(std::span<const std::uint8_t, kFramedHeaderBytes> header);

/// How many data bytes of a block to copy: its count, cut to the data bytes that the array really
/// holds (`available`) and to the bytes still wanted. 0 or less ends the read; a count of 0 or less
/// always does.
[[nodiscard]] std::int32_t FramedCopyCount(std::int32_t count, std::int32_t available, std::int32_t wanted);
