#pragma once
// The PNG reader: signature, chunks and the compressed image data, handed to output hooks.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "commonSrc/image/Image.h"

/// The IHDR fields.
struct KxPngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitDepth = 0;
    std::uint32_t colourType = 0;
    std::uint32_t compressionMethod = 0;
    std::uint32_t filterMethod = 0;
    std::uint32_t interlaceMethod = 0;
};

/// The PLTE entries.
struct KxPngPalette {
    static constexpr std::size_t kMaxEntries = 256;
    std::uint32_t count = 0;
    std::array<std::uint8_t, kMaxEntries * 3> rgb{};
};

/// The tRNS chunk. Grey pictures use `values[0]`, RGB pictures all three; a value no sample can equal
/// stands for none. Palette pictures take one alpha per entry: entries the chunk does not reach are
/// opaque.
struct KxPngTransparency {
    static constexpr std::uint32_t kNone = 0x7FFFFFFF;
    std::array<std::uint32_t, 3> values = {kNone, kNone, kNone};
    std::array<std::uint8_t, KxPngPalette::kMaxEntries> paletteAlpha = InitialAlpha();

private:
    static constexpr std::array<std::uint8_t, KxPngPalette::kMaxEntries> InitialAlpha() {
        std::array<std::uint8_t, KxPngPalette::kMaxEntries> alpha{};
        alpha.fill(255);
        return alpha;
    }
};

/// PNG colour types.
enum KxPngColourType : std::uint32_t {
    kPngGrey = 0,
    kPngRgb = 2,
    kPngPalette = 3,
    kPngGreyAlpha = 4,
    kPngRgba = 6,
};

/// Reads a PNG file: checks the signature, reads the chunks up to IEND (CRCs are not checked),
/// gathers the IDAT data and inflates it, passing the bytes to `Output`. What becomes of the bytes is
/// up to the hooks, which here accept everything and build nothing.
///
/// Fails (`Load` false, no picture) for a missing file, a wrong signature, a chunk running past the
/// end of the file, a second IHDR, a palette whose length is not a whole number of entries or exceeds 256
/// entries, a format the hooks refuse, and image data that is damaged or ends before the picture does.
class KxGenericPngDecoder : public Image {
public:
    explicit KxGenericPngDecoder(Engine* engine);

    /// Decodes the named file from the archives; its bytes are not kept in the archive cache.
    bool Load(std::string_view fileName) override;
    /// Decodes a whole PNG file held in memory.
    bool Decode(std::span<const std::uint8_t> file);
    const std::uint8_t* GetData() const override { return nullptr; }

    /// Called once the chunks are read; false refuses the picture.
    virtual bool PrepareOutput() { return true; }
    /// The next inflated bytes, in order. False when no more are wanted.
    virtual bool Output(std::span<const std::uint8_t> /*bytes*/) { return true; }
    /// Called after the data; true when the picture is complete.
    virtual bool EndOutput() { return true; }

    const KxPngHeader& Header() const { return header_; }

protected:
    /// Bytes of image data gathered from the IDAT chunks.
    std::size_t CompressedSize() const { return imageData_.size(); }

    KxPngHeader header_;
    KxPngPalette palette_;
    KxPngTransparency transparency_;
    static constexpr std::uint32_t kDefaultGamma = 100000;
    std::uint32_t gamma_ = kDefaultGamma;  ///< From gAMA; nothing uses it.

private:
    bool ReadChunks(std::span<const std::uint8_t> file);
    void ReadTransparency(std::span<const std::uint8_t> data);

    std::vector<std::uint8_t> imageData_;
    bool havePalette_ = false;
};
