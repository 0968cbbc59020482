#pragma once
// The packed-stream compressor: the encoding side of the archive decompressor's format.

#include <cstdint>
#include <span>
#include <vector>

/// Packs `source` into a stream that `UnCompress` restores: the model flag byte, the source size
/// (4 bytes, little-endian), then the range coder's bytes. `useOrder1` selects the order-1 model;
/// without it only orders 0 and -1 are used.
std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> source, bool useOrder1);
