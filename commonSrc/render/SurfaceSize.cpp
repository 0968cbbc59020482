#include "commonSrc/render/SurfaceSize.h"

#include <cmath>
#include <limits>

float _pc_ren_screen_width = 800.0F;
float _pc_ren_screen_height = 480.0F;

int SurfaceSideToPixels(float side) {
    if (!(side > 0.0F)) {
        return 0;
    }
    // Any float at or above this cannot be held by an int.
    constexpr float kTooLarge = 2147483648.0F;
    if (side >= kTooLarge) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(side);
}
