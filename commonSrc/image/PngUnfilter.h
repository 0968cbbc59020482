#pragma once
// Undoing the PNG line filters.

#include <cstddef>
#include <cstdint>
#include <span>

/// The five line filters of the PNG format.
enum PngFilter : std::uint8_t {
    kPngFilterNone = 0,
    kPngFilterSub = 1,
    kPngFilterUp = 2,
    kPngFilterAverage = 3,
    kPngFilterPaeth = 4,
};

/// Restores one row in place. `previous` is the restored row above (zeros for the first row of the
/// picture or of an interlace pass), as long as `row`; `distance` is the bytes of one whole pixel, 1
/// for depths below 8 bits. Bytes left of the first pixel count as zeros. False for a filter type
/// the format does not define, with the row left as it was.
bool UnfilterRow(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> previous,
                 std::size_t distance);
