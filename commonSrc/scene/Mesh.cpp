/*
 * Resets a mesh to its blank state, recomputes normals and box corners from the loaded data, and
 * builds the bone tree. Each bone has one owner, which is its parent node, the root pointer or the
 * list of detached bones, while `bones` keeps plain pointers in record order. Code that drops the
 * tree must therefore clear `bones` and `hungModels` as well, as both would point at freed nodes.
 * `GetBone` finds nothing until `BuildBoneHierarchy` has succeeded.
 */
#include "commonSrc/scene/Mesh.h"

#include <utility>

namespace {

constexpr std::int16_t kMaxBoneId = 255;

}  // namespace

Mesh::Mesh(Engine* meshEngine) : engine(meshEngine) {}

Mesh::~Mesh() = default;

void Mesh::Initialize() {
    Engine* keptEngine = engine;
    // Every loaded field goes back to its initial value; the Node part stays.
    box = {};
    boxExtents = {};
    sphere = {};
    fileStrings.clear();
    indices.clear();
    vertexCount = 0;
    faceCount = 0;
    blendMode = 0;
    materialId = 0;
    material = nullptr;
    meshId = 0;
    attributeFlags = 0;
    fileTranslation = {};
    fileRotation = {};
    fileScale = {};
    pivotTranslation = {};
    pivotRotation = {};
    // Scale rests at 1.0, which changes nothing; the zero given to the other pivot fields would
    // flatten the mesh.
    pivotScale = {kFixedOne, kFixedOne, kFixedOne};
    textureOffsetU = textureOffsetV = textureStepU = textureStepV = 0;
    hasTexCoords = hasColours = hasAlpha = hasNormals = false;
    currentPivot = currentVertex = currentBone = -1;
    pivotController = vertexController = boneController = nullptr;
    skinTable.clear();
    couplerTable.clear();
    bones.clear();
    boneCount = 0;
    noCull = 0;
    perspectiveQuality = 100;
    blendingOn = false;
    animationMode = kAnimationModeFrames;
    smoothingNormals.clear();
    smoothingVectors.clear();
    hungModels.clear();
    states_.clear();
    spareStates_.clear();
    source_.reset();
    render_.reset();
    rootBone_.reset();
    detachedBones_.clear();
    engine = keptEngine;
}

void Mesh::SetSourceBuffer(std::unique_ptr<VertexBuffer> buffer) { source_ = std::move(buffer); }

void Mesh::CalculateNormals() {
    if (!source_ || source_->normals.size() != source_->positions.size()) return;
    auto& positions = source_->positions;
    auto& normals = source_->normals;
    for (Vector3& n : normals)
        n = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::size_t a = indices[i];
        const std::size_t b = indices[i + 1];
        const std::size_t c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The cross product keeps its full length, twice the triangle's area, so large triangles
        // pull a shared vertex's normal harder than small ones.
        const Vector3 face = (positions[b] - positions[a]).Cross(positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
}

void Mesh::UpdateBoxCorners() {
    const auto [x0, y0, z0, x1, y1, z1] = boxExtents;
    box.corners = {Vector3{x0, y1, z0}, Vector3{x0, y0, z0}, Vector3{x1, y0, z0}, Vector3{x1, y1, z0},
                   Vector3{x0, y1, z1}, Vector3{x0, y0, z1}, Vector3{x1, y0, z1}, Vector3{x1, y1, z1}};
}

bool Mesh::BuildBoneHierarchy(std::span<const BoneRecord> records) {
    bones.clear();
    hungModels.clear();
    rootBone_.reset();
    detachedBones_.clear();
    boneCount = 0;
    // All ids are checked before the first bone is made, so a bad record cannot leave half a tree.
    for (const BoneRecord& record : records) {
        if (record.id < 0 || record.id > kMaxBoneId) return false;
    }
    boneCount = static_cast<std::int32_t>(records.size());
    bones.reserve(records.size());
    for (const BoneRecord& record : records) {
        auto bone = std::make_unique<Bone>(record.id, record.name, record.extras[0], record.extras[1]);
        Bone* placed = bone.get();
        // Only the root's tree is searched. With records (id, parent) of (0, -1), (1, 0), (2, 5),
        // (5, 0), (3, 2), bones 1 and 5 hang under 0, while 2 is detached and so is 3, although 2
        // was already read.
        if (!rootBone_) {
            rootBone_ = std::move(bone);
        } else if (Node* parentNode = FindNodeById(*rootBone_, record.parentId)) {
            parentNode->AddChild(std::move(bone));
        } else {
            detachedBones_.push_back(std::move(bone));
        }
        bones.push_back(placed);
    }
    return true;
}

Bone* Mesh::GetBone(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= bones.size()) return nullptr;
    return bones[static_cast<std::size_t>(index)];
}
