#pragma once
// The bump-mapping demonstration's own reader of uncompressed true-colour TGA pictures.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace bump_demo {

/// A decoded picture, rows as stored (bottom row first for the format's default origin), each
/// pixel red, green, blue and, for 32-bit pictures, alpha.
struct DemoPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bytesPerPixel = 0;  ///< 3 or 4
    std::vector<std::uint8_t> pixels;
};

inline constexpr std::int32_t kMaxTgaWidth = 1600;
inline constexpr std::int32_t kMaxTgaHeight = 1200;

/// Decodes a TGA file with no image id, no colour map, image type 2 (uncompressed true colour),
/// a size of 1..1600 by 1..1200 pixels and 24 or 32 bits a pixel, swapping the stored blue and red.
/// Nothing for any other file, or one too short for its pixels.
[[nodiscard]] std::optional<DemoPicture> DecodeDemoTga(std::span<const std::uint8_t> file);

}  // namespace bump_demo
