#include "commonSrc/scene/Mesh.h"

#include <utility>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"

namespace {

constexpr std::int16_t kMaxBoneId = 255;

bool CommonBufferInUse(const Engine* engine) {
    return engine != nullptr && engine->renderer != nullptr && engine->renderer->commonBufferInUse();
}

// Depth-first from `node`, children in order, for the node whose id is `parentId`. Below a node,
// a child carrying that node's own id is not entered.
Node* FindById(Node& node, std::int32_t wantedId) {
    if (node.id == wantedId) return &node;
    for (const auto& child : node.children()) {
        if (child->id == node.id) continue;
        if (Node* found = FindById(*child, wantedId)) return found;
    }
    return nullptr;
}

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
    pivotScale = {kFixedOne, kFixedOne, kFixedOne};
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
    source_.reset();
    render_.reset();
    rootBone_.reset();
    detachedBones_.clear();
    engine = keptEngine;
}

void Mesh::SetSourceBuffer(std::unique_ptr<VertexBuffer> buffer) { source_ = std::move(buffer); }

void Mesh::AllocateRenderBuffer() {
    if (CommonBufferInUse(engine) || !source_ || render_) return;
    auto buffer = std::make_unique<VertexBuffer>();
    buffer->positions = source_->positions;
    if (hasNormals) buffer->normals = source_->normals;
    if (hasColours) buffer->colours = source_->colours;
    if (hasTexCoords) buffer->texCoords = source_->texCoords;
    render_ = std::move(buffer);
}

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
    for (const BoneRecord& record : records) {
        if (record.id < 0 || record.id > kMaxBoneId) return false;
    }
    boneCount = static_cast<std::int32_t>(records.size());
    bones.reserve(records.size());
    for (const BoneRecord& record : records) {
        auto bone = std::make_unique<Bone>(record.id, record.name, record.extras[0], record.extras[1]);
        Bone* placed = bone.get();
        if (!rootBone_) {
            rootBone_ = std::move(bone);
        } else if (Node* parentNode = FindById(*rootBone_, record.parentId)) {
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

bool Mesh::HangModel(Node* start, std::unique_ptr<Model>& model, std::int32_t boneId) {
    if (start == nullptr || !model) return false;
    Node* bone = FindById(*start, boneId);
    if (bone == nullptr) return false;
    Model* hung = model.get();
    if (hung->GetType() == kNodeTypeModel) {
        for (const auto& mesh : hung->meshes())
            mesh->AllocateRenderBuffer();
    }
    bone->AddChild(std::move(model));
    hungModels.push_back(hung);
    return true;
}

std::unique_ptr<Mesh> Mesh::Clone() const {
    auto copy = std::make_unique<Mesh>(engine);
    if (source_) copy->source_ = std::make_unique<VertexBuffer>(*source_);
    copy->indices = indices;
    copy->skinTable = skinTable;
    copy->couplerTable = couplerTable;
    copy->smoothingNormals = smoothingNormals;
    copy->smoothingVectors = smoothingVectors;
    std::vector<BoneRecord> records;
    records.reserve(bones.size());
    for (const Bone* bone : bones) {
        BoneRecord record{bone->id, bone->id, bone->name, bone->fileExtras};
        if (const Node* up = bone->parent) record.parentId = up->id;
        records.push_back(std::move(record));
    }
    // A detached bone has no parent; give it one that no bone carries so it stays detached.
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (bones[i]->parent == nullptr) records[i].parentId = -1;
    }
    copy->BuildBoneHierarchy(records);
    copy->boneCount = boneCount;
    copy->vertexCount = vertexCount;
    copy->faceCount = faceCount;
    copy->blendMode = blendMode;
    copy->materialId = materialId;
    copy->material = material;
    copy->meshId = meshId;
    copy->attributeFlags = attributeFlags;
    copy->hasTexCoords = hasTexCoords;
    copy->hasColours = hasColours;
    copy->hasAlpha = hasAlpha;
    copy->hasNormals = hasNormals;
    copy->name = name;
    copy->boxExtents = boxExtents;
    copy->UpdateBoxCorners();
    copy->sphere = sphere;
    copy->noCull = noCull;
    copy->perspectiveQuality = perspectiveQuality;
    copy->animationMode = animationMode;
    copy->AllocateRenderBuffer();
    return copy;
}
