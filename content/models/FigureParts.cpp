/*
 * Builds tubes and balls as stacks of rings, joining neighbouring rings with two triangles per
 * side and closing ends with fans of triangles. Each shape opens and ends its own part, so its
 * normals are smoothed apart from those of the shapes it touches. When a style supplies weightsAt,
 * it is asked at every point and replaces the fixed bone weights. FrameAround makes the kind of
 * frame AddBall expects, with the ball's poles on the third axis.
 */
#include "content/models/FigureParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

// |c|^e with c's sign: the superquadric's rounding of a circle towards a square.
double SignedPower(double c, double e) { return std::copysign(std::pow(std::fabs(c), e), c); }

FigureVertex Vertex(const glm::dvec3& position, const glm::dvec2& uv, const Weights& weights,
                    const glm::dvec3& colour, const UvRect& mirrorIn, double hollow) {
    FigureVertex v;
    v.position = position;
    v.uv = uv;
    v.weights = weights;
    v.colour = colour;
    v.mirrorIn = mirrorIn;
    v.hollow = hollow;
    return v;
}

}  // namespace

// Takes out of the hint whatever lies along the pole and uses the rest as the first axis. The
// columns form a right-handed frame, which keeps AddBall's triangles facing outwards. The pole
// must have some length to be normalized.
glm::dmat3 FrameAround(const glm::dvec3& pole, const glm::dvec3& hint) {
    const glm::dvec3 z = glm::normalize(pole);
    glm::dvec3 x = hint - z * glm::dot(hint, z);
    // A hint parallel to the pole leaves nothing to use, so a world axis well away from the pole
    // stands in. It need not be perpendicular yet, hence the second projection below.
    if (glm::length(x) < 1e-9) x = std::fabs(z.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
    x = glm::normalize(x - z * glm::dot(x, z));
    return glm::dmat3(x, glm::cross(z, x), z);
}

void AddTube(FigureMesh& mesh, const std::vector<Ring>& rings, const TubeStyle& style) {
    mesh.BeginPart();
    const int sides = std::max(style.sides, 3);
    std::vector<int> first(rings.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const Ring& ring = rings[r];
        // Angles run from side towards this vector. The skirt's rings, with axis -y and side +x,
        // get +z here, so a quarter turn from +x points to +z.
        const glm::dvec3 other = glm::cross(ring.axis, ring.side);
        first[r] = static_cast<int>(mesh.vertices().size());
        // The seam repeats its first point with u = 1, so that the texture does not wrap back.
        for (int j = 0; j <= sides; ++j) {
            const double step = static_cast<double>(j) / sides;
            const double angle = style.seamAngle + step * kTurn;
            const double scale = ring.shape ? ring.shape(angle) : 1.0;
            const glm::dvec3 p = ring.centre + (ring.side * (std::cos(angle) * ring.across) +
                                                other * (std::sin(angle) * ring.depth)) *
                                                   scale;
            const Weights& w = style.weightsAt ? style.weightsAt(p) : ring.weights;
            mesh.Add(Vertex(p, style.uv.At(step, ring.v), w, style.colour, style.mirrorIn, ring.hollow));
        }
    }
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int j = 0; j < sides; ++j) {
            const int a = first[r] + j;
            const int b = a + 1;
            const int c = first[r + 1] + j;
            const int d = c + 1;
            // This winding faces outwards only if the rings follow one another along their axis;
            // listed the other way, they would turn the tube inside out.
            mesh.Triangle(a, b, c);
            mesh.Triangle(b, d, c);
        }
    }
    const auto cap = [&](std::size_t r, bool start) {
        const Ring& ring = rings[r];
        // The tip stands off the ring by a share of its larger half-width: 0.05 across, 0.04 deep
        // and a bulge of 0.5 put it 0.025 out. A bulge of 0 makes a flat cap.
        const double reach = std::max(ring.across, ring.depth) * style.capBulge;
        const glm::dvec3 tip = ring.centre + ring.axis * (start ? -reach : reach);
        const double v = start ? std::max(ring.v - 0.02, 0.0) : std::min(ring.v + 0.02, 1.0);
        const Weights& w = style.weightsAt ? style.weightsAt(tip) : ring.weights;
        const int centre =
            mesh.Add(Vertex(tip, style.uv.At(0.5, v), w, style.colour, style.mirrorIn, ring.hollow));
        for (int j = 0; j < sides; ++j) {
            const int a = first[r] + j;
            if (start) {
                // The start cap looks back against the axis, so its fan runs the opposite way
                // round to the end cap's.
                mesh.Triangle(centre, a + 1, a);
            } else {
                mesh.Triangle(centre, a, a + 1);
            }
        }
    };
    // Caps read the first and last ring directly, so a capped tube needs at least one ring.
    if (style.capStart) cap(0, true);
    if (style.capEnd) cap(rings.size() - 1, false);
    mesh.EndPart();
}

