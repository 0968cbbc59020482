#pragma once
// The state of the small overlays shown over play: the pass-and-play hand-over pop-up and the
// field-settings radar.

#include <cstdint>

#include "commonSrc/math/Vector3.h"

/// The pass-and-play hand-over pop-up: it grows from nothing at its centre, overshoots, settles and
/// then shows whose turn it is. The start values are those of a fresh match; the first frame of each
/// delivery arms it again (`CGamePlayModule::RestartPassNPlayPopUp`).
struct PassNPlayPopUpState {
    std::uint8_t shown = 0;
    std::int32_t centreX = 0;  ///< Pixels.
    std::int32_t centreY = 0;
    std::int32_t width = 0;  ///< Pixels; drawn as 16.16.
    std::int32_t height = 0;
    // The size animation: one of these runs at a time; none once the pop-up is steady.
    std::uint8_t growing = 0;
    std::uint8_t shrinking = 0;
    std::uint8_t regrowing = 0;
    /// The pop-up is still to show, or is still settling.
    std::uint8_t pending = 0;
    // The hand-over sequence: the bowler's turn, then the device is passed, then the batsman plays.
    std::uint8_t turnStage = 0;
    std::uint8_t passNextStage = 0;
    // Which words the pop-up shows: the first set one wins.
    std::uint8_t turnText = 0;
    std::uint8_t passText = 0;
    std::uint8_t playText = 0;
    std::int32_t showMs = 0;  ///< Time since the pop-up was armed or last closed.
    std::int32_t textMs = 0;  ///< Time the pop-up has shown; its words come after 650 ms.
};

/// The field-settings radar of the play HUD.
struct FieldSettingsState {
    /// Time the name of a newly chosen field has shown; the field counts as changed for 2000 ms.
    std::int32_t presetNameMs = 0;
    /// Set by the per-delivery reset; the radar's first frame with the ball in play takes the ball's
    /// position as the start of the shot's trail.
    std::uint8_t trailStart = 1;
    Vector3 trailOrigin;  ///< 16.16 metres.
};

/// The radar's offset in pixels from its middle for a ground coordinate `raw` (16.16 metres), at
/// three quarters of a pixel for each `groundUnit` (16.16) of ground, the batsman's end up and the
/// off side left; the ground is counted in whole units, truncated towards zero.
[[nodiscard]] int FieldRadarOffset(std::int32_t raw, std::int32_t groundUnit);
