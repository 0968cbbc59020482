#pragma once
// A rectangle cut from a picture, and a picture that such rectangles are cut from. The game draws
// them with the 2D images' `RenderScale` (x, y, sx, sy, sw, sh, w, h) or a quad's sub-image; the
// generator draws the art into the same rectangles. Both read them from the headers beside this one,
// so that the two cannot drift apart.

#include <cstdint>

/// `width` x `height` pixels of a picture with their top-left corner at (`x`, `y`), y from the top.
struct SpriteRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    [[nodiscard]] constexpr std::int32_t Right() const { return x + width; }
    [[nodiscard]] constexpr std::int32_t Bottom() const { return y + height; }
    /// The corners as a quad's sub-image takes them: (x1, y1, x2, y2) = (x, y, Right(), Bottom()).
    [[nodiscard]] static constexpr SpriteRect FromCorners(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                          std::int32_t y2) {
        return SpriteRect{x1, y1, x2 - x1, y2 - y1};
    }
    constexpr bool operator==(const SpriteRect&) const = default;
};

/// A picture in the resource archives: its file name and its size in pixels. Pictures are made with
/// power-of-two sides, so the texture's padding adds nothing and texture coordinates run over the
/// whole picture.
struct PictureFile {
    const char* name = "";
    std::int32_t width = 0;
    std::int32_t height = 0;
};
