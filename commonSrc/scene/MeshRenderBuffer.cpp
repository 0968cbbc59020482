// The mesh's own render buffer, and copies of a mesh for another figure.

#include <utility>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Mesh.h"

namespace {

// A missing engine or renderer counts as "not in use", so such a mesh gets a buffer of its own.
bool CommonBufferInUse(const Engine* engine) {
    return engine != nullptr && engine->renderer != nullptr && engine->renderer->commonBufferInUse();
}

}  // namespace

void Mesh::AllocateRenderBuffer() {
    // An existing buffer is kept, so calling this twice does not overwrite deformed data with the
    // source.
    if (CommonBufferInUse(engine) || !source_ || render_) return;
    auto buffer = std::make_unique<VertexBuffer>();
    buffer->positions = source_->positions;
    // The optional arrays follow the has* flags, which must therefore be set before this method
    // runs.
    if (hasNormals) buffer->normals = source_->normals;
    if (hasColours) buffer->colours = source_->colours;
    if (hasTexCoords) buffer->texCoords = source_->texCoords;
    render_ = std::move(buffer);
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
        // The bone's own id stands in as parent id until a real parent is found, so the root at
        // index 0 ends up naming itself. With ids 0, 1 and 2 in a chain, the pairs are (0,0),
        // (1,0) and (2,1).
        BoneRecord record{bone->id, bone->id, bone->name, bone->fileExtras};
        if (const Node* up = bone->parent) record.parentId = up->id;
        records.push_back(std::move(record));
    }
    // A detached bone has no parent; give it one that no bone carries so it stays detached.
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (bones[i]->parent == nullptr) records[i].parentId = -1;
    }
    // Links are rebuilt from ids because the source's parent pointers lead to the source's own
    // bones.
    copy->BuildBoneHierarchy(records);
    copy->boneCount = boneCount;
    copy->vertexCount = vertexCount;
    copy->faceCount = faceCount;
    copy->blendMode = blendMode;
    copy->materialId = materialId;
    copy->material = material;
    copy->meshId = meshId;
    copy->attributeFlags = attributeFlags;
    copy->textureStepU = textureStepU;
    copy->textureStepV = textureStepV;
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
    // This comes last because it reads the copied source buffer, engine and has* flags. The
    // source's animation states are not copied above, only its animationMode.
    copy->AllocateRenderBuffer();
    return copy;
}
