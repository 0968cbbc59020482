/*
 * Decodes TGA files into pixels the image owns and converts them to smaller texture formats. Load
 * fetches the file and passes it to Decode, which checks and copies the pixels, describes their
 * format and then turns blue-first pixels into red-first ones. Nearly everything afterwards is
 * steered by `depth`: the conversions return an empty vector when it does not suit them. Some of
 * them first widen the stored picture from RGB to RGBA, which changes what later calls see.
 */
#include "commonSrc/image/TGAImage.h"

#include <algorithm>
#include <limits>

#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kIdLengthOffset = 0;
constexpr std::size_t kImageTypeOffset = 2;
constexpr std::size_t kWidthOffset = 12;
constexpr std::size_t kDepthOffset = 16;
constexpr std::size_t kPaletteEntries = 256;
constexpr std::size_t kPaletteEntryBytes = 3;
// Colour-mapped pictures keep their indices right after a full palette.
constexpr std::size_t kIndexOffset = kHeaderSize + kPaletteEntries * kPaletteEntryBytes;
constexpr std::uint8_t kRunPacket = 128;  // A header byte at or above this repeats one pixel.
constexpr std::size_t kLongestPacket = 128;

// The run-length types are the plain ones plus 8.
enum TgaImageType : std::uint8_t {
    kColourMapped = 1,
    kTrueColour = 2,
    kGrey = 3,
    kRunLengthTrueColour = 10,
    kRunLengthGrey = 11,
};

constexpr std::uint8_t kFullAlpha = 255;

bool IsSupportedType(std::uint8_t type) {
    return type == kColourMapped || type == kTrueColour || type == kGrey || type == kRunLengthTrueColour ||
           type == kRunLengthGrey;
}

bool PixelSizeFitsType(std::uint8_t type, std::uint32_t bytesPerPixel) {
    // A depth below 8 bits gives 0 bytes. Refusing it here also protects the later divisions by
    // the pixel size.
    if (bytesPerPixel == 0) return false;
    // True-colour pixels are 5-6-5 words, RGB or RGBA: anything else would be described as 16-bit
    // words that the buffer does not hold.
    if (type == kTrueColour || type == kRunLengthTrueColour) return bytesPerPixel >= 2 && bytesPerPixel <= 4;
    return true;
}

// Expands run-length packets until `out` is full. False when the file ends first.
bool DecodeRunLength(ByteReader& in, std::uint32_t bytesPerPixel, std::span<std::uint8_t> out) {
    std::size_t written = 0;
    while (written < out.size()) {
        std::uint8_t header = 0;
        if (!ReadData(in, std::span(&header, 1))) return false;
        // The output size is a whole number of pixels and each packet writes whole pixels, so at
        // least one is left here and `written` ends exactly at the end.
        const std::size_t pixelsLeft = (out.size() - written) / bytesPerPixel;
        if (header >= kRunPacket) {
            const std::span<const std::uint8_t> pixel = in.Take(bytesPerPixel);
            if (pixel.empty()) return false;
            // Header 128 repeats the pixel once and 255 repeats it 128 times. The limit cuts off a
            // run that would go past the end of the picture.
            const std::size_t repeats = std::min<std::size_t>(header - kRunPacket + 1U, pixelsLeft);
            for (std::size_t i = 0; i < repeats; ++i) {
                std::copy(pixel.begin(), pixel.end(), out.begin() + static_cast<std::ptrdiff_t>(written));
                written += bytesPerPixel;
            }
        } else {
            // Headers 0 to 127 announce 1 to 128 literal pixels. The count is limited before
            // reading, so a last packet that is too long needs only the bytes that still fit.
            const std::size_t count = std::min<std::size_t>(header + 1U, pixelsLeft);
            const std::span<const std::uint8_t> run = in.Take(count * bytesPerPixel);
            if (run.size() != count * bytesPerPixel) return false;
            std::copy(run.begin(), run.end(), out.begin() + static_cast<std::ptrdiff_t>(written));
            written += run.size();
        }
    }
    return true;
}

