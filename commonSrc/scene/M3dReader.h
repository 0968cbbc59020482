#pragma once
// The .m3d model file reader. It only parses: it makes no GL call, loads no texture and registers
// no animation, so the content generator and tests can run it without an engine or a GL context.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/Mesh.h"

/// The format version this reader accepts.
inline constexpr std::uint8_t kM3dMajorVersion = 2;
inline constexpr std::uint8_t kM3dMinorVersion = 0;
/// Bit of the flags byte that marks a skinned model.
inline constexpr std::uint8_t kM3dSkinnedFlag = 8;
/// Limits beyond which a file is refused rather than allocated for.
inline constexpr std::uint32_t kM3dMaxMeshes = 1024;
inline constexpr std::int32_t kM3dMaxVertices = 65536;  ///< Indices are 16-bit.
inline constexpr std::int32_t kM3dMaxBones = 256;       ///< Bone ids and positions are bytes.

/// The animations a mesh record names, with their file suffixes already appended.
struct M3dMeshAnimations {
    std::vector<std::string> vertexAnimations;  ///< "name.ani", in file order.
    std::vector<std::string> pivotAnimations;   ///< "name.piv", in file order.
};

/// Everything a .m3d file holds, parsed. Meshes point at the materials of `materials` whose id
/// they name (moving the vector keeps them valid). For a skinned file the first mesh has its skin
/// table and skeleton.
struct M3dContents {
    std::uint8_t flags = 0;
    bool empty = false;  ///< A mesh record with attribute word 0 ended the mesh section.
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<Material> materials;
    std::vector<M3dMeshAnimations> animations;  ///< One entry per mesh.
    std::vector<std::string> log;               ///< Progress lines, for the engine's log.
};

/// Parses a .m3d file image. Every count and index is checked against the file and the mesh it
/// belongs to. Returns true with `out` filled; false with a one-line reason in `error` for a wrong
/// version, a truncated file, or counts and indexes the file cannot hold (`out` is then
/// unspecified). Vertex coordinates are shifted left by `positionShift` (0 in the game).
[[nodiscard]] bool ReadM3d(std::span<const std::uint8_t> file, std::int32_t positionShift, M3dContents& out,
                           std::string& error);
