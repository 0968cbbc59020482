/*
 * Prepares per-vertex data for dot3 lighting in two stages. BuildTangentFrame works in float from
 * positions and texture coordinates and stores 16.16 tangents and binormals in the model;
 * ComputeTangentSpaceLightVector projects a light direction onto those axes and the normal and
 * packs the result as colour bytes. The frames must therefore exist before the second stage, which
 * can then be repeated for each new light direction without rebuilding them.
 */
#include "commonSrc/extras/TangentSpace.h"

#include <algorithm>
#include <cmath>

#include "commonSrc/extras/F2X.h"

namespace bump_demo {

namespace {

constexpr std::int32_t kColourMiddle = 128;
constexpr std::int32_t kColourReach = 127;
constexpr std::uint8_t kOpaque = 255;
constexpr float kFlatUv = 1e-12F;

TVectorf ToFloat(TVector v) { return {FixedToFloat(v.x), FixedToFloat(v.y), FixedToFloat(v.z)}; }
TVector ToFixed(TVectorf v) { return {F2X(v.x), F2X(v.y), F2X(v.z)}; }

std::uint8_t ColourOf(Fixed component) {
    // Maps 1.0 to 255, 0 to 128 and -1.0 to 1; 0.5 gives 128 + 63 = 191, the shift dropping the
    // fraction.
    return static_cast<std::uint8_t>(kColourMiddle + ((std::int64_t{component} * kColourReach) >> 16));
}

/// Any unit vector perpendicular to `normal`.
TVectorf Perpendicular(TVectorf normal) {
    // The x axis serves unless the normal lies close to it, where the cross product would nearly
    // vanish; then y is used. The double cross keeps the axis's part perpendicular to the normal:
    // (0, 0, 1) gives (1, 0, 0).
    const TVectorf axis =
        std::fabs(normal.x) < 0.9F ? TVectorf{1.0F, 0.0F, 0.0F} : TVectorf{0.0F, 1.0F, 0.0F};
    return Normalise(Cross(Cross(normal, axis), normal));
}

}  // namespace

void ComputeTangentSpaceLightVector(const Model& model, TVector light, std::vector<std::uint8_t>& colours) {
    const auto vertices = static_cast<std::size_t>(model.vertexCount);
    colours.resize(vertices * 4);
    for (std::size_t i = 0; i < vertices; ++i) {
        TVector local = Normalise(TVector{Dot(light, model.tangents[i]), Dot(light, model.binormals[i]),
                                          Dot(light, model.normals[i])});
        if (local.x == 0 && local.y == 0 && local.z == 0) {
            local.z = kFixedOne;
        }
        // Clamping keeps the byte in range: a component of 1.01 would give 128 + 128 = 256, which
        // wraps to 0.
        colours[i * 4] = ColourOf(std::clamp(local.x, -kFixedOne, kFixedOne));
        colours[i * 4 + 1] = ColourOf(std::clamp(local.y, -kFixedOne, kFixedOne));
        colours[i * 4 + 2] = ColourOf(std::clamp(local.z, -kFixedOne, kFixedOne));
        colours[i * 4 + 3] = kOpaque;
    }
}

bool BuildTangentFrame(Model& model) {
    const auto vertices = static_cast<std::size_t>(model.vertexCount);
    if (model.normals.size() != vertices || model.texCoords0.size() != vertices) {
        return false;
    }
    std::vector<TVectorf> alongU(vertices);
    std::vector<TVectorf> alongV(vertices);
    for (const DrawElement& element : model.elements) {
        // Indices are read as separate triangles, and one or two left over at the end are ignored.
        for (std::size_t t = 0; t + 2 < element.indices.size(); t += 3) {
            const std::size_t a = element.indices[t];
            const std::size_t b = element.indices[t + 1];
            const std::size_t c = element.indices[t + 2];
            const TVectorf e1 = Subtract(ToFloat(model.positions[b]), ToFloat(model.positions[a]));
            const TVectorf e2 = Subtract(ToFloat(model.positions[c]), ToFloat(model.positions[a]));
            // Coordinates come from the file: their differences wrap as the engine's sums do.
            const float du1 = FixedToFloat(WrapSub(model.texCoords0[b].u, model.texCoords0[a].u));
            const float dv1 = FixedToFloat(WrapSub(model.texCoords0[b].v, model.texCoords0[a].v));
            const float du2 = FixedToFloat(WrapSub(model.texCoords0[c].u, model.texCoords0[a].u));
            const float dv2 = FixedToFloat(WrapSub(model.texCoords0[c].v, model.texCoords0[a].v));
            const float area = du1 * dv2 - du2 * dv1;
            // Zero area means the triangle's texture coordinates fall on a line, so u and v have
            // no direction there and the division below would fail.
            if (std::fabs(area) < kFlatUv) {
                continue;
            }
            // Solves e1 = du1 * u + dv1 * v and e2 = du2 * u + dv2 * v for the model-space
            // directions u and v. With du1 = 2, dv1 = 0, du2 = 0 and dv2 = 1, area is 2 and u is
            // e1 / 2, v is e2.
            const TVectorf u = Scale(Subtract(Scale(e1, dv2), Scale(e2, dv1)), 1.0F / area);
            const TVectorf v = Scale(Subtract(Scale(e2, du1), Scale(e1, du2)), 1.0F / area);
            for (std::size_t corner : {a, b, c}) {
                alongU[corner] = Add(alongU[corner], u);
                alongV[corner] = Add(alongV[corner], v);
            }
        }
    }
    model.tangents.resize(vertices);
    model.binormals.resize(vertices);
    for (std::size_t i = 0; i < vertices; ++i) {
        const TVectorf n = Normalise(ToFloat(model.normals[i]));
        // Subtracting the part along the normal leaves the sum's perpendicular part; nothing
        // remains if the sum was zero or parallel to the normal, hence the fallback.
        TVectorf t = Normalise(Subtract(alongU[i], Scale(n, Dot(n, alongU[i]))));
        if (Dot(t, t) == 0.0F) {
            t = Perpendicular(n);
        }
        // Taken from the v sum and not from a cross product, so a mirrored texture mapping keeps
        // its handedness.
        TVectorf b = Normalise(Subtract(alongV[i], Scale(n, Dot(n, alongV[i]))));
        if (Dot(b, b) == 0.0F) {
            b = Cross(n, t);
        }
        model.tangents[i] = ToFixed(t);
        model.binormals[i] = ToFixed(b);
    }
    for (VertexField field : {VertexField::kTangent, VertexField::kBinormal}) {
        // The check keeps a second run from listing a field twice.
        if (!model.Has(field)) {
            model.format.push_back(field);
        }
    }
    return true;
}

}  // namespace bump_demo
