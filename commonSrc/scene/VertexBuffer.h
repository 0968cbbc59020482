#pragma once
// The per-vertex arrays of a mesh, in the forms the renderer hands to OpenGL ES.

#include <cstdint>
#include <vector>

#include "commonSrc/math/Vector3.h"

/// A vertex colour: four bytes R, G, B, A in memory order, as GL takes four unsigned bytes.
struct VertexColour {
    std::uint8_t r = 0xFF;
    std::uint8_t g = 0xFF;
    std::uint8_t b = 0xFF;
    std::uint8_t a = 0xFF;

    [[nodiscard]] bool operator==(const VertexColour&) const = default;
};
static_assert(sizeof(VertexColour) == 4);

/// A stored texture coordinate pair: u and v each 0..255 as loaded (16-bit, wrapping when shifted);
/// the renderer scales them to the texture.
struct VertexUV {
    std::uint16_t u = 0;
    std::uint16_t v = 0;

    [[nodiscard]] bool operator==(const VertexUV&) const = default;
};
static_assert(sizeof(VertexUV) == 4);

/// The vertex arrays of one mesh. An empty array means the mesh has no such data; when present an
/// array holds one entry per vertex. Positions and normals are 16.16 (normals unit length as
/// loaded). `vectors` is a per-vertex vector array that only skinning with a coupler file's second
/// smoothing array writes.
class VertexBuffer {
public:
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<VertexColour> colours;
    std::vector<VertexUV> texCoords;
    std::vector<Vector3> vectors;
};
