#pragma once
// Padding of decoded pictures to the power-of-two sides that OpenGL ES 1.x textures need.

#include <cstdint>
#include <span>
#include <vector>

/// A picture padded for upload: its pixels start at the top-left corner of a larger power-of-two
/// canvas, row by row, with no gap between rows.
struct SImage {
    std::vector<std::uint8_t> pixels;  ///< Empty when the picture cannot be uploaded.
    std::int32_t width = 0;            ///< Padded width in pixels.
    std::int32_t height = 0;           ///< Padded height in pixels.
    std::uint32_t format = 0;          ///< GL_RGB, GL_RGBA or whatever the decoder reported.
    std::uint32_t type = 0;            ///< GL_UNSIGNED_BYTE or GL_UNSIGNED_SHORT_5_6_5.
};

/// The smallest power of two not below `side`; 0 and powers of two stay as they are.
[[nodiscard]] std::int32_t PaddedTextureSide(std::int32_t side);

/// Bytes per pixel of an uploadable format and component type, or 0 when the pair is not uploaded
/// (luminance and anything unknown).
[[nodiscard]] std::int32_t TextureBytesPerPixel(std::uint32_t format, std::uint32_t type);

/// Copies a decoded picture of `width` x `height` pixels into a canvas with power-of-two sides.
/// The padding is opaque white for GL_RGBA and black for GL_RGB (both byte and 5-6-5 pixels).
/// Returns the padded size and format in every case, with no pixels when the format is not
/// uploadable, when `source` holds fewer bytes than the picture needs, or when a padded side would
/// exceed `maxSide` (the GL's largest texture).
[[nodiscard]] SImage EnsureTextureDimensions(std::span<const std::uint8_t> source, std::int32_t width,
                                             std::int32_t height, std::uint32_t format, std::uint32_t type,
                                             std::int32_t maxSide);
