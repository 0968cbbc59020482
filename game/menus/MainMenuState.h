#pragma once
// What the main menu page keeps between frames: its start-up screen, the link confirmation, the
// released button's blink and the bottom row.

#include <cstdint>

/// The main menu's own state (the pressed button's bounce is the menu's shared `ButtonBounce`).
struct MainMenuState {
    std::int32_t touchBlinkCounter = 0;  ///< Frames of the "TOUCH TO CONTINUE" blink, 0 to 10.
    // The link confirmation: open for the fan page or the store page.
    std::uint8_t fanPageConfirm = 0;
    std::uint8_t storeConfirm = 0;
    std::uint8_t confirmInSlide = 0;  ///< The running slide draws the link confirmation.
    // Yes or No was released and waits for its bounce to end.
    std::uint8_t confirmYes = 0;
    std::uint8_t confirmNo = 0;
    std::uint8_t blinkActive = 0;      ///< The released main button blinks before its action.
    std::int32_t blinkFrames = 0;      ///< The button is drawn while this is even.
    std::int32_t releaseFrames = 0;    ///< The action comes when this passes 10.
    std::uint8_t buttonReleased = 0;   ///< A release: the bounce-end, blink and dispatch steps run.
    std::uint8_t dispatchPending = 0;  ///< The release was over a main button.
    std::uint8_t creditsRequested = 0;
    std::uint8_t tutorialRequested = 0;
    std::uint8_t releasedOutside = 0;  ///< The last release missed all four main buttons.
    std::int32_t bottomHighlight = 0;  ///< The bottom-row icon lit under the finger, -1 none.

    [[nodiscard]] bool LinkConfirmOpen() const { return fanPageConfirm != 0 || storeConfirm != 0; }
};
