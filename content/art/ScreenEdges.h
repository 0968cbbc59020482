#pragma once
// Full-screen pictures are drawn at 480 x 320 into a larger texture and stretched by a couple of
// pixels; filtering then reads the texels just past the art's right and bottom edges. Repeating the
// edges there keeps the texture's white padding from showing as a seam.

#include "content/art/Canvas.h"

/// Copies the art's last column and row (`artWidth` x `artHeight` at the top left of `canvas`) two
/// texels outwards, corner included.
void RepeatScreenEdges(Canvas& canvas, int artWidth, int artHeight);