// Entries are stored blue, green, red and come out red, green, blue. `source` must be at least as
// long as `palette`.
void CopyPalette(std::span<const std::uint8_t> source, std::span<std::uint8_t> palette) {
    for (std::size_t i = 0; i < palette.size(); i += kPaletteEntryBytes) {
        palette[i] = source[i + 2];
        palette[i + 1] = source[i + 1];
        palette[i + 2] = source[i];
    }
}

// The palette of a colour-mapped file, which lies after the image ID field.
bool ReadPalette(std::span<const std::uint8_t> file, std::span<std::uint8_t> palette) {
    if (file.size() < kHeaderSize) return false;
    ByteReader in(file);
    in.Seek(kHeaderSize + file[kIdLengthOffset]);
    const std::span<const std::uint8_t> entries = in.Take(palette.size());
    // Nothing has been written to `palette` yet, so a failed read leaves the earlier entries in
    // place.
    if (entries.empty()) return false;
    CopyPalette(entries, palette);
    return true;
}

}  // namespace

TGAImage::TGAImage(Engine* engine) : Image(engine) { kind = ImageKind::kTga; }

bool TGAImage::Load(std::string_view fileName) {
    Reset();
    // Kept even when loading fails, because LoadTgaPalette uses it to fetch the file again.
    fileName_.assign(fileName);
    if (resourceManager_ == nullptr) return false;
    std::uint32_t size = 0;
    const std::uint8_t* bytes = resourceManager_->LoadResData(fileName, &size);
    if (bytes == nullptr) return false;
    const bool decoded = Decode(std::span(bytes, size));
    // Released after success and failure alike; the decoded pixels and palette are copies in the
    // image's own buffers.
    resourceManager_->FreeResData(fileName);
    return decoded;
}

void TGAImage::Reset() {
    ClearPicture();
    bytesPerPixel_ = 0;
    hasPalette_ = false;
}

bool TGAImage::Decode(std::span<const std::uint8_t> file) {
    Reset();
    if (!DecodePixels(file)) {
        // DecodePixels may have set the size or the palette before it failed, so the partial state
        // is cleared.
        Reset();
        return false;
    }
    // Must run before SwapBlueAndRed, which takes the pixel size from `depth`.
    Describe();
    SwapBlueAndRed();
    return GetData() != nullptr;
}

bool TGAImage::DecodePixels(std::span<const std::uint8_t> file) {
    ByteReader in(file);
    // The header bytes are indexed directly below, so this check has to come first.
    if (file.size() < kHeaderSize) return false;
    imageType_ = file[kImageTypeOffset];
    if (!IsSupportedType(imageType_)) return false;
    in.Seek(kWidthOffset);
    ReadData(in, &width);
    ReadData(in, &height);
    bytesPerPixel_ = file[kDepthOffset] / 8U;
    if (width == 0 || height == 0 || !PixelSizeFitsType(imageType_, bytesPerPixel_)) return false;

    const std::uint64_t pixelCount = std::uint64_t{width} * height;
    const std::uint64_t byteCount = pixelCount * bytesPerPixel_;
    // dataSize has 32 bits, while 65535 x 65535 pixels of 4 bytes would need about 17 billion.
    if (byteCount > std::numeric_limits<std::uint32_t>::max()) return false;

    std::size_t dataOffset = kHeaderSize;
    if (imageType_ == kColourMapped) {
        if (!ReadPalette(file, palette_)) return false;
        hasPalette_ = true;
        dataOffset = kIndexOffset;
    }
    if (!in.Seek(dataOffset)) return false;

    const bool runLength = imageType_ == kRunLengthTrueColour || imageType_ == kRunLengthGrey;
    // A packet of one header byte gives at most 128 pixels: a bigger picture cannot be in the file.
    const std::uint64_t mostPixels = runLength ? std::uint64_t{in.Remaining()} * kLongestPacket
                                               : std::uint64_t{in.Remaining()} / bytesPerPixel_;
    // Tested before the allocation, so a small file with a huge size in its header costs no
    // memory. For plain pictures it also guarantees that the copy below finds all its bytes.
    if (pixelCount > mostPixels) return false;

    pixels.assign(static_cast<std::size_t>(byteCount), 0);
    dataSize = static_cast<std::uint32_t>(byteCount);
    if (runLength) return DecodeRunLength(in, bytesPerPixel_, pixels);
    const std::span<const std::uint8_t> stored = in.Take(pixels.size());
    std::copy(stored.begin(), stored.end(), pixels.begin());
    return true;
}

