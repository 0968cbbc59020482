#pragma once
// The inner loop of two-bone skinning: each vertex of a skin table through its first bone's pose
// and its part on a second bone, weighted and summed, in 16.16 with the engine's exact rules.

#include <cstddef>
#include <cstdint>

#include "commonSrc/animation/AffineMath.h"
#include "commonSrc/math/Vector3.h"
#include "commonSrc/scene/SkinTables.h"

/// What the loop reads of one bone of the mesh: its pose and, as a first bone, the transform of
/// its vertices' part on the second bone `pairKey` (`kNoPairKey` for none yet).
struct SkinnedBone {
    static constexpr std::uint16_t kNoPairKey = 0xFFFF;

    PointTransform pose;
    PointTransform pair;
    std::uint16_t pairKey = kNoPairKey;
    bool present = false;  ///< The mesh has this bone.
};

/// One pass over a skin table. All borrowed; `to` must not overlap `from`.
struct PairSkinJob {
    const SkinnedBone* bones = nullptr;
    std::size_t boneCount = 0;
    const SkinVertex* table = nullptr;
    const Vector3* from = nullptr;
    Vector3* to = nullptr;
};

/// Skins the vertices from `begin` up to `end`: to = w·(pose × from) + (65535 - w)·(pair × from),
/// or the first part alone for a one-bone vertex; a vertex naming a bone past `boneCount` or not
/// present keeps its loaded position. Stops at the first two-bone vertex whose first bone's pair
/// transform is for another second bone and gives its index (the caller makes that pair and
/// carries on from there), else gives `end`; until then that vertex's x may hold scratch. Uses the widest
/// vector unit the processor has; every path gives the same bits.
std::size_t SkinPairRun(const PairSkinJob& job, std::size_t begin, std::size_t end);
/// The same without vector units, for checking the vector paths.
std::size_t SkinPairRunPortable(const PairSkinJob& job, std::size_t begin, std::size_t end);

/// out = PointTransform(a × b) for affine `a` and `b` (see `IsAffine`), the same bits as
/// MultiplyAffine followed by PointTransform::Set, by the widest vector unit the processor has.
void SetProductTransform(PointTransform& out, const Matrix& a, const Matrix& b);
/// The same without vector units, for checking the vector paths.
void SetProductTransformPortable(PointTransform& out, const Matrix& a, const Matrix& b);
