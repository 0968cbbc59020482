#pragma once
// The Continue button of the screens that the cut-scene page shows at breaks.

#include <cstdint>

struct ButtonPressBlock;

/// A touch box in screen pixels, both edges included.
struct ContinueArea {
    std::int32_t x1, y1, x2, y2;
    [[nodiscard]] constexpr bool Contains(std::int32_t x, std::int32_t y) const {
        return x >= x1 && x <= x2 && y >= y1 && y <= y2;
    }
};

/// The break screens' Continue box.
inline constexpr ContinueArea kBreakContinueSmall{375, 248, 480, 320};
inline constexpr ContinueArea kBreakContinueLarge{770, 580, 1024, 768};
/// The innings-over summaries draw their Continue further left, and take it in their own box.
inline constexpr ContinueArea kInningsOverContinueSmall{334, 259, 444, 299};
inline constexpr ContinueArea kInningsOverContinueLarge{599, 625, 1024, 768};

/// The touch as the game object keeps it for one tick.
struct ContinueTouchInput {
    std::int32_t phase = 0;  ///< `TouchPhase` of the last event.
    bool downEdge = false;   ///< A down event arrived this tick.
    bool upEdge = false;     ///< An up event arrived this tick.
    std::int32_t x = 0;      ///< The point of the last down or up event.
    std::int32_t y = 0;
    bool large = false;  ///< The large layout.
    /// The screen's Continue box in the small and the large layout.
    ContinueArea smallArea = kBreakContinueSmall;
    ContinueArea largeArea = kBreakContinueLarge;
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
/// area of the layout (the break screens' unless the input names another) starts the press pulse of button
/// 1; once the pulse has stopped running (the screen advances it as it draws the face), the press is
/// reset, `continueFlag` set and `cutSceneTimer` set to 40000 ms. A touch that slides in from outside
/// does nothing; the finger may lift anywhere.
ContinueTouchEvent ProcessContinueTouchEvent(const ContinueTouchInput& touch, ButtonPressBlock& button,
                                             std::uint8_t& continueFlag, std::int32_t& cutSceneTimer);
