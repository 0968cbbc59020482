#pragma once
// What a touch carousel is (its geometry) and where it stands (its motion state), as plain values
// that the carousel's touch maths works on without an engine.

#include <cstdint>
#include <vector>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"

/// What a selector offers, which also decides its picture sheet, its captions and how it resets.
/// The set-up widgets of the common data use the first six (`ScrollerKind`).
enum SelectorType : std::int32_t {
    kSelectorUserTeam = 1,
    kSelectorFormat = 2,  ///< "ONEDAY", "TEST".
    kSelectorOvers = 3,
    kSelectorVenue = 4,
    kSelectorDifficulty = 5,
    kSelectorOpponentTeam = 6,
    kSelectorOversPerDay = 7,  ///< The Test's overs per day.
};

/// An excluded index that excludes nothing; -1 does the same.
inline constexpr std::int32_t kNoExcludedItem = 100;

/// Whole pixels of a 16.16 value, truncated toward zero.
[[nodiscard]] constexpr std::int32_t Whole(Fixed value) { return value / kFixedOne; }

/// A whole-pixel value as 16.16, held within +-16383 pixels so that the conversion cannot overflow.
[[nodiscard]] constexpr Fixed FromWhole(std::int32_t pixels) {
    constexpr std::int32_t kLimit = 16383;
    const std::int32_t held = pixels < -kLimit ? -kLimit : (pixels > kLimit ? kLimit : pixels);
    return held * kFixedOne;
}

/// The fixed shape of a carousel: a row (horizontal) or a column (vertical) of equal items inside an
/// active rectangle whose middle is where the selected item comes to rest. Every value is 16.16
/// pixels of the 480 x 320 view unless it says otherwise.
struct CarouselGeometry {
    std::int32_t itemCount = 0;
    Fixed spacing = 0;  ///< Gap between neighbouring items.
    Fixed itemWidth = 0;
    Fixed itemHeight = 0;
    /// Side of the square boxes that find the touched item and the middle item: 75.0 on the large
    /// layout, 37.0 on the small ones.
    Fixed touchBoxSize = 0;
    Fixed boundsLeft = 0;
    Fixed boundsRight = 0;
    Fixed boundsTop = 0;
    Fixed boundsBottom = 0;
    /// The middle point: a row uses its x, a column its y.
    Fixed middleX = 0;
    Fixed middleY = 0;
    bool vertical = false;
    std::int32_t selectorType = 0;  ///< `SelectorType`.
    /// Whole pixels per frame that a flung row starts with: 13 on the small layouts, 15 on the large.
    std::int32_t flingStartForce = 13;
    /// The origin handed to the carousel when it was made; the resets go back to it.
    Vector3 initialOrigin{};

    /// Distance between neighbouring item positions along the carousel.
    [[nodiscard]] Fixed Pitch() const { return (vertical ? itemHeight : itemWidth) + spacing; }
    /// Where an item resting in the middle of a column has its top.
    [[nodiscard]] Fixed ColumnRestY() const { return middleY - itemHeight / 2; }
};

/// The velocity integrator that a carousel carries but never runs: only `offsetX` is read, and it
/// stays 0 unless `AdvancePhysics` is called.
struct CarouselPhysics {
    std::int32_t accelerationX = 0;
    std::int32_t accelerationY = 0;
    std::int32_t velocityX = 0;
    std::int32_t velocityY = 0;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    float timeStep = 0.1F;
    float mass = 2.0F;
};

/// Where the items of a carousel are and what its finger, fling and snap are doing. A horizontal
/// item's position is the centre of its flag, a vertical item's the top-left corner of its button;
/// items are kept `Pitch()` apart by every operation that moves one of them.
struct CarouselState {
    std::vector<Vector3> positions;
    std::vector<std::uint8_t> touched;  ///< The item was under the finger at the press or in the drag.
    std::vector<std::uint8_t> hovered;  ///< Set for every item while a drag runs inside the bounds.

    std::int32_t phase = 0;                        ///< The touch phase of the last update.
    std::int32_t excludedIndex = kNoExcludedItem;  ///< May not become the snap target; 100 or -1 none.

    // The finger.
    bool dragStarted = false;  ///< A drag event of the current touch has been seen.
    Vector3 pressPos{};        ///< Anchor of the touch.
    Vector3 currentPos{};      ///< Latest drag position.
    Vector3 lastDragPos{};     ///< Position of the previous press or drag event.
    Vector3 mouseStroke{};     ///< `currentPos` - `pressPos` in whole pixels.
    Fixed dragDelta = 0;       ///< Movement along the carousel since the previous drag event.
    bool dragged = false;      ///< The finger moved 3 px in x or 10 px in y from the anchor.
    bool pressPending = false;
    bool pressedOnce = false;         ///< Some press has reached the carousel.
    bool pressInside = false;         ///< The last press fell inside the bounds: a tap candidate.
    bool tapHitHorizontal = false;    ///< The last press hit a row item.
    bool tapHitVertical = false;      ///< The last press hit a column item.
    std::int32_t middleAtPress = -1;  ///< The item in the middle at the last press; -1 none.
    bool touchInside = false;         ///< The current touch is tracked inside the bounds.
    bool leftArea = false;            ///< The finger left the bounds during a drag.
    bool releaseHandled = false;      ///< A row has processed the release of this touch.
    bool releasedAbove = false;       ///< A column's release happened above / below its bounds.
    bool releasedBelow = false;
    bool edgeLatch = false;           ///< An end overran during this drag and was snapped back.
    bool overrunBlocksFling = false;  ///< A column end overran; its release does not fling.

    // The snap: the target item moves at `scrollSpeed` until its position reaches `scrollTarget`.
    bool scrollingRight = false;  ///< Items move toward +x.
    bool scrollingLeft = false;   ///< -x.
    bool scrollingUp = false;     ///< -y.
    bool scrollingDown = false;   ///< +y.
    std::int32_t targetIndex = -1;
    Fixed scrollTarget = 0;
    std::int32_t scrollSpeed = 10;  ///< Whole pixels per frame.

    // The fling: the items move `flingForce` whole pixels a frame, one less each frame.
    bool flingLeft = false;
    bool flingRight = false;
    bool flingDown = false;
    bool flingUp = false;
    std::int32_t flingForce = 0;
    bool startReached = false;  ///< A row's first item hit the right limit, its last the left one.
    bool endReached = false;
    bool startReachedVertical = false;  ///< A column's first item hit the bottom, its last the top.
    bool endReachedVertical = false;

    std::int32_t selectionIndex = 0;  ///< The item last found in the middle by the drawing.
    std::int32_t middleIndex = 0;     ///< Last answer of the middle-third search.
    std::int32_t initialIndex = 0;    ///< Item placed in the middle at the start or the last reset.
    CarouselPhysics physics;

    [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(positions.size()); }
    [[nodiscard]] bool Flinging() const { return flingLeft || flingRight || flingDown || flingUp; }
    [[nodiscard]] bool Snapping() const {
        return scrollingLeft || scrollingRight || scrollingUp || scrollingDown;
    }
};
