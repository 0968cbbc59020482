#pragma once
// The record a host pointer event becomes on its way to the game object.

#include <cstdint>
#include <string>

/// `InputEvent::type` values. The bridge only ever sends touches.
enum InputEventType : std::int32_t {
    kInputEventTouch = 51,
    kInputEventTriple = 53,  ///< Carries x, y and z.
};

/// `InputEvent::action` of a touch.
enum TouchAction : std::int32_t {
    kTouchUp = 1,
    kTouchDown = 2,
    kTouchMoved = 4,
};

/// One input event, built on the stack for one call of `Game::HandleEvent`. Positions are in the
/// 480 x 320 virtual screen.
struct InputEvent {
    std::int32_t type = kInputEventTouch;
    std::string text;  ///< Not used.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;  ///< Type 53 only.
    std::int32_t action = 0;
};
