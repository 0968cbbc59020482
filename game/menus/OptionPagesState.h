#pragma once
// The option pages' own mark.

#include <cstdint>

struct OptionPagesState {
    /// The new options page: the selected row may toggle its option once; set on entry and by every
    /// release on a row.
    std::uint8_t optionToggleArmed = 0;
};
