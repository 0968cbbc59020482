#pragma once
// Normals of a deformed mesh, rebuilt from its triangles.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "commonSrc/math/Vector3.h"

/// Sets each normal to the unit sum of the normals of the triangles it belongs to, each triangle's
/// counted by its area, from the deformed `positions`. A vertex in no triangle (or only degenerate
/// ones) keeps its normal; triangles naming vertices outside the arrays are skipped. `sums` is the
/// caller's scratch space, grown once to the vertex count.
void CalculateNormals(std::span<const Vector3> positions, std::span<Vector3> normals,
                      std::span<const std::uint16_t> indices, std::vector<std::array<double, 3>>& sums);
