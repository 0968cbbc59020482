#pragma once
// The bounce of a pressed picture button: it grows past its size, shrinks below it and settles.

#include <cstdint>

/// The one animated picture button at a time, shared by the main menu's four buttons, the Yes and
/// No of its link confirmation, the saved-match prompt and the tutorial page. Scales are percent of
/// the button's bounce size `buttonAnimWidth` x `buttonAnimHeight`.
struct ButtonBounce {
    /// The scale a press starts the bounce from.
    static constexpr float kPressedScale = 80.0F;
    static constexpr float kRestScale = 100.0F;

    /// Starts the bounce on a press: growing, from 80 %, at the given bounce size.
    void Start(std::int32_t width, std::int32_t height);
    /// Whether `button` is one of the four main-menu buttons.
    [[nodiscard]] static bool IsMainButton(std::int32_t button) { return button >= 0 && button <= 3; }

    std::uint8_t buttonActionPending = 0;  ///< A press or release waits for the bounce to end.
    std::uint8_t buttonAnimRunning = 0;
    std::uint8_t buttonAnimGrow = 0;
    std::uint8_t buttonAnimShrink = 0;
    std::uint8_t buttonAnimSettle = 0;
    std::uint8_t buttonAnimDone = 0;  ///< The main-menu bounce ended its settling.
    std::int32_t buttonAnimWidth = 0;
    std::int32_t buttonAnimHeight = 0;
    float buttonScale = 0.0F;
    /// Main menu: 0 to 3 left to right, -1 none. Two-button prompts: 1 the left, 0 the right.
    std::int32_t pressedButton = 0;
    std::int32_t hoverButton = 0;     ///< The button under a moving finger, -1 none.
    std::uint8_t menuTouched = 0;     ///< A press or drag touched the main menu.
    std::int32_t touchRestTicks = 0;  ///< Runs while the touched menu's button rests at full size.
};

/// The turning points of a step-driven bounce: it grows until above `grow`, shrinks until below
/// `shrink` and settles once above `settle`, each clamped to its peak.
struct BouncePeaks {
    float grow = 0.0F;
    float shrink = 0.0F;
    float settle = 0.0F;
};
inline constexpr BouncePeaks kMainMenuPeaks{120.0F, 90.0F, 100.0F};
/// The 960-pixel-wide screen's variant.
inline constexpr BouncePeaks kWideScreenPeaks{140.0F, 110.0F, 120.0F};

/// One step of the main-menu bounce by `step` percent points through the phase that is set; the
/// end of settling sets `buttonAnimDone`. False, with nothing changed, when no phase is set or the
/// bounce is not running.
bool StepButtonBounce(ButtonBounce& bounce, float step, const BouncePeaks& peaks);

/// The rest counter after a drawn step: while the scale stands at `restScale` exactly and the menu
/// was touched, +70 a call; past 2000 it returns to 0 and the touch is forgotten.
void CountRestTicks(ButtonBounce& bounce, float restScale);

/// One frame of the time-driven bounce of the prompt and tutorial buttons: `elapsedMs` (the
/// common data's bounce clock) grows by `frameMs`, and the scale follows it from 0 up to 120 %,
/// down to 80 % and up to 100 %, where the bounce stops. Nothing while it is not running.
void StepPromptBounce(ButtonBounce& bounce, std::int64_t frameMs, std::int32_t& elapsedMs);
