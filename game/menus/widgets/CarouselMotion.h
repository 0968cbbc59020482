#pragma once
// The touch maths of a carousel: how a press, a drag and a release move its items, how a fling runs
// out and how a snap brings an item to the middle. Plain functions of a `CarouselState` and its
// `CarouselGeometry`; none needs an engine.
//
// Item indexes handed in are checked: an index outside the items does nothing, and every answer that
// names an item names one that exists (or -1 for none). A carousel without items stays still.

#include <cstdint>

#include "game/menus/widgets/CarouselState.h"

/// The finger phases that the game's touch state reports and the carousel understands.
enum CarouselPhase : std::int32_t {
    kCarouselIdle = 0,       ///< Before any touch: handled as a release.
    kCarouselPressed = 1,    ///< Down, not moved yet.
    kCarouselReleased = 2,   ///< Up, until the next press.
    kCarouselCancelled = 3,  ///< Accepted and ignored.
    kCarouselMoving = 4,     ///< Moved at least once; stays while the finger rests.
};

namespace carousel {

// Lay-out.

/// Sets the positions to a fresh row or column from `origin` and clears every per-item mark.
void LayOut(CarouselState& state, const CarouselGeometry& geometry, Vector3 origin);
/// Lays every item out `Pitch()` apart along the carousel around item `anchor`, which stays.
void Relayout(CarouselState& state, const CarouselGeometry& geometry, std::int32_t anchor);
/// Puts item `index` of a row at the middle x and the others around it.
void CentreRowItem(CarouselState& state, const CarouselGeometry& geometry, std::int32_t index);
/// Puts item `index` of a column at (initial origin x, middle y - half an item), the others above
/// and below it; it becomes `initialIndex`.
void CentreColumnItem(CarouselState& state, const CarouselGeometry& geometry, std::int32_t index);
/// The start arrangement of `ResetPerticularScroller (a, b)`: a = 7 with b = 1, and every type but
/// the two team rows and the venue column, go back to the initial column; the user's teams centre
/// item 0, the opponents item 3 and the venues item 3.
void ResetArrangement(CarouselState& state, const CarouselGeometry& geometry, std::int32_t a, std::int32_t b);
/// Clears the touched and hovered marks.
void ClearItemMarks(CarouselState& state);

// Tests on whole pixels.

/// Whether a w x h box centred on `centre` overlaps the bw x bh box whose top-left corner is
/// `corner`. Every value is truncated to whole pixels, the half sizes too; edges count.
[[nodiscard]] bool BoxesOverlap(Vector3 centre, Fixed w, Fixed h, Vector3 corner, Fixed bw, Fixed bh);
/// Strictly inside the bounds on both axes.
[[nodiscard]] bool InsideBounds(const CarouselGeometry& geometry, Vector3 point);
/// Whether an item at `position` lies in the middle box that a press looks for.
[[nodiscard]] bool InPressMiddleBox(const CarouselGeometry& geometry, Vector3 position);
/// Whether an item at `position` counts as the selection when it is drawn.
[[nodiscard]] bool InSelectionBox(const CarouselGeometry& geometry, Vector3 position);
/// Makes item `index` the selection when it passes the selection test.
void RunSelectionTest(CarouselState& state, const CarouselGeometry& geometry, std::int32_t index);
/// The first item whose whole-pixel x lies strictly within the middle third of the bounds; the
/// previous answer when none does. Kept in `middleIndex`.
std::int32_t FindMiddleItem(CarouselState& state, const CarouselGeometry& geometry);
/// The size in percent at which a row draws an item at `x`: 125 at the middle, falling toward the
/// edges, never below 80.
[[nodiscard]] std::int32_t ScalePercent(const CarouselGeometry& geometry, Fixed x);
/// Whether an item is drawn: `boundsLeft` <= x < `boundsRight` and `boundsTop` <= y < `boundsBottom`.
[[nodiscard]] bool DrawnAt(const CarouselGeometry& geometry, Vector3 position);

// One frame.

/// One update: the touch handling for `phase`, then one step of the fling, else of the snap, else
/// of the drag follow.
void Step(CarouselState& state, const CarouselGeometry& geometry, Vector3 touch, std::int32_t phase,
          std::int32_t excludedIndex);
/// The touch handling of one update by phase, without the motion step.
void HandleTouch(CarouselState& state, const CarouselGeometry& geometry, Vector3 touch, std::int32_t phase);

/// The press at `point`: records the anchor and, inside the bounds, the middle and the hit item.
void Press(CarouselState& state, const CarouselGeometry& geometry, Vector3 point);
/// A drag event at `point`: the stroke, `dragDelta` and the item marks.
void Drag(CarouselState& state, const CarouselGeometry& geometry, Vector3 point);
/// The release at `point`: a fling, a settle or a tap snap, then the touch is forgotten.
void Release(CarouselState& state, const CarouselGeometry& geometry, Vector3 point);
/// Starts the snap that settles a row after a release without a fling.
void SettleRow(CarouselState& state, const CarouselGeometry& geometry);
/// The same for a column.
void SettleColumn(CarouselState& state, const CarouselGeometry& geometry);

/// One frame of a row's fling.
void FlingRow(CarouselState& state, const CarouselGeometry& geometry);
/// One frame of a column's fling.
void FlingColumn(CarouselState& state, const CarouselGeometry& geometry);
/// One frame of a row's snap toward `scrollTarget`.
void SnapRow(CarouselState& state, const CarouselGeometry& geometry);
/// One frame of a column's snap toward `scrollTarget`.
void SnapColumn(CarouselState& state, const CarouselGeometry& geometry);
/// One frame of a row following the finger, or the snap back of an overrun end.
void FollowRow(CarouselState& state, const CarouselGeometry& geometry);
/// The same for a column.
void FollowColumn(CarouselState& state, const CarouselGeometry& geometry);

// The integrator that nothing runs.

/// x acceleration 2, time step 0.01, offsets 0.
void InitialisePhysics(CarouselPhysics& physics);
/// One integration step while the x acceleration is not negative, which then drops by 1.
void AdvancePhysics(CarouselPhysics& physics);

}  // namespace carousel
