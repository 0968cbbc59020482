#pragma once
// The per-vertex bone bindings of a skinned mesh: the two-bone skin table of the model file and
// the up-to-four-bone coupler table of a vertex-bone coupler file.

#include <array>
#include <cstdint>

#include "commonSrc/math/Vector3.h"

/// A second bone of this value means the vertex follows its first bone alone.
inline constexpr std::uint8_t kNoSecondBone = 255;
/// The weight that stands for the whole of a vertex (16.16, just under 1.0).
inline constexpr std::uint16_t kFullSkinWeight = 65535;
/// A coupler record has room for this many influences.
inline constexpr std::size_t kMaxBoneInfluences = 4;

/// Two-bone binding of one vertex. Bones are positions in the mesh's bone list (root 0). The
/// vertex's own position is in the first bone's space; the second bone takes 65535 - weight.
struct SkinVertex {
    std::uint8_t firstBone = 0;
    std::uint8_t secondBone = kNoSecondBone;
    std::uint16_t firstWeight = kFullSkinWeight;

    [[nodiscard]] bool operator==(const SkinVertex&) const = default;
};

/// Up-to-four-bone binding of one vertex. Only the first `influenceCount` slots are meaningful.
/// The skinned position is the sum over the influences of weight x (bone matrix x offset).
struct CouplerVertex {
    std::uint8_t influenceCount = 0;
    std::array<std::uint8_t, kMaxBoneInfluences> bones{};     ///< Positions in the bone list.
    std::array<std::uint32_t, kMaxBoneInfluences> weights{};  ///< 16.16, at most 65535.
    std::array<Vector3, kMaxBoneInfluences> offsets{};        ///< The vertex in each bone's space.
    std::array<Vector3, kMaxBoneInfluences> normals{};        ///< Only with a first smoothing array.
    std::array<Vector3, kMaxBoneInfluences> vectors{};        ///< Only with a second smoothing array.
};
