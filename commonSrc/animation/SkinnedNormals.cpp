/*
 * Rebuilds vertex normals from deformed positions in two passes: the first adds each triangle's
 * cross product to its three corners in `sums`, the second scales each sum to unit length and
 * stores it in 16.16.
 */
#include "commonSrc/animation/SkinnedNormals.h"

#include <algorithm>
#include <cmath>

namespace {

// The unit vector along a sum of face normals; 0 for a zero sum.
Vector3 UnitOf(const std::array<double, 3>& sum) {
    const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    // Written as a negation so that a length that is not a number also gives the zero vector.
    if (!(length > 0.0)) return {};
    return {FloatToFixed(sum[0] / length), FloatToFixed(sum[1] / length), FloatToFixed(sum[2] / length)};
}

}  // namespace

void CalculateNormals(std::span<const Vector3> positions, std::span<Vector3> normals,
                      std::span<const std::uint16_t> indices, std::vector<std::array<double, 3>>& sums) {
    const std::size_t count = std::min(normals.size(), positions.size());
    // The scratch array only grows and may be longer than this mesh, so just its first `count`
    // entries are cleared and used.
    if (sums.size() < count) sums.resize(count);
    std::fill_n(sums.begin(), count, std::array<double, 3>{});
    const auto& p = positions;
    // One or two indices left over at the end are ignored: 7 indices make two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::size_t a = indices[i];
        const std::size_t b = indices[i + 1];
        const std::size_t c = indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        // In floating point: the 16.16 cross product of a small triangle's edges would lose its
        // direction.
        const auto d = [&](std::size_t to, Fixed Vector3::*axis) {
            return static_cast<double>(p[to].*axis) - static_cast<double>(p[a].*axis);
        };
        const double ux = d(b, &Vector3::x), uy = d(b, &Vector3::y), uz = d(b, &Vector3::z);
        const double vx = d(c, &Vector3::x), vy = d(c, &Vector3::y), vz = d(c, &Vector3::z);
        // The cross product is twice the triangle's area long, which is what weights large faces
        // more. Its order sets the side: edges along +x and +y give +z, and swapping b and c would
        // flip it.
        const std::array<double, 3> face{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
        for (const std::size_t corner : {a, b, c}) {
            for (std::size_t k = 0; k < 3; ++k)
                sums[corner][k] += face[k];
        }
    }
    for (std::size_t v = 0; v < count; ++v) {
        // Faces that cancel out exactly also leave a zero sum, and the old normal then stays.
        if (sums[v] == std::array<double, 3>{}) continue;
        normals[v] = UnitOf(sums[v]);
    }
}
