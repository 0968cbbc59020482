#pragma once
// What the tutorial selection page keeps besides the shared button bounce and blink.

#include <cstdint>

struct TutorialPageState {
    /// 1 when every hint and both tutorial offers are still on: the one tick that the hint file's
    /// writer stores as all three hint settings.
    std::uint8_t hintsTick = 0;
};
