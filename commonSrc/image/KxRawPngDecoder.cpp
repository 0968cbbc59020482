/*
 * Turns the inflated bytes of a PNG into a bottom-first RGBA picture, one row at a time.
 * PrepareOutput checks the header, sizes the buffers and starts the first pass. Output then
 * collects bytes until a row is full, and FinishRow unfilters it against the row before, spreads
 * its pixels into the picture and moves on to the next row or pass. EndOutput keeps the picture
 * only if the last pass was completed. The calls must come in that order, since the position in
 * the data lives in members that PrepareOutput sets up.
 */
#include "commonSrc/image/KxRawPngDecoder.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "commonSrc/image/PngUnfilter.h"

namespace {

constexpr std::uint32_t kAdam7 = 1;
constexpr std::uint32_t kLargestSide = std::numeric_limits<std::uint16_t>::max();
constexpr std::uint32_t kBytesPerPixel = 4;
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kClear = 0;
// DEFLATE codes 258 bytes in two bits at best, so it never inflates more than this per input byte.
constexpr std::uint64_t kMaxInflateRatio = 1032;

struct PassShape {
    std::uint32_t firstColumn;
    std::uint32_t firstRow;
    std::uint32_t columnStep;
    std::uint32_t rowStep;
};
constexpr std::array<PassShape, 1> kWholePicture = {{{0, 0, 1, 1}}};
// Listed in the order in which the passes follow each other in the data. Together they visit each
// pixel of an 8 by 8 block once: 1 + 1 + 2 + 4 + 8 + 16 + 32 = 64.
constexpr std::array<PassShape, 7> kAdam7Passes = {{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};

struct LayoutShape {
    std::uint32_t bitsPerPixel;
    // The filters work on bytes, so this is 1 where several pixels share a byte.
    std::size_t filterDistance;
};

bool LayoutFor(std::uint32_t colourType, std::uint32_t bitDepth, KxRawPngDecoder::Layout* layout) {
    using Layout = KxRawPngDecoder::Layout;
    struct Accepted {
        std::uint32_t colourType;
        std::uint32_t bitDepth;
        Layout layout;
    };
    constexpr std::array<Accepted, 8> kAccepted = {{
        {kPngGrey, 1, Layout::kGrey1},
        {kPngGrey, 8, Layout::kGrey8},
        {kPngRgb, 8, Layout::kRgb8},
        {kPngRgb, 16, Layout::kRgb16},
        {kPngPalette, 4, Layout::kPalette4},
        {kPngPalette, 8, Layout::kPalette8},
        {kPngGreyAlpha, 8, Layout::kGreyAlpha8},
        {kPngRgba, 8, Layout::kRgba8},
    }};
    for (const Accepted& accepted : kAccepted) {
        if (accepted.colourType == colourType && accepted.bitDepth == bitDepth) {
            *layout = accepted.layout;
            return true;
        }
    }
    return false;
}

LayoutShape ShapeOf(KxRawPngDecoder::Layout layout) {
    using Layout = KxRawPngDecoder::Layout;
    switch (layout) {
        case Layout::kGrey1:
            return {1, 1};
        case Layout::kPalette4:
            return {4, 1};
        case Layout::kGrey8:
        case Layout::kPalette8:
            return {8, 1};
        case Layout::kGreyAlpha8:
            return {16, 2};
        case Layout::kRgb8:
            return {24, 3};
        case Layout::kRgba8:
            return {32, 4};
        case Layout::kRgb16:
            return {48, 6};
    }
    return {32, 4};
}

// Rounds up, as each row starts on a byte boundary: 5 pixels of 4 bits are 20 bits, and (20 + 7) /
// 8 gives 3 bytes.
std::size_t RowBytes(std::uint32_t bitsPerPixel, std::uint32_t pixels) {
    return (std::size_t{pixels} * bitsPerPixel + 7) / 8;
}

// Counts the positions first, first + step and so on below `size`. In the second Adam7 pass a
// width of 13 gives (13 - 4 + 7) / 8 = 2, columns 4 and 12. A width of 4 gives 0, and the test
// keeps the unsigned subtraction from wrapping.
std::uint32_t PassSpan(std::uint32_t size, std::uint32_t first, std::uint32_t step) {
    return size > first ? (size - first + step - 1) / step : 0;
}

std::span<const PassShape> PassesFor(std::uint32_t interlaceMethod) {
    if (interlaceMethod == kAdam7) return kAdam7Passes;
    return kWholePicture;
}

inline void Put(std::uint8_t* out, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    out[0] = r;
    out[1] = g;
    out[2] = b;
    out[3] = a;
}

}  // namespace

KxRawPngDecoder::KxRawPngDecoder(Engine* engine) : KxGenericPngDecoder(engine) {}

void KxRawPngDecoder::Clear() {
    ClearPicture();
    rowBuffers_.clear();
    rowBuffers_.shrink_to_fit();
    current_ = nullptr;
    previous_ = nullptr;
}

bool KxRawPngDecoder::PrepareOutput() {
    // Drops any earlier picture first, so that each refusal below leaves none behind.
    Clear();
    complete_ = false;
    damaged_ = false;
    const KxPngHeader& header = header_;
    if (!LayoutFor(header.colourType, header.bitDepth, &layout_)) return false;
    const bool palettised = layout_ == Layout::kPalette4 || layout_ == Layout::kPalette8;
    if (palettised && palette_.count == 0) return false;
    if (header.compressionMethod != 0 || header.filterMethod != 0 || header.interlaceMethod > kAdam7)
        return false;
    if (header.width == 0 || header.height == 0 || header.width > kLargestSide ||
        header.height > kLargestSide) {
        return false;
    }
    // Widened to 64 bits before multiplying, since the product can exceed the 32 bits of dataSize:
    // 32768 x 32768 pixels need exactly 2^32 bytes and are refused.
    const std::uint64_t outputBytes = std::uint64_t{header.width} * header.height * kBytesPerPixel;
    if (outputBytes > std::numeric_limits<std::uint32_t>::max()) return false;

    const LayoutShape shape = ShapeOf(layout_);
    filterDistance_ = shape.filterDistance;
    const std::span<const PassShape> passes = PassesFor(header.interlaceMethod);
    std::uint64_t filteredBytes = 0;
    std::size_t widestRow = 0;
    for (const PassShape& pass : passes) {
        const std::uint32_t columns = PassSpan(header.width, pass.firstColumn, pass.columnStep);
        const std::uint32_t rows = PassSpan(header.height, pass.firstRow, pass.rowStep);
        if (columns == 0 || rows == 0) continue;
        const std::size_t rowBytes = RowBytes(shape.bitsPerPixel, columns);
        // Each row has one extra byte for its filter type. A 10 by 3 grey picture of 1 bit has
        // 2-byte rows and so 3 x (2 + 1) = 9 bytes.
        filteredBytes += std::uint64_t{rows} * (rowBytes + 1);
        widestRow = std::max(widestRow, rowBytes);
    }
    // A picture longer than its data could ever inflate to is damaged; refusing it here keeps a
    // damaged header from making us allocate for it.
    if (filteredBytes > (std::uint64_t{CompressedSize()} + 1) * kMaxInflateRatio) return false;

    for (std::size_t i = 0; i < palette_.count; ++i) {
        Put(&paletteRgba_[i * 4], palette_.rgb[i * 3], palette_.rgb[i * 3 + 1], palette_.rgb[i * 3 + 2],
            transparency_.paletteAlpha[i]);
    }

    width = static_cast<std::uint16_t>(header.width);
    height = static_cast<std::uint16_t>(header.height);
    pixels.assign(static_cast<std::size_t>(outputBytes), 0);
    dataSize = static_cast<std::uint32_t>(outputBytes);
    rowBuffers_.assign(widestRow * 2, 0);
    current_ = rowBuffers_.data();
    previous_ = rowBuffers_.data() + widestRow;
    complete_ = !StartPass(0);
    return true;
}

// Moves to the first pass from `pass` on that has pixels and resets the row state. False when none
// is left, which the callers take as the end of the picture.
bool KxRawPngDecoder::StartPass(std::uint32_t pass) {
    const std::span<const PassShape> passes = PassesFor(header_.interlaceMethod);
    // Small pictures have passes without pixels; those have no rows in the data either.
    for (pass_ = pass; pass_ < passes.size(); ++pass_) {
        passWidth_ = PassSpan(header_.width, passes[pass_].firstColumn, passes[pass_].columnStep);
        passHeight_ = PassSpan(header_.height, passes[pass_].firstRow, passes[pass_].rowStep);
        if (passWidth_ != 0 && passHeight_ != 0) break;
    }
    if (pass_ >= passes.size()) return false;
    rowBytes_ = RowBytes(ShapeOf(layout_).bitsPerPixel, passWidth_);
    row_ = 0;
    rowFill_ = 0;
    awaitingFilter_ = true;
    // The first row of a pass has no row above it, while the buffer may still hold the last row of
    // the pass before.
    std::fill_n(previous_, rowBytes_, std::uint8_t{0});
    return true;
}

// Pieces may end anywhere, even between a filter byte and its row, because the position is kept in
// members. False means that no more bytes are wanted, after the last row as well as after damage;
// EndOutput tells the two apart.
bool KxRawPngDecoder::Output(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (complete_ || damaged_) return false;
        if (awaitingFilter_) {
            filter_ = bytes[0];
            bytes = bytes.subspan(1);
            awaitingFilter_ = false;
            // Checked here, so FinishRow can ignore the result of UnfilterRow.
            if (filter_ > kPngFilterPaeth) {
                damaged_ = true;
                return false;
            }
            continue;
        }
        const std::size_t piece = std::min(rowBytes_ - rowFill_, bytes.size());
        std::memcpy(current_ + rowFill_, bytes.data(), piece);
        rowFill_ += piece;
        bytes = bytes.subspan(piece);
        if (rowFill_ == rowBytes_) FinishRow();
    }
    return !complete_ && !damaged_;
}

