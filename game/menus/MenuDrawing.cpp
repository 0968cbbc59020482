/*
 * Draws sheet pieces: DrawPlaced unpacks a placement and hands it to DrawCut, which alone checks
 * for a null image.
 */
#include "game/menus/MenuDrawing.h"

#include "commonSrc/render/C2DImage.h"

void DrawCut(C2DImage* image, const SpriteRect& source, int x, int y, int width, int height) {
    if (image != nullptr) {
        image->RenderScale(x, y, source.x, source.y, source.width, source.height, width, height);
    }
}

void DrawPlaced(C2DImage* image, const Placement& placement, int dx) {
    DrawCut(image, placement.source, placement.x + dx, placement.y, placement.width, placement.height);
}
