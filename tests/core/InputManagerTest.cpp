/*
 * Checks the key table of ZPLInputManager: a press sets a key's state, a release clears it and
 * makes it the last key, and a reset clears the states but keeps the last key.
 */
#include <gtest/gtest.h>

#include "commonSrc/core/ZPLInputManager.h"

namespace {

TEST(InputManager, AKeyIsDownBetweenItsDownAndUpAndBecomesTheLastKey) {
    ZPLInputManager input;
    input.Init();
    input.KeyDown(kKeyLeft, 0);
    EXPECT_EQ(input.GetKeyState(kKeyLeft), 1);
    EXPECT_EQ(input.GetKeyState(kKeyRight), 0);
    input.KeyUp(kKeyLeft, 0);
    EXPECT_EQ(input.GetKeyState(kKeyLeft), 0);
    EXPECT_EQ(input.GetLastKey(), kKeyLeft);
    EXPECT_FALSE(input.ModifiersPressed(0xFFFF));
}

TEST(InputManager, ResetReleasesEveryKeyAndKeepsTheLastKey) {
    ZPLInputManager input;
    input.KeyDown(kKeyContinue);
    input.KeyUp(kKeyUp);
    // Pressed after the release of kKeyUp, so the check of the last key also shows that a press
    // does not replace it.
    input.KeyDown(0);
    input.KeyDown(40);
    input.ResetKeys();
    for (std::uint32_t key = 0; key < kKeyCount; ++key) {
        EXPECT_EQ(input.GetKeyState(key), 0) << key;
    }
    EXPECT_EQ(input.GetLastKey(), kKeyUp);
}

TEST(InputManager, KeysOutsideTheTableReadAsUpAndChangeNoOtherKey) {
    ZPLInputManager input;
    input.KeyDown(kKeyCount);
    input.KeyDown(0xFFFFFFFFU);
    EXPECT_EQ(input.GetKeyState(kKeyCount), 0);
    EXPECT_EQ(input.GetKeyState(0xFFFFFFFFU), 0);
    for (std::uint32_t key = 0; key < kKeyCount; ++key) {
        EXPECT_EQ(input.GetKeyState(key), 0) << key;
    }
    // A key outside the table has no state to clear, yet its release is still recorded.
    input.KeyUp(1000);
    EXPECT_EQ(input.GetLastKey(), 1000U);
}

}  // namespace
