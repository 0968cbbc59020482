#pragma once
// The typed selector of the match set-up screen.

#include <cstdint>
#include <memory>
#include <span>

#include "commonSrc/math/Vector3.h"
#include "game/menus/widgets/Carousel.h"

class CFont;
class Engine;
class ICommonModuleDataBase;

/// One choice of the match set-up (a team, the format, the overs, the venue, the difficulty or the
/// overs per day): a carousel of its own whose items carry the captions of its `SelectorType`, with
/// updates, drawing and queries forwarded to it. Made with `Init`; the selections it reports are
/// item indexes (a team's is its team id).
class CNewMenu {
public:
    CNewMenu();
    CNewMenu(const CNewMenu&) = delete;
    CNewMenu& operator=(const CNewMenu&) = delete;
    virtual ~CNewMenu();

    /// Makes the carousel (`CFrames::Init` with these values, `spacing` in whole pixels here), sets
    /// its middle point (a team row's x, a column's y, from the bounds in whole pixels) and fills the
    /// captions of `selectorType`; a type without captions of its own gets the venues. Borrows the
    /// engine, the common data and the font.
    void Init(Engine* engineIn, ICommonModuleDataBase* commonData, CFont* fontIn, std::int32_t itemCount,
              Vector3 origin, std::int32_t spacing, std::int32_t itemWidth, std::int32_t itemHeight,
              std::int32_t boundsLeft, std::int32_t boundsRight, std::int32_t boundsTop,
              std::int32_t boundsBottom, std::int32_t selectorType, std::int32_t vertical,
              std::int32_t excludedIndex, std::int32_t initialIndex);

    /// One frame of the carousel (`CFrames::Update`); does nothing before `Init`.
    void Update(Vector3 touch, std::int32_t phase, std::int32_t excludedIndex);
    /// Draws the carousel (`CFrames::UpdateFramesRendering`); nothing before `Init`.
    void Render(std::int32_t drawOffsetX, bool onlySelected, std::int32_t index);

    /// The selected item; the argument is not used. 0 before `Init`.
    [[nodiscard]] std::int32_t GetUserSelectionIndex(std::int32_t unused) const;
    [[nodiscard]] Vector3 GetFramePosition(std::int32_t i) const;
    [[nodiscard]] Vector3 GetPosition(std::int32_t i) const { return GetFramePosition(i); }
    /// Moves item i alone.
    void SetFramePosition(std::int32_t i, Vector3 position);
    [[nodiscard]] Vector3 GetFrameMouseStroke() const;
    /// Item k of a column to the middle (`CFrames::ResetPerticularNodeAtMiddle`).
    void ResetMiddle(std::int32_t a, std::int32_t k);
    /// `CFrames::ResetPerticularScroller`.
    void ResetPerticularFrame(std::int32_t a, std::int32_t b);

    /// The carousel, or null before `Init`.
    [[nodiscard]] CFrames* frames() const { return frames_.get(); }
    [[nodiscard]] Vector3 lastTouch() const { return lastTouch_; }
    [[nodiscard]] std::int32_t lastPhase() const { return lastPhase_; }
    [[nodiscard]] Engine* engine() const { return engine_; }
    [[nodiscard]] CFont* font() const { return font_; }

private:
    Engine* engine_ = nullptr;
    Vector3 lastTouch_{};
    std::int32_t lastPhase_ = 0;
    std::unique_ptr<CFrames> frames_;
    CFont* font_ = nullptr;
};

/// The captions of a selector type, item i caption i; the venues for a type without its own.
[[nodiscard]] std::span<const char* const> SelectorCaptions(std::int32_t selectorType);
