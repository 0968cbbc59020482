#pragma once
// The size of the host's drawing surface, which the host reports with events 10 and 11.

/// Surface width and height in pixels; 800 x 480 until the host reports its size. The bridge
/// writes them when the host reports a size; the renderer's frame viewport and the touch scaling
/// read them.
// The engine has always known the surface size by these names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern float _pc_ren_screen_width;
extern float _pc_ren_screen_height;
// NOLINTEND(bugprone-reserved-identifier)

/// A surface side as a viewport side in pixels: truncated, 0 when negative or not a number, and
/// at most the largest int.
[[nodiscard]] int SurfaceSideToPixels(float side);
