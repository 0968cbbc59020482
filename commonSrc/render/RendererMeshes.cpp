/*
 * Sorts the meshes of added models into opaque and alpha lists and draws them through OpenGL ES.
 * AddModel fills the mesh and material lists, InitAlphaList turns the meshes into depth records,
 * and RenderAll re-sorts those records for the current camera before it draws the opaque pass and
 * then the alpha pass. RenderAll refreshes existing records but adds none, so InitAlphaList must
 * run after the last AddModel. The lists hold plain pointers into the models, which must stay
 * alive until FreeResources drops them. The Render overloads draw a model, puppet or mesh at once,
 * without these lists.
 */
#include <GLES/gl.h>

#include <algorithm>

#include "commonSrc/camera/Camera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Material.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "commonSrc/scene/VertexBuffer.h"

namespace {

constexpr Fixed kDefaultFieldOfView = 45 * kFixedOne;
constexpr Fixed kDefaultNear = kFixedOne;
constexpr Fixed kDefaultFar = 100 * kFixedOne;
/// The base drawing scales the stored 0..255 texture coordinates so that 255 reaches 1.0.
constexpr Fixed kBaseTextureScale = 0x101;

bool Contains(const std::vector<Material*>& list, const Material* material) {
    return std::find(list.begin(), list.end(), material) != list.end();
}

// The count must not be negative, as the cast would turn it into a huge size. Both callers keep to
// this: one clamps to 0, the other passes only counts above the current capacity.
std::unique_ptr<VertexBuffer> MakeCommonRenderBuffer(std::int32_t vertexCount) {
    auto buffer = std::make_unique<VertexBuffer>();
    const auto count = static_cast<std::size_t>(vertexCount);
    buffer->positions.resize(count);
    buffer->normals.resize(count);
    buffer->colours.resize(count);
    buffer->texCoords.resize(count);
    return buffer;
}

// The first match wins, so when two added models share an id, the material listed earlier is used.
Material* FindById(const std::vector<Material*>& list, std::int32_t materialId) {
    for (Material* material : list) {
        if (material->id == materialId) {
            return material;
        }
    }
    return nullptr;
}

}  // namespace

void Renderer::AddModel(Model* model) {
    if (model == nullptr) {
        return;
    }
    const std::span<Material> ownMaterials = model->materials();
    // A mesh whose material is null or lies outside this model's array still enters the mesh list
    // and the face count, but lists no material. The opaque pass then skips it unless that same
    // material was listed by another model.
    auto isOwn = [&](const Material* material) {
        return material != nullptr && material >= ownMaterials.data() &&
               material < ownMaterials.data() + ownMaterials.size();
    };
    for (const std::unique_ptr<Mesh>& mesh : model->meshes()) {
        if (!mesh) {
            continue;
        }
        // Any blend mode other than 0 counts as alpha. A material used by both an opaque and an
        // alpha mesh is listed once in each material list, since duplicates are looked for only in
        // the chosen one.
        const bool alpha = mesh->blendMode != 0;
        (alpha ? alphaMeshes_ : opaqueMeshes_).push_back(mesh.get());
        std::vector<Material*>& materials = alpha ? alphaMaterials_ : opaqueMaterials_;
        if (isOwn(mesh->material) && !Contains(materials, mesh->material)) {
            materials.push_back(mesh->material);
        }
        sceneFaceCount = WrapAdd(sceneFaceCount, mesh->faceCount);
    }
}

// Places the mesh by one point, the centre of its bounding sphere taken through the camera's
// view-projection. Without a camera the record holds the mesh and its default coordinates.
MeshExtra Renderer::MakeDepthRecord(Mesh* mesh) const {
    MeshExtra record;
    record.mesh = mesh;
    const Camera* camera = engine_ != nullptr ? engine_->currentCamera : nullptr;
    if (camera == nullptr) {
        return record;
    }
    const Vector3 depth = camera->viewProjection.PostMultiply(mesh->sphere.centre);
    record.x = depth.x;
    record.y = depth.y;
    record.z = depth.z;
    return record;
}

// The bounds test runs last, only when the mesh allows culling and a camera exists; with no camera
// every mesh counts as visible.
bool Renderer::IsMeshVisible(Mesh& mesh) const {
    Camera* camera = engine_ != nullptr ? engine_->currentCamera : nullptr;
    return mesh.noCull != 0 || camera == nullptr || camera->CheckBounds(mesh.box);
}

void Renderer::InitAlphaList() {
    alphaRecords_.clear();
    opaqueRecords_.clear();
    alphaRecords_.reserve(alphaMeshes_.size());
    opaqueRecords_.reserve(opaqueMeshes_.size());
    for (Mesh* mesh : alphaMeshes_) {
        alphaRecords_.push_back(MakeDepthRecord(mesh));
    }
    for (Mesh* mesh : opaqueMeshes_) {
        opaqueRecords_.push_back(MakeDepthRecord(mesh));
    }
}

void Renderer::UpdateMeshList(bool alphaOnly) {
    if (engine_ == nullptr || engine_->currentCamera == nullptr) {
        // No depth to sort by: the lists keep the order in which the meshes were added.
        return;
    }
    auto refresh = [this](std::vector<MeshExtra>& records) {
        for (MeshExtra& record : records) {
            record = MakeDepthRecord(record.mesh);
        }
        // Both bounds are inclusive: three records give 0 and 2, and an empty list gives 0 and -1.
        SortMeshes(records, 0, static_cast<std::int32_t>(records.size()) - 1);
    };
    refresh(alphaRecords_);
    // With alphaOnly set, the opaque records keep the depths and order of their last refresh.
    if (!alphaOnly) {
        refresh(opaqueRecords_);
    }
}

