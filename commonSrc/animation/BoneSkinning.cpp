// Skinning: the posed bones deform the mesh's vertices into the render buffer.

#include <algorithm>
#include <cmath>

#include "commonSrc/animation/AffineMath.h"
#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/animation/SkinnedNormals.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/SkinTables.h"
#include "commonSrc/scene/VertexBuffer.h"

namespace {

const Matrix kIdentity{};

bool SameKeys(const std::array<Fixed, 8>& a, const std::array<Fixed, 8>& b) {
    bool same = true;
    for (std::size_t i = 0; i < a.size(); ++i)
        same &= a[i] == b[i];
    return same;
}

// The rest transform a bone hangs from: its parent bone's, identity at the root.
const Matrix& ParentRest(const Bone& bone) {
    if (bone.parent != nullptr && bone.parent->GetType() == kNodeTypeBone)
        return static_cast<const Bone*>(bone.parent)->restTransform;
    return kIdentity;
}

Bone* BoneAt(std::span<Bone* const> bones, std::size_t index) {
    return index < bones.size() ? bones[index] : nullptr;
}

// m's 3×3 part times v: a direction, which the translation does not move.
Vector3 Rotate(const Matrix& m, const Vector3& v) {
    const auto row = [&](int r) {
        return WrapAdd(WrapAdd(FixedMul(m[r], v.x), FixedMul(m[4 + r], v.y)), FixedMul(m[8 + r], v.z));
    };
    return {row(0), row(1), row(2)};
}

Vector3 Weighted(const Vector3& v, Fixed weight) {
    return {FixedMul(v.x, weight), FixedMul(v.y, weight), FixedMul(v.z, weight)};
}

}  // namespace

std::int32_t BoneAnimationController::CalculateInitialState(Mesh* /*mesh*/, MeshAnimationState* state) {
    if (state == nullptr) return 1;
    if (restCache_.size() < tracks.size()) restCache_.resize(tracks.size());
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const BoneAnimationTrack& track = tracks[t];
        Bone* bone = BoneAt(state->bones, track.boneId);
        if (bone == nullptr) continue;
        // A rest transform depends only on the parent's and on the track's first keys, which
        // rarely change: the last one worked out is kept with what it came from.
        RestCache& cache = restCache_[t];
        const Matrix& parentRest = ParentRest(*bone);
        const std::array<Fixed, 8> firstKeys = track.FirstKeyValues();
        if (!cache.valid || !SameKeys(cache.firstKeys, firstKeys) ||
            !SameEntries(cache.parentRest, parentRest)) {
            track.GetInitialTransform(scratch);
            cache.parentRest = parentRest;
            cache.firstKeys = firstKeys;
            cache.rest = parentRest;
            MultiplyOnto(cache.rest, scratch);
            cache.valid = true;
        }
        bone->restTransform = cache.rest;
    }
    return 1;
}

std::int32_t BoneAnimationController::Update(Mesh* mesh, MeshAnimationState* state) {
    if (state == nullptr || state->renderBuffer == nullptr || state->sourceBuffer == nullptr) return 1;
    // Skinning in place would deform the loaded vertices again every frame.
    if (state->renderBuffer == state->sourceBuffer) return 1;
    CalculateInitialState(mesh, state);
    VertexBuffer& out = *state->renderBuffer;
    const VertexBuffer& source = *state->sourceBuffer;
    const bool normals = mesh != nullptr && mesh->hasNormals;
    if (normals) {
        std::copy_n(source.normals.begin(), std::min(out.normals.size(), source.normals.size()),
                    out.normals.begin());
    }
    // Each skinning writes the vertices it binds; the rest keep their loaded positions.
    const std::size_t positions = std::min(out.positions.size(), source.positions.size());
    const std::size_t bound = std::min(
        state->couplerTable.empty() ? state->skinTable.size() : state->couplerTable.size(), positions);
    std::copy(source.positions.begin() + static_cast<std::ptrdiff_t>(bound),
              source.positions.begin() + static_cast<std::ptrdiff_t>(positions),
              out.positions.begin() + static_cast<std::ptrdiff_t>(bound));
    if (!state->couplerTable.empty()) {
        UpdateMultipleBones(mesh, state);
        return 1;
    }
    SkinPairs(*state);
    if (normals) CalculateNormals(out.positions, out.normals, mesh->indices, normalSums_);
    return 1;
}

