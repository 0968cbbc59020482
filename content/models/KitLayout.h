#pragma once
// Where everything a player wears lies in his kit texture. Every kit of every team is painted to
// this one plan, and every figure's texture coordinates point into it, so that any kit dresses any
// figure. The three skin tones each have their own head and skin patches in every kit: a figure's
// tone is which of them its coordinates use.

#include <array>

#include "content/models/FigureMesh.h"

namespace kit_layout {

/// The kit texture's side in pixels.
inline constexpr int kSize = 256;

/// A rectangle of the kit in pixels, from its top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The shirt round the body: u runs round from the middle of the back, v up from the hem. The
/// lettering across the chest and the number on the back read from the outside.
inline constexpr PixelRect kShirt{0, 0, 128, 64};
/// A sleeve: u round the arm, v up from the cuff to the shoulder.
inline constexpr PixelRect kSleeve{128, 0, 64, 64};
inline constexpr PixelRect kCap{192, 0, 64, 32};
inline constexpr PixelRect kHelmet{192, 32, 64, 32};
inline constexpr PixelRect kTrousers{0, 64, 128, 64};
inline constexpr PixelRect kPad{128, 64, 64, 64};
inline constexpr PixelRect kGlove{192, 64, 32, 32};
inline constexpr PixelRect kShoe{224, 64, 32, 32};
inline constexpr PixelRect kBrim{192, 96, 32, 32};
inline constexpr PixelRect kGrille{224, 96, 32, 32};
/// The heads, one per skin tone (by player_figures::SkinTone): u round from the back of the head,
/// v up from the chin.
inline constexpr std::array<PixelRect, 3> kHead{{{0, 128, 64, 64}, {64, 128, 64, 64}, {128, 128, 64, 64}}};
/// Plain skin, one patch per tone.
inline constexpr std::array<PixelRect, 3> kSkin{{{0, 192, 32, 32}, {32, 192, 32, 32}, {64, 192, 32, 32}}};
inline constexpr PixelRect kKeeperGlove{96, 192, 32, 32};
inline constexpr PixelRect kBatFace{192, 128, 32, 64};
inline constexpr PixelRect kBatBack{224, 128, 32, 64};
inline constexpr PixelRect kBatHandle{128, 192, 32, 32};

/// The texture coordinates of a rectangle, half a pixel inside its edges so that filtering never
/// reaches a neighbour.
[[nodiscard]] UvRect Uv(const PixelRect& r);
/// The middle of a rectangle as a one-point rectangle: for parts of a single colour.
[[nodiscard]] UvRect Spot(const PixelRect& r, double s = 0.5, double t = 0.5);

}  // namespace kit_layout
