#pragma once
// How a two-button prompt hands its answer to the navigation.

#include <cstdint>

/// The saved-match prompt answers through these marks and the continue key: the navigation then
/// reads and clears them (RESUME the left, NEW the right).
struct PromptMarks {
    std::uint8_t dialogLeftChosen = 0;
    std::uint8_t dialogRightChosen = 0;
    /// The saved-match prompt was answered; cleared on entering the main menu.
    std::uint8_t resumeAnswered = 0;
    // The Test series start page's confirmation before a new series replaces the one under way.
    std::uint8_t alertYes = 0;  ///< Yes was released.
    std::uint8_t alertNo = 0;   ///< No was released.
    std::uint8_t alertDialogOpen = 0;
    /// Set by `OpenAlertDialogBox`: the confirmation takes releases from the next one on.
    std::uint8_t alertWaitsForNextRelease = 0;
};
