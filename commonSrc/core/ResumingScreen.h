#pragma once
// Where the resuming screen puts its two pictures while the textures are rebuilt.

#include <cstdint>

/// Top-left corners, in pixels of the renderer's screen, of the game icon and, 10 pixels below it,
/// of the "resuming" picture, both centred across the screen.
struct ResumingLayout {
    std::int32_t iconX = 0;
    std::int32_t iconY = 0;
    std::int32_t textX = 0;
    std::int32_t textY = 0;
};

/// Gap between the icon and the picture below it, in pixels.
inline constexpr std::int32_t kResumingGap = 10;

/// Centres the pair vertically; a pair taller than the screen starts at its top, never above it.
[[nodiscard]] ResumingLayout LayOutResumingScreen(std::int32_t screenWidth, std::int32_t screenHeight,
                                                  std::int32_t iconWidth, std::int32_t iconHeight,
                                                  std::int32_t textWidth, std::int32_t textHeight);
