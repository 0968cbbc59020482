#pragma once
// Drawing the match's screen pictures: a cut of a sheet at a place and size, and the text fonts.

#include <cstdint>

#include "commonSrc/render/C2DImage.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameFont.h"
#include "game/shell/ImageManager.h"
#include "game/shell/assets/SpriteRect.h"

namespace match_pictures {

/// The game fonts the match pages write with (`GetFont` ids).
inline constexpr unsigned char kDetailFont = 1;
inline constexpr unsigned char kPublishFont = 2;
inline constexpr unsigned char kTitleFont = 3;
inline constexpr unsigned char kHeadingFont = 4;

/// The screen image `id` of the image manager; null without one.
[[nodiscard]] inline C2DImage* ImageAt(const ICommonModuleDataBase* data, std::int16_t id) {
    return data != nullptr && data->imageManager != nullptr ? data->imageManager->GetImageAt(id) : nullptr;
}

/// Draws `cut` of `image` with its top-left corner at (x, y), `w` x `h` pixels; nothing without an image.
inline void Draw(C2DImage* image, const SpriteRect& cut, int x, int y, int w, int h) {
    if (image != nullptr) {
        image->RenderScale(x, y, cut.x, cut.y, cut.width, cut.height, w, h);
    }
}

/// Draws `cut` at its own size.
inline void Draw(C2DImage* image, const SpriteRect& cut, int x, int y) {
    Draw(image, cut, x, y, cut.width, cut.height);
}

/// Draws `cut` at `percent` of `w` x `h` about the middle (cx, cy), as a pressed button pulses.
inline void DrawScaled(C2DImage* image, const SpriteRect& cut, int cx, int cy, int w, int h, float percent) {
    const auto sw = static_cast<int>(static_cast<float>(w) * percent / 100.0F);
    const auto sh = static_cast<int>(static_cast<float>(h) * percent / 100.0F);
    Draw(image, cut, cx - sw / 2, cy - sh / 2, sw, sh);
}

}  // namespace match_pictures