void TGAImage::Describe() {
    switch (imageType_) {
        case kColourMapped:
            // One-byte indices get no depth or format here and keep what Reset left.
            if (bytesPerPixel_ == 3 || bytesPerPixel_ == 4) {
                depth = static_cast<std::int16_t>(bytesPerPixel_ * 8);
                glType = kImageTypeUnsignedByte;
            }
            break;
        case kTrueColour:
        case kRunLengthTrueColour:
            if (bytesPerPixel_ == 3) {
                depth = 24;
                glFormat = kImageFormatRgb;
                glType = kImageTypeUnsignedByte;
            } else if (bytesPerPixel_ == 4) {
                depth = 32;
                glFormat = kImageFormatRgba;
                glType = kImageTypeUnsignedByte;
            } else {
                // Two-byte pixels stay packed words; SwapBlueAndRed passes them by because it
                // handles only depths 24 and 32.
                depth = 16;
                glFormat = kImageFormatRgb;
                glType = kImageTypeUnsignedShort565;
            }
            break;
        default:
            depth = 8;
            glFormat = kImageFormatLuminance;
            glType = kImageTypeUnsignedByte;
            break;
    }
}

// Gives back only the pixel memory. The size, format and palette stay, and Flip then answers
// false.
void TGAImage::FreeData() {
    pixels.clear();
    pixels.shrink_to_fit();
}

bool TGAImage::Flip() {
    if (pixels.empty()) return false;
    // AddAlphaChannel updates bytesPerPixel_ together with the pixels, so this also fits a widened
    // picture.
    const std::size_t rowBytes = std::size_t{width} * bytesPerPixel_;
    if (rowBytes == 0 || pixels.size() < rowBytes * height) return false;
    // Stops at half the height, as going on would swap the pairs back. The middle row of an odd
    // height stays in place.
    for (std::size_t y = 0; y < height / 2U; ++y) {
        const auto top = pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        const auto bottom = pixels.begin() + static_cast<std::ptrdiff_t>((height - 1U - y) * rowBytes);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
    }
    return true;
}

const std::uint8_t* TGAImage::GetPalette() const { return hasPalette_ ? palette_.data() : nullptr; }

// Exchanges the first and third byte of each pixel. A second run would undo the first, so it
// belongs to decoding and runs once per picture.
void TGAImage::SwapBlueAndRed() {
    std::size_t step = 0;
    if (depth == 24) step = 3;
    if (depth == 32) step = 4;
    if (step == 0) return;
    for (std::size_t i = 0; i + step <= pixels.size(); i += step)
        std::swap(pixels[i], pixels[i + 2]);
}

// A null `colour` sets the alpha of the whole picture. Otherwise only exact matches change,
// compared in red, green, blue order. A 24-bit picture has to go through AddAlphaChannel first.
void TGAImage::SetAlpha32(const rgb_t* colour, std::uint8_t alpha) {
    if (depth != 32) return;
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        if (colour == nullptr ||
            (pixels[i] == colour->r && pixels[i + 1] == colour->g && pixels[i + 2] == colour->b)) {
            pixels[i + 3] = alpha;
        }
    }
}

void TGAImage::AddAlphaChannel(std::uint8_t alpha) {
    // Does nothing on a picture that already has alpha, so the conversions below can call it each
    // time without overwriting that alpha.
    if (depth != 24) return;
    const std::size_t count = pixels.size() / 3;
    std::vector<std::uint8_t> rgba(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(i * 3), 3,
                    rgba.begin() + static_cast<std::ptrdiff_t>(i * 4));
        rgba[i * 4 + 3] = alpha;
    }
    // Pixels, pixel size, depth, format and byte count have to change together, since the other
    // methods combine them.
    pixels = std::move(rgba);
    bytesPerPixel_ = 4;
    depth = 32;
    glFormat = kImageFormatRgba;
    glType = kImageTypeUnsignedByte;
    dataSize = static_cast<std::uint32_t>(pixels.size());
}

