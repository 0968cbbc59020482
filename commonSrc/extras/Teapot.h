#pragma once
// The bump-mapping demonstration's teapot: bicubic Bezier patches tessellated into a model.

#include <array>
#include <optional>
#include <vector>

#include "commonSrc/extras/BumpModel.h"
#include "commonSrc/extras/DemoVector.h"

namespace bump_demo {

/// A bicubic Bezier patch: 4 x 4 control points, row by row. u runs along a row, v down the
/// rows; with the teapot's patches the normal cross(dP/dv, dP/du) points out of the pot.
using Patch = std::array<TVectorf, 16>;

/// The cubic Bernstein polynomial i (0..3) at t; 0 for another i.
[[nodiscard]] float Bezier_B(int i, float t);
/// The patch's point at (u, v), both 0..1.
[[nodiscard]] TVectorf Bezier_P(const Patch& patch, float u, float v);
/// The unit normal at (u, v). Where the patch closes to a point (the pot's poles), it is taken a
/// step inside the patch, so it is never the zero vector for a patch of non-zero area.
[[nodiscard]] TVectorf Bezier_N(const Patch& patch, float u, float v);
/// Tessellates the patch into `grid` x `grid` quads: (grid + 1)^2 vertices with positions,
/// normals, texture coordinates (u, v), tangents along u and binormals along v, appended to the
/// model's arrays, and two triangles a quad appended to `indices`, wound counter-clockwise as seen
/// from the normal's side. The caller keeps the vertex count within 16-bit indices.
void Bezier(const Patch& patch, int grid, Model& model, std::vector<std::uint16_t>& indices);

/// The teapot's 40 patches: rim, body, bottom, lid and knob as surfaces of revolution about z,
/// handle on the -x side and spout on the +x side as tubes. Units of the classic teapot: the body
/// is 2.0 in radius and the lid's knob 3.0 high.
[[nodiscard]] std::vector<Patch> TeapotPatches();

inline constexpr int kMaxTeapotGrid = 32;
/// The teapot tessellated at `grid` steps a patch side (1..`kMaxTeapotGrid`) as one draw element,
/// with every field the dot3 drawing needs. Nothing for a grid outside that range.
[[nodiscard]] std::optional<Model> CreateTeapot(int grid);

}  // namespace bump_demo
