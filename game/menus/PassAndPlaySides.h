#pragma once
// The pass-and-play team page's choice of sides.

#include <cstdint>

/// Which of the two players took the left and the right side.
struct PassAndPlaySides {
    std::uint8_t leftSideChosen = 0;
    std::uint8_t rightSideChosen = 0;
};
