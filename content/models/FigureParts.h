#pragma once
// The shapes figures are made of: tubes through rings (limbs, bodies, pads, handles), balls
// (heads, caps, joints) and the like, each added to a FigureMesh as one smoothly shaded part.

#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "content/models/FigureMesh.h"

/// One cross-section of a tube: an ellipse about `centre` at right angles to `axis`, with radius
/// `across` along `side` and `depth` along axis × side. Angles go from `side` towards axis × side.
struct Ring {
    glm::dvec3 centre{};
    glm::dvec3 axis{0.0, 1.0, 0.0};  ///< The way the tube runs, unit length.
    glm::dvec3 side{1.0, 0.0, 0.0};  ///< Unit length, at right angles to `axis`.
    double across = 0.05;
    double depth = 0.05;
    double v = 0.0;  ///< Texture height of the ring in the tube's rectangle, 0..1.
    Weights weights;
    /// Bends the ellipse: the radius at an angle (radians) is multiplied by this; none keeps it.
    std::function<double(double)> shape;
    /// How deep in a hollow the ring lies (see FigureVertex::hollow).
    double hollow = 0.0;
};

struct TubeStyle {
    int sides = 8;
    UvRect uv;
    /// The rectangle's u of angle 0 (the seam); u grows with the angle.
    double seamAngle = 0.0;
    bool capStart = false;
    bool capEnd = false;
    /// How far a cap bulges beyond its ring, as a share of the ring's radius.
    double capBulge = 0.3;
    /// Where the kit animation reflects u for the mirrored frame (empty: nowhere).
    UvRect mirrorIn{0.0, 0.0, 0.0, 0.0};
    glm::dvec3 colour{1.0, 1.0, 1.0};
    /// Weights by position; when set they replace the rings' own.
    std::function<Weights(const glm::dvec3&)> weightsAt;
};

/// Adds a tube through `rings` (at least two) as one part.
void AddTube(FigureMesh& mesh, const std::vector<Ring>& rings, const TubeStyle& style);

/// Adds an ellipsoid about `centre` with semi-axes `radii` along the columns of `frame` (the
/// third column is the pole axis) as one part, `rings` bands from pole to pole. Only the part from
/// latitude `from` to `to` (-1 the bottom pole, 1 the top) is made; a cut edge is left open. Below
/// 1, `squareness` flattens it towards a box with rounded edges.
struct BallStyle {
    int sides = 10;
    int rings = 8;
    UvRect uv;
    double seamAngle = 0.0;
    double from = -1.0;
    double to = 1.0;
    double squareness = 1.0;
    /// The share of the way round that is made, from the seam: below 1 the ball is an open shell.
    double arc = 1.0;
    glm::dvec3 colour{1.0, 1.0, 1.0};
    /// Weights by position; when set they replace `weights`.
    std::function<Weights(const glm::dvec3&)> weightsAt;
};
void AddBall(FigureMesh& mesh, const glm::dvec3& centre, const glm::dmat3& frame, const glm::dvec3& radii,
             const Weights& weights, const BallStyle& style);

/// A frame whose third column is `pole` and whose first is as close to `hint` as it can be.
[[nodiscard]] glm::dmat3 FrameAround(const glm::dvec3& pole, const glm::dvec3& hint);
