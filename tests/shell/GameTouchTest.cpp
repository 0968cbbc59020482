// The game object's touch handling: the touch state, disabled clicks, and the keys that touches press
// while the swipe keys are on.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "commonSrc/core/InputManager.h"
#include "tests/shell/GameFixture.h"

namespace {

class GameTouchTest : public GameTest {
protected:
    // Replaces nothing but the click state; tests that need the started game call Init themselves.
    void SetUp() override { game->clicksDisabled = 0; }

    /// The keys of the input manager that are down.
    std::vector<std::uint32_t> KeysDown() {
        // Keys are collected in ascending number, not in the order they were pressed, so expected
        // lists must be written in numeric order.
        std::vector<std::uint32_t> down;
        for (std::uint32_t key = 0; key < kKeyCount; ++key) {
            if (engine.inputManager->GetKeyState(key) != 0) {
                down.push_back(key);
            }
        }
        return down;
    }
};

TEST_F(GameTouchTest, EventsKeepTheTouchState) {
    Touch(kTouchDown, 40, 50);
    EXPECT_EQ(game->touchPhase, kTouchPhaseDown);
    EXPECT_EQ(game->touchPressed, 1);
    EXPECT_EQ(game->touchStartX, 40);
    EXPECT_EQ(game->touchStartY, 50);
    EXPECT_EQ(game->touchX, 40);
    EXPECT_EQ(game->touchY, 50);

    Touch(kTouchMoved, 70, 80);
    EXPECT_EQ(game->touchPhase, kTouchPhaseMoved);
    EXPECT_EQ(game->touchMoved, 1);
    EXPECT_EQ(game->touchX, 70);
    EXPECT_EQ(game->touchMoveX, 70);
    EXPECT_EQ(game->touchMoveY, 80);
    EXPECT_EQ(game->touchStartX, 40);  // A move keeps the swipe origin.

    Touch(kTouchUp, 90, 95);
    EXPECT_EQ(game->touchPhase, kTouchPhaseUp);
    EXPECT_EQ(game->touchReleased, 1);
    EXPECT_EQ(game->touchMoved, 0);  // Up and down clear the move edge.
    // Lifting the finger moves the origin to the release point, while the last move position stays
    // at 70.
    EXPECT_EQ(game->touchStartX, 90);
    EXPECT_EQ(game->touchStartY, 95);
    EXPECT_EQ(game->touchMoveX, 70);
}

TEST_F(GameTouchTest, DisabledClicksDropEventsAndForgetThePhase) {
    Touch(kTouchDown, 40, 50);
    game->clicksDisabled = 1;
    // The dropped release still resets the phase to none, so the game doesn't believe the finger
    // is down for ever. The position keeps its old 40.
    Touch(kTouchUp, 60, 70);
    EXPECT_EQ(game->touchPhase, kTouchPhaseNone);
    EXPECT_EQ(game->touchReleased, 0);
    EXPECT_EQ(game->touchX, 40);

    game->clicksDisabled = 0;
    game->DisableAllClicks();  // Only while clicks are disabled.
    Touch(kTouchDown, 1, 2);
    game->DisableAllClicks();
    EXPECT_EQ(game->touchPhase, kTouchPhaseDown);
}

TEST_F(GameTouchTest, OtherEventsAndActionsChangeNothing) {
    InputEvent event;
    event.x = 5;
    event.y = 6;
    event.action = kTouchDown;
    EXPECT_EQ(game->HandleEvent(kInputEventTriple, &event), 0);
    EXPECT_EQ(game->HandleEvent(kInputEventTouch, nullptr), 0);
    // Even with valid coordinates, an action the handler doesn't know must leave position and
    // phase untouched.
    event.action = 3;
    EXPECT_EQ(game->HandleEvent(kInputEventTouch, &event), 0);
    EXPECT_EQ(game->touchPhase, kTouchPhaseNone);
    EXPECT_EQ(game->touchPressed, 0);
    EXPECT_EQ(game->touchX, 0);
}

TEST_F(GameTouchTest, SwipeKeysPressContinueAndDirectionsUntilTheFingerLifts) {
    game->Init();
    // Init disables clicks again, which undoes SetUp, so they have to be enabled a second time.
    game->clicksDisabled = 0;
    game->swipeKeysEnabled = 1;
    Touch(kTouchDown, 100, 100);
    EXPECT_EQ(KeysDown(), (std::vector<std::uint32_t>{kKeyContinue}));
    // From the down point this is 100 right and 10 down, which is flat enough to count as plain
    // right. The continue key from the press stays held.
    Touch(kTouchMoved, 200, 110);
    EXPECT_EQ(KeysDown(), (std::vector<std::uint32_t>{kKeyRight, kKeyContinue}));
    // 30 right and 40 up from (100, 100), as y grows downwards. Measured from the previous point
    // it would be up-left. The earlier right key is not released by the new direction.
    Touch(kTouchMoved, 130, 60);  // Measured from the down point: up-right.
    EXPECT_EQ(KeysDown(), (std::vector<std::uint32_t>{kKeyUpRight, kKeyRight, kKeyContinue}));
    Touch(kTouchUp, 130, 60);
    EXPECT_EQ(KeysDown(), std::vector<std::uint32_t>{});
    EXPECT_EQ(engine.inputManager->GetLastKey(), kKeyContinue);
}

TEST_F(GameTouchTest, DownOutsideTheScreenPressesNoKeyButIsStillATouch) {
    game->Init();
    game->clicksDisabled = 0;
    game->swipeKeysEnabled = 1;
    // The screen is 480 by 320, so valid positions end at 479 and 319. Each pair is the first
    // value outside on one axis.
    for (const auto& [x, y] : {std::pair{480, 100}, std::pair{100, 320}}) {
        Touch(kTouchDown, x, y);
        EXPECT_EQ(KeysDown(), std::vector<std::uint32_t>{}) << x << "," << y;
        EXPECT_EQ(game->touchPhase, kTouchPhaseDown);
        EXPECT_EQ(game->touchX, x);
    }
    Touch(kTouchDown, 479, 319);
    EXPECT_EQ(KeysDown(), (std::vector<std::uint32_t>{kKeyContinue}));
}

TEST_F(GameTouchTest, WithoutSwipeKeysTouchesPressNothing) {
    game->Init();
    game->clicksDisabled = 0;
    Touch(kTouchDown, 100, 100);
    Touch(kTouchMoved, 100, 200);
    EXPECT_EQ(KeysDown(), std::vector<std::uint32_t>{});
    // Pages may still turn a swipe into a key themselves.
    game->Set8KeysForSlashAction(100.0f, 200.0f);
    EXPECT_EQ(KeysDown(), (std::vector<std::uint32_t>{kKeyDown}));
}

}  // namespace
