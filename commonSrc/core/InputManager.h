#pragma once
// The engine's table of key states, fed by the game object's touch handling and polled by the pages.

#include <cstdint>

/// Key codes of the input manager, 0..40. The host sends none of them: the game object presses the
/// continue key while a touch is held and a direction key for each swipe.
enum InputKey : std::uint32_t {
    kKeyUpLeft = 1,
    kKeyUpRight = 3,
    kKeyDownLeft = 7,
    kKeyDownRight = 9,
    kKeyUp = 22,
    kKeyDown = 23,
    kKeyLeft = 24,
    kKeyRight = 25,
    kKeyContinue = 27,
    kKeyCount = 41,  ///< Codes at or above this have no state: they always read as up.
};

/// Which keys are down. Owned by the engine.
class InputManager {
public:
    InputManager() = default;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;
    virtual ~InputManager() = default;

    /// 1 while the key is down, else 0.
    virtual std::uint8_t GetKeyState(std::uint32_t key) = 0;
    /// Every key up; the last key stays.
    virtual void ResetKeys() = 0;
    virtual void Init() = 0;
    /// `KeyDown(key)`; the modifiers are ignored.
    virtual void KeyDown(std::uint32_t key, std::uint32_t modifiers) = 0;
    /// Whether any of the `mask` bits is among the modifiers, which nothing sets.
    virtual bool ModifiersPressed(std::uint32_t mask) = 0;
    /// `KeyUp(key)`; the modifiers are ignored.
    virtual void KeyUp(std::uint32_t key, std::uint32_t modifiers) = 0;
    virtual void KeyDown(std::uint32_t key) = 0;
    /// The key goes up and becomes the last key.
    virtual void KeyUp(std::uint32_t key) = 0;
    /// The key of the most recent `KeyUp`; 0 before the first.
    virtual std::uint32_t GetLastKey() = 0;
};
