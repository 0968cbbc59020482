#pragma once
// A skinned figure under construction: vertices in the binding pose with their bone weights,
// texture coordinates and baked shade, and counter-clockwise triangles. Parts add themselves to it
// (FigureParts.h); FigureExport.h turns it into the game's files.

#include <glm/glm.hpp>

#include <cstddef>
#include <vector>

/// A bone's share of a vertex.
struct Influence {
    int bone = 0;
    double weight = 0.0;
};

/// A vertex's bones. Shares need not add up to 1 while a part is built; the export keeps the four
/// largest and scales them to 1.
using Weights = std::vector<Influence>;

/// All of a vertex on one bone.
[[nodiscard]] Weights OnBone(int bone);
/// `a`'s vertex weights mixed with `b`'s: (1 - t)·a + t·b.
[[nodiscard]] Weights Mix(const Weights& a, const Weights& b, double t);

/// A rectangle of the kit texture in its own 0..1 coordinates, u to the right and v up.
struct UvRect {
    double u0 = 0.0;
    double v0 = 0.0;
    double u1 = 1.0;
    double v1 = 1.0;

    /// The point at (s, t) of the rectangle, each 0..1.
    [[nodiscard]] glm::dvec2 At(double s, double t) const { return {u0 + (u1 - u0) * s, v0 + (v1 - v0) * t}; }
};

struct FigureVertex {
    glm::dvec3 position{};
    glm::dvec3 normal{0.0, 1.0, 0.0};  ///< Worked out when the part is finished.
    glm::dvec2 uv{};
    Weights weights;
    glm::dvec3 colour{1.0, 1.0, 1.0};  ///< What multiplies the texture: the baked shade and any tint.
    /// How much the vertex sits in a hollow, 0 (open) to 1 (deep): darkens the baked shade.
    double hollow = 0.0;
    /// Where the kit animation's mirrored frame sends this vertex: its u reflected inside this
    /// rectangle. Empty (u0 == u1) for a vertex that keeps its coordinates.
    UvRect mirrorIn{0.0, 0.0, 0.0, 0.0};
    int part = 0;  ///< Which part made it; normals are smoothed within a part only.
};

class FigureMesh {
public:
    /// Starts a new part: vertices added from now on belong to it. Returns its number.
    int BeginPart();
    /// Ends the part: smooths its normals over its triangles, welding vertices at one position.
    void EndPart();

    int Add(const FigureVertex& vertex);
    void Triangle(int a, int b, int c);

    [[nodiscard]] std::vector<FigureVertex>& vertices() { return vertices_; }
    [[nodiscard]] const std::vector<FigureVertex>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<glm::ivec3>& triangles() const { return triangles_; }

    /// Puts the vertices in a new order: new vertex i is the old vertex `order[i]` (a permutation),
    /// the triangles renumbered.
    void Reorder(const std::vector<std::size_t>& order);

private:
    std::vector<FigureVertex> vertices_;
    std::vector<glm::ivec3> triangles_;
    int part_ = 0;
    std::size_t partStart_ = 0;
    std::size_t partTriangles_ = 0;
};
