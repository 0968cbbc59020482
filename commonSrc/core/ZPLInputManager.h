#pragma once
// This platform's key-state table.

#include <array>
#include <cstdint>

#include "commonSrc/core/InputManager.h"

/// Keeps one byte per key code 0..40.
class ZPLInputManager : public InputManager {
public:
    std::uint8_t GetKeyState(std::uint32_t key) override;
    void ResetKeys() override;
    void Init() override;
    void KeyDown(std::uint32_t key, std::uint32_t modifiers) override;
    bool ModifiersPressed(std::uint32_t mask) override;
    void KeyUp(std::uint32_t key, std::uint32_t modifiers) override;
    void KeyDown(std::uint32_t key) override;
    void KeyUp(std::uint32_t key) override;
    std::uint32_t GetLastKey() override { return lastKey; }

    std::uint32_t lastKey = 0;
    std::uint16_t modifiers = 0;  ///< Cleared by every key change; nothing sets it.
    std::array<std::uint8_t, kKeyCount> keys{};
};
