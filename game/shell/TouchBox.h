#pragma once
// The rectangle that a button or a page takes touches in, in pixels of the layout in use.

#include <cstdint>

/// A touch box; both ends of each range count as inside.
struct TouchBox {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    [[nodiscard]] constexpr bool Holds(std::int32_t x, std::int32_t y) const {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
    /// The box with its top-left corner at (x, y), `width` x `height` (inclusive of the far edges).
    [[nodiscard]] static constexpr TouchBox At(std::int32_t x, std::int32_t y, std::int32_t width,
                                               std::int32_t height) {
        return TouchBox{x, y, x + width, y + height};
    }
};
