#pragma once
// PNG files for the game's textures, the same bytes for the same pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "content/art/Canvas.h"

/// Gives every fully transparent pixel the colour of the nearest visible pixels (its alpha stays 0),
/// so that a texture filtered at the edge of a shape blends towards the shape's own colour, not black.
/// A picture with no visible pixel is left as it is.
void BleedIntoTransparent(RgbaPicture& picture);

/// Encodes `picture` as a non-interlaced 8-bit PNG: RGB when every pixel is opaque, RGBA otherwise,
/// with no time or text chunks. False with `error` set when libpng fails.
bool EncodePng(const RgbaPicture& picture, std::vector<std::uint8_t>& out, std::string& error);
