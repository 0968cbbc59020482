#pragma once
// How the menu makes the team selection page's seven selectors and two toggles on each layout.

#include <array>
#include <cstdint>

/// The arguments of one selector's `CNewMenu::Init` after the engine and the common data, in whole
/// pixels, and the common data's font it writes with.
struct SelectorConfig {
    unsigned char font = 2;
    std::int32_t itemCount = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t spacing = 0;
    std::int32_t itemWidth = 0;
    std::int32_t itemHeight = 0;
    std::int32_t boundsLeft = 0;
    std::int32_t boundsRight = 0;
    std::int32_t boundsTop = 0;
    std::int32_t boundsBottom = 0;
    std::int32_t type = 0;
    std::int32_t vertical = 0;
    std::int32_t excluded = -1;
    std::int32_t initial = 0;
};

/// A toggle's box.
struct ToggleConfig {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// The selectors in the order `teamMenu1`, `formatMenu`, `oversMenu`, `venueMenu`,
/// `difficultyMenu`, `teamMenu2`, `oversPerDayMenu`; then the two toggles.
struct SetUpWidgetLayout {
    std::array<SelectorConfig, 7> selectors{};
    std::array<ToggleConfig, 2> toggles{};
};

namespace menu_selectors {

inline constexpr SetUpWidgetLayout kSmall{
    {{
        {1, 14, 62, 81, 22, 45, 45, 62, 216, 22, 139, 1, 0, 3, 0},
        {2, 2, 15, 206, 1, 82, 32, 15, 97, 174, 272, 2, 1, -1, 0},
        {2, 6, 112, 206, 1, 82, 32, 112, 194, 174, 272, 3, 1, -1, 0},
        {2, 6, 208, 206, 1, 160, 32, 208, 368, 174, 272, 4, 1, -1, 0},
        {2, 3, 379, 206, 1, 82, 32, 379, 462, 174, 272, 5, 1, -1, 0},
        {1, 14, 264, 81, 22, 45, 45, 264, 418, 22, 139, 6, 0, 0, 3},
        {2, 3, 112, 206, 1, 82, 32, 112, 194, 174, 272, 7, 1, -1, 0},
    }},
    {{{162, 287, 59, 23}, {323, 287, 59, 23}}},
};

inline constexpr SetUpWidgetLayout kLarge{
    {{
        {3, 14, 148, 224, 45, 85, 85, 145, 429, 123, 328, 1, 0, 3, 0},
        {2, 2, 83, 507, 2, 126, 49, 80, 207, 454, 606, 2, 1, -1, 0},
        {2, 6, 288, 507, 2, 126, 49, 288, 414, 454, 606, 3, 1, -1, 0},
        {2, 6, 490, 507, 2, 245, 49, 490, 735, 454, 606, 4, 1, -1, 0},
        {2, 3, 812, 507, 2, 126, 49, 812, 938, 454, 606, 5, 1, -1, 0},
        {3, 14, 596, 224, 45, 85, 85, 596, 880, 123, 328, 6, 0, 0, 3},
        {2, 3, 288, 507, 2, 126, 49, 288, 414, 454, 606, 7, 1, -1, 0},
    }},
    {{{777, 657, 102, 40}, {257, 657, 102, 40}}},
};

}  // namespace menu_selectors
