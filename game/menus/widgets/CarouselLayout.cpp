// Laying a carousel's items out, and putting them back to a start arrangement.

#include <algorithm>

#include "game/menus/widgets/CarouselItems.h"
#include "game/menus/widgets/CarouselMotion.h"

namespace carousel {

namespace {

/// The opponents' row and the venue column start on item 3 after a reset.
constexpr std::int32_t kResetMiddleItem = 3;
/// `ResetPerticularScroller (7, 1)` always goes back to the initial column.
constexpr std::int32_t kColumnResetA = 7;
constexpr std::int32_t kColumnResetB = 1;

// The inner max keeps the upper limit from falling below 0, which std::clamp requires. With two
// items, index 3 becomes 1; without items the result is 0, which is no valid item, so callers must
// check for an empty carousel first.
std::int32_t Clamped(const CarouselState& state, std::int32_t index) {
    return std::clamp(index, 0, std::max(0, LastItem(state)));
}

}  // namespace

void ClearItemMarks(CarouselState& state) {
    std::fill(state.touched.begin(), state.touched.end(), std::uint8_t{0});
    std::fill(state.hovered.begin(), state.hovered.end(), std::uint8_t{0});
}

// Gives the positions and both mark lists the same length, which the follow methods rely on when
// they index the marks by item. A negative item count is treated as none. Marks start cleared, and
// the coordinate across the carousel stays that of the origin.
void LayOut(CarouselState& state, const CarouselGeometry& geometry, Vector3 origin) {
    const std::size_t count = static_cast<std::size_t>(std::max(0, geometry.itemCount));
    state.positions.assign(count, origin);
    state.touched.assign(count, 0);
    state.hovered.assign(count, 0);
    Fixed along = Along(geometry, origin);
    for (Vector3& position : state.positions) {
        Along(geometry, position) = along;
        along += geometry.Pitch();
    }
}

// Rebuilds the spacing around one item that stays put, so a caller can move a single item and
// bring the rest along. With a pitch of 70 and item 2 at 160, item 0 goes to 20 and item 3 to 230.
// The coordinate across the carousel is left alone.
void Relayout(CarouselState& state, const CarouselGeometry& geometry, std::int32_t anchor) {
    if (!IsItem(state, anchor)) {
        return;
    }
    const Fixed anchorAlong = Along(geometry, state.positions[static_cast<std::size_t>(anchor)]);
    for (std::int32_t i = 0; i < state.Count(); ++i) {
        Along(geometry, state.positions[static_cast<std::size_t>(i)]) =
            anchorAlong + (i - anchor) * geometry.Pitch();
    }
}

void CentreRowItem(CarouselState& state, const CarouselGeometry& geometry, std::int32_t index) {
    if (!IsItem(state, index)) {
        return;
    }
    state.positions[static_cast<std::size_t>(index)].x = geometry.middleX;
    Relayout(state, geometry, index);
}

void CentreColumnItem(CarouselState& state, const CarouselGeometry& geometry, std::int32_t index) {
    if (!IsItem(state, index)) {
        return;
    }
    Vector3& item = state.positions[static_cast<std::size_t>(index)];
    // Relayout changes only y in a column, so this x applies to the chosen item alone.
    item.x = geometry.initialOrigin.x;
    item.y = geometry.ColumnRestY();
    Relayout(state, geometry, index);
    state.initialIndex = index;
}

void ResetArrangement(CarouselState& state, const CarouselGeometry& geometry, std::int32_t a,
                      std::int32_t b) {
    const std::int32_t type = geometry.selectorType;
    const bool keepsOwnReset =
        type == kSelectorUserTeam || type == kSelectorOpponentTeam || type == kSelectorVenue;
    // The two arguments matter only as this one pair; for the three types with their own reset,
    // other values make no difference.
    if ((a == kColumnResetA && b == kColumnResetB) || !keepsOwnReset) {
        // The pitch is taken from the height directly, so this branch stacks the items downward
        // whether or not the geometry is vertical.
        const Fixed pitch = geometry.itemHeight + geometry.spacing;
        Fixed y = geometry.initialOrigin.y;
        for (Vector3& position : state.positions) {
            position.x = geometry.initialOrigin.x;
            position.y = y;
            y += pitch;
        }
        return;
    }
    // The branches below index an item, so an empty carousel has to leave here.
    if (state.Count() == 0) {
        return;
    }
    if (type == kSelectorUserTeam) {
        CentreRowItem(state, geometry, 0);
        state.initialIndex = 0;
    } else if (type == kSelectorOpponentTeam) {
        const std::int32_t index = Clamped(state, kResetMiddleItem);
        CentreRowItem(state, geometry, index);
        state.initialIndex = index;
    } else {
        const std::int32_t index = Clamped(state, kResetMiddleItem);
        Vector3& item = state.positions[static_cast<std::size_t>(index)];
        item.x = geometry.initialOrigin.x;
        item.y = geometry.ColumnRestY();
        Relayout(state, geometry, index);
        state.initialIndex = index;
    }
}

void InitialisePhysics(CarouselPhysics& physics) {
    constexpr std::int32_t kStartAcceleration = 2;
    constexpr float kStep = 0.01F;
    physics.accelerationX = kStartAcceleration;
    physics.accelerationY = 1;
    physics.timeStep = kStep;
    physics.offsetX = 0;
    physics.offsetY = 0;
    physics.mass = 2.0F;
}

// The horizontal acceleration doubles as a countdown: starting from 2, three calls do work, at 2,
// 1 and 0, and later ones return at once.
void AdvancePhysics(CarouselPhysics& physics) {
    if (physics.accelerationX < 0) {
        return;
    }
    const float step = physics.timeStep;
    physics.velocityX = static_cast<std::int32_t>(static_cast<float>(physics.velocityX) +
                                                  static_cast<float>(physics.accelerationX) * step);
    physics.velocityY = static_cast<std::int32_t>(static_cast<float>(physics.velocityY) +
                                                  static_cast<float>(physics.accelerationY) * step);
    // Uses the velocity just updated above. Results are cut to whole numbers: a velocity of 150
    // with a step of 0.01 takes an offset of 0 to 1, not 1.5.
    physics.offsetX = static_cast<std::int32_t>(static_cast<float>(physics.offsetX) +
                                                static_cast<float>(physics.velocityX) * step);
    physics.offsetY = static_cast<std::int32_t>(static_cast<float>(physics.offsetY) +
                                                static_cast<float>(physics.velocityY) * step);
    physics.accelerationX -= 1;
}

}  // namespace carousel
