#pragma once
// The press pulse shared by every on-screen button of a match.

#include <cstdint>

/// One button press at a time: a finger going down on a button starts its pulse (the button grows,
/// shrinks and settles); the button acts when the pulse has run or on the release. Owned by the match
/// module; the controllers and pages borrow it.
struct ButtonPressBlock {
    static constexpr float kRestScale = 80.0f;  ///< Percent.
    static constexpr std::int32_t kNoButton = -1;

    std::uint8_t pressed = 0;  ///< A press is being drawn.
    std::uint8_t pulseRunning = 0;
    std::uint8_t grow = 0;
    std::uint8_t shrink = 0;
    std::uint8_t settle = 0;
    std::int32_t width = 141;
    std::int32_t height = 70;
    float scale = kRestScale;
    std::int32_t selected = kNoButton;
    std::int32_t selectedSecond = kNoButton;
    std::uint8_t released = 0;  ///< Released inside the pressed button; the act is due.
    std::uint8_t held = 0;

    /// A fresh press of `button` drawn at `w` × `h`.
    void StartPress(std::int32_t button, std::int32_t w, std::int32_t h) {
        pressed = 1;
        pulseRunning = 1;
        grow = 1;
        shrink = 0;
        settle = 0;
        scale = kRestScale;
        width = w;
        height = h;
        selected = button;
        selectedSecond = button;
        held = 1;
    }
    /// Back to rest at `w` × `h`.
    void Rest(std::int32_t w, std::int32_t h) {
        pressed = 0;
        pulseRunning = 0;
        grow = 0;
        shrink = 0;
        settle = 0;
        scale = kRestScale;
        width = w;
        height = h;
        selected = kNoButton;
        selectedSecond = kNoButton;
        released = 0;
        held = 0;
    }
};
