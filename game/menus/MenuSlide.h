#pragma once
// The menu's side of a page slide: which transition runs and how far it has come.

#include <cstdint>

/// While a slide runs the game suspends module updates and the menu's 2D pass draws the slide.
/// The game object holds the direction and the two screens' offsets; the menu holds these.
struct MenuSlide {
    static constexpr std::int32_t kNone = -1;

    float slideOffsetRaw = 0.0F;  ///< The last step as its 16.16 value.
    std::int32_t slideCode = 0;   ///< The transition; -1 for none.
    std::int32_t slideCounter = 0;
};

/// Advances the slide counter by one frame (+17, back to 0 once past 8192) and answers the frame's
/// step in pixels for a screen `screenWidth` wide: the width times the counter less its lowest bit,
/// over 8192, truncated. `raw` receives the step's 16.16 value. With the counter started at 0 the
/// n-th frame steps n - 1 pixels.
[[nodiscard]] std::int32_t AdvanceSlide(std::int32_t& counter, std::int32_t screenWidth, float& raw);
