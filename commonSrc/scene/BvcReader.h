#pragma once
// The vertex-bone coupler (.bvc) file reader: up to four bone influences per vertex. Parsing only;
// no engine or GL context is needed.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/scene/SkinTables.h"

class Mesh;

/// Bytes before the mesh count.
inline constexpr std::size_t kBvcHeaderSize = 10;

/// Parses a .bvc file image for a model whose meshes are `meshes` (the first one skinned). The
/// last mesh record becomes `table`, which must then have one record per vertex of the first mesh
/// and name only bones of its skeleton; a file with no mesh record gives an empty table (the mesh
/// then skins from its two-bone table). Where model mesh i has smoothing arrays, record i takes its
/// per-influence normals and vectors from them. Returns false with a reason in `error` for a
/// truncated file, a vertex with more than four influences, a bone outside the skeleton, a vertex
/// count unlike the first mesh's, or smoothing arrays too short for the file; `table` is then
/// unchanged.
[[nodiscard]] bool ReadBvc(std::span<const std::uint8_t> file, std::span<const std::unique_ptr<Mesh>> meshes,
                           std::vector<CouplerVertex>& table, std::string& error);
