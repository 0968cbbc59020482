#pragma once
// The text model format of the bump-mapping demonstration, and the model it describes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "commonSrc/extras/DemoVector.h"
#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/TexCoord.h"

namespace bump_demo {

/// The per-vertex fields a model file may list after "format =".
enum class VertexField : std::uint8_t {
    kVertex,     ///< "VERTEX": position, 3 values
    kTexCoord0,  ///< "TEXCOORD0": 2 values
    kTexCoord1,  ///< "TEXCOORD1": 2 values
    kColour,     ///< "COLOR": red, green, blue, alpha
    kNormal,     ///< "NORMAL": 3 values
    kTangent,    ///< "TANGENT": 3 values
    kBinormal,   ///< "BINORM": 3 values
};

/// One draw of the model: triangles by index, under an optional model-view matrix (column order,
/// 16.16) applied on top of the scene's.
struct DrawElement {
    bool hasMatrix = false;
    std::array<Fixed, 16> matrix{};
    std::vector<std::uint16_t> indices;
};

/// A model: per-vertex arrays, each either empty (its field absent) or of `vertexCount` entries.
struct Model {
    static constexpr std::int32_t kMaxVertices = 65536;  // indices are 16-bit

    [[nodiscard]] bool Has(VertexField field) const;

    std::int32_t vertexCount = 0;
    std::vector<VertexField>
        format;  ///< In the order the file lists them, which is the order of each vertex's values.
    std::vector<TVector> positions;
    std::vector<TexCoord> texCoords0;
    std::vector<TexCoord> texCoords1;
    std::vector<std::array<Fixed, 4>> colours;
    std::vector<TVector> normals;
    std::vector<TVector> tangents;
    std::vector<TVector> binormals;
    std::vector<DrawElement> elements;
};

/// Parses a model file. Keywords compare without regard to case; words are separated by white
/// space or commas, and '{', '}' and '=' stand on their own:
///
///     numvertices = n
///     format = <one or more of VERTEX TEXCOORD0 TEXCOORD1 COLOR NORMAL TANGENT BINORM>
///     { n vertices, each the values of its fields in the format's order }
///     numdrawelements = m
///     m times: [modelviewmatrix { 16 values }] elementcount = k { k indices }
///
/// Vertex and matrix values are hexadecimal 16.16 numbers (an optional '-', an optional "0x" and up
/// to eight hex digits, read as a 32-bit pattern); counts and indices are decimal. Nothing, for a
/// file cut short, a keyword out of place, a field listed twice, a format without VERTEX, a vertex
/// count outside 1..65536 or an index beyond the vertices.
[[nodiscard]] std::optional<Model> ParseModelFile(std::span<const std::uint8_t> text);

}  // namespace bump_demo
