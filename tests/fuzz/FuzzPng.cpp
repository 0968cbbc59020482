#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "commonSrc/image/KxRawPngDecoder.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

constexpr std::size_t kSignatureSize = 8;
constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

// Whether libpng and the engine must agree on this file's pixels. Files that break the format's
// chunk rules in ways the two readers tolerate differently (a second or misplaced tRNS, a tRNS of
// the wrong length or with samples beyond the depth, which libpng cuts to the depth's bits, a
// palette smaller than the depth allows, a header that is not the first chunk, image data split by
// other chunks, which libpng stops reading at) are left out.
bool Comparable(const std::uint8_t* data, std::size_t size) {
    std::size_t at = kSignatureSize;
    std::uint32_t colourType = 0;
    std::uint32_t bitDepth = 0;
    std::uint32_t paletteEntries = 0;
    bool seenData = false;
    bool dataEnded = false;
    int transparencyChunks = 0;
    for (bool first = true; at + kChunkOverhead <= size; first = false) {
        const std::uint32_t length = BigEndian(data + at);
        const std::uint8_t* type = data + at + 4;
        if (length > size - at - kChunkOverhead) return true;
        const bool isData = std::memcmp(type, "IDAT", 4) == 0;
        if (isData && dataEnded) return false;
        if (seenData && !isData) dataEnded = true;
        if (first != (std::memcmp(type, "IHDR", 4) == 0)) return false;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            bitDepth = data[at + 8 + 8];
            colourType = data[at + 8 + 9];
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            paletteEntries = length / 3;
        } else if (isData) {
            seenData = true;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            ++transparencyChunks;
            if (seenData || transparencyChunks > 1) return false;
            if (colourType == 0 && length != 2) return false;
            if (colourType == 2 && length != 6) return false;
            if (colourType == 0 || colourType == 2) {
                for (std::uint32_t i = 0; i < length; i += 2) {
                    const std::uint32_t sample =
                        (std::uint32_t{data[at + 8 + i]} << 8) | data[at + 8 + i + 1];
                    if (bitDepth < 16 && sample >= (1U << bitDepth)) return false;
                }
            }
        }
        at += kChunkOverhead + length;
    }
    if (colourType == 3 && bitDepth <= 8 && paletteEntries < (1U << bitDepth)) return false;
    return true;
}

struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position;
};

void ReadMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->position) png_error(png, "read past the end");
    std::memcpy(out, source->data + source->position, length);
    source->position += length;
}

void Quiet(png_structp, png_const_charp) {}
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// libpng's RGBA pixels, rows top first, ignoring checksums as the engine does; false if it refuses.
bool DecodeWithLibpng(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& pixels,
                      std::uint32_t& width, std::uint32_t& height) {
    static std::vector<png_bytep> rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Quiet);
    png_infop info = png_create_info_struct(png);
    Source source{data, size, 0};
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, ReadMemory);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    pixels.assign(std::size_t{width} * height * 4, 0);
    rows.resize(height);
    for (std::uint32_t y = 0; y < height; ++y)
        rows[y] = pixels.data() + std::size_t{y} * width * 4;
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

int FuzzPng(const std::uint8_t* data, std::size_t size) {
    KxRawPngDecoder decoder(nullptr);
    if (!decoder.Decode(std::span(data, size))) return 0;
    // A decoded picture is whole: every byte it reports is there.
    if (decoder.GetData() == nullptr || decoder.dataSize != std::size_t{decoder.width} * decoder.height * 4) {
        std::abort();
    }
    // And it has libpng's pixels, bottom row first.
    static std::vector<std::uint8_t> expected;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (Comparable(data, size) && DecodeWithLibpng(data, size, expected, width, height)) {
        if (width != decoder.width || height != decoder.height) std::abort();
        const std::size_t rowBytes = std::size_t{width} * 4;
        for (std::uint32_t y = 0; y < height; ++y) {
            if (std::memcmp(decoder.GetData() + (height - 1 - y) * rowBytes, expected.data() + y * rowBytes,
                            rowBytes) != 0) {
                std::abort();
            }
        }
    }
    return 0;
}
