#pragma once
// What the batting and bowling tutorial pages keep between frames, and the plain rules of their
// demonstrations, which need no engine.

#include <array>
#include <cstdint>
#include <string_view>

#include "commonSrc/math/Vector3.h"

/// One line of the tutorial's text box: the text and where it starts, in pixels of the layout.
struct TutorialLine {
    std::string_view text;
    int x = 0;
    int y = 0;
};

/// A point of the layout, in pixels.
struct TutorialPoint {
    int x = 0;
    int y = 0;
};

/// The labels of the timing-meter demonstration.
enum TutorialMeterLabel : std::uint8_t {
    kMeterNoLabel = 0,
    kMeterEarly = 1,
    kMeterPerfect = 2,
    kMeterLate = 3,
};

/// The steps of the batting tutorial, after its welcome page.
enum BattingTutorialStep : std::uint8_t {
    kBatMoveLeft = 0,
    kBatMoveRight,
    kBatLofted,
    kBatTakeRun,
    kBatCancelRun,
    kBatSwipe,
    kBatTimingMeter,
    kBatFinal,
};

/// The steps of the bowling tutorial, after its welcome page.
enum BowlingTutorialStep : std::uint8_t {
    kBowlMarker = 0,
    kBowlFieldA,  ///< The left field arrow is demonstrated.
    kBowlFieldB,  ///< The right one.
    kBowlSpeed,
    kBowlDirection,
    kBowlFinal,
};

/// The swipe demonstrations of the batting tutorial, in the order they follow each other.
enum TutorialSwipeDemo : std::uint8_t {
    kSwipeDemoNone = 0,
    kSwipeDemoSquareDrive,
    kSwipeDemoPull,
    kSwipeDemoStraightDrive,
};

/// The members of the match module for the tutorial pages. The hand, the text box and the buttons
/// are in pixels of the layout; the demonstrations' values are in the units given with them. The
/// start values are those of a freshly initialised match module; each entry into a tutorial sets its
/// own, except the timing-meter demonstration, which goes on from where it stopped.
struct TutorialState {
    // Pages and the tutorial that runs.
    std::uint8_t welcomePage = 0;
    std::uint8_t battingKind = 0;  ///< The batting tutorial runs; tells the ending which one ends.
    std::uint8_t bowlingKind = 0;
    BattingTutorialStep battingStep = kBatMoveLeft;
    BowlingTutorialStep bowlingStep = kBowlMarker;
    std::uint8_t nextPressed = 0;  ///< Next was tapped on this frame; the 2D pass acts on it and clears it.
    std::uint8_t skip = 0;
    std::uint8_t done = 0;
    std::uint8_t bowlerLent = 0;  ///< The tutorial chose a bowler for the camera and takes it back.

    // The hand, its ring and the text box.
    std::uint8_t textBoxShown = 0;
    std::uint8_t tapRingShown = 0;
    std::uint8_t handPressed = 0;
    std::uint8_t animate = 0;  ///< The blink also runs on a frame with a tap.
    Vector3 hand;              ///< x and y in pixels; z unused.
    std::int32_t blinkMs = 0;  ///< The hand's blink cycle (the bowling tutorial counts 70 a frame).

    // The batting tutorial's panels and lights.
    std::uint8_t moveButtonsShown = 0;
    std::uint8_t loftedShown = 0;
    std::uint8_t runPanelShown = 0;
    std::uint8_t meterShown = 0;
    std::uint8_t leftLit = 0;
    std::uint8_t rightLit = 0;
    std::uint8_t loftedLit = 0;
    std::uint8_t runPulse = 0;

    // The swipe demonstration: the hand's path, its direction and the shot played.
    std::uint8_t swipeFirstFrame = 0;
    TutorialSwipeDemo swipeDemo = kSwipeDemoNone;
    Vector3 pathStart;
    Vector3 pathEnd;
    float directionX = 0.0F;  ///< The path's unit direction, kept by `CalculateHandMovement`.
    float directionY = 0.0F;
    std::string_view demoShot;  ///< The clip the batsman plays; empty for none.

    // The timing-meter demonstration.
    std::int32_t meterDemo = 0;   ///< 1 EARLY, 2 PERFECT, 3 LATE, 4 no target; 0 before the first.
    std::int32_t meterValue = 0;  ///< 16.16.
    std::uint8_t meterRunning = 0;
    TutorialMeterLabel meterLabel = kMeterNoLabel;
    std::uint8_t labelReached = 0;

    // The bowling tutorial's panels.
    std::uint8_t markerShown = 0;
    std::uint8_t fieldPanelShown = 0;
    std::uint8_t speedBarShown = 0;
    std::uint8_t dialShown = 0;
    std::uint8_t markerDemoRunning = 0;
    std::int32_t markerDemoMs = 0;
    std::uint8_t leftArrowLit = 0;
    std::uint8_t rightArrowLit = 0;
    std::uint8_t stepRequest = 0;  ///< One step of the field preset is due.
    std::uint8_t speedRunning = 0;
    std::uint8_t speedStopped = 0;
    std::int32_t speedAccumulator = 0;
    std::int32_t speedFill = 0;  ///< Rows of the speed bar left empty from its top.
    std::uint8_t speedFalling = 0;
    std::uint8_t speedTap = 0;  ///< The tap shown after Next in the speed step.
    std::uint8_t directionRunning = 0;
    std::uint8_t directionStopped = 0;
    std::int32_t directionValue = 0;  ///< 0 full left .. 4 full right.
    std::uint8_t directionFalling = 0;
    std::int32_t directionMs = 0;
    std::uint8_t directionTap = 0;
    std::int32_t tapCount = 0;  ///< Next taps that wait for their tap animation.
};

namespace tutorial_rules {

/// The hand's step for one frame along the path from `start` to `end`, in pixels: the unit direction
/// times 0.4 × `frameMs` across and 0.2 × `frameMs` down, truncated. A path of no length gives no
/// step and a zero direction. The unit direction is written to `directionX` and `directionY`.
[[nodiscard]] Vector3 HandStep(Vector3 start, Vector3 end, std::int32_t frameMs, float& directionX,
                               float& directionY);

/// The next field preset from `preset` after a step of the arrows (-1 left, +1 right): the left
/// arrow wraps from below 0 to 8, the right one from above 8 to 0.
[[nodiscard]] std::int32_t StepFieldPreset(std::int32_t preset, std::int32_t step);

/// One frame of the speed bar's demonstration: moves the accumulator and the empty rows of the bar.
void StepSpeedBar(std::int32_t& accumulator, std::int32_t& fill, std::uint8_t& falling);

/// One step of the direction arrow: up to 4, then down to 0, and up again.
void StepDirection(std::int32_t& value, std::uint8_t& falling);

/// The 16.16 target of timing-meter demonstration `demo` and its label; none for another demo.
struct MeterTarget {
    std::int32_t value = 0;
    TutorialMeterLabel label = kMeterNoLabel;
};
[[nodiscard]] MeterTarget MeterTargetOf(std::int32_t demo);

}  // namespace tutorial_rules
