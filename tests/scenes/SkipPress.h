#pragma once
// A press of the Skip button as a finger makes it: down on the button, the pulse run by `frame`
// (one update and 2D pass of the page), then the release on the button; `frame` runs once more for
// the release.

#include "game/shell/Game.h"

template <typename Frame>
void PressSkip(Game& game, Frame frame) {
    constexpr int kX = 420;
    constexpr int kY = 300;
    constexpr int kPulseFrames = 20;
    game.touchPhase = kTouchPhaseDown;
    game.touchPressed = 1;
    game.touchX = kX;
    game.touchY = kY;
    frame();
    game.touchPressed = 0;
    for (int i = 0; i < kPulseFrames; ++i) {
        frame();
    }
    game.touchPhase = kTouchPhaseUp;
    game.touchReleased = 1;
    game.touchStartX = kX;
    game.touchStartY = kY;
    frame();
    game.touchReleased = 0;
}
