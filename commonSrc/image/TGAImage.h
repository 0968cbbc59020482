#pragma once
// The TGA decoder: uncompressed and run-length true-colour, grey and colour-mapped pictures.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/image/Image.h"

/// One RGB colour, as `SetAlpha32` compares it.
struct rgb_t {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

/// Decodes TGA image types 1 (colour-mapped, 256 BGR entries), 2 and 10 (true colour, plain and
/// run-length) and 3 and 11 (grey). Rows stay in file order whatever the header's origin bit says.
/// True-colour pixels come out RGB or RGBA; 16-bit pixels stay as stored 5-6-5 words.
///
/// `Load` fails, leaving no pixels, for a missing file, another image type, a pixel size the type
/// cannot have, a size of 0, or a file shorter than its header promises. The file's bytes are not
/// kept in the archive cache either way.
class TGAImage : public Image {
public:
    explicit TGAImage(Engine* engine);

    bool Load(std::string_view fileName) override;
    /// Decodes a whole TGA file held in memory. Same results as `Load`.
    bool Decode(std::span<const std::uint8_t> file);
    void FreeData() override;
    /// Exchanges row y with row height - 1 - y. False when there are no pixels.
    bool Flip() override;
    const std::uint8_t* GetPalette() const override;
    /// BGR and BGRA pixels become RGB and RGBA; other depths are left alone.
    void SwapBlueAndRed();

    // Conversions. Each needs the depth it names and returns nothing (or changes nothing) otherwise.

    /// 32-bit: sets the alpha of every pixel whose RGB equals `colour`, or of every pixel when null.
    void SetAlpha32(const rgb_t* colour, std::uint8_t alpha);
    /// 24-bit: becomes a 32-bit RGBA picture with the given alpha.
    void AddAlphaChannel(std::uint8_t alpha);
    /// 32-bit: one byte a pixel, (R + G + B) / 3 rounded down.
    std::vector<std::uint8_t> GetLuminance() const;
    /// 32-bit: the alpha bytes.
    std::vector<std::uint8_t> GetAlpha() const;
    /// 24-bit pictures first gain alpha 255; then luminance and alpha bytes per pixel.
    std::vector<std::uint8_t> GetLuminanceAlpha();
    /// 24-bit: 16-bit words, red in the top 5 bits, green in the middle 6, blue in the low 5.
    std::vector<std::uint16_t> Get565() const;
    /// 24-bit pictures first gain alpha 255; words of red 5, green 5, blue 5, alpha 1 bits.
    std::vector<std::uint16_t> Get5551();
    /// 24-bit pictures first gain alpha 255; words of red, green, blue and alpha 4 bits each.
    std::vector<std::uint16_t> Get4444();
    /// Reads the palette of the file last loaded again from the archives. False when it cannot.
    bool LoadTgaPalette();

private:
    void Reset();
    bool DecodePixels(std::span<const std::uint8_t> file);
    void Describe();

    static constexpr std::size_t kPaletteBytes = 768;

    std::uint8_t imageType_ = 0;
    std::uint32_t bytesPerPixel_ = 0;
    bool hasPalette_ = false;
    std::array<std::uint8_t, kPaletteBytes> palette_{};
    std::string fileName_;
};
