#pragma once
// What a bitmap font hands the renderer to draw one prepared string.

#include <array>
#include <cstdint>
#include <span>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/TexCoord.h"
#include "commonSrc/math/Vector3.h"

class Texture;

/// The arrays of a string laid out by a bitmap font, all borrowed from the font: four vertices,
/// colours and texture coordinates per glyph, six indices per glyph. `colourBytes` is the font's
/// scratch space (four bytes per colour) where the renderer writes the colours as bytes.
struct FontGeometry {
    std::span<const Vector3> vertices;
    std::span<const std::array<Fixed, 4>> colours;  ///< Red, green, blue, alpha per vertex, 16.16.
    std::span<const TexCoord> texCoords;
    std::span<const std::uint16_t> indices;
    std::span<std::uint8_t> colourBytes;
    Texture* texture = nullptr;  ///< The glyph sheet; null draws untextured.
};
