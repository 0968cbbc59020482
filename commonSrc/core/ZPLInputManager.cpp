/*
 * Stores presses and releases as 1 and 0 in a fixed table; a code beyond its end is not stored and
 * reads as up.
 */
#include "commonSrc/core/ZPLInputManager.h"

#include "commonSrc/core/Log.h"

std::uint8_t ZPLInputManager::GetKeyState(std::uint32_t key) { return key < keys.size() ? keys[key] : 0; }

// Clears the table only; lastKey and modifiers keep their values.
void ZPLInputManager::ResetKeys() { keys.fill(0); }

void ZPLInputManager::Init() { keys.fill(0); }

void ZPLInputManager::KeyDown(std::uint32_t key, std::uint32_t /*modifiers*/) { KeyDown(key); }

bool ZPLInputManager::ModifiersPressed(std::uint32_t mask) { return (mask & modifiers) != 0; }

void ZPLInputManager::KeyUp(std::uint32_t key, std::uint32_t /*modifiers*/) { KeyUp(key); }

void ZPLInputManager::KeyDown(std::uint32_t key) {
    LOGD("KeyDown %u", key);
    modifiers = 0;
    if (key < keys.size()) {
        keys[key] = 1;
    }
}

void ZPLInputManager::KeyUp(std::uint32_t key) {
    LOGD("KeyUp %u", key);
    // Set before the range check, so a release outside the table still counts as the last key.
    lastKey = key;
    if (key < keys.size()) {
        keys[key] = 0;
    }
    modifiers = 0;
}