// Opaque meshes go first so that the alpha meshes blend over a finished background.
void Renderer::RenderAll() {
    UpdateMeshList(false);
    passCounter = 0;
    RenderNonAlphaMeshes();
    RenderAlphaMeshes();
    ++passCounter;
}

void Renderer::RenderNonAlphaMeshes() {
    if (opaqueMeshes_.empty()) {
        return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    SetLightMode(render_mode::kOff);
    glPushMatrix();
    for (const MeshExtra& record : opaqueRecords_) {
        Mesh& mesh = *record.mesh;
        // The material is matched by address here, whereas the alpha pass looks it up by id.
        if (IsMeshVisible(mesh) && Contains(opaqueMaterials_, mesh.material)) {
            SetMaterial(mesh.material);
            Render(&mesh, false, false);
        }
    }
    glPopMatrix();
}

void Renderer::RenderAlphaMeshes() {
    if (alphaMeshes_.empty()) {
        return;
    }
    glPushMatrix();
    glEnableClientState(GL_VERTEX_ARRAY);
    SetLightMode(render_mode::kOff);
    // Back faces of alpha meshes are drawn too. Culling is turned on again after the loop, and the
    // early return above leaves it untouched.
    glDisable(GL_CULL_FACE);
    // Blending depends on the drawing order, so this pass walks the sorted records from last to
    // first, opposite to the opaque pass.
    for (auto record = alphaRecords_.rbegin(); record != alphaRecords_.rend(); ++record) {
        Mesh& mesh = *record->mesh;
        if (!IsMeshVisible(mesh)) {
            continue;
        }
        if (Material* material = FindById(alphaMaterials_, mesh.materialId)) {
            SetMaterial(material);
            Render(&mesh, false, true);
        }
    }
    glEnable(GL_CULL_FACE);
    SetBlendMode(render_mode::kBlendOff);
    glPopMatrix();
}

void Renderer::Render(Model* model, bool useMatrix) {
    if (model == nullptr) {
        return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    const std::span<Material> materials = model->materials();
    if (materials.empty()) {
        for (const std::unique_ptr<Mesh>& mesh : model->meshes()) {
            Render(mesh.get(), useMatrix, false);
        }
        return;
    }
    // Materials form the outer loop, so each is set once per call. With material ids 0 and 1, a
    // mesh with id 1 is passed over in the first round and drawn in the second; a mesh with id 5
    // is not drawn.
    for (Material& material : materials) {
        SetMaterial(&material);
        for (const std::unique_ptr<Mesh>& mesh : model->meshes()) {
            if (!mesh) {
                continue;
            }
            // A mesh without a material of its own is drawn in every material's pass, and a second
            // time in the pass of a material whose id is -1 too.
            if (mesh->materialId == -1) {
                Render(mesh.get(), useMatrix, false);
            }
            if (mesh->materialId == material.id) {
                SetTextureMode(render_mode::kOn);
                Render(mesh.get(), useMatrix, false);
            }
        }
    }
}

// Draws only the puppet's first mesh, with the node matrix whatever the caller passed. Without a
// first material, the one set earlier stays in force.
void Renderer::Render(Puppet* puppet, bool /*useMatrix*/) {
    Mesh* skeletonMesh = puppet != nullptr ? puppet->GetMesh(0) : nullptr;
    if (skeletonMesh == nullptr) {
        return;
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    if (Material* material = puppet->GetMaterial(0)) {
        SetMaterial(material);
    }
    SetTextureMode(render_mode::kOn);
    Render(skeletonMesh, true, false);
}

void Renderer::Render(Mesh* mesh, bool useNodeMatrix, bool /*alphaPass*/) {
    if (mesh == nullptr) {
        return;
    }
    // The frame counters rise only when DrawMesh reports success, so skipped meshes are not
    // counted.
    if (DrawMesh(*mesh, useNodeMatrix, MeshDrawStyle{true, kBaseTextureScale})) {
        ++frameMeshCount;
        frameFaceCount = WrapAdd(frameFaceCount, mesh->faceCount);
    }
}

// Replaces the buffer even when the present one is larger, and its contents are lost.
bool Renderer::UseCommonRenderBuffer(int vertexCount) {
    commonBufferInUse_ = true;
    commonBufferCapacity_ = std::max(vertexCount, 0);
    commonBuffer_ = MakeCommonRenderBuffer(commonBufferCapacity_);
    return true;
}

bool Renderer::ReallocateCommonRenderBuffer(int vertexCount) {
    // Only grows, and only after UseCommonRenderBuffer: with a capacity of 100, a request for 80
    // changes nothing, while 150 makes new arrays without copying the old contents.
    if (commonBufferInUse_ && vertexCount > commonBufferCapacity_) {
        commonBufferCapacity_ = vertexCount;
        commonBuffer_ = MakeCommonRenderBuffer(commonBufferCapacity_);
    }
    return true;
}

void Renderer::SetDefaultPerspective() {
    Camera* camera = engine_ != nullptr ? engine_->currentCamera : nullptr;
    // The perspective divides by the height.
    if (camera == nullptr || GetScreenWidth() <= 0 || GetScreenHeight() <= 0) {
        return;
    }
    camera->SetPerspective(GetScreenWidth() * kFixedOne, GetScreenHeight() * kFixedOne, kDefaultFieldOfView,
                           kDefaultNear, kDefaultFar);
}

// Drops the pointers without deleting meshes or materials, which belong to their models. Only the
// common buffer is owned here and freed.
void Renderer::FreeResources() {
    alphaRecords_.clear();
    opaqueRecords_.clear();
    alphaMeshes_.clear();
    opaqueMeshes_.clear();
    opaqueMaterials_.clear();
    alphaMaterials_.clear();
    commonBuffer_.reset();
    commonBufferInUse_ = false;
    commonBufferCapacity_ = 0;
}
