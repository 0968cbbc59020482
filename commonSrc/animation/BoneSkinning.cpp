// Skinning: the posed bones deform the mesh's vertices into the render buffer.

#include <algorithm>
#include <cmath>

#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/SkinTables.h"
#include "commonSrc/scene/VertexBuffer.h"

namespace {

const Matrix kIdentity{};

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

// The unit vector along a sum of face normals; 0 for a zero sum.
Vector3 UnitOf(const std::array<double, 3>& sum) {
    const double length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    if (!(length > 0.0)) return {};
    return {FloatToFixed(sum[0] / length), FloatToFixed(sum[1] / length), FloatToFixed(sum[2] / length)};
}

}  // namespace

std::int32_t BoneAnimationController::CalculateInitialState(Mesh* /*mesh*/, MeshAnimationState* state) {
    if (state == nullptr) return 1;
    for (const BoneAnimationTrack& track : tracks) {
        Bone* bone = BoneAt(state->bones, track.boneId);
        if (bone == nullptr) continue;
        track.GetInitialTransform(scratch);
        Matrix rest = ParentRest(*bone);
        rest.PostMultiply(scratch);
        bone->restTransform = rest;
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
    const std::size_t positions = std::min(out.positions.size(), source.positions.size());
    std::copy_n(source.positions.begin(), positions, out.positions.begin());
    const bool normals = mesh != nullptr && mesh->hasNormals;
    if (normals) {
        std::copy_n(source.normals.begin(), std::min(out.normals.size(), source.normals.size()),
                    out.normals.begin());
    }
    if (!state->couplerTable.empty()) {
        UpdateMultipleBones(mesh, state);
        return 1;
    }
    SkinPairs(*state);
    if (normals) RebuildNormals(*mesh, out);
    return 1;
}

void BoneAnimationController::SkinPairs(const MeshAnimationState& state) {
    const std::span<Bone* const> bones = state.bones;
    // The second bone's part of a vertex goes from the first bone's rest space through the second
    // bone's rest space into its pose: B.local × inverse(B.rest), once per bone and pass.
    if (restToPose_.size() < bones.size()) restToPose_.resize(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        if (bones[b] == nullptr) continue;
        Matrix inverseRest = bones[b]->restTransform;
        inverseRest.Inverse();
        restToPose_[b] = bones[b]->localMatrix;
        restToPose_[b].PostMultiply(inverseRest);
    }
    VertexBuffer& out = *state.renderBuffer;
    const VertexBuffer& source = *state.sourceBuffer;
    const std::size_t count =
        std::min({state.skinTable.size(), out.positions.size(), source.positions.size()});
    for (std::size_t v = 0; v < count; ++v) {
        const SkinVertex& pair = state.skinTable[v];
        const Bone* first = BoneAt(bones, pair.firstBone);
        const bool hasSecond = pair.secondBone != kNoSecondBone;
        // A vertex naming a bone the mesh lacks keeps its loaded position.
        if (first == nullptr || (hasSecond && BoneAt(bones, pair.secondBone) == nullptr)) continue;
        const Vector3& p = source.positions[v];
        const Fixed weight = pair.firstWeight;
        Vector3 result = Weighted(first->localMatrix * p, weight);
        if (hasSecond) {
            const Vector3 inRest = first->restTransform * p;
            result += Weighted(restToPose_[pair.secondBone] * inRest, kFullSkinWeight - weight);
        }
        out.positions[v] = result;
    }
}

void BoneAnimationController::RebuildNormals(const Mesh& mesh, VertexBuffer& buffer) {
    const std::size_t count = std::min(buffer.normals.size(), buffer.positions.size());
    if (normalSums_.size() < count) normalSums_.resize(count);
    std::fill_n(normalSums_.begin(), count, std::array<double, 3>{});
    const auto& p = buffer.positions;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::size_t a = mesh.indices[i];
        const std::size_t b = mesh.indices[i + 1];
        const std::size_t c = mesh.indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        // In floating point: the 16.16 cross product of a small triangle's edges would lose its
        // direction. Each face adds its area-weighted normal to its three corners.
        const auto d = [&](std::size_t to, Fixed Vector3::*axis) {
            return static_cast<double>(p[to].*axis) - static_cast<double>(p[a].*axis);
        };
        const double ux = d(b, &Vector3::x), uy = d(b, &Vector3::y), uz = d(b, &Vector3::z);
        const double vx = d(c, &Vector3::x), vy = d(c, &Vector3::y), vz = d(c, &Vector3::z);
        const std::array<double, 3> face{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
        for (const std::size_t corner : {a, b, c}) {
            for (std::size_t k = 0; k < 3; ++k)
                normalSums_[corner][k] += face[k];
        }
    }
    for (std::size_t v = 0; v < count; ++v) {
        // A vertex in no face (or only in degenerate ones) keeps its loaded normal.
        if (normalSums_[v] == std::array<double, 3>{}) continue;
        buffer.normals[v] = UnitOf(normalSums_[v]);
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
