#pragma once
// A game object on the fake engine, with the process-wide start-up counter and clock reset.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "commonSrc/core/InputEvent.h"
#include "game/shell/Game.h"
#include "game/shell/GameClock.h"
#include "tests/shell/FakeEngine.h"

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        launchCounter = 0;
        ResetGameClock(0);
        game = std::make_unique<Game>(&engine);
    }

    /// The draw calls since the last call.
    DrawLog TakeDraws() { return std::exchange(engine.drawLog, {}); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i)
            game->Tick();
    }
    void Touch(TouchAction action, int x, int y) {
        InputEvent event;
        event.x = x;
        event.y = y;
        event.action = action;
        game->HandleEvent(kInputEventTouch, &event);
    }

    RecordingHost host;
    FakeEngine engine;
    std::unique_ptr<Game> game;
};
