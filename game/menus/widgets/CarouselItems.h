#pragma once
// Small shared pieces of the carousel maths: reading and moving an item along the carousel, the
// checked item indexes and the start of a snap.

#include <cstdint>

#include "game/menus/widgets/CarouselState.h"

namespace carousel {

/// The coordinate of `position` along the carousel.
[[nodiscard]] inline Fixed Along(const CarouselGeometry& geometry, const Vector3& position) {
    return geometry.vertical ? position.y : position.x;
}

[[nodiscard]] inline Fixed& Along(const CarouselGeometry& geometry, Vector3& position) {
    return geometry.vertical ? position.y : position.x;
}

/// The last item's index; -1 without items.
[[nodiscard]] inline std::int32_t LastItem(const CarouselState& state) { return state.Count() - 1; }

[[nodiscard]] inline bool IsItem(const CarouselState& state, std::int32_t index) {
    return index >= 0 && index < state.Count();
}

/// Where a snap moves the items.
enum class SnapDirection { kLeft, kRight, kUp, kDown };

/// Starts a snap of item `target` toward `to` at `speed` whole pixels a frame, replacing any other.
inline void StartSnap(CarouselState& state, SnapDirection direction, std::int32_t target, Fixed to,
                      std::int32_t speed) {
    state.scrollingLeft = direction == SnapDirection::kLeft;
    state.scrollingRight = direction == SnapDirection::kRight;
    state.scrollingUp = direction == SnapDirection::kUp;
    state.scrollingDown = direction == SnapDirection::kDown;
    state.targetIndex = target;
    state.scrollTarget = to;
    state.scrollSpeed = speed;
}

/// Item 0, or item 1 when item 0 may not be the target (and there is an item 1).
[[nodiscard]] inline std::int32_t FirstAllowed(const CarouselState& state) {
    return state.excludedIndex == 0 && state.Count() > 1 ? 1 : 0;
}

/// The last item, or the one before it when the last may not be the target.
[[nodiscard]] inline std::int32_t LastAllowed(const CarouselState& state) {
    const std::int32_t last = LastItem(state);
    return state.excludedIndex == last && last > 0 ? last - 1 : last;
}

}  // namespace carousel