std::vector<std::uint8_t> TGAImage::GetLuminance() const {
    std::vector<std::uint8_t> out;
    if (depth != 32) return out;
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        // A plain mean without weights, summed in int so that it cannot wrap: 30, 60 and 90 give
        // 60.
        out.push_back(static_cast<std::uint8_t>((pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3));
    }
    return out;
}

std::vector<std::uint8_t> TGAImage::GetAlpha() const {
    std::vector<std::uint8_t> out;
    if (depth != 32) return out;
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4)
        out.push_back(pixels[i + 3]);
    return out;
}

// Returns two bytes per pixel, luminance then alpha. A 24-bit picture is itself widened to RGBA on
// the way.
std::vector<std::uint8_t> TGAImage::GetLuminanceAlpha() {
    AddAlphaChannel(kFullAlpha);
    std::vector<std::uint8_t> out;
    if (depth != 32) return out;
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        out.push_back(static_cast<std::uint8_t>((pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3));
        out.push_back(pixels[i + 3]);
    }
    return out;
}

std::vector<std::uint16_t> TGAImage::Get565() const {
    std::vector<std::uint16_t> out;
    // Needs the picture still without alpha, so call it before GetLuminanceAlpha, Get5551 or
    // Get4444, which widen it to 32 bits.
    if (depth != 24) return out;
    for (std::size_t i = 0; i + 3 <= pixels.size(); i += 3) {
        // Keeps the top 5, 6 and 5 bits: red 255, green 128, blue 0 gives 0xF800 + 0x0400 =
        // 0xFC00.
        out.push_back(static_cast<std::uint16_t>(((pixels[i] >> 3) << 11) | ((pixels[i + 1] >> 2) << 5) |
                                                 (pixels[i + 2] >> 3)));
    }
    return out;
}

std::vector<std::uint16_t> TGAImage::Get5551() {
    AddAlphaChannel(kFullAlpha);
    std::vector<std::uint16_t> out;
    if (depth != 32) return out;
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        // Alpha shrinks to its top bit, so 128 and above count as opaque: 255, 128, 0 with alpha
        // 255 gives 0xFC01.
        out.push_back(static_cast<std::uint16_t>(((pixels[i] >> 3) << 11) | ((pixels[i + 1] >> 3) << 6) |
                                                 ((pixels[i + 2] >> 3) << 1) | (pixels[i + 3] >> 7)));
    }
    return out;
}

std::vector<std::uint16_t> TGAImage::Get4444() {
    AddAlphaChannel(kFullAlpha);
    std::vector<std::uint16_t> out;
    if (depth != 32) return out;
    for (std::size_t i = 0; i + 4 <= pixels.size(); i += 4) {
        // Four bits per channel with red highest: 255, 128, 0 with alpha 255 gives 0xF80F.
        out.push_back(static_cast<std::uint16_t>(((pixels[i] >> 4) << 12) | ((pixels[i + 1] >> 4) << 8) |
                                                 ((pixels[i + 2] >> 4) << 4) | (pixels[i + 3] >> 4)));
    }
    return out;
}

// Reads only the palette from the file named in the last Load and leaves the pixels alone.
bool TGAImage::LoadTgaPalette() {
    if (resourceManager_ == nullptr || fileName_.empty()) return false;
    std::uint32_t size = 0;
    const std::uint8_t* bytes = resourceManager_->LoadResData(fileName_, &size);
    if (bytes == nullptr) return false;
    const bool read = ReadPalette(std::span(bytes, size), palette_);
    resourceManager_->FreeResData(fileName_);
    // After a failed read an earlier palette stays available through GetPalette.
    hasPalette_ = hasPalette_ || read;
    return read;
}
