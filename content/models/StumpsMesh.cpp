/*
 * Makes the mesh of a single stump or bail, and the point it turns about, from the piece's number
 * and the middle of the wicket on the ground. PieceMesh and PiecePivot work out positions
 * separately from the same constants, so a change to where a piece stands must be made in both.
 * Light is baked into the vertex colours as the prisms are built.
 */
#include "content/models/StumpsMesh.h"

#include <algorithm>
#include <cmath>

#include "content/models/GroundLayout.h"

namespace stumps_mesh {

namespace {

namespace gl = ground_layout;

constexpr double kPi = 3.14159265358979323846;
constexpr int kSides = 6;
constexpr double kBailRadius = 0.011;
// How far the stumps go into the ground, so that no camera sees them float.
constexpr double kBuried = 0.04;

const glm::dvec4 kWood{0.95, 0.93, 0.86, 1.0};
const glm::dvec4 kBand{0.10, 0.18, 0.42, 1.0};

// Light from high in front of the bowler's end; the floodlights leave no side in darkness.
double Shade(const glm::dvec3& normal) {
    const glm::dvec3 light = glm::normalize(glm::dvec3(0.35, 0.8, -0.5));
    // Runs from 0.72 for a face turned away from the light to 1.0 for one looking straight at it.
    return 0.72 + 0.28 * std::max(0.0, glm::dot(normal, light));
}

// The middle stump is at 0 and its neighbours half of kStumpsApart to either side, so that
// constant spans the outer two.
double StumpX(int piece) { return (piece - kMiddleStump) * gl::kStumpsApart / 2.0; }

// A prism of `kSides` sides round `axis` from `from` to `to`, in bands of colour given by the
// heights (shares of the length) where each band ends; one cap at the top.
void AddPrism(StaticMesh& mesh, const glm::dvec3& from, const glm::dvec3& to, double radius,
              const std::vector<std::pair<double, glm::dvec4>>& bands, bool capStart) {
    const glm::dvec3 axis = glm::normalize(to - from);
    // The helper must not be parallel to the axis, or the cross product would be zero and could
    // not be normalised: x serves for upright stumps, y for level bails.
    const glm::dvec3 side = std::abs(axis.y) > 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
    const glm::dvec3 a = glm::normalize(glm::cross(axis, side));
    const glm::dvec3 b = glm::cross(axis, a);
    double start = 0.0;
    // Each band starts where the last one ended, so the ends must rise and the final one must be
    // 1.0 for the prism to reach `to`.
    for (const auto& [end, colour] : bands) {
        for (int s = 0; s < kSides; ++s) {
            const double t0 = 2 * kPi * s / kSides;
            const double t1 = 2 * kPi * (s + 1) / kSides;
            const glm::dvec3 n0 = a * std::cos(t0) + b * std::sin(t0);
            const glm::dvec3 n1 = a * std::cos(t1) + b * std::sin(t1);
            const glm::dvec3 p0 = from + (to - from) * start;
            const glm::dvec3 p1 = from + (to - from) * end;
            // The direction of the facet's middle gives one flat shade to all four corners and
            // tells QuadOf which way is out.
            const glm::dvec3 mid = glm::normalize(n0 + n1);
            const glm::dvec4 c = Shaded(colour, Shade(mid));
            mesh.QuadOf({StaticVertex{p0 + n0 * radius, c, {}}, StaticVertex{p0 + n1 * radius, c, {}},
                         StaticVertex{p1 + n1 * radius, c, {}}, StaticVertex{p1 + n0 * radius, c, {}}},
                        mid);
        }
        start = end;
    }
    const auto cap = [&](const glm::dvec3& centre, const glm::dvec3& outward, const glm::dvec4& colour) {
        const glm::dvec4 c = Shaded(colour, Shade(outward));
        const int middle = mesh.Add({centre, c, {}});
        for (int s = 0; s < kSides; ++s) {
            const double t0 = 2 * kPi * s / kSides;
            const double t1 = 2 * kPi * (s + 1) / kSides;
            const int i0 = mesh.Add({centre + (a * std::cos(t0) + b * std::sin(t0)) * radius, c, {}});
            const int i1 = mesh.Add({centre + (a * std::cos(t1) + b * std::sin(t1)) * radius, c, {}});
            const glm::dvec3 n = glm::cross(mesh.vertices()[static_cast<std::size_t>(i0)].position - centre,
                                            mesh.vertices()[static_cast<std::size_t>(i1)].position - centre);
            // The same loop serves both ends, whose outward directions are opposite, so the
            // winding is chosen by test.
            if (glm::dot(n, outward) >= 0.0) {
                mesh.Triangle(middle, i0, i1);
            } else {
                mesh.Triangle(middle, i1, i0);
            }
        }
    };
    cap(to, axis, bands.back().second);
    if (capStart) cap(from, -axis, bands.front().second);
}

}  // namespace

StaticMesh PieceMesh(int piece, const glm::dvec3& base) {
    StaticMesh mesh;
    if (piece <= kLegStump) {
        const glm::dvec3 foot = base + glm::dvec3(StumpX(piece), -kBuried, 0.0);
        const glm::dvec3 top = base + glm::dvec3(StumpX(piece), gl::kStumpHeight, 0.0);
        // Bands are shares of the whole length, buried part included; adding kBuried to each
        // height puts the dark band from 0.34 to 0.46 above the ground. The foot gets no cap,
        // being under the grass.
        const double length = gl::kStumpHeight + kBuried;
        AddPrism(mesh, foot, top, gl::kStumpRadius,
                 {{(kBuried + 0.34) / length, kWood}, {(kBuried + 0.46) / length, kBand}, {1.0, kWood}},
                 false);
    } else {
        const double from = piece == kOffBail ? StumpX(kOffStump) : StumpX(kMiddleStump);
        // The bail's middle is 0.0066 above the stump tops, and its flat underside about 0.0095
        // below that, so it sinks some 3 mm into them and shows no gap.
        const double y = gl::kStumpHeight + kBailRadius * 0.6;
        const glm::dvec3 a = base + glm::dvec3(from - 0.004, y, 0.0);
        const glm::dvec3 b = base + glm::dvec3(from + gl::kStumpsApart / 2 + 0.004, y, 0.0);
        AddPrism(mesh, a, b, kBailRadius, {{1.0, kWood}}, true);
    }
    return mesh;
}

glm::dvec3 PiecePivot(int piece, const glm::dvec3& base) {
    // At ground level, not at the buried foot, so a leaning stump turns where it enters the grass.
    if (piece <= kLegStump) return base + glm::dvec3(StumpX(piece), 0.0, 0.0);
    const double from = piece == kOffBail ? StumpX(kOffStump) : StumpX(kMiddleStump);
    // A bail spans half of kStumpsApart, so a quarter is its midpoint; the height matches the one
    // in PieceMesh, which makes it spin about its own centre.
    return base + glm::dvec3(from + gl::kStumpsApart / 4, gl::kStumpHeight + kBailRadius * 0.6, 0.0);
}

}  // namespace stumps_mesh
