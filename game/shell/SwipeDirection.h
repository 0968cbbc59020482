#pragma once
// Which direction key a finger swipe presses.

#include <optional>

#include "commonSrc/core/InputManager.h"

/// The direction key of a swipe from (startX, startY) to (x, y), in pixels of the 480x320 virtual
/// screen, or none. The horizontal movement is first scaled by 320/480. A movement within 0.1 of an
/// axis counts on that axis only and needs more than 50 pixels; otherwise the slope picks one of
/// eight 45-degree sectors, of which only the near-horizontal ones need a length above 50. A slope
/// exactly on a sector border presses nothing.
[[nodiscard]] std::optional<InputKey> SwipeDirectionKey(float startX, float startY, float x, float y);
