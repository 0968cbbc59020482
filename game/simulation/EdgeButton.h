#pragma once
// The button at the left edge of the screen, just below the middle: the batsman's lofted-or-grounded
// shot and the bowler's side of the wicket. Both controllers draw it the same way from their faces.

#include <cstdint>

#include "game/shell/assets/SpriteRect.h"

class C2DImage;
class ICommonModuleDataBase;

/// The button's faces on the button sheet. The `on` face also shows while the button is held.
struct EdgeButtonFaces {
    SpriteRect on;
    SpriteRect off;
    SpriteRect onLarge;
    SpriteRect offLarge;
};

/// Draws the button at rest, or while held at `scalePercent` of its size about its pulse centre.
void DrawEdgeButton(C2DImage& sheet, const ICommonModuleDataBase& data, const EdgeButtonFaces& faces,
                    bool small, bool on, bool pressed, std::int32_t scalePercent);
