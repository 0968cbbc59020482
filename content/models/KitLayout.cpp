#include "content/models/KitLayout.h"

namespace kit_layout {

namespace {
// Texture coordinate v = 0 is the picture's bottom row.
double U(double x) { return x / kSize; }
double V(double y) { return 1.0 - y / kSize; }
}  // namespace

UvRect Uv(const PixelRect& r) {
    return {U(r.x + 0.5), V(r.y + r.height - 0.5), U(r.x + r.width - 0.5), V(r.y + 0.5)};
}

UvRect Spot(const PixelRect& r, double s, double t) {
    const glm::dvec2 p = Uv(r).At(s, t);
    return {p.x, p.y, p.x, p.y};
}

}  // namespace kit_layout
