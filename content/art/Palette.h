#pragma once
// The colours of the game's pictures: a floodlit night match on television. Deep navy, warm white
// and one gold accent; everything else is a shade of these.

#include <cstdint>

struct Colour {
    double r = 0;  ///< 0..1
    double g = 0;
    double b = 0;
};

/// A colour from 8-bit components.
constexpr Colour Rgb8(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour{r / 255.0, g / 255.0, b / 255.0};
}

namespace palette {
constexpr Colour kNightSky = Rgb8(0x05, 0x0b, 0x1c);
constexpr Colour kNavyDeep = Rgb8(0x08, 0x13, 0x2b);
constexpr Colour kNavy = Rgb8(0x12, 0x24, 0x4d);
constexpr Colour kNavyLight = Rgb8(0x2a, 0x44, 0x80);
constexpr Colour kWarmWhite = Rgb8(0xff, 0xf4, 0xdc);
constexpr Colour kFloodlight = Rgb8(0xff, 0xf8, 0xea);
constexpr Colour kGold = Rgb8(0xf4, 0xb5, 0x2e);
constexpr Colour kGoldDeep = Rgb8(0xc2, 0x80, 0x10);
constexpr Colour kGoldPale = Rgb8(0xff, 0xd9, 0x7a);
// The outfield at night: a green pulled towards the navy.
constexpr Colour kTurfDark = Rgb8(0x0a, 0x2a, 0x2c);
constexpr Colour kTurfLit = Rgb8(0x2a, 0x6e, 0x55);
constexpr Colour kTurfMid = Rgb8(0x15, 0x45, 0x3e);
constexpr Colour kPitch = Rgb8(0xcf, 0xbf, 0x95);
}  // namespace palette
