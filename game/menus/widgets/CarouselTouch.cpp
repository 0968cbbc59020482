// What the finger does to a carousel: press, drag and release, and the snap that a tap or a release
// without a fling starts.

#include <algorithm>
#include <cstdlib>

#include "game/menus/widgets/CarouselItems.h"
#include "game/menus/widgets/CarouselMotion.h"

namespace carousel {

namespace {

/// A row counts as dragged after 3 px of travel in x, a column after 10 px in y; the same distances
/// tell a moving release from a tap.
constexpr std::int32_t kRowTravel = 3;
constexpr std::int32_t kColumnTravel = 10;
/// Snap speeds in whole pixels a frame.
constexpr std::int32_t kTapRowSpeed = 25;
constexpr std::int32_t kColumnSpeed = 5;
constexpr std::int32_t kSettleRowSpeed = 10;
/// A column's fling force by the dragged share of its height: up to 29 %, up to 49 %, beyond.
constexpr std::int32_t kGentleFling = 10;
constexpr std::int32_t kMediumFling = 11;
constexpr std::int32_t kStrongFling = 12;
constexpr std::int32_t kGentleFlingPercent = 29;
constexpr std::int32_t kMediumFlingPercent = 49;
constexpr std::int32_t kPercent = 100;

// Does no range check, so callers pass a loop index below `Count()` or one that `IsItem` has
// accepted.
Vector3& Item(CarouselState& state, std::int32_t index) {
    return state.positions[static_cast<std::size_t>(index)];
}

/// Marks every item hovered and, when this drag has touched none yet, the first item under `point`.
void MarkDraggedItems(CarouselState& state, const CarouselGeometry& geometry, Vector3 point) {
    // Hover belongs to the drag as a whole, so every item gets it, whether or not the finger is
    // over it.
    std::fill(state.hovered.begin(), state.hovered.end(), std::uint8_t{1});
    // An item marked at the press or earlier in the drag keeps its mark, so at most one item is
    // added here and sliding over its neighbours does not mark them too.
    if (std::find(state.touched.begin(), state.touched.end(), std::uint8_t{1}) != state.touched.end()) {
        return;
    }
    const Fixed box = geometry.touchBoxSize;
    for (std::int32_t i = 0; i < state.Count(); ++i) {
        if (BoxesOverlap(point, box, box, Item(state, i), geometry.itemWidth, geometry.itemHeight)) {
            state.touched[static_cast<std::size_t>(i)] = 1;
            return;
        }
    }
}

// Makes the item in the middle the target first and then lets an item under the finger replace it.
// A press between two items thus still leaves a target for `SettleRow` when an item stands in the
// middle box; otherwise the earlier target remains.
void PressRow(CarouselState& state, const CarouselGeometry& geometry, Vector3 point) {
    state.edgeLatch = false;
    state.releaseHandled = false;
    for (std::int32_t i = 0; i < state.Count(); ++i) {
        if (InPressMiddleBox(geometry, Item(state, i))) {
            state.targetIndex = i;
            break;
        }
    }
    // Half the box in whole pixels, so the hit area is a square around the item's position: a box
    // of 37.0 gives 18, and an item 18 px away on both axes is hit while one 19 px away on either
    // is not.
    const std::int32_t reach = Whole(geometry.touchBoxSize) / 2;
    for (std::int32_t i = 0; i < state.Count(); ++i) {
        const Vector3& item = Item(state, i);
        // Comes before the hit test because a hit ends the loop. When the pressed item is itself
        // in the middle, both facts must be recorded for `Tap` to recognise it.
        if (InPressMiddleBox(geometry, item)) {
            state.middleAtPress = i;
        }
        if (std::abs(Whole(item.x) - Whole(point.x)) <= reach &&
            std::abs(Whole(item.y) - Whole(point.y)) <= reach) {
            state.targetIndex = i;
            state.touched[static_cast<std::size_t>(i)] = 1;
            state.tapHitHorizontal = true;
            state.tapHitVertical = false;
            return;
        }
    }
}

// Unlike a row, this has no fallback to the middle item: a press that hits nothing leaves
// `targetIndex` as it was. The loop also runs through all items, so when two overlap the finger's
// box the later one becomes the target.
void PressColumn(CarouselState& state, const CarouselGeometry& geometry, Vector3 point) {
    state.edgeLatch = false;
    const Fixed box = geometry.touchBoxSize / 2;
    for (std::int32_t i = 0; i < state.Count(); ++i) {
        const Vector3& item = Item(state, i);
        if (InSelectionBox(geometry, item)) {
            state.middleAtPress = i;
        }
        if (BoxesOverlap(point, box, box, item, geometry.itemWidth, geometry.itemHeight)) {
            state.targetIndex = i;
            state.touched[static_cast<std::size_t>(i)] = 1;
            state.tapHitVertical = true;
            state.tapHitHorizontal = false;
        }
    }
}

/// What a snap is doing, to be put back when a tap turns out to start nothing.
struct SnapInProgress {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    std::int32_t target = -1;
    Fixed to = 0;
    std::int32_t speed = 0;
};

// The initialiser is positional, so its values must stay in the order in which `SnapInProgress`
// declares its members.
SnapInProgress SnapOf(const CarouselState& state) {
    return SnapInProgress{state.scrollingLeft, state.scrollingRight, state.scrollingUp, state.scrollingDown,
                          state.targetIndex,   state.scrollTarget,   state.scrollSpeed};
}

void RestoreSnap(CarouselState& state, const SnapInProgress& snap) {
    state.scrollingLeft = snap.left;
    state.scrollingRight = snap.right;
    state.scrollingUp = snap.up;
    state.scrollingDown = snap.down;
    state.targetIndex = snap.target;
    state.scrollTarget = snap.to;
    state.scrollSpeed = snap.speed;
}

/// The item a tap on a row brings to the middle: the tapped one, or a neighbour when the tapped one
/// may not be chosen.
std::int32_t TapRowTarget(const CarouselState& state, bool rightHalf) {
    const std::int32_t tapped = state.targetIndex;
    const std::int32_t last = LastItem(state);
    // With a single item there is no neighbour to give way to, so it is returned even if it is
    // excluded.
    if (tapped != state.excludedIndex || last < 1) {
        return tapped;
    }
    if (tapped == last) {
        return last - 1;
    }
    // With five items and item 2 excluded, a tap on it in the right half chooses 3 and one in the
    // left half chooses 1. An excluded item 4 has already given way to 3, so adding one stays in
    // range.
    if (rightHalf) {
        return tapped + 1;
    }
    // Item 0 has no left-hand neighbour, so it gives way to item 1 even in the left half.
    return tapped == 0 ? 1 : tapped - 1;
}

// Starts a snap from the side of the middle on which the press fell, then takes it back if the
// tapped item was already the middle one. Needs the hit flags, `targetIndex` and `middleAtPress`
// that `Press` left behind.
void Tap(CarouselState& state, const CarouselGeometry& geometry) {
    // Kept apart from `targetIndex`, since the snap may be aimed at a neighbour of an excluded
    // item while the comparison with `middleAtPress` must use the item the finger hit.
    const std::int32_t tapped = state.targetIndex;
    const SnapInProgress before = SnapOf(state);
    if (state.tapHitHorizontal) {
        // The side comes from the anchor, not from where the finger was lifted. Both comparisons
        // with the middle are strict, so a press exactly on it starts no snap.
        const Fixed x = state.pressPos.x;
        if (x > geometry.middleX && x < geometry.boundsRight) {
            StartSnap(state, SnapDirection::kLeft, TapRowTarget(state, true), geometry.middleX, kTapRowSpeed);
        } else if (x > geometry.boundsLeft && x < geometry.middleX) {
            StartSnap(state, SnapDirection::kRight, TapRowTarget(state, false), geometry.middleX,
                      kTapRowSpeed);
        }
    } else if (state.tapHitVertical) {
        const Fixed y = state.pressPos.y;
        if (y > geometry.boundsTop && y < geometry.middleY) {
            StartSnap(state, SnapDirection::kDown, tapped, geometry.ColumnRestY(), kColumnSpeed);
        } else if (y > geometry.middleY && y < geometry.boundsBottom) {
            StartSnap(state, SnapDirection::kUp, tapped, geometry.ColumnRestY(), kColumnSpeed);
        }
    } else {
        return;
    }
    if (tapped == state.middleAtPress) {
        // A tap on the item that was in the middle starts nothing; a snap that was already bringing
        // an item to its place (after a fling or an overrun) goes on, or the carousel would stop
        // between two items.
        state.tapHitHorizontal = false;
        state.tapHitVertical = false;
        RestoreSnap(state, before);
        state.middleAtPress = -1;
    }
}

void FlingColumnOnRelease(CarouselState& state, const CarouselGeometry& geometry) {
    // The flag is used up here: this release starts neither a fling nor a settle, and a later one
    // is judged normally.
    if (state.overrunBlocksFling) {
        state.overrunBlocksFling = false;
        return;
    }
    const std::int32_t height = std::abs(Whole(geometry.boundsBottom) - Whole(geometry.boundsTop));
    const std::int32_t travel = std::abs(Whole(state.currentPos.y) - Whole(state.pressPos.y));
    // The height test avoids a division by zero. With bounds 200 px high, a drag of 50 px is 25 %
    // and gives force 10, 80 px is 40 % and gives 11, and 120 px is 60 % and gives 12. Of the 50
    // px drags, only the downward one flings.
    const std::int32_t percent = height > 0 ? travel * kPercent / height : 0;
    std::int32_t force = kStrongFling;
    if (percent >= 1 && percent <= kGentleFlingPercent) {
        force = kGentleFling;
    } else if (percent > kGentleFlingPercent && percent <= kMediumFlingPercent) {
        force = kMediumFling;
    }
    const bool down = state.currentPos.y > state.pressPos.y;
    const bool up = state.currentPos.y < state.pressPos.y;
    // A gentle upward drag settles instead; so does a drag that ends level with its start, which
    // gives a fling no direction.
    if (!down && (!up || force == kGentleFling)) {
        SettleColumn(state, geometry);
        return;
    }
    state.flingForce = force;
    state.flingDown = down;
    // A drag that ended level has already returned, so not down can only mean up.
    state.flingUp = !down;
}

}  // namespace

void HandleTouch(CarouselState& state, const CarouselGeometry& geometry, Vector3 touch, std::int32_t phase) {
    // Judged for the touch of this update; `touchInside` still holds the answer of earlier
    // updates, and the difference between the two is what reveals entering and leaving.
    const bool inside = InsideBounds(geometry, touch);
    // A row handles one release per touch; a column repeats it, harmlessly, every frame.
    const auto release = [&] {
        if (!geometry.vertical) {
            if (state.releaseHandled) {
                return;
            }
            // Set before the release runs and cleared by `PressRow` or by a drag event inside the
            // bounds. The released phase lasts until the next press, so without this latch a row
            // would run `Release` on every update.
            state.releaseHandled = true;
        }
        Release(state, geometry, touch);
    };
    switch (phase) {
        case kCarouselPressed:
            state.pressPos = touch;
            if (inside) {
                state.overrunBlocksFling = false;
                state.touchInside = true;
            }
            Press(state, geometry, touch);
            break;
        case kCarouselMoving:
            // Must precede `Drag`, which on the first event of a touch sets only the anchor and
            // then reads `currentPos` for the stroke.
            state.currentPos = touch;
            if (!state.touchInside) {
                if (inside) {
                    state.touchInside = true;
                    // A finger that slides in from outside is treated as if it had been pressed at
                    // the point of entry.
                    Press(state, geometry, touch);
                } else if (state.leftArea) {
                    state.leftArea = false;
                    // A finger that stays outside for a second update counts as lifted although it
                    // is still down. `leftArea` is cleared first, so this happens once per
                    // departure.
                    release();
                }
            } else {
                // Also runs on the update in which the finger leaves, so the departure is still
                // part of the stroke; only afterwards is the touch marked as outside.
                Drag(state, geometry, touch);
                if (!inside) {
                    state.touchInside = false;
                    state.leftArea = true;
                }
            }
            break;
        case kCarouselIdle:
        case kCarouselReleased:
            release();
            // `Release` reads `dragged` but does not clear it, so it is cleared here, after the
            // release, and also when a row's latch skipped it.
            state.dragged = false;
            state.touchInside = false;
            state.leftArea = false;
            break;
        default:
            break;
    }
}

void Press(CarouselState& state, const CarouselGeometry& geometry, Vector3 point) {
    // A finger that left and came back before the release was handled is still in its old drag:
    // the anchor stays, and the stroke goes on from there.
    if (!state.dragStarted) {
        state.pressPos = point;
    } else {
        state.currentPos = point;
    }
    // The next drag event measures its movement from here, so items do not jump by the distance
    // travelled outside the bounds.
    state.lastDragPos = point;
    state.dragDelta = 0;
    state.dragged = false;
    state.releasedAbove = false;
    state.releasedBelow = false;
    // Permits one fling or settle; `Release` uses it up, which keeps repeated releases of a column
    // from starting another.
    state.pressPending = true;
    state.pressedOnce = true;
    // Tests the anchor, which after a return in mid-drag is the old one and not `point`. The
    // bookkeeping above applies to presses outside too, but those look for no item.
    if (!InsideBounds(geometry, state.pressPos)) {
        return;
    }
    // What a press finds is about this press only: a hit or a middle item left from an earlier touch
    // would let a tap on nothing replay that touch's snap, or drop a tap on the item beside it.
    state.tapHitHorizontal = false;
    state.tapHitVertical = false;
    state.middleAtPress = -1;
    if (geometry.vertical) {
        PressColumn(state, geometry, point);
    } else {
        PressRow(state, geometry, point);
    }
    state.pressInside = true;
}

void Drag(CarouselState& state, const CarouselGeometry& geometry, Vector3 point) {
    // The first drag event moves the anchor to its own point, so its stroke is zero and the travel
    // limits count from there, not from the press. `lastDragPos` still holds the press, so the
    // items do follow that first movement.
    if (!state.dragStarted) {
        state.dragStarted = true;
        state.pressPos = point;
    } else {
        state.currentPos = point;
    }
    const Fixed strokeX = state.currentPos.x - state.pressPos.x;
    const Fixed strokeY = state.currentPos.y - state.pressPos.y;
    state.mouseStroke = Vector3{Whole(strokeX), Whole(strokeY), 0};
    // Compared in 16.16, without truncation, and either axis is enough for rows and columns alike.
    // Once set, the mark survives a return to the anchor, so such a drag does not end as a tap.
    if (std::abs(strokeX) >= kRowTravel * kFixedOne || std::abs(strokeY) >= kColumnTravel * kFixedOne) {
        state.dragged = true;
    }
    if (geometry.vertical) {
        // Only y matters here, so an update in which the finger slips out sideways still moves the
        // column.
        if (state.currentPos.y <= geometry.boundsTop || state.currentPos.y >= geometry.boundsBottom) {
            ClearItemMarks(state);
            return;
        }
        // The difference must be taken before `lastDragPos` is overwritten: from 100 to 104 gives
        // a delta of 4.0, which the follow step applies.
        state.dragDelta = state.currentPos.y - state.lastDragPos.y;
        state.lastDragPos = point;
        MarkDraggedItems(state, geometry, point);
        return;
    }
    if (!InsideBounds(geometry, point)) {
        return;
    }
    state.dragDelta = state.currentPos.x - state.lastDragPos.x;
    state.lastDragPos = point;
    // Arms the release again, so that a row which has already handled one for this touch handles
    // the next.
    state.releaseHandled = false;
    MarkDraggedItems(state, geometry, point);
}

void Release(CarouselState& state, const CarouselGeometry& geometry, Vector3 point) {
    // Without this the follow step would keep moving the items by the last drag movement after the
    // finger is gone.
    state.dragDelta = 0;
    // Measured from the last press or drag event, so it catches a finger that jumped between that
    // event and the release without a drag being reported.
    const std::int32_t travel = std::abs(Whole(Along(geometry, point) - Along(geometry, state.lastDragPos)));
    const bool moved = state.dragged || travel >= (geometry.vertical ? kColumnTravel : kRowTravel);
    if (moved) {
        if (state.pressPending) {
            state.pressPending = false;
            // A jump without a dragged stroke has no direction or share to fling with, so it only
            // settles.
            if (!state.dragged) {
                if (geometry.vertical) {
                    // Must be noted before `SettleColumn` runs, which uses the mark to choose the
                    // item and clears it when it does.
                    if (point.y > geometry.boundsBottom) {
                        state.releasedBelow = true;
                    } else if (point.y < geometry.boundsTop) {
                        state.releasedAbove = true;
                    }
                    SettleColumn(state, geometry);
                } else {
                    SettleRow(state, geometry);
                }
            } else if (geometry.vertical) {
                FlingColumnOnRelease(state, geometry);
            } else {
                state.flingForce = geometry.flingStartForce;
                // A stroke that ends at the x where it began counts as rightward, so one of the
                // two flags is set in every case.
                state.flingLeft = state.currentPos.x < state.pressPos.x;
                state.flingRight = !state.flingLeft;
            }
        }
    } else if (state.pressInside) {
        state.pressInside = false;
        Tap(state, geometry);
    }
    // The touch is forgotten only now, because `Tap` and `FlingColumnOnRelease` still read
    // `pressPos` and `currentPos`. Clearing `dragStarted` lets the next press set a fresh anchor.
    state.dragStarted = false;
    ClearItemMarks(state);
    state.physics = CarouselPhysics{};
    state.pressPos = Vector3{};
    state.currentPos = Vector3{};
    state.touchInside = false;
}

void SettleRow(CarouselState& state, const CarouselGeometry& geometry) {
    if (!IsItem(state, state.targetIndex)) {
        return;
    }
    const std::int32_t last = LastItem(state);
    std::int32_t target = state.targetIndex;
    // An excluded target gives way to its right-hand neighbour, or to the left-hand one at the
    // end: of five items, 1 becomes 2 and 4 becomes 3. A single item stays the target.
    if (target == state.excludedIndex && last > 0) {
        target = target == last ? last - 1 : target + 1;
    }
    state.targetIndex = target;
    const std::int32_t x = Whole(Item(state, target).x);
    const std::int32_t middle = Whole(geometry.middleX);
    const std::int32_t toMiddle = std::abs(x - middle);
    const std::int32_t toLeft = std::abs(x - Whole(geometry.boundsLeft));
    const std::int32_t toRight = std::abs(Whole(geometry.boundsRight) - x);
    // The nearest of the middle and the two edges decides. With bounds 0 to 480 and the middle at
    // 240, an item at 300 is 60 from the middle and snaps left to it, while one at 100 is nearer
    // the left edge. All comparisons are strict, so a tie starts no snap.
    if (toMiddle < toLeft && toMiddle < toRight) {
        if (x > middle) {
            StartSnap(state, SnapDirection::kLeft, target, geometry.middleX, kSettleRowSpeed);
        } else if (x < middle) {
            StartSnap(state, SnapDirection::kRight, target, geometry.middleX, kSettleRowSpeed);
        }
    } else if (toLeft < toMiddle && toLeft < toRight) {
        // The last item has no right-hand neighbour to bring in, so it returns to the middle
        // itself.
        if (target == last) {
            StartSnap(state, SnapDirection::kRight, target, geometry.middleX, kSettleRowSpeed);
        } else {
            // Its right-hand neighbour then rests in the middle.
            StartSnap(state, SnapDirection::kLeft, target, geometry.boundsLeft + geometry.spacing / 2,
                      kSettleRowSpeed);
        }
    } else if (toRight < toMiddle && toRight < toLeft) {
        // The mirror case: item 0 has nothing on its left and comes back, while any other item
        // moves on toward the right edge and draws its left-hand neighbour inward.
        if (target == 0) {
            StartSnap(state, SnapDirection::kLeft, target, geometry.middleX, kSettleRowSpeed);
        } else {
            StartSnap(state, SnapDirection::kRight, target, geometry.boundsRight - geometry.spacing / 2,
                      kSettleRowSpeed);
        }
    }
}

// Works like `SettleRow` along y, but does not consult `excludedIndex`, and a release beyond an
// end of the bounds can choose a neighbour as the target.
void SettleColumn(CarouselState& state, const CarouselGeometry& geometry) {
    if (!IsItem(state, state.targetIndex)) {
        return;
    }
    const std::int32_t last = LastItem(state);
    const std::int32_t target = state.targetIndex;
    const Fixed rest = geometry.ColumnRestY();
    const Fixed y = Item(state, target).y;
    const std::int32_t top = Whole(y);
    // The middle is compared with the item's centre, the edges with its top. For a height of 40
    // and a middle of 160, a top at 150 is 10 px off, and the resting top is 140.
    const std::int32_t toMiddle = std::abs(top + Whole(geometry.itemHeight) / 2 - Whole(geometry.middleY));
    const std::int32_t toBottom = std::abs(Whole(geometry.boundsBottom) - top);
    const std::int32_t toTop = std::abs(top - Whole(geometry.boundsTop));
    if (toMiddle < toTop && toMiddle < toBottom) {
        // Compared in 16.16, so an item less than a pixel away from its place is still brought
        // there.
        if (y > rest) {
            StartSnap(state, SnapDirection::kUp, target, rest, kColumnSpeed);
        } else if (y < rest) {
            StartSnap(state, SnapDirection::kDown, target, rest, kColumnSpeed);
        }
    } else if (toTop < toMiddle && toTop < toBottom) {
        if (target == last) {
            StartSnap(state, SnapDirection::kDown, target, rest, kColumnSpeed);
        } else if (state.releasedAbove) {
            state.releasedAbove = false;
            StartSnap(state, SnapDirection::kDown, std::min(target + 1, last), rest, kColumnSpeed);
        } else {
            // Its lower neighbour then rests in the middle.
            StartSnap(state, SnapDirection::kUp, target, geometry.boundsTop, kColumnSpeed);
        }
    } else if (toBottom < toMiddle && toBottom < toTop) {
        if (target == 0) {
            StartSnap(state, SnapDirection::kUp, target, rest, kColumnSpeed);
        } else if (state.releasedBelow) {
            state.releasedBelow = false;
            // Item 0 was dealt with above, so the index cannot become negative.
            StartSnap(state, SnapDirection::kUp, target - 1, rest, kColumnSpeed);
        } else {
            // One item height below the resting top: with the middle at 160 and a height of 40 the
            // target's top goes to 180, and without spacing the item above it lands on 140, the
            // resting place.
            StartSnap(state, SnapDirection::kDown, target, geometry.middleY + geometry.itemHeight / 2,
                      kColumnSpeed);
        }
    }
}

}  // namespace carousel
