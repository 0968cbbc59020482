#pragma once
// What the result and summary screens keep in the match module between frames.

#include <cstdint>

/// How the user's side won a limited-overs match, for the scenes after the result screen.
enum WinKind : std::int32_t { kNoUserWin = 0, kUserWonByWickets = 1, kUserWonByRuns = 2 };

/// The screens' state, owned by the match module: the margin the result screen worked out, the
/// power-play points summary's reveal and pulse, the end-of-Test summary's first-frame and
/// whole-series flags and the Continue byte that the cut-scene page sets and the screens clear.
struct SummaryScreenState {
    // The limited-overs result, written each frame by the result screen.
    std::int32_t wicketsMargin = 0;
    std::int32_t runsMargin = 0;
    std::int32_t winKind = kNoUserWin;  ///< `WinKind`.

    /// The screen's Continue has completed (the match module's Continue byte).
    std::uint8_t continuePressed = 0;

    // The power-play points summary.
    std::int32_t pointsTimer = 0;  ///< Milliseconds shown; the innings-over scene zeroes it.
    std::int32_t pointsTotal = 0;  ///< The total once revealed; the match save keeps it.
    std::uint8_t pulseRising = 1;  ///< The total box's pulse; the scene sets rising, clears falling.
    std::uint8_t pulseFalling = 0;
    std::int32_t pulseAlpha = 0;  ///< 16.16.

    // The end-of-Test summary: set to 1 and 0 when the winning scene begins.
    std::uint8_t summaryFirstFrame = 1;
    std::uint8_t wholeSeriesShown = 0;
};
