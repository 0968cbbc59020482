#pragma once
// Restores the bytes of a packed archive entry.

#include <cstdint>
#include <span>

/// Layout of a packed stream: the model flag, the unpacked length (which the decoder does not use:
/// the archive entry gives it), the coder's initial carry byte, then the coder's bytes.
inline constexpr std::uint32_t kPackedFlagOffset = 0;
inline constexpr std::uint32_t kPackedLengthOffset = 1;
inline constexpr std::uint32_t kPackedCoderOffset = 5;
inline constexpr std::uint32_t kPackedHeaderSize = 5;

/// The model never gives a byte more than 254/255 of the range, so each byte costs at least 1/177
/// of a bit: no valid stream unpacks to more than this many bytes per packed byte.
inline constexpr std::uint32_t kMaxPackRatio = 1500;

/// Decodes `packed` into exactly `unpacked.size()` bytes. False when the stream proves damaged: it is
/// too short for its bytes, or codes a value no encoder writes. `unpacked` is then fully written but
/// its contents are meaningless.
bool UnCompress(std::span<const std::uint8_t> packed, std::span<std::uint8_t> unpacked);
