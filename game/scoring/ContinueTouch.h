#pragma once
// The Continue button of the screens that the cut-scene page shows at breaks.

#include <cstdint>

struct ButtonPressBlock;

/// The touch as the game object keeps it for one tick.
struct ContinueTouchInput {
    std::int32_t phase = 0;  ///< `TouchPhase` of the last event.
    bool downEdge = false;   ///< A down event arrived this tick.
    bool upEdge = false;     ///< An up event arrived this tick.
    std::int32_t x = 0;      ///< The point of the last down or up event.
    std::int32_t y = 0;
    bool large = false;  ///< The large layout.
};

/// What a frame of the Continue touch did.
enum class ContinueTouchEvent : std::uint8_t {
    kNothing,
    kPressStarted,    ///< A finger came down inside the area: the pulse starts.
    kReleasedInside,  ///< A finger lifted inside the area: the click sound is due (when sound is on).
    kCompleted,       ///< The pulse had run its course: the screen's Continue completed.
};

/// Milliseconds the cut-scene timer is set to when Continue completes, so that a state that waits
/// for its timer also moves on.
inline constexpr std::int32_t kContinueSceneTime = 40000;

/// `CGamePlayModule::ProcessContinueTouchEvent`, one frame: a touch that begins inside the Continue
/// area (small x 375..480, y 248..320; large x 770..1024, y 580..768) starts the press pulse of button
/// 1; once the pulse has stopped running (the screen advances it as it draws the face), the press is
/// reset, `continueFlag` set and `cutSceneTimer` set to 40000 ms. A touch that slides in from outside
/// does nothing; the finger may lift anywhere.
ContinueTouchEvent ProcessContinueTouchEvent(const ContinueTouchInput& touch, ButtonPressBlock& button,
                                             std::uint8_t& continueFlag, std::int32_t& cutSceneTimer);
