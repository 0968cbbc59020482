/*
 * Turns the bytes of a picture file into a DemoPicture in one forward pass through a ByteReader.
 * Header fields are read one by one in file order and judged together, then the pixel block is
 * taken whole, copied and put into red-first order. Single reads go unchecked here. Ok() is asked
 * once after the header and once after the pixels, before either is relied on.
 */
#include "commonSrc/extras/DemoTga.h"

#include <array>
#include <utility>

#include "commonSrc/resource/ByteReader.h"

namespace bump_demo {

namespace {

constexpr std::uint8_t kTrueColour = 2;

struct TgaHeader {
    std::uint8_t idLength = 0;
    std::uint8_t colourMapType = 0;
    std::uint8_t imageType = 0;
    std::array<std::uint8_t, 5> colourMap{};
    std::uint16_t xOrigin = 0;
    std::uint16_t yOrigin = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t bitsPerPixel = 0;
    std::uint8_t descriptor = 0;
};

bool ReadByte(ByteReader& in, std::uint8_t* dest) { return ReadData(in, std::span<std::uint8_t>(dest, 1)); }

}  // namespace

std::optional<DemoPicture> DecodeDemoTga(std::span<const std::uint8_t> file) {
    ByteReader in(file);
    TgaHeader header;
    ReadByte(in, &header.idLength);
    ReadByte(in, &header.colourMapType);
    ReadByte(in, &header.imageType);
    // Read to keep the reader in step: these five bytes lie between the image type and the
    // origins.
    ReadData(in, std::span<std::uint8_t>(header.colourMap));
    ReadData(in, &header.xOrigin);
    ReadData(in, &header.yOrigin);
    ReadData(in, &header.width);
    ReadData(in, &header.height);
    ReadByte(in, &header.bitsPerPixel);
    ReadByte(in, &header.descriptor);
    if (!in.Ok() || header.idLength != 0 || header.colourMapType != 0 || header.imageType != kTrueColour ||
        header.width < 1 || header.width > kMaxTgaWidth || header.height < 1 ||
        header.height > kMaxTgaHeight || (header.bitsPerPixel != 24 && header.bitsPerPixel != 32)) {
        return std::nullopt;
    }
    DemoPicture picture;
    picture.width = header.width;
    picture.height = header.height;
    picture.bytesPerPixel = header.bitsPerPixel / 8;
    // The checks above cap this at 1600 x 1200 x 4 = 7680000 bytes.
    const std::size_t size =
        std::size_t{header.width} * header.height * static_cast<std::size_t>(picture.bytesPerPixel);
    const std::span<const std::uint8_t> stored = in.Take(size);
    if (!in.Ok()) {
        return std::nullopt;
    }
    picture.pixels.assign(stored.begin(), stored.end());
    // The size is a whole number of pixels, so at + 2 stays inside the buffer; a fourth byte,
    // alpha, keeps its place.
    for (std::size_t at = 0; at < size; at += static_cast<std::size_t>(picture.bytesPerPixel)) {
        std::swap(picture.pixels[at], picture.pixels[at + 2]);
    }
    return picture;
}

}  // namespace bump_demo