void KxRawPngDecoder::FinishRow() {
    UnfilterRow(filter_, std::span(current_, rowBytes_), std::span(previous_, rowBytes_), filterDistance_);
    const PassShape& shape = PassesFor(header_.interlaceMethod)[pass_];
    // Row 1 of the third Adam7 pass is picture row 4 + 1 x 8 = 12; in a picture 16 high it lands
    // in stored row 16 - 1 - 12 = 3.
    const std::size_t y = shape.firstRow + std::size_t{row_} * shape.rowStep;
    // Rows are stored bottom first.
    std::uint8_t* out =
        pixels.data() + ((std::size_t{height} - 1 - y) * width + shape.firstColumn) * kBytesPerPixel;
    ConvertRow(current_, out, std::size_t{shape.columnStep} * kBytesPerPixel);

    // The restored row becomes the row above for the next one. This must come before StartPass,
    // which zeroes previous_.
    std::swap(current_, previous_);
    rowFill_ = 0;
    awaitingFilter_ = true;
    if (++row_ == passHeight_) complete_ = !StartPass(pass_ + 1);
}

// `step` is the distance in bytes between output pixels, so an interlaced pass leaves gaps for the
// other passes to fill. Transparency keys are compared with the raw samples, before these are
// scaled or narrowed.
void KxRawPngDecoder::ConvertRow(const std::uint8_t* row, std::uint8_t* out, std::size_t step) const {
    const std::uint32_t count = passWidth_;
    const std::array<std::uint32_t, 3>& key = transparency_.values;
    switch (layout_) {
        case Layout::kGrey1:
            for (std::uint32_t x = 0; x < count; ++x, out += step) {
                // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 7 -
                // 2 = 5.
                const std::uint32_t bit = (row[x >> 3] >> (7 - (x & 7))) & 1U;
                const auto grey = static_cast<std::uint8_t>(bit != 0 ? 255 : 0);
                Put(out, grey, grey, grey, bit == key[0] ? kClear : kOpaque);
            }
            break;
        case Layout::kGrey8:
            for (std::uint32_t x = 0; x < count; ++x, out += step) {
                const std::uint8_t grey = row[x];
                Put(out, grey, grey, grey, grey == key[0] ? kClear : kOpaque);
            }
            break;
        case Layout::kRgb8:
            for (std::uint32_t x = 0; x < count; ++x, out += step, row += 3) {
                const bool clear = row[0] == key[0] && row[1] == key[1] && row[2] == key[2];
                Put(out, row[0], row[1], row[2], clear ? kClear : kOpaque);
            }
            break;
        case Layout::kRgb16:
            for (std::uint32_t x = 0; x < count; ++x, out += step, row += 6) {
                const std::uint32_t r = (std::uint32_t{row[0]} << 8) | row[1];
                const std::uint32_t g = (std::uint32_t{row[2]} << 8) | row[3];
                const std::uint32_t b = (std::uint32_t{row[4]} << 8) | row[5];
                // All 16 bits count: with a red key of 0x1200 a red sample of 0x12FF stays opaque,
                // although both would be stored as 0x12.
                const bool clear = r == key[0] && g == key[1] && b == key[2];
                Put(out, row[0], row[2], row[4], clear ? kClear : kOpaque);
            }
            break;
        case Layout::kPalette4:
        case Layout::kPalette8:
            for (std::uint32_t x = 0; x < count; ++x, out += step) {
                // At 4 bits two indices share a byte, the left one in the high half: x = 3 reads
                // the low half of byte 1.
                const std::uint32_t index =
                    layout_ == Layout::kPalette8 ? row[x] : (row[x >> 1] >> ((x & 1) != 0 ? 0 : 4)) & 0xFU;
                if (index < palette_.count)
                    std::memcpy(out, &paletteRgba_[std::size_t{index} * 4], kBytesPerPixel);
            }
            break;
        case Layout::kGreyAlpha8:
            for (std::uint32_t x = 0; x < count; ++x, out += step, row += 2)
                Put(out, row[0], row[0], row[0], row[1]);
            break;
        case Layout::kRgba8:
            // Output pixels are adjacent without interlacing and in the last Adam7 pass, so the
            // row can be copied whole.
            if (step == kBytesPerPixel) {
                std::memcpy(out, row, std::size_t{count} * kBytesPerPixel);
                break;
            }
            for (std::uint32_t x = 0; x < count; ++x, out += step, row += 4) {
                std::memcpy(out, row, kBytesPerPixel);
            }
            break;
    }
}

// Rows that did not arrive show up here as complete_ still being false, and the half-filled
// picture is dropped.
bool KxRawPngDecoder::EndOutput() {
    if (!complete_ || damaged_) {
        Clear();
        return false;
    }
    glFormat = kImageFormatRgba;
    glType = kImageTypeUnsignedByte;
    return true;
}

bool KxRawPngDecoder::Flip() {
    if (pixels.empty()) return false;
    const std::size_t rowBytes = std::size_t{width} * kBytesPerPixel;
    for (std::size_t y = 0; y < height / 2U; ++y) {
        const auto top = pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        const auto bottom = pixels.begin() + static_cast<std::ptrdiff_t>((height - 1U - y) * rowBytes);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
    }
    return true;
}
