#pragma once
// A mesh that does not bend: the ground, the stumps, the ball and the other props. Vertices are in
// the space the game draws them in (the ground in world space, props in their own), with their
// colour (the baked light times any tint) and texture coordinates; triangles turn counter-clockwise
// seen from the front.

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

#include "content/formats/M3dWriter.h"

struct StaticVertex {
    glm::dvec3 position{};
    glm::dvec4 colour{1.0, 1.0, 1.0, 1.0};  ///< R, G, B, A in 0..1.
    glm::dvec2 uv{};                        ///< 0..1, v up from the texture's bottom row.
};

class StaticMesh {
public:
    int Add(const StaticVertex& vertex);
    void Triangle(int a, int b, int c);
    /// Two triangles a, b, c and a, c, d: a quadrilateral turning counter-clockwise from a to d.
    void Quad(int a, int b, int c, int d);
    /// A quadrilateral of four new vertices of one colour, with the texture rectangle `uv` (u0, v0,
    /// u1, v1) laid from a (u0, v0) along b (u1, v0) to d (u0, v1).
    void ColouredQuad(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c, const glm::dvec3& d,
                      const glm::dvec4& colour, const glm::dvec4& uv = {0.0, 0.0, 1.0, 1.0});
    /// The same, turned so that its front faces `facing`.
    void FacingQuad(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c, const glm::dvec3& d,
                    const glm::dvec3& facing, const glm::dvec4& colour,
                    const glm::dvec4& uv = {0.0, 0.0, 1.0, 1.0});
    /// A quadrilateral of four new vertices a, b, c, d (in turn round its edge), turned so that its
    /// front faces `facing`.
    void QuadOf(const std::array<StaticVertex, 4>& corners, const glm::dvec3& facing);
    /// Appends `other`'s vertices and triangles.
    void Append(const StaticMesh& other);

    [[nodiscard]] const std::vector<StaticVertex>& vertices() const { return vertices_; }
    [[nodiscard]] std::vector<StaticVertex>& vertices() { return vertices_; }
    [[nodiscard]] const std::vector<glm::ivec3>& triangles() const { return triangles_; }
    [[nodiscard]] bool empty() const { return triangles_.empty(); }

    /// The mesh record of a model file. Texture coordinates are written only when `textured`;
    /// alpha only where a colour has it.
    [[nodiscard]] M3dMesh ToM3d(int id, std::string name, int materialId, bool textured) const;

private:
    std::vector<StaticVertex> vertices_;
    std::vector<glm::ivec3> triangles_;
};

/// Multiplies a colour's red, green and blue by `shade`, keeping alpha.
[[nodiscard]] glm::dvec4 Shaded(const glm::dvec4& colour, double shade);

/// A red, green and blue colour with its alpha.
[[nodiscard]] inline glm::dvec4 Rgba(const glm::dvec3& colour, double alpha = 1.0) { return {colour, alpha}; }
