/*
 * Walks a PNG chunk by chunk, keeps the header, palette and transparency, and joins the compressed
 * data into one buffer. Load borrows the file's bytes from the resource manager and passes them to
 * Decode, which does the work for files already in memory too. After the chunks are read, the
 * hooks run in a fixed order: PrepareOutput, then Output from inside KxPngUncompressor, then
 * EndOutput.
 */
#include "commonSrc/image/KxGenericPngDecoder.h"

#include <algorithm>
#include <string_view>

#include "commonSrc/image/KxPngUncompressor.h"
#include "commonSrc/resource/ByteReader.h"
#include "commonSrc/resource/ResourceManager.h"

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr std::size_t kHeaderChunkSize = 13;
constexpr std::size_t kCrcSize = 4;
constexpr std::size_t kPaletteEntryBytes = 3;

// Packs four letters with the first in the top byte, so "IHDR" becomes 0x49484452 and compares
// directly with a type read as a big-endian number.
constexpr std::uint32_t ChunkType(std::string_view name) {
    return (std::uint32_t{static_cast<std::uint8_t>(name[0])} << 24) |
           (std::uint32_t{static_cast<std::uint8_t>(name[1])} << 16) |
           (std::uint32_t{static_cast<std::uint8_t>(name[2])} << 8) | static_cast<std::uint8_t>(name[3]);
}
constexpr std::uint32_t kIhdr = ChunkType("IHDR");
constexpr std::uint32_t kPlte = ChunkType("PLTE");
constexpr std::uint32_t kTrns = ChunkType("tRNS");
constexpr std::uint32_t kGama = ChunkType("gAMA");
constexpr std::uint32_t kIdat = ChunkType("IDAT");
constexpr std::uint32_t kIend = ChunkType("IEND");

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 8) | bytes[at + 1];
}

}  // namespace

KxGenericPngDecoder::KxGenericPngDecoder(Engine* engine) : Image(engine) { kind = ImageKind::kPng; }

bool KxGenericPngDecoder::Load(std::string_view fileName) {
    ClearPicture();
    if (resourceManager_ == nullptr) return false;
    std::uint32_t size = 0;
    const std::uint8_t* bytes = resourceManager_->LoadResData(fileName, &size);
    if (bytes == nullptr) return false;
    const bool decoded = Decode(std::span(bytes, size));
    // Decode reads the borrowed bytes in place, so they are released only after it returns.
    resourceManager_->FreeResData(fileName);
    return decoded;
}

bool KxGenericPngDecoder::Decode(std::span<const std::uint8_t> file) {
    ClearPicture();
    // A decoder can be used again: the reset also brings back opaque palette alpha and the
    // transparent values that match no sample.
    header_ = {};
    palette_ = {};
    transparency_ = {};
    gamma_ = kDefaultGamma;
    havePalette_ = false;
    imageData_.clear();
    // The size test comes first because the comparison reads eight bytes of the file.
    const bool read = file.size() >= kSignature.size() &&
                      std::equal(kSignature.begin(), kSignature.end(), file.begin()) && ReadChunks(file);
    bool decoded = false;
    if (read && PrepareOutput()) {
        // The result is not consulted; EndOutput decides whether enough bytes arrived for a
        // complete picture.
        KxPngUncompressor(*this).Uncompress(imageData_);
        decoded = EndOutput();
    }
    imageData_.clear();
    imageData_.shrink_to_fit();
    return decoded;
}

bool KxGenericPngDecoder::ReadChunks(std::span<const std::uint8_t> file) {
    ByteReader in(file);
    in.Skip(kSignature.size());
    // The data chunks together are never longer than the file, so the inserts below do not
    // reallocate.
    imageData_.reserve(file.size());
    bool haveHeader = false;
    while (in.Remaining() > 0) {
        std::uint32_t length = 0;
        std::uint32_t type = 0;
        ReadBigEndian(in, &length);
        ReadBigEndian(in, &type);
        const std::span<const std::uint8_t> data = in.Take(length);
        in.Skip(kCrcSize);
        // Nothing from the chunk is used before this test, which covers its length, type, data and
        // CRC.
        if (!in.Ok()) return false;
        if (type == kIend) break;
        // The size test guards the reads up to data[12]; a shorter header matches no branch and is
        // passed over.
        if (type == kIhdr && data.size() >= kHeaderChunkSize) {
            // A second header leaves the picture's size in doubt: the file is damaged.
            if (haveHeader) return false;
            haveHeader = true;
            ByteReader fields(data);
            ReadBigEndian(fields, &header_.width);
            ReadBigEndian(fields, &header_.height);
            header_.bitDepth = data[8];
            header_.colourType = data[9];
            header_.compressionMethod = data[10];
            header_.filterMethod = data[11];
            header_.interlaceMethod = data[12];
        } else if (type == kPlte) {
            // The upper bound keeps the copy inside the 768-byte array; 12 bytes give four
            // entries.
            if (data.size() % kPaletteEntryBytes != 0 || data.size() > palette_.rgb.size()) return false;
            palette_.count = static_cast<std::uint32_t>(data.size() / kPaletteEntryBytes);
            std::copy(data.begin(), data.end(), palette_.rgb.begin());
            havePalette_ = true;
        } else if (type == kTrns) {
            ReadTransparency(data);
        } else if (type == kGama && data.size() >= 4) {
            ByteReader fields(data);
            ReadBigEndian(fields, &gamma_);
        } else if (type == kIdat) {
            // The compressed stream may be split between chunks at any byte, so the pieces are
            // joined before inflating.
            imageData_.insert(imageData_.end(), data.begin(), data.end());
        }
    }
    return true;
}

// The bytes are read according to the colour type, so the header must come first, and for palette
// pictures the palette too. A grey chunk of 1, 44 gives the value 300, kept unscaled.
void KxGenericPngDecoder::ReadTransparency(std::span<const std::uint8_t> data) {
    switch (header_.colourType) {
        case kPngGrey:
            if (data.size() >= 2) transparency_.values[0] = BigEndian16(data, 0);
            break;
        case kPngRgb:
            if (data.size() >= 6) {
                for (std::size_t i = 0; i < 3; ++i)
                    transparency_.values[i] = BigEndian16(data, i * 2);
            }
            break;
        case kPngPalette:
            // One alpha per palette entry; a chunk longer than the palette is not valid and is ignored.
            if (havePalette_ && !data.empty() && data.size() <= palette_.count) {
                std::copy(data.begin(), data.end(), transparency_.paletteAlpha.begin());
            }
            break;
        default:
            break;
    }
}
