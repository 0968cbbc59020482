#pragma once
// The two prompts laid over the main menu, the link confirmation and the saved-match prompt: a
// panel over the background, an optional title plate, a few lines of text and two picture buttons
// with captions. One drawing function serves both prompts in both layouts from these tables.

#include <array>
#include <cstdint>
#include <optional>

#include "game/menus/MainMenuLayout.h"

/// A line of text; its y is pixels, or percent of the screen height when `yPercent`.
struct PromptText {
    const char* text = "";
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool yPercent = false;
};

/// What both prompts of a layout share: the background, the panel and the two picture buttons.
struct PromptFrame {
    // The background, drawn unshifted at (0, 0) from a source of the layout's screen size.
    std::int32_t backgroundWidth = 0;
    std::int32_t backgroundHeight = 0;
    std::int32_t backgroundDrawnWidth = 0;
    std::int32_t backgroundDrawnHeight = 0;
    /// The translucent panel; its x is shifted with the prompt.
    Placement panel{};
    // The two buttons, cut from the menu sheet and centred horizontally on their x.
    SpriteRect buttonSource{};
    std::int32_t leftCentreX = 0;
    std::int32_t rightCentreX = 0;
    /// The pressed button is `source` x scale / 100 with its top at `pressedTop` - `pressedRise` x
    /// scale / 100.
    std::int32_t pressedTop = 0;
    std::int32_t pressedRise = 0;
    /// The other button rests at this size with its left edge `restHalfWidth` left of its centre.
    std::int32_t restWidth = 0;
    std::int32_t restHeight = 0;
    float restHalfWidth = 0.0F;
    std::int32_t restTop = 0;
    unsigned char captionFont = 2;
};

struct PromptLayout {
    PromptFrame frame{};
    /// The title plate and its caption (in font 3), if the prompt has a title.
    std::optional<Placement> titlePlate;
    PromptText title{};
    unsigned char textFont = 1;
    std::array<PromptText, 3> lines{};
    std::int32_t lineCount = 0;
    /// The bounce of the pressed button advances before the background too (a second time).
    bool advancesFirst = false;
    PromptText leftCaption{};
    PromptText rightCaption{};
};

namespace prompt_layout {

namespace sprites = menu_sprites;

inline constexpr Placement kSmallPanel{{0, 0, 460, 297}, 10, 12, 460, 297};
inline constexpr Placement kLargePanel{{11, 11, 934, 596}, 112, 137, 800, 495};

inline constexpr PromptFrame kSmallFrame{
    480, 320, 482, 322, kSmallPanel, sprites::kPromptButton, 86, 391, 267, 19, 61, 30, 30.8F, 251, 2,
};
inline constexpr PromptFrame kLargeFrame{
    1024, 768, 1024,  769, kLargePanel, sprites::large::kPromptButton, 213, 812, 571, 40,
    113,  56,  56.5F, 543, 1,
};

inline constexpr PromptLayout kSmallLinkConfirm{
    kSmallFrame,
    std::nullopt,
    {},
    1,
    {{
        {"The action you have selected will close the game and", 90, 106},
        {"       open a new browser. Are you sure?", 110, 121},
        {},
    }},
    2,
    true,
    {"Yes", 74, 259},
    {"No", 383, 260},
};

inline constexpr PromptLayout kLargeLinkConfirm{
    kLargeFrame,
    std::nullopt,
    {},
    1,
    {{
        {"The action you have selected will close the game", 239, 272},
        {"and open a new browser. Are you sure?", 284, 303},
        {},
    }},
    2,
    false,
    {"Yes", 192, 552},
    {"No", 798, 552},
};

inline constexpr PromptLayout kSmallSavedMatch{
    kSmallFrame,
    AtOwnSize(sprites::kTitlePlate, 67, 6),
    {"SAVED GAME", 93, 15},
    1,
    {{
        {"There is already an uncomplete match. Do You", 95, 120},
        {"want to resume the match or start a new ", 97, 133},
        {"match ?", 97, 146},
    }},
    3,
    false,
    {"RESUME", 62, 259},
    {"NEW", 377, 259},
};

inline constexpr PromptLayout kLargeSavedMatch{
    kLargeFrame,
    AtOwnSize(sprites::large::kTitlePlate, 154, 102),
    {"SAVED GAME", 211, 113},
    1,
    {{
        {"There is already an uncomplete match. Do You", 256, 36, true},
        {"want to resume the match or start a new ", 268, 40, true},
        {"match ?", 453, 44, true},
    }},
    3,
    false,
    {"RESUME", 173, 552},
    {"NEW", 788, 552},
};

/// The saved-match prompt's touch boxes.
struct SavedMatchBoxes {
    TouchBox resume;
    TouchBox newMatch;
    TouchBox back;
};
inline constexpr SavedMatchBoxes kSmallSavedMatchBoxes{
    TouchBox::At(47, 251, 80, 40), TouchBox::At(364, 251, 80, 40), TouchBox::At(0, 290, 105, 30)};
inline constexpr SavedMatchBoxes kHighDensitySavedMatchBoxes{
    TouchBox::At(287, 460, 200, 100), TouchBox::At(596, 460, 200, 100), TouchBox::At(0, 87, 250, 110)};

/// The two-button prompts' bounce size.
struct PromptButtonSize {
    std::int32_t width;
    std::int32_t height;
};
inline constexpr PromptButtonSize kSmallPromptButton{76, 29};
inline constexpr PromptButtonSize kLargePromptButton{142, 70};

}  // namespace prompt_layout
