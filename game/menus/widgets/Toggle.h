#pragma once
// The two-position slide switch of the match set-up screen.

#include <cstdint>
#include <memory>

#include "commonSrc/math/Vector3.h"

class CFont;
class Engine;
class Quad;

/// A knob that slides 12 px a frame between the right half of its box (state 0, the start) and the
/// left half (state 1), once for each touch that presses within 19 px of the box. Polled: `Update`
/// with the game's touch phase and point, then `Render`, every frame of its page. Whole pixels of
/// the 480 x 320 view.
class CButton {
public:
    CButton();
    CButton(const CButton&) = delete;
    CButton& operator=(const CButton&) = delete;
    ~CButton();

    /// The box's top-left corner is `position` (16.16, truncated); state 0 with the knob on the right
    /// half. Borrows the engine (null draws nothing) and the font (kept, not used).
    void Init(Engine* engineIn, CFont* fontIn, Vector3 position, std::int32_t width, std::int32_t height,
              std::int32_t unused);
    /// A press (phase 1) near the box flips the state once per touch; a release (2) ends the touch.
    void Update(std::int32_t phase, std::int32_t x, std::int32_t y);
    /// Moves the knob one frame on and draws it inside the caller's 2D pass.
    void Render();
    /// 1 while the knob belongs on the right half (state 0), 0 on the left.
    [[nodiscard]] std::int32_t GetButtonState() const;
    /// Sets the state without moving the knob.
    void SetButtonState(std::int32_t state) { toggleState_ = state; }

    [[nodiscard]] std::int32_t knobX() const { return knobX_; }
    [[nodiscard]] std::int32_t boxX() const { return boxX_; }
    [[nodiscard]] std::int32_t boxY() const { return boxY_; }
    [[nodiscard]] std::int32_t boxWidth() const { return boxWidth_; }
    [[nodiscard]] std::int32_t boxHeight() const { return boxHeight_; }
    [[nodiscard]] bool slidingLeft() const { return slidingLeft_; }
    [[nodiscard]] bool slidingRight() const { return slidingRight_; }
    [[nodiscard]] const Quad* knobQuad() const { return knobQuad_.get(); }
    [[nodiscard]] CFont* font() const { return font_; }
    [[nodiscard]] Engine* engine() const { return engine_; }
    [[nodiscard]] std::int32_t boxZ() const { return boxZ_; }
    /// The point of the last press.
    [[nodiscard]] std::int32_t lastTouchX() const { return lastTouchX_; }
    [[nodiscard]] std::int32_t lastTouchY() const { return lastTouchY_; }

private:
    std::int32_t boxX_ = 0;
    std::int32_t boxY_ = 0;
    std::int32_t boxZ_ = 0;
    std::int32_t toggleState_ = 0;
    std::int32_t boxWidth_ = 0;
    std::int32_t boxHeight_ = 0;
    std::int32_t knobX_ = 0;
    std::unique_ptr<Quad> markerQuad_;  ///< Made green, never drawn.
    std::unique_ptr<Quad> knobQuad_;
    bool slidingLeft_ = false;
    bool slidingRight_ = false;
    bool pressLatched_ = false;  ///< A press was taken and the finger is still down.
    std::int32_t lastTouchX_ = 0;
    std::int32_t lastTouchY_ = 0;
    CFont* font_ = nullptr;
    Engine* engine_ = nullptr;
};

/// Whether a press at (x, y) reaches a box: within 19 px of it on every side, edges included.
[[nodiscard]] bool ToggleReaches(std::int32_t boxX, std::int32_t boxY, std::int32_t boxWidth,
                                 std::int32_t boxHeight, std::int32_t x, std::int32_t y);
