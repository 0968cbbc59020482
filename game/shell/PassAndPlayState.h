#pragma once
// Whose turn it is in a two-player pass-and-play match, and how far the bowling player has got.

#include <cstdint>

/// One player's progress through the bowling choices of a delivery.
struct PassPlayPlayerSteps {
    std::uint8_t speed = 0;      ///< The speed meter runs or has been stopped.
    std::uint8_t direction = 0;  ///< The direction arrow runs.
    std::uint8_t done = 0;       ///< The swing is fixed.
};

/// The turn flags of the bowling player, written by the human bowling controls and read by the
/// hand-over screens. Cleared at the toss and at each change of sides.
struct PassPlayStepFlags {
    std::uint8_t secondPlayerBowls = 0;  ///< Which player's steps the bowling controls write.
    PassPlayPlayerSteps playerOne;
    PassPlayPlayerSteps playerTwo;
    // One of these four is set: the step the bowling player has reached.
    std::uint8_t stepMarker = 0;
    std::uint8_t stepSpeed = 0;
    std::uint8_t stepDirection = 0;
    std::uint8_t stepDone = 0;
    std::uint8_t batsmansTurn = 0;       ///< The bowler is done; the batting player is next.
    std::uint8_t handOverConfirmed = 0;  ///< The device has been handed over; the run-up may start.

    /// Everything clear.
    void Clear() { *this = PassPlayStepFlags{}; }
    /// Before each delivery: the one-hot step back at the marker and the flags after it cleared;
    /// which player bowls and the players' own steps stay.
    void ResetTurn() {
        stepMarker = 1;
        stepSpeed = 0;
        stepDirection = 0;
        stepDone = 0;
        batsmansTurn = 0;
        handOverConfirmed = 0;
    }
};

/// The pass-and-play turn state of a match.
struct PassAndPlayState {
    std::uint8_t passPlayTossFlag = 0;  ///< The toss roll: 1 presets the choice at once.
    // Which player the "Turn" and "Play" texts name: player one when set.
    std::uint8_t passPlayTurnTwo = 0;
    std::uint8_t passPlayTurnOne = 0;
    PassPlayStepFlags passPlayStepFlags;
    /// 2 at the toss and at each change of sides; the play page's 3D pass sets it to 2 in the
    /// next-delivery state and to 1 during the run-up and the delivery.
    std::int32_t passPlayPhase = 0;
    std::uint8_t turnActive = 0;  ///< A hand-over is under way.
    // Set when the sides swap; the hand-over pop-up consumes them.
    std::uint8_t sidesChangedFirst = 0;
    std::uint8_t sidesChangedSecond = 0;
    std::uint8_t handOverDone = 0;  ///< The "Play" text has been dismissed.
    std::uint8_t swallowTouch = 0;  ///< The next hand-over frame drops the game's tap-down edge.
};
