#pragma once
// Drawing a piece of a sprite sheet where a menu table places it.

#include "game/menus/MainMenuLayout.h"

class C2DImage;

/// Draws `source` of `image` stretched over `width` x `height` at (x, y); nothing without an image.
void DrawCut(C2DImage* image, const SpriteRect& source, int x, int y, int width, int height);

/// Draws a placement shifted right by `dx`.
void DrawPlaced(C2DImage* image, const Placement& placement, int dx);