void BoneAnimationController::FillPair(std::span<Bone* const> bones, std::size_t first, std::size_t second) {
    // A vertex's part on its second bone goes from its first bone's rest space through the second
    // bone's rest space into that bone's pose: B.local × (inverse(B.rest) × A.rest). The bracket
    // depends on the rest transforms alone, which come from the clip's first keys, so it is kept
    // while they stay the same.
    PairRest& slot = pairRests_[first];
    const Matrix& firstRest = bones[first]->restTransform;
    const Matrix& secondRest = bones[second]->restTransform;
    if (slot.restsOf != second || !SameEntries(slot.firstRest, firstRest) ||
        !SameEntries(slot.secondRest, secondRest)) {
        slot.firstRest = firstRest;
        slot.secondRest = secondRest;
        slot.restsOf = static_cast<std::uint16_t>(second);
        slot.restToRest = secondRest;
        slot.restToRest.Inverse();
        MultiplyOnto(slot.restToRest, firstRest);
    }
    SkinnedBone& skin = skinBones_[first];
    skin.pairKey = static_cast<std::uint16_t>(second);
    const Matrix& pose = bones[second]->localMatrix;
    if (IsAffine(pose) && IsAffine(slot.restToRest)) {
        SetProductTransform(skin.pair, pose, slot.restToRest);
    } else {
        Matrix pair;
        MultiplyInto(pair, pose, slot.restToRest);
        skin.pair.Set(pair);
    }
}

void BoneAnimationController::SkinPairs(const MeshAnimationState& state) {
    const std::span<Bone* const> bones = state.bones;
    if (skinBones_.size() < bones.size()) skinBones_.resize(bones.size());
    if (pairRests_.size() < bones.size()) pairRests_.resize(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        SkinnedBone& skin = skinBones_[b];
        skin.present = bones[b] != nullptr;
        skin.pairKey = kNoPair;
        if (skin.present) skin.pose.Set(bones[b]->localMatrix);
    }
    VertexBuffer& out = *state.renderBuffer;
    const VertexBuffer& source = *state.sourceBuffer;
    const std::size_t count =
        std::min({state.skinTable.size(), out.positions.size(), source.positions.size()});
    const PairSkinJob job{skinBones_.data(), bones.size(), state.skinTable.data(), source.positions.data(),
                          out.positions.data()};
    // Each first bone keeps the pair it met last: a bone's vertices nearly always share a partner.
    // The loop stops at a vertex whose pair is not ready, and goes on once it is made.
    std::size_t v = 0;
    while ((v = SkinPairRun(job, v, count)) < count) {
        const SkinVertex& skin = state.skinTable[v];
        FillPair(bones, skin.firstBone, skin.secondBone);
    }
}

std::int32_t BoneAnimationController::UpdateMultipleBones(Mesh* mesh, MeshAnimationState* state) {
    const std::span<Bone* const> bones = state->bones;
    VertexBuffer& out = *state->renderBuffer;
    const bool normals = mesh != nullptr && !mesh->smoothingNormals.empty();
    const bool vectors = mesh != nullptr && !mesh->smoothingVectors.empty();
    const std::size_t count = std::min(state->couplerTable.size(), out.positions.size());
    for (std::size_t v = 0; v < count; ++v) {
        const CouplerVertex& coupler = state->couplerTable[v];
        Vector3 position;
        Vector3 normal;
        Vector3 vector;
        const std::size_t influences = std::min<std::size_t>(coupler.influenceCount, kMaxBoneInfluences);
        for (std::size_t k = 0; k < influences; ++k) {
            const Bone* bone = BoneAt(bones, coupler.bones[k]);
            if (bone == nullptr) continue;
            const auto weight = static_cast<Fixed>(coupler.weights[k]);
            position += Weighted(bone->localMatrix * coupler.offsets[k], weight);
            if (normals) normal += Weighted(Rotate(bone->localMatrix, coupler.normals[k]), weight);
            if (vectors) vector += Weighted(Rotate(bone->localMatrix, coupler.vectors[k]), weight);
        }
        out.positions[v] = position;
        if (normals && v < out.normals.size()) out.normals[v] = normal;
        if (vectors && v < out.vectors.size()) out.vectors[v] = vector;
    }
    return 1;
}
