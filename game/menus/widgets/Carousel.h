#pragma once
// The touch carousel of the match set-up screen.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "commonSrc/math/Vector3.h"
#include "game/menus/widgets/CarouselState.h"

class CFont;
class Engine;
class ICommonModuleDataBase;
class Quad;
class Sprite;
struct CarouselDrawPlaces;

/// A row of team flags or a column of text buttons that the player drags, flings or taps; when it
/// comes to rest one item sits in the middle and is the selection. A row draws its flags scaled by
/// their distance from the middle with the middle team's name under it; a column draws its buttons
/// with their captions. Owned by the `CNewMenu` selector that forwards to it.
///
/// The carousel is polled: every frame of its page takes `Update` with the game's touch point and
/// phase, then `UpdateFramesRendering`. Its touch maths are the functions of CarouselMotion.h, run on
/// `state()` and `geometry()`. Positions are 16.16 pixels of the 480 x 320 view. Item indexes handed
/// in are checked: one outside the items reads as the origin and changes nothing. An item whose
/// flag has no cell in the atlas draws nothing.
class CFrames {
public:
    /// Empty until `Init`: no items, draws nothing.
    CFrames();
    CFrames(const CFrames&) = delete;
    CFrames& operator=(const CFrames&) = delete;
    ~CFrames();

    /// Builds the carousel. Sizes and bounds are whole pixels, `spacing` 16.16, `origin` 16.16.
    /// `selectorType` is a `SelectorType`: the two team types make a row of flags from "flags.png"
    /// centred on `initialIndex`, the others items of "all_parts.png" laid out from the origin.
    /// `vertical` 1 makes a column. A negative item count makes none. Borrows the engine, the common
    /// data (its cup flag) and the font; any may be null, and without an engine nothing is drawn.
    void Init(Engine* engineIn, ICommonModuleDataBase* commonDataIn, CFont* fontIn, std::int32_t itemCount,
              Vector3 origin, Fixed spacing, std::int32_t itemWidth, std::int32_t itemHeight,
              std::int32_t boundsLeft, std::int32_t boundsRight, std::int32_t boundsTop,
              std::int32_t boundsBottom, std::int32_t selectorType, std::int32_t vertical,
              std::int32_t excludedIndex, std::int32_t initialIndex);

    /// One frame: the touch (16.16, z 0) in the game's touch phase (1 pressed, 4 moving, 2 released,
    /// 0 before any touch; 3 ignored), and the item that may not become the target (100 or -1 none).
    void Update(Vector3 touch, std::int32_t phase, std::int32_t excludedIndex);
    /// Draws inside the caller's 2D pass, shifted right by `drawOffsetX` whole pixels. With
    /// `onlySelected` only item `index` is drawn; `index` is also kept as the excluded index, and a
    /// cup-mode opponent row draws item `index` in its middle.
    void UpdateFramesRendering(std::int32_t drawOffsetX, bool onlySelected, std::int32_t index);
    /// The same drawing with the small layout's places.
    void UpdateFramesRenderingIphone(std::int32_t drawOffsetX, bool onlySelected, std::int32_t index);

    [[nodiscard]] std::int32_t GetUserSelectionIndex() const { return state_.selectionIndex; }
    /// Item i's position; the origin for an index outside the items.
    [[nodiscard]] Vector3 GetFramePosition(std::int32_t i) const;
    /// Moves item i alone, the others staying where they are.
    void SetFramePosition(std::int32_t i, Vector3 position);
    /// The last drag's stroke, whole pixels.
    [[nodiscard]] Vector3 GetMouseStroke() const { return state_.mouseStroke; }
    /// Copies at most 49 characters of the caption into row i; a null caption empties the row.
    void SetText(const char* caption, std::int32_t i);
    /// Row i's caption; "" for an index outside the items.
    [[nodiscard]] const char* GetText(std::int32_t i) const;
    /// The middle point, 16.16.
    void SetMidPoint(Vector3 middle);
    /// The item size in whole pixels.
    void SetWidthAndHeight(std::int32_t width, std::int32_t height);
    /// The gap between items, 16.16.
    void SetSpacing(Fixed spacing);
    /// 1 makes the carousel a column, 0 a row.
    void SetScrollerType(std::int32_t vertical);
    /// Back to a start arrangement (`carousel::ResetArrangement`).
    void ResetPerticularScroller(std::int32_t a, std::int32_t b);
    /// Item `index` of a column to the middle, the others around it; the first argument is not used.
    void ResetPerticularNodeAtMiddle(std::int32_t unused, std::int32_t index);
    /// Clears the per-item marks and the edge latch.
    void Reset();
    /// The middle-third search (`carousel::FindMiddleItem`).
    std::int32_t GiveIndexOfMiddleNode();
    void InitialisePhysics();
    void UpdatePhysicsFrameMovement();

    /// Cuts the flag of team `item` out of the atlas for its quad; false, leaving the quad unable to
    /// draw, for a carousel without flags or an item beyond the atlas. Drawing does it itself before
    /// each flag it draws.
    bool SetFlagCell(std::int32_t item);

    [[nodiscard]] const CarouselState& state() const { return state_; }
    [[nodiscard]] CarouselState& state() { return state_; }
    [[nodiscard]] const CarouselGeometry& geometry() const { return geometry_; }

private:
    void MakeQuads();
    void Draw(const CarouselDrawPlaces& places, std::int32_t drawOffsetX, bool onlySelected,
              std::int32_t index);
    void DrawRow(const CarouselDrawPlaces& places, bool onlySelected, std::int32_t index);
    void DrawColumn();
    /// Draws item i's quad at `percent` of the item size centred on `centre`, when its picture is set.
    void DrawItemCentred(std::int32_t i, Vector3 centre, std::int32_t percentNumerator,
                         std::int32_t percentDenominator);
    void DrawCaption(std::int32_t i, std::int32_t x, std::int32_t y);
    [[nodiscard]] bool IsFlagRow() const;
    [[nodiscard]] bool IsLargeLayout() const;

    Engine* engine_ = nullptr;
    CFont* font_ = nullptr;
    ICommonModuleDataBase* commonData_ = nullptr;
    CarouselGeometry geometry_;
    CarouselState state_;
    std::vector<std::unique_ptr<Sprite>> items_;
    std::vector<std::uint8_t> pictureSet_;  ///< The item's quad shows its own picture.
    std::vector<std::array<char, 50>> captions_;
    std::array<std::int32_t, 2> framePos_{};  ///< Top-left of a row's backdrop, whole pixels.
    std::unique_ptr<Quad> largeFrameQuad_;    ///< The large layout's panel pieces.
    std::unique_ptr<Quad> frameQuad_;
    std::int32_t drawOffsetX_ = 0;
};
