/*
 * Restores filtered PNG rows by adding back, modulo 256, the prediction made from neighbouring
 * bytes. UnfilterRow turns the pixel distance into a template argument, and Unfilter then picks
 * the loop for the filter type.
 */
#include "commonSrc/image/PngUnfilter.h"

#include <cstdlib>

namespace {

// Picks the neighbour closest to left + above - aboveLeft. For 10, 20 and 15 the estimate is 15,
// so aboveLeft wins with distance 0. Ties go to left, then above; the order must stay, because the
// encoder predicted with the same one.
inline std::uint8_t Paeth(std::uint32_t left, std::uint32_t above, std::uint32_t aboveLeft) {
    const int estimate = static_cast<int>(left + above) - static_cast<int>(aboveLeft);
    const int toLeft = std::abs(estimate - static_cast<int>(left));
    const int toAbove = std::abs(estimate - static_cast<int>(above));
    const int toAboveLeft = std::abs(estimate - static_cast<int>(aboveLeft));
    if (toLeft <= toAbove && toLeft <= toAboveLeft) return static_cast<std::uint8_t>(left);
    if (toAbove <= toAboveLeft) return static_cast<std::uint8_t>(above);
    return static_cast<std::uint8_t>(aboveLeft);
}

template <std::size_t kDistance>
void UndoSub(std::uint8_t* row, std::size_t size) {
    // Runs upwards because each byte needs the already restored byte one pixel to its left. The
    // first pixel has only zeros there and stays as it is.
    for (std::size_t i = kDistance; i < size; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + row[i - kDistance]);
}

void UndoUp(std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
}

template <std::size_t kDistance>
void UndoAverage(std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
    // Keeps the first loop inside a row shorter than one pixel.
    const std::size_t first = kDistance < size ? kDistance : size;
    for (std::size_t i = 0; i < first; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + (previous[i] >> 1));
    for (std::size_t i = kDistance; i < size; ++i) {
        // The sum is formed in int, so its carry survives the halving: 200 and 100 give 150, where
        // an 8-bit sum would wrap to 44 and give 22.
        row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - kDistance] + previous[i]) >> 1));
    }
}

template <std::size_t kDistance>
void UndoPaeth(std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
    const std::size_t first = kDistance < size ? kDistance : size;
    // With zeros to the left, Paeth picks the byte above.
    for (std::size_t i = 0; i < first; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + previous[i]);
    for (std::size_t i = kDistance; i < size; ++i) {
        row[i] = static_cast<std::uint8_t>(row[i] +
                                           Paeth(row[i - kDistance], previous[i], previous[i - kDistance]));
    }
}

template <std::size_t kDistance>
bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* previous, std::size_t size) {
    switch (filter) {
        case kPngFilterNone:
            return true;
        case kPngFilterSub:
            UndoSub<kDistance>(row, size);
            return true;
        case kPngFilterUp:
            UndoUp(row, previous, size);
            return true;
        case kPngFilterAverage:
            UndoAverage<kDistance>(row, previous, size);
            return true;
        case kPngFilterPaeth:
            UndoPaeth<kDistance>(row, previous, size);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool UnfilterRow(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> previous,
                 std::size_t distance) {
    // The loops index the row above with the same positions as the row, so a shorter one is
    // refused before anything is written.
    if (previous.size() < row.size()) return false;
    std::uint8_t* const bytes = row.data();
    const std::uint8_t* const above = previous.data();
    const std::size_t size = row.size();
    switch (distance) {
        case 1:
            return Unfilter<1>(filter, bytes, above, size);
        case 2:
            return Unfilter<2>(filter, bytes, above, size);
        case 3:
            return Unfilter<3>(filter, bytes, above, size);
        case 4:
            return Unfilter<4>(filter, bytes, above, size);
        case 6:
            return Unfilter<6>(filter, bytes, above, size);
        case 8:
            return Unfilter<8>(filter, bytes, above, size);
        // A distance without an instance fails for each filter type, even for rows that are not
        // filtered.
        default:
            return false;
    }
}
