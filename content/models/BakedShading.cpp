#include "content/models/BakedShading.h"

#include <algorithm>
#include <cmath>

namespace {

// Weights of the light terms, chosen so that a surface facing the sky comes out near full
// brightness and one facing the ground keeps its colour readable.
constexpr double kAmbient = 0.42;
constexpr double kSky = 0.36;
constexpr double kKey = 0.30;
constexpr double kHollowDarkening = 0.45;
constexpr double kFeetDarkening = 0.12;
const glm::dvec3 kKeyDirection = glm::normalize(glm::dvec3(0.45, 0.75, 0.55));

}  // namespace

void BakeShading(FigureMesh& mesh) {
    for (FigureVertex& v : mesh.vertices()) {
        const glm::dvec3 n = v.normal;
        const double sky = 0.5 + 0.5 * n.y;
        const double key = std::max(0.0, glm::dot(n, kKeyDirection));
        // A touch of warmth from the sunlit side, a touch of blue from the sky in the shade.
        double light = kAmbient + kSky * sky + kKey * key;
        light *= 1.0 - kHollowDarkening * std::clamp(v.hollow, 0.0, 1.0);
        light *= 1.0 - kFeetDarkening * std::clamp(1.0 - v.position.y / 0.6, 0.0, 1.0);
        const glm::dvec3 tint(1.0 + 0.04 * key, 1.0, 1.0 + 0.05 * (1.0 - key) - 0.02 * key);
        v.colour = glm::clamp(v.colour * tint * std::min(light, 1.05), 0.0, 1.0);
    }
}
