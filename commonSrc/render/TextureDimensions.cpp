/*
 * Pads a picture to power-of-two sides by copying its rows into the top-left corner of a prefilled
 * canvas. EnsureTextureDimensions takes the sides and the pixel size from the two helpers and
 * checks them before it allocates or copies.
 */
#include "commonSrc/render/TextureDimensions.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

std::int32_t PaddedTextureSide(std::int32_t side) {
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 100 & 99 is 96.
    if (side <= 0 || (side & (side - 1)) == 0) {
        return std::max<std::int32_t>(side, 0);
    }
    std::int32_t padded = 2;
    // Sides come from 16-bit picture headers, so this stops long before the top bit.
    while (padded < side && padded < (std::int32_t{1} << 30)) {
        // For a side of 100 this doubles from 2 up to 128.
        padded <<= 1;
    }
    return padded;
}

std::int32_t TextureBytesPerPixel(std::uint32_t format, std::uint32_t type) {
    if (format == GL_RGB && type == GL_UNSIGNED_SHORT_5_6_5) {
        return 2;
    }
    if (type != GL_UNSIGNED_BYTE) {
        return 0;
    }
    if (format == GL_RGB) {
        return 3;
    }
    if (format == GL_RGBA) {
        return 4;
    }
    return 0;
}

SImage EnsureTextureDimensions(std::span<const std::uint8_t> source, std::int32_t width, std::int32_t height,
                               std::uint32_t format, std::uint32_t type, std::int32_t maxSide) {
    SImage padded;
    padded.width = PaddedTextureSide(width);
    padded.height = PaddedTextureSide(height);
    padded.format = format;
    padded.type = type;

    const std::int32_t bytesPerPixel = TextureBytesPerPixel(format, type);
    if (bytesPerPixel == 0 || width <= 0 || height <= 0 || padded.width > maxSide ||
        padded.height > maxSide) {
        return padded;
    }
    const std::size_t sourceRow = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel);
    const std::size_t paddedRow =
        static_cast<std::size_t>(padded.width) * static_cast<std::size_t>(bytesPerPixel);
    // Dividing avoids an overflowing product, and the checks above keep sourceRow above 0. A 3 x 2
    // RGB picture has 9-byte rows, so 17 bytes hold one full row and are refused.
    if (source.size() / sourceRow < static_cast<std::size_t>(height)) {
        return padded;
    }

    const std::uint8_t fill = (format == GL_RGBA) ? 0xFF : 0x00;
    padded.pixels.assign(paddedRow * static_cast<std::size_t>(padded.height), fill);
    for (std::int32_t row = 0; row < height; ++row) {
        // In that picture row 1 moves from byte 9 to byte 12, as the padded row is 4 pixels wide.
        std::memcpy(padded.pixels.data() + paddedRow * static_cast<std::size_t>(row),
                    source.data() + sourceRow * static_cast<std::size_t>(row), sourceRow);
    }
    return padded;
}