void AddBall(FigureMesh& mesh, const glm::dvec3& centre, const glm::dmat3& frame, const glm::dvec3& radii,
             const Weights& weights, const BallStyle& style) {
    mesh.BeginPart();
    const int sides = std::max(style.sides, 3);
    // Two bands are the least that leave a ring between two poles, which the pole fans below need
    // to join to.
    const int bands = std::max(style.rings, 2);
    // Used as an exponent: 1 gives a plain ellipsoid and smaller values push the surface towards a
    // box. At 0.5 the cosine of 45 degrees, 0.707, becomes 0.841, so the diagonals bulge out.
    const double e = std::clamp(style.squareness, 0.1, 1.0);
    // The limits are sines of latitude, so 0 to 1 covers the upper half, from the equator to the
    // pole. An end that stops short of its pole is left open.
    const double low = std::asin(std::clamp(style.from, -1.0, 1.0));
    const double high = std::asin(std::clamp(style.to, -1.0, 1.0));
    const bool bottomPole = style.from <= -1.0;
    const bool topPole = style.to >= 1.0;
    const auto point = [&](double latitude, double angle) {
        const double c = SignedPower(std::cos(latitude), e);
        const glm::dvec3 local(radii.x * c * SignedPower(std::cos(angle), e),
                               radii.y * c * SignedPower(std::sin(angle), e),
                               radii.z * SignedPower(std::sin(latitude), e));
        return centre + frame * local;
    };
    const UvRect none{0.0, 0.0, 0.0, 0.0};
    // Less than a whole turn leaves an open wedge, as nothing joins the last column to the first.
    const double arc = std::clamp(style.arc, 0.05, 1.0);
    const auto weightsFor = [&](const glm::dvec3& p) {
        return style.weightsAt ? style.weightsAt(p) : weights;
    };
    // Rings strictly between the poles; a pole becomes a single point.
    const int firstRing = bottomPole ? 1 : 0;
    // With five bands and both poles, rings 1 to 4 remain, at latitudes -54, -18, 18 and 54
    // degrees.
    const int lastRing = topPole ? bands - 1 : bands;
    std::vector<int> ringStart;
    for (int r = firstRing; r <= lastRing; ++r) {
        const double t = static_cast<double>(r) / bands;
        const double latitude = low + (high - low) * t;
        ringStart.push_back(static_cast<int>(mesh.vertices().size()));
        for (int j = 0; j <= sides; ++j) {
            const double step = static_cast<double>(j) / sides;
            const double angle = style.seamAngle + step * kTurn * arc;
            const glm::dvec3 p = point(latitude, angle);
            mesh.Add(Vertex(p, style.uv.At(step, t), weightsFor(p), style.colour, none, 0.0));
        }
    }
    for (std::size_t r = 0; r + 1 < ringStart.size(); ++r) {
        for (int j = 0; j < sides; ++j) {
            const int a = ringStart[r] + j;
            const int b = a + 1;
            const int c = ringStart[r + 1] + j;
            const int d = c + 1;
            mesh.Triangle(a, b, c);
            mesh.Triangle(b, d, c);
        }
    }
    // Poles: one point per side, so that each keeps the u of its wedge.
    if (bottomPole) {
        for (int j = 0; j < sides; ++j) {
            const double step = (j + 0.5) / sides;
            // The angle is fixed at 0 for every copy so that all land on exactly one position and
            // EndPart gives them a common normal.
            const glm::dvec3 p = point(low, 0.0);
            const int pole =
                mesh.Add(Vertex(p, style.uv.At(step, 0.0), weightsFor(p), style.colour, none, 0.0));
            mesh.Triangle(pole, ringStart.front() + j + 1, ringStart.front() + j);
        }
    }
    if (topPole) {
        for (int j = 0; j < sides; ++j) {
            const double step = (j + 0.5) / sides;
            const glm::dvec3 p = point(high, 0.0);
            const int pole =
                mesh.Add(Vertex(p, style.uv.At(step, 1.0), weightsFor(p), style.colour, none, 0.0));
            // Runs the opposite way round to the bottom fan, so that each faces away from the
            // ball.
            mesh.Triangle(pole, ringStart.back() + j, ringStart.back() + j + 1);
        }
    }
    mesh.EndPart();
}
