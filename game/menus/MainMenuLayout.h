#pragma once
// Where the main menu draws its picture and where its touches land, for the small layout (480 x 320,
// the one in use), the large layout (1024 x 768) and the 960-pixel-wide screen. One drawing and one
// touch function serve all three from these tables.

#include <array>
#include <cstdint>
#include <optional>

#include "game/shell/TouchBox.h"
#include "game/shell/assets/SpriteRect.h"
#include "game/shell/assets/SpriteRects.h"

/// A picture cut from a sheet and where it goes on the screen.
struct Placement {
    SpriteRect source;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// A placement drawn at the source's own size.
[[nodiscard]] constexpr Placement AtOwnSize(SpriteRect source, std::int32_t x, std::int32_t y) {
    return Placement{source, x, y, source.width, source.height};
}

/// The bottom row's icons, in this order.
enum BottomIcon : std::int32_t {
    kIconTutorial = 0,
    kIconFanPage = 1,
    kIconStore = 2,
    kIconCredits = 3,
    kIconSound = 4,
    kBottomIconCount = 5,
};

/// The main menu's picture.
struct MenuHudLayout {
    /// The background's source and drawn size; a width of 0 takes the common data's screen size as
    /// the source, drawn two pixels taller.
    std::int32_t backgroundWidth = 0;
    std::int32_t backgroundHeight = 0;
    std::int32_t backgroundDrawnWidth = 0;
    std::int32_t backgroundDrawnHeight = 0;
    /// The four mode buttons; the cup's is cut from its own picture when `cupFromOwnImage`.
    std::array<Placement, 4> buttons{};
    bool cupFromOwnImage = false;
    std::array<Placement, kBottomIconCount> icons{};  ///< The sound icon while sound is on.
    Placement soundOff{};
    std::array<Placement, kBottomIconCount> highlights{};
};

namespace main_menu_layout {

namespace sprites = menu_sprites;

inline constexpr MenuHudLayout kSmallHud{
    480,
    320,
    482,
    322,
    {{
        {sprites::kQuickMatchButton, 33, 60, 88, 116},
        {sprites::kPowerPlayButton, 142, 60, 88, 116},
        {sprites::kPassAndPlayButton, 251, 60, 88, 116},
        {cup_sprites::kCupButton, 360, 60, 88, 116},
    }},
    true,
    {{
        AtOwnSize(sprites::kTutorialIcon, 106, 235),
        AtOwnSize(sprites::kFanPageIcon, 153, 235),
        AtOwnSize(sprites::kStoreIcon, 232, 247),
        AtOwnSize(sprites::kCreditsIcon, 302, 234),
        AtOwnSize(sprites::kSoundOnIcon, 366, 253),
    }},
    AtOwnSize(sprites::kSoundOffIcon, 366, 253),
    {{
        AtOwnSize(sprites::kIconHighlight, 88, 233),
        AtOwnSize(sprites::kIconHighlight, 151, 233),
        AtOwnSize(sprites::kStoreHighlight, 209, 228),
        AtOwnSize(sprites::kIconHighlight, 284, 232),
        AtOwnSize(sprites::kIconHighlight, 348, 232),
    }},
};

inline constexpr MenuHudLayout kLargeHud{
    0,
    0,
    0,
    0,
    {{
        {sprites::large::kQuickMatchButton, 147, 277, 136, 180},
        {sprites::large::kPowerPlayButton, 347, 277, 136, 180},
        {sprites::large::kPassAndPlayButton, 547, 277, 136, 180},
        {sprites::large::kCupButton, 747, 277, 136, 180},
    }},
    false,
    {{
        {sprites::large::kTutorialIcon, 244, 663, 63, 90},
        AtOwnSize(sprites::large::kFanPageIcon, 354, 663),
        AtOwnSize(sprites::large::kStoreIcon, 474, 618),
        AtOwnSize(sprites::large::kCreditsIcon, 619, 663),
        AtOwnSize(sprites::large::kSoundOnIcon, 740, 684),
    }},
    AtOwnSize(sprites::large::kSoundOffIcon, 740, 684),
    {{
        AtOwnSize(sprites::large::kIconHighlight, 239, 668),
        AtOwnSize(sprites::large::kIconHighlight, 340, 666),
        AtOwnSize(sprites::large::kStoreHighlight, 436, 629),
        AtOwnSize(sprites::large::kIconHighlight, 606, 666),
        AtOwnSize(sprites::large::kIconHighlight, 722, 667),
    }},
};

inline constexpr MenuHudLayout kWideHud{
    0,
    0,
    0,
    0,
    {{
        AtOwnSize(sprites::large::kQuickMatchButton, 132, 257),
        AtOwnSize(sprites::large::kPowerPlayButton, 332, 257),
        AtOwnSize(sprites::large::kPassAndPlayButton, 532, 257),
        AtOwnSize(sprites::large::kCupButton, 732, 257),
    }},
    false,
    {{
        {sprites::large::kTutorialIcon, 163, 653, 94, 135},
        {sprites::large::kFanPageIcon, 316, 653, 73, 132},
        {sprites::large::kStoreIcon, 459, 584, 126, 210},
        {sprites::large::kCreditsIcon, 657, 649, 73, 133},
        {sprites::large::kSoundOnIcon, 801, 683, 52, 66},
    }},
    {sprites::large::kSoundOffIcon, 801, 683, 52, 66},
    {{
        {sprites::large::kIconHighlight, 156, 660, 105, 108},
        {sprites::large::kIconHighlight, 295, 657, 105, 108},
        {sprites::large::kStoreHighlight, 402, 601, 225, 165},
        {sprites::large::kIconHighlight, 638, 656, 105, 108},
        {sprites::large::kIconHighlight, 775, 657, 105, 108},
    }},
};

/// The four mode buttons' touch boxes: button i at x `left` + `pitch` i.
struct MainButtonBoxes {
    std::int32_t left = 0;
    std::int32_t pitch = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    [[nodiscard]] constexpr TouchBox Box(std::int32_t button) const {
        return TouchBox::At(left + pitch * button, top, width, height);
    }
};
inline constexpr MainButtonBoxes kSmallButtons{36, 107, 60, 90, 116};
inline constexpr MainButtonBoxes kLargeButtons{145, 190, 277, 190, 176};
inline constexpr MainButtonBoxes kWideButtons{130, 190, 272, 190, 230};

/// The bottom row's boxes by icon: those that light an icon under a pressed or moving finger, and
/// those that a release acts on.
using BottomRowBoxes = std::array<TouchBox, kBottomIconCount>;
inline constexpr BottomRowBoxes kSmallHighlightBoxes{{
    {96, 200, 151, 290},
    {157, 200, 212, 290},
    {225, 200, 275, 290},
    {299, 200, 354, 290},
    {357, 200, 412, 290},
}};
inline constexpr BottomRowBoxes kLargeHighlightBoxes{{
    {227, 533, 326, 723},
    {327, 533, 426, 723},
    {427, 533, 579, 723},
    {580, 533, 680, 723},
    {704, 547, 809, 756},
}};
inline constexpr BottomRowBoxes kWideHighlightBoxes{{
    {165, 560, 265, 760},
    {296, 560, 396, 760},
    {439, 560, 594, 760},
    {636, 560, 736, 760},
    {779, 560, 879, 760},
}};
inline constexpr BottomRowBoxes kSmallReleaseBoxes = kSmallHighlightBoxes;
inline constexpr BottomRowBoxes kLargeReleaseBoxes{{
    {327, 533, 427, 723},
    {227, 533, 327, 723},
    {427, 533, 580, 723},
    {580, 533, 680, 723},
    {704, 547, 809, 756},
}};
inline constexpr BottomRowBoxes kWideReleaseBoxes{{
    {296, 560, 396, 760},
    {165, 560, 265, 760},
    {439, 560, 594, 760},
    {636, 560, 736, 760},
    {779, 560, 879, 760},
}};

/// The icon whose box holds (x, y), if any.
[[nodiscard]] constexpr std::optional<std::int32_t> IconAt(const BottomRowBoxes& boxes, std::int32_t x,
                                                           std::int32_t y) {
    for (std::int32_t icon = 0; icon < kBottomIconCount; ++icon) {
        if (boxes[static_cast<std::size_t>(icon)].Holds(x, y)) {
            return icon;
        }
    }
    return std::nullopt;
}

/// The link confirmation's Yes and No boxes.
struct ConfirmBoxes {
    TouchBox yes;
    TouchBox no;
};
inline constexpr ConfirmBoxes kSmallConfirm{{47, 251, 127, 291}, {364, 251, 444, 291}};
inline constexpr ConfirmBoxes kLargeConfirm{{155, 575, 355, 725}, {764, 567, 904, 667}};

/// The "TOUCH TO CONTINUE" caption.
struct CaptionAt {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
inline constexpr CaptionAt kSmallTouchCaption{334, 298};
inline constexpr CaptionAt kLargeTouchCaption{795, 714};

}  // namespace main_menu_layout
