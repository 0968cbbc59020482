/*
 * Extracts stored entries from a resource archive and decodes PNG data to RGBA pixels. Files are
 * read whole into memory by ReadFile. StoredArchiveEntry then walks the archive's descriptors with
 * Reader, while ReadPng hands the bytes to DecodePng, which equally takes bytes that came out of
 * an archive. Unreadable or malformed input comes back as nullopt.
 */
#include "tests/host/PictureFiles.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace {

// Little-endian fields at any offset, failing past the end.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    // Joins the bytes low byte first whatever the machine's own order: 2C 01 00 00 gives 300. On
    // failure the value is left as it was.
    bool U32(std::size_t at, std::uint32_t& value) const {
        if (at + 4 > bytes_.size()) {
            return false;
        }
        value = static_cast<std::uint32_t>(bytes_[at]) | static_cast<std::uint32_t>(bytes_[at + 1]) << 8 |
                static_cast<std::uint32_t>(bytes_[at + 2]) << 16 |
                static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
        return true;
    }
    [[nodiscard]] std::size_t Size() const { return bytes_.size(); }

private:
    // A reference, so the vector must outlive the reader.
    const std::vector<std::uint8_t>& bytes_;
};

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::optional<std::vector<std::uint8_t>> StoredArchiveEntry(const std::filesystem::path& archive,
                                                            const std::string& name) {
    // Header: version, count; descriptors: id, packed flag, a spare byte, size, name length, name,
    // entry offset. Entry: two spare bytes, packed size, a 16-bit value, then the data.
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(archive);
    if (!bytes) {
        return std::nullopt;
    }
    Reader reader(*bytes);
    std::uint32_t count = 0;
    if (!reader.U32(4, count)) {
        return std::nullopt;
    }
    std::size_t at = 8;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        std::uint32_t nameLength = 0;
        std::uint32_t offset = 0;
        // Descriptors vary in length with their names, so each must be walked to find the next.
        // For one at 8 with a five-byte name, the flag is at 12, the size at 14, the name length
        // at 18, the name at 22 and the entry offset at 27; the next descriptor starts at 31.
        if (at + 6 > reader.Size() || !reader.U32(at + 6, size) || !reader.U32(at + 10, nameLength)) {
            return std::nullopt;
        }
        const bool packed = (*bytes)[at + 4] != 0;
        const std::size_t nameAt = at + 14;
        if (nameAt + nameLength > reader.Size() || !reader.U32(nameAt + nameLength, offset)) {
            return std::nullopt;
        }
        const std::string entryName(bytes->begin() + static_cast<std::ptrdiff_t>(nameAt),
                                    bytes->begin() + static_cast<std::ptrdiff_t>(nameAt + nameLength));
        at = nameAt + nameLength + 4;
        if (entryName != name) {
            continue;
        }
        // The offset counts from the start of the file and leads to the entry's own 8-byte header,
        // which is skipped.
        const std::size_t data = static_cast<std::size_t>(offset) + 8;
        // The first entry of that name decides: if it is packed or runs past the end, later ones
        // are not tried.
        if (packed || data + size > reader.Size()) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(bytes->begin() + static_cast<std::ptrdiff_t>(data),
                                         bytes->begin() + static_cast<std::ptrdiff_t>(data + size));
    }
    return std::nullopt;
}

std::optional<Picture> DecodePng(const std::vector<std::uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which works from it: at 4 bytes a pixel, 9 x 7 needs 252
    // bytes.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, top row first, the layout that Picture::At
    // relies on.
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

std::optional<Picture> ReadPng(const std::filesystem::path& file) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(file);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodePng(*bytes);
}
