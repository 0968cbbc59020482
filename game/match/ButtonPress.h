#pragma once
// The press pulse that every button of the match screens shows.

#include <cstdint>

/// One button of a match screen at a time is pressed; its drawing scale pulses 80 -> 120 -> 80 ->
/// 100 percent (`CGamePlayModule::RenderButtonAnimation`). The pulse clock is the common data's
/// `SharedValue::kButtonAnimTime`, in milliseconds.
struct ButtonPress {
    static constexpr float kRestScale = 80.0F;  ///< Percent.
    static constexpr std::int32_t kNone = -1;

    std::uint8_t released = 0;  ///< A release was seen and not yet handled.
    std::uint8_t pressed = 0;   ///< The pulse runs.
    std::uint8_t growing = 0;   ///< The three phases of the pulse.
    std::uint8_t shrinking = 0;
    std::uint8_t settling = 0;
    float scale = kRestScale;        ///< The pressed button's drawing scale, percent.
    std::int32_t selected = kNone;   ///< Which button of the screen is pressed (0, 1, ...).
    std::int32_t selected2 = kNone;  ///< A second screen's selection; kept with the first.
    std::uint8_t held = 0;           ///< Set while the press lasts.
    std::int32_t width = 0;          ///< Size of the pressed button, pixels.
    std::int32_t height = 0;
};
