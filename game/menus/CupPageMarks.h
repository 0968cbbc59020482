#pragma once
// What the menus tell the cup pages when they open them.

#include <cstdint>

struct CupPageMarks {
    /// The group standings page sets itself up again on its next frame.
    std::uint8_t groupPageSetUpPending = 0;
    /// The user's group, as the cup file holds it.
    std::int32_t userGroup = 0;
};
