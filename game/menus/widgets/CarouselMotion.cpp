// How a carousel moves on by itself each frame: the fling running out, the snap of one item to its
// place, and the row or column following the finger.

#include <algorithm>
#include <cstdlib>

#include "game/menus/widgets/CarouselItems.h"
#include "game/menus/widgets/CarouselMotion.h"

namespace carousel {

namespace {

/// A row's fling moves the items while its force is at least 5, runs on while it exceeds 12 and then
/// hands over to a snap at 4 px a frame; at the ends it hands over at once, at 10.
constexpr std::int32_t kRowFlingMinimum = 5;
constexpr std::int32_t kRowFlingHandOver = 12;
constexpr std::int32_t kRowFlingSnapSpeed = 4;
constexpr std::int32_t kRowEdgeSnapSpeed = 10;
/// At most this many items inside the bounds compete to end a row's fling in the middle.
constexpr std::int32_t kRowFlingCandidates = 3;
/// A column's fling runs while its force exceeds 5, then snaps at 2; at the ends at 5.
constexpr std::int32_t kColumnFlingHandOver = 5;
constexpr std::int32_t kColumnFlingSnapSpeed = 2;
constexpr std::int32_t kColumnEdgeSnapSpeed = 5;
/// Touches are held within this many pixels of the view so that differences cannot overflow.
constexpr std::int32_t kTouchLimit = 8191;

// The index is not checked; callers must make sure that the item exists.
Vector3& Item(CarouselState& state, std::int32_t index) {
    return state.positions[static_cast<std::size_t>(index)];
}

// Step prefers a fling to a snap, so a snap started by a fling cannot run until these flags are
// down. Callers read the fling's direction before calling this, because it is lost here.
void EndFling(CarouselState& state) {
    state.flingLeft = state.flingRight = state.flingDown = state.flingUp = false;
    state.flingForce = 0;
}

// Resetting the target also stops FollowColumn from moving the column, since it returns on -1.
// Dropping the drag delta keeps an old finger movement from being applied once following resumes.
void EndSnap(CarouselState& state) {
    state.scrollingLeft = state.scrollingRight = state.scrollingUp = state.scrollingDown = false;
    state.targetIndex = -1;
    state.dragDelta = 0;
}

Fixed HeldTouch(Fixed value) {
    constexpr Fixed kLimit = kTouchLimit * kFixedOne;
    return std::clamp(value, -kLimit, kLimit);
}

/// The item that ends a row's fling in the middle: of the first three inside the bounds, the one
/// with the smallest signed distance past the middle in the fling's direction; -1 when none is
/// inside.
std::int32_t RowFlingWinner(CarouselState& state, const CarouselGeometry& geometry) {
    std::int32_t winner = -1;
    std::int32_t winnerDistance = 0;
    std::int32_t candidates = 0;
    const std::int32_t middle = Whole(geometry.middleX);
    for (std::int32_t i = 0; i < state.Count() && candidates < kRowFlingCandidates; ++i) {
        const Fixed x = Item(state, i).x;
        if (x <= geometry.boundsLeft || x >= geometry.boundsRight) {
            continue;
        }
        ++candidates;
        // An item that has yet to reach the middle has a negative distance, so the one furthest
        // behind wins and still has a way to go in the fling's direction. With the middle at 160
        // and items at 90, 160 and 230, a fling to the right picks the one at 90 and a fling to
        // the left the one at 230.
        const std::int32_t distance = state.flingRight ? Whole(x) - middle : middle - Whole(x);
        if (winner < 0 || distance <= winnerDistance) {
            winner = i;
            winnerDistance = distance;
        }
    }
    const std::int32_t last = LastItem(state);
    // An excluded winner gives way to a neighbour, which needs at least two items; a lone excluded
    // item is returned as it is.
    if (winner < 0 || winner != state.excludedIndex || last < 1) {
        return winner;
    }
    if (winner == last) {
        return last - 1;
    }
    if (winner == 0) {
        return 1;
    }
    // Away from the ends the neighbour behind the winner is taken, so the snap can carry on in the
    // fling's direction.
    return state.flingRight ? winner - 1 : winner + 1;
}

}  // namespace

// Runs one frame. The excluded index is stored first because the snap starts and the fling's
// choice of winner read it. The touch comes next, so the motion works on the state it leaves. Then
// exactly one motion runs: a fling before a snap, and following the finger only when neither is
// on.
void Step(CarouselState& state, const CarouselGeometry& geometry, Vector3 touch, std::int32_t phase,
          std::int32_t excludedIndex) {
    state.phase = phase;
    state.excludedIndex = excludedIndex;
    HandleTouch(state, geometry, Vector3{HeldTouch(touch.x), HeldTouch(touch.y), 0}, phase);
    if (state.Count() == 0) {
        return;
    }
    if (geometry.vertical) {
        if (state.flingDown || state.flingUp) {
            FlingColumn(state, geometry);
        } else if (state.scrollingUp || state.scrollingDown) {
            SnapColumn(state, geometry);
        } else {
            FollowColumn(state, geometry);
        }
        return;
    }
    if (state.flingLeft || state.flingRight) {
        FlingRow(state, geometry);
    } else if (state.scrollingRight || state.scrollingLeft) {
        SnapRow(state, geometry);
    } else {
        FollowRow(state, geometry);
    }
}

// Each frame moves the row by as many pixels as the force, which then drops by one. A force of 20
// with no end reached moves 20, 19 and so on down to 13, 132 px in all, and then hands over to a
// snap.
void FlingRow(CarouselState& state, const CarouselGeometry& geometry) {
    const std::int32_t last = LastItem(state);
    if (last < 0) {
        EndFling(state);
        return;
    }
    if (state.flingForce >= kRowFlingMinimum) {
        const Fixed move = (state.flingLeft ? -state.flingForce : state.flingForce) * kFixedOne;
        bool stopped = false;
        for (Vector3& item : state.positions) {
            item.x += move;
            // The ends are tested after each single item has moved, so the loop can stop with part
            // of the row shifted. The Relayout in the end branches below restores the even
            // spacing.
            if (Item(state, 0).x >= geometry.boundsRight - geometry.itemWidth / 2) {
                state.startReached = true;
                stopped = true;
                break;
            }
            if (Item(state, last).x <= geometry.boundsLeft + geometry.itemWidth / 2) {
                state.endReached = true;
                stopped = true;
                break;
            }
        }
        if (!stopped) {
            --state.flingForce;
        }
    }
    if (state.startReached) {
        state.startReached = false;
        // The end item is put exactly on the bound before the others are spaced from it, so the
        // snap back covers the same distance whatever the overshoot was.
        Item(state, 0).x = geometry.boundsRight;
        Relayout(state, geometry, 0);
        StartSnap(state, SnapDirection::kLeft, FirstAllowed(state), geometry.middleX, kRowEdgeSnapSpeed);
        EndFling(state);
        return;
    }
    if (state.endReached) {
        state.endReached = false;
        Item(state, last).x = geometry.boundsLeft;
        Relayout(state, geometry, last);
        StartSnap(state, SnapDirection::kRight, LastAllowed(state), geometry.middleX, kRowEdgeSnapSpeed);
        EndFling(state);
        return;
    }
    if (state.flingForce > kRowFlingHandOver) {
        return;
    }
    const std::int32_t winner = RowFlingWinner(state, geometry);
    if (winner < 0) {
        // Nothing inside the bounds yet: the fling stays and looks again next frame.
        state.targetIndex = -1;
        return;
    }
    // The snap keeps the fling's direction, so it must be started before EndFling clears the
    // flags.
    StartSnap(state, state.flingLeft ? SnapDirection::kLeft : SnapDirection::kRight, winner, geometry.middleX,
              kRowFlingSnapSpeed);
    EndFling(state);
}

// Works like FlingRow, but moves the whole column before testing the ends once. A force of 8 moves
// 8, 7 and 6 px and then hands over at 5.
void FlingColumn(CarouselState& state, const CarouselGeometry& geometry) {
    const std::int32_t last = LastItem(state);
    if (last < 0) {
        EndFling(state);
        return;
    }
    if (state.flingForce > 0) {
        const Fixed move = (state.flingDown ? state.flingForce : -state.flingForce) * kFixedOne;
        for (Vector3& item : state.positions) {
            item.y += move;
        }
        // Positions are top edges here: the start counts as reached once item 0 has at most half
        // its height left above the bottom bound, the end once the last item's top is at or above
        // the top bound.
        if (Item(state, 0).y >= geometry.boundsBottom - geometry.itemHeight / 2) {
            state.startReachedVertical = true;
        } else if (Item(state, last).y <= geometry.boundsTop) {
            state.endReachedVertical = true;
        } else {
            --state.flingForce;
        }
    }
    const Fixed rest = geometry.ColumnRestY();
    if (state.startReachedVertical) {
        state.startReachedVertical = false;
        // Item 0 stays where the fling left it and only the spacing is rebuilt, while the end
        // branch below first moves the last item to the top bound.
        Relayout(state, geometry, 0);
        StartSnap(state, SnapDirection::kUp, 0, rest, kColumnEdgeSnapSpeed);
        EndFling(state);
        return;
    }
    if (state.endReachedVertical) {
        state.endReachedVertical = false;
        Item(state, last).y = geometry.boundsTop;
        Relayout(state, geometry, last);
        StartSnap(state, SnapDirection::kDown, last, rest, kColumnEdgeSnapSpeed);
        EndFling(state);
        return;
    }
    if (state.flingForce > kColumnFlingHandOver) {
        return;
    }
    std::int32_t winner = 0;
    std::int32_t winnerDistance = 0;
    const std::int32_t halfHeight = Whole(geometry.itemHeight) / 2;
    const std::int32_t middle = Whole(geometry.middleY);
    for (std::int32_t i = 0; i <= last; ++i) {
        // Measures from the item's centre, on either side of the middle, unlike a row's signed
        // distance. On a tie the later item wins: with the middle at 200 and a height of 40, tops
        // at 160 and 200 are both 20 px away and the second is taken.
        const std::int32_t distance = std::abs(Whole(Item(state, i).y) + halfHeight - middle);
        if (i == 0 || distance <= winnerDistance) {
            winner = i;
            winnerDistance = distance;
        }
    }
    StartSnap(state, state.flingUp ? SnapDirection::kDown : SnapDirection::kUp, winner, rest,
              kColumnFlingSnapSpeed);
    EndFling(state);
}

// The comparisons with the target are strict, so an item landing exactly on it moves once more and
// is then put back. Toward 160 at 4 px a frame, an item at 168 goes to 164, 160, and then 156,
// which is corrected to 160 and ends the snap.
void SnapRow(CarouselState& state, const CarouselGeometry& geometry) {
    // A snap without an item would stay on for ever and keep the row from following the finger.
    if (!IsItem(state, state.targetIndex)) {
        EndSnap(state);
        return;
    }
    const std::int32_t last = LastItem(state);
    const Fixed move = state.scrollSpeed * kFixedOne;
    if (state.scrollingLeft) {
        for (Vector3& item : state.positions) {
            item.x -= move;
        }
        // Running out of row takes precedence over the chosen target: the last item becomes the
        // target, even if it is the excluded one, and goes straight to its place.
        if (Item(state, last).x < geometry.boundsLeft + geometry.itemWidth / 2) {
            state.targetIndex = last;
            Item(state, last).x = state.scrollTarget;
        } else if (Item(state, state.targetIndex).x < state.scrollTarget) {
            Item(state, state.targetIndex).x = state.scrollTarget;
        } else {
            return;
        }
        // Relayout needs the target index, which EndSnap resets, so it has to come first.
        Relayout(state, geometry, state.targetIndex);
        EndSnap(state);
        ClearItemMarks(state);
        return;
    }
    for (Vector3& item : state.positions) {
        item.x += move;
    }
    // The mirror of the leftward case: item 0 takes over as the target when the row runs out on
    // this side.
    if (Item(state, 0).x > geometry.boundsRight - geometry.itemWidth / 2) {
        state.targetIndex = 0;
        Item(state, 0).x = state.scrollTarget;
    } else if (Item(state, state.targetIndex).x > state.scrollTarget) {
        Item(state, state.targetIndex).x = state.scrollTarget;
    } else {
        return;
    }
    Relayout(state, geometry, state.targetIndex);
    EndSnap(state);
}

void SnapColumn(CarouselState& state, const CarouselGeometry& geometry) {
    if (!IsItem(state, state.targetIndex)) {
        EndSnap(state);
        return;
    }
    const std::int32_t target = state.targetIndex;
    const bool down = state.scrollingDown;
    const Fixed move = (down ? state.scrollSpeed : -state.scrollSpeed) * kFixedOne;
    // Tells whether the target lies beyond its place in the snap's direction. A target that is
    // already beyond it when the snap starts is placed at once, without a frame of movement.
    const auto passed = [&] {
        const Fixed y = Item(state, target).y;
        return down ? y > state.scrollTarget : y < state.scrollTarget;
    };
    if (!passed()) {
        for (std::int32_t i = 0; i < state.Count(); ++i) {
            Item(state, i).y += move;
            // Stopping here leaves the items after the target unmoved for this frame; the Relayout
            // below puts them right.
            if (i == target && passed()) {
                break;
            }
        }
    }
    if (!passed()) {
        return;
    }
    Item(state, target).y = state.scrollTarget;
    Relayout(state, geometry, target);
    EndSnap(state);
}

void FollowRow(CarouselState& state, const CarouselGeometry& geometry) {
    const std::int32_t last = LastItem(state);
    if (last < 0) {
        return;
    }
    // The latch lets one return from an overrun start and holds back further ones while it is set.
    if (state.pressedOnce && !state.edgeLatch) {
        const bool firstOverran = Item(state, 0).x > geometry.boundsRight - geometry.spacing / 2;
        const bool lastOverran = Item(state, last).x < geometry.boundsLeft + geometry.spacing / 2;
        if (firstOverran || lastOverran) {
            state.edgeLatch = true;
            // If both ends have overrun, the first item decides in a row; in a column the last one
            // does.
            if (firstOverran) {
                StartSnap(state, SnapDirection::kLeft, FirstAllowed(state), geometry.middleX,
                          kRowEdgeSnapSpeed);
            } else {
                StartSnap(state, SnapDirection::kRight, LastAllowed(state), geometry.middleX,
                          kRowEdgeSnapSpeed);
            }
            // Without touched items the loop below finds nothing to move, so the row does not jump
            // back to the old touch after the snap.
            std::fill(state.touched.begin(), state.touched.end(), std::uint8_t{0});
            return;
        }
    }
    for (std::int32_t i = 0; i <= last; ++i) {
        // The first item that is both touched and hovered leads, and the rest are spaced from it,
        // so the movement is applied once however many items are marked.
        if (state.touched[static_cast<std::size_t>(i)] != 0 &&
            state.hovered[static_cast<std::size_t>(i)] != 0) {
            if (state.dragged) {
                Item(state, i).x += state.dragDelta;
            }
            // The physics offset is added even when the finger has not dragged.
            Item(state, i).x += FromWhole(state.physics.offsetX);
            Relayout(state, geometry, i);
            return;
        }
    }
}

void FollowColumn(CarouselState& state, const CarouselGeometry& geometry) {
    const std::int32_t last = LastItem(state);
    if (last < 0) {
        return;
    }
    const bool lastOverran = Item(state, last).y < geometry.boundsTop;
    // True once item 0's bottom edge has gone below the bottom bound.
    const bool firstOverran = Item(state, 0).y > geometry.boundsBottom - geometry.itemHeight;
    if ((firstOverran || lastOverran) && !state.edgeLatch) {
        state.edgeLatch = true;
        state.overrunBlocksFling = true;
        std::fill(state.touched.begin(), state.touched.end(), std::uint8_t{0});
        const Fixed rest = geometry.ColumnRestY();
        if (lastOverran) {
            StartSnap(state, SnapDirection::kDown, last, rest, kColumnEdgeSnapSpeed);
        } else {
            StartSnap(state, SnapDirection::kUp, 0, rest, kColumnEdgeSnapSpeed);
        }
        return;
    }
    // EndSnap leaves the target at -1, so after a snap the column stays still until a target is
    // set again. The overrun test above runs regardless.
    if (state.targetIndex == -1) {
        return;
    }
    for (std::int32_t i = 0; i <= last; ++i) {
        if (state.touched[static_cast<std::size_t>(i)] != 0 &&
            state.hovered[static_cast<std::size_t>(i)] != 0) {
            Item(state, i).y += state.dragDelta;
            Relayout(state, geometry, i);
            return;
        }
    }
}

}  // namespace carousel
