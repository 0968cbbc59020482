#pragma once
// The input manager's keys that the menu pages press and read.

#include <cstdint>

/// Key codes of the engine's input manager as the menus use them. Pages turn a release on a button
/// into a press of the back or the continue key; the navigation acts on the key in the same update,
/// and the menu resets every key at the end of each update.
enum MenuKey : std::uint32_t {
    kMenuKeyBack = 0,
    kMenuKeyUp = 22,
    kMenuKeyDown = 23,
    kMenuKeyLeft = 24,
    kMenuKeyRight = 25,
    kMenuKeyContinue = 27,
};
