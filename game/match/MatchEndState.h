#pragma once
// What the match keeps while its end is shown: the result screen, the saving frame and the cup-won
// screen.

#include <cstdint>

/// The end of a match as the cut-scene page and the cup-won screen share it. A fresh match starts
/// with every flag clear.
struct MatchEndState {
    /// The limited-overs result screen shows and takes its Continue.
    std::uint8_t resultScreenShown = 0;
    /// Set by every frame of the result state.
    std::uint8_t resultShown = 0;
    /// The cup-won screen shows instead, after a won final.
    std::uint8_t cupWonScreenShown = 0;
    /// The "Saving Data" frame is due on the next 2D pass, which clears it.
    std::uint8_t savingPending = 0;
    /// The saving frame has been drawn.
    std::uint8_t saved = 0;
};
