// The carousel's tests on whole pixels: boxes, the middle, the selection and the drawing scale.

#include <algorithm>

#include "game/menus/widgets/CarouselItems.h"
#include "game/menus/widgets/CarouselMotion.h"

namespace carousel {

namespace {

/// The drawing scale of a row: 125 % at the middle, 80 % from the edges inward.
constexpr std::int32_t kLargestScale = 125;
constexpr std::int32_t kSmallestScale = 80;

}  // namespace

// The first box is given by its centre, the second by its top-left corner. Edges that only touch
// count as overlapping. Sizes are cut to whole pixels before halving, so a width of 5 reaches 2 px
// to either side of the centre.
bool BoxesOverlap(Vector3 centre, Fixed w, Fixed h, Vector3 corner, Fixed bw, Fixed bh) {
    const std::int32_t halfW = Whole(w) / 2;
    const std::int32_t halfH = Whole(h) / 2;
    const std::int32_t cx = Whole(centre.x);
    const std::int32_t cy = Whole(centre.y);
    const std::int32_t left = Whole(corner.x);
    const std::int32_t top = Whole(corner.y);
    return cx - halfW <= left + Whole(bw) && cx + halfW >= left && cy - halfH <= top + Whole(bh) &&
           cy + halfH >= top;
}

bool InsideBounds(const CarouselGeometry& geometry, Vector3 point) {
    return point.x > geometry.boundsLeft && point.x < geometry.boundsRight && point.y > geometry.boundsTop &&
           point.y < geometry.boundsBottom;
}

// The middle box takes its top from the item's own y, so with sizes that are not negative only the
// x distance decides.
bool InPressMiddleBox(const CarouselGeometry& geometry, Vector3 position) {
    const Fixed box = geometry.touchBoxSize;
    const Vector3 middleCorner{geometry.middleX - box / 2, position.y, 0};
    return BoxesOverlap(position, box, box, middleCorner, geometry.itemWidth, geometry.itemHeight);
}

bool InSelectionBox(const CarouselGeometry& geometry, Vector3 position) {
    const Fixed box = geometry.touchBoxSize;
    // A column's position is an item's top-left corner, so here the small box sits on the middle
    // line and the item supplies the rectangle. A row's position is the item's centre, so the
    // roles are swapped.
    if (geometry.vertical) {
        const Vector3 middle{position.x, geometry.middleY, 0};
        return BoxesOverlap(middle, box / 2, box / 2, position, geometry.itemWidth, geometry.itemHeight);
    }
    const Vector3 middleCorner{geometry.middleX, position.y, 0};
    return BoxesOverlap(position, box, box, middleCorner, geometry.itemWidth, geometry.itemHeight);
}

// A miss leaves the earlier selection standing. The drawing loops call this in rising index order,
// so of several overlapping items the last one stays selected.
void RunSelectionTest(CarouselState& state, const CarouselGeometry& geometry, std::int32_t index) {
    if (IsItem(state, index) && InSelectionBox(geometry, state.positions[static_cast<std::size_t>(index)])) {
        state.selectionIndex = index;
    }
}

std::int32_t FindMiddleItem(CarouselState& state, const CarouselGeometry& geometry) {
    const std::int32_t left = Whole(geometry.boundsLeft);
    const std::int32_t right = Whole(geometry.boundsRight);
    const std::int32_t third = (right - left) / 3;
    for (std::int32_t i = 0; i < state.Count(); ++i) {
        const std::int32_t x = Whole(state.positions[static_cast<std::size_t>(i)].x);
        // Both limits are strict: bounds of 0 to 300 accept x from 101 to 199. The lowest such
        // index wins.
        if (x > left + third && x < right - third) {
            state.middleIndex = i;
            return i;
        }
    }
    // Between two items nobody may be in the middle third; the last known middle item then stands.
    return state.middleIndex;
}

std::int32_t ScalePercent(const CarouselGeometry& geometry, Fixed x) {
    const std::int32_t left = Whole(geometry.boundsLeft);
    const std::int32_t right = Whole(geometry.boundsRight);
    const std::int32_t half = (right - left) / 2;
    if (half <= 0) {
        return kSmallestScale;
    }
    const std::int32_t middle = left + half;
    const std::int32_t at = Whole(x);
    // The right half mirrors the left, so that the middle flag is the largest; an odd width leaves
    // the right half a pixel longer, which must not push the first pixel past the middle over 125.
    const std::int32_t fromEdge = at <= middle ? at - left : std::min(right - at, half);
    // Multiplying first keeps the precision: with bounds 0 to 200, x = 80 gives 125 * 80 / 100 =
    // 100, while x = 50 gives 62 and is raised to 80.
    const std::int32_t scale = kLargestScale * fromEdge / half;
    return scale < kSmallestScale || scale > kLargestScale ? kSmallestScale : scale;
}

// Left and top edges are included, right and bottom are not. The item's size plays no part, so it
// disappears as soon as its position leaves the bounds.
bool DrawnAt(const CarouselGeometry& geometry, Vector3 position) {
    return position.x >= geometry.boundsLeft && position.x < geometry.boundsRight &&
           position.y >= geometry.boundsTop && position.y < geometry.boundsBottom;
}

}  // namespace carousel
