#pragma once
// The PNG decoder that the textures use: every accepted PNG becomes 8-bit RGBA, bottom row first.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "commonSrc/image/KxGenericPngDecoder.h"

/// Builds an RGBA picture (4 bytes a pixel, rows bottom first, ready for a texture upload) from grey
/// at 1 or 8 bits, RGB at 8 or 16, palette at 4 or 8, grey with alpha at 8 and RGBA at 8 bits,
/// interlaced or not. tRNS transparency gives alpha 0 to matching grey and RGB samples and per-entry
/// alpha to palette pictures; 16-bit samples keep their high byte. A palette index beyond the
/// palette leaves its pixel transparent black. The depth field stays 0.
///
/// Other formats, sizes of 0 or above 65535, pictures whose data cannot be as long as they claim,
/// unknown line filters and data that stops early leave no picture: `Load` false, `GetData` null,
/// width and height 0.
class KxRawPngDecoder final : public KxGenericPngDecoder {
public:
    explicit KxRawPngDecoder(Engine* engine);

    void FreeData() override {}
    /// Exchanges row y with row height - 1 - y. False when there are no pixels.
    bool Flip() override;
    // The pixels are the image's own; the generic decoder keeps none and answers null.
    const std::uint8_t* GetData() const override {
        return Image::GetData();  // NOLINT(bugprone-parent-virtual-call)
    }

    bool PrepareOutput() override;
    bool Output(std::span<const std::uint8_t> bytes) override;
    bool EndOutput() override;

    /// How samples become pixels.
    enum class Layout { kGrey1, kGrey8, kRgb8, kRgb16, kPalette4, kPalette8, kGreyAlpha8, kRgba8 };

private:
    bool StartPass(std::uint32_t pass);
    void FinishRow();
    void ConvertRow(const std::uint8_t* row, std::uint8_t* out, std::size_t step) const;
    void Clear();

    Layout layout_ = Layout::kRgba8;
    std::size_t filterDistance_ = 1;
    std::uint32_t pass_ = 0;  ///< Index into the pass table: 0 alone, or 0 to 6 for Adam7.
    std::uint32_t passWidth_ = 0;
    std::uint32_t passHeight_ = 0;
    std::size_t rowBytes_ = 0;
    std::uint32_t row_ = 0;       ///< Row within the pass.
    std::size_t rowFill_ = 0;     ///< Bytes of the current row received.
    bool awaitingFilter_ = true;  ///< The next byte is the row's filter type.
    std::uint8_t filter_ = 0;
    bool complete_ = false;
    bool damaged_ = false;
    std::vector<std::uint8_t> rowBuffers_;
    std::uint8_t* current_ = nullptr;
    std::uint8_t* previous_ = nullptr;
    std::array<std::uint8_t, KxPngPalette::kMaxEntries * 4> paletteRgba_{};
};
