#pragma once
// The light direction in each vertex's tangent space, for dot3 bump mapping.

#include <cstdint>
#include <vector>

#include "commonSrc/extras/BumpModel.h"
#include "commonSrc/extras/DemoVector.h"

namespace bump_demo {

/// Writes one colour per vertex into `colours` (four bytes each, resized to fit): the direction
/// toward the light, `light` in model space, taken into the vertex's tangent frame (its tangent,
/// binormal and normal) and normalised, each component c stored as 128 + 127 c, alpha 255. A
/// vertex whose frame sees no light direction (all three products 0) gets (128, 128, 255), a light
/// along its normal. The model must have normals, tangents and binormals for every vertex.
void ComputeTangentSpaceLightVector(const Model& model, TVector light, std::vector<std::uint8_t>& colours);

/// Gives a model tangents along its first texture coordinate's u and binormals
/// along its v, in place of any it has, averaged over the triangles of its draw elements and made
/// perpendicular to the normal. Vertices that no usable triangle reaches get any direction perpendicular to
/// the normal. Needs normals and first texture coordinates; false, with nothing changed, without them.
bool BuildTangentFrame(Model& model);

}  // namespace bump_demo
