/*
 * Loading turns a resource into a parsed M3dContents, and only a successful parse reaches Adopt,
 * which swaps out the old meshes and materials and connects the new ones to the engine's managers.
 * After that the model is mostly a dispatcher: placement setters store values, Update and
 * UpdateState build the matrix from them, and the other per-frame and animation calls are passed
 * to each mesh. The engine and its managers may be null, in which case the steps that need them
 * are skipped.
 */
#include "commonSrc/scene/Model.h"

#include <array>
#include <utility>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/LogManager.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/resource/ResourceManager.h"
#include "commonSrc/scene/BvcReader.h"
#include "commonSrc/scene/FormatLine.h"

namespace {

void Log(LogManager* log, std::string_view line) {
    if (log != nullptr) log->Log(line);
}

}  // namespace

Model::Model(Engine* modelEngine) { SetEngine(modelEngine); }

// Textures go back through engine->textureManager, so the engine and that manager must outlive a
// model that still holds textures.
Model::~Model() { ReleaseContents(); }

// The manager pointers are copied, so a manager replaced in the engine later is not seen until
// this is called again. Meshes already loaded keep the engine that Adopt gave them.
void Model::SetEngine(Engine* modelEngine) {
    engine = modelEngine;
    resourceManager = modelEngine != nullptr ? modelEngine->resourceManager : nullptr;
    logManager = modelEngine != nullptr ? modelEngine->logManager : nullptr;
}

std::int32_t Model::LoadModel(std::string_view fileName) {
    if (resourceManager == nullptr) return 0;
    std::uint32_t size = 0;
    const std::uint8_t* bytes = resourceManager->LoadResData(fileName, &size);
    if (bytes == nullptr) {
        Log(logManager, FormatLine("> ERROR: model %.*s not found\n", static_cast<int>(fileName.size()),
                                   fileName.data()));
        return 0;
    }
    // Parsing has to finish before FreeResData, since the span only borrows the resource manager's
    // bytes.
    const std::int32_t result = LoadModel(std::span<const std::uint8_t>(bytes, size));
    resourceManager->FreeResData(fileName);
    return result;
}

std::int32_t Model::LoadModel(std::int32_t fileResourceId) {
    // The id is stored before any check, so it stays set even when the load fails, and the span
    // overload can print it.
    resourceId = fileResourceId;
    if (resourceManager == nullptr) return 0;
    std::uint32_t size = 0;
    const std::uint8_t* bytes = resourceManager->LoadResData(fileResourceId, &size);
    if (bytes == nullptr) {
        Log(logManager, FormatLine("> ERROR: model resource %d not found\n", fileResourceId));
        return 0;
    }
    const std::int32_t result = LoadModel(std::span<const std::uint8_t>(bytes, size));
    resourceManager->FreeResData(fileResourceId);
    return result;
}

std::int32_t Model::LoadModel(std::span<const std::uint8_t> file) {
    Log(logManager, FormatLine("> Loading Resource _id %d...\n", resourceId));
    // Everything is parsed into this local first, so a failure further down leaves the current
    // meshes and materials untouched.
    M3dContents contents;
    std::string error;
    const bool ok = ReadM3d(file, positionShift, contents, error);
    // The reader's own lines are logged for a failed parse too, ahead of the error, to show how
    // far it got.
    for (const std::string& line : contents.log)
        Log(logManager, line);
    if (!ok) {
        Log(logManager, "> ERROR: model not loaded: " + error + "\n");
        return 0;
    }
    Adopt(contents);
    return 1;
}

void Model::Adopt(M3dContents& contents) {
    // The old textures must be given back while materials_ still lists them; the move below would
    // lose the references.
    ReleaseContents();
    fileFlags = contents.flags;
    empty = contents.empty;
    materials_ = std::move(contents.materials);
    meshes_ = std::move(contents.meshes);
    Renderer* renderer = engine != nullptr ? engine->renderer : nullptr;
    AnimationManager* animations = engine != nullptr ? engine->animationManager : nullptr;
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        Mesh& mesh = *meshes_[i];
        // The engine is set before the steps below because AllocateRenderBuffer reads it to see
        // whether the common buffer is in use.
        mesh.engine = engine;
        if (renderer != nullptr && mesh.sourceBuffer() != nullptr)
            renderer->ReallocateCommonRenderBuffer(mesh.vertexCount);
        if (animations == nullptr) continue;
        // The animation lists run parallel to the meshes: entry i belongs to mesh i, so contents
        // must hold one for each mesh.
        const M3dMeshAnimations& named = contents.animations[i];
        for (const auto* list : {&named.vertexAnimations, &named.pivotAnimations}) {
            for (const std::string& animation : *list) {
                // The manager is told of the animation first, then the mesh enables it by the same
                // name.
                animations->AddAnimation(animation);
                mesh.EnableAnimation(animation, true);
            }
        }
    }
    if (engine != nullptr && engine->textureManager != nullptr) {
        // Each material takes its own reference, even when two share a texture name, and
        // ReleaseContents gives back one per material.
        for (Material& material : materials_)
            material.texture = engine->textureManager->Load(material.textureName, false);
    }
    // Only the first mesh gets its own buffer here, the same mesh that receives the coupler table.
    // The call does nothing while the common buffer is in use.
    if ((fileFlags & kM3dSkinnedFlag) != 0 && !meshes_.empty()) meshes_.front()->AllocateRenderBuffer();
}

// Clearing both lists makes a second call harmless: after Adopt has released the old contents, the
// destructor returns only the references taken since.
void Model::ReleaseContents() {
    TextureManager* textures = engine != nullptr ? engine->textureManager : nullptr;
    for (Material& material : materials_) {
        if (textures != nullptr && material.texture != nullptr) textures->ReleaseTexture(material.texture);
        material.texture = nullptr;
    }
    meshes_.clear();
    materials_.clear();
}

bool Model::AddVertexBoneCouplerFile(std::string_view fileName) {
    if (resourceManager == nullptr) return false;
    std::uint32_t size = 0;
    // The bytes stay cached in the resource manager, as other figures load the same file.
    const std::uint8_t* bytes = resourceManager->LoadResData(fileName, &size);
    if (bytes == nullptr) {
        Log(logManager, FormatLine("> ERROR: coupler file %.*s not found\n",
                                   static_cast<int>(fileName.size()), fileName.data()));
        return false;
    }
    return AddVertexBoneCouplerData(std::span<const std::uint8_t>(bytes, size));
}

bool Model::AddVertexBoneCouplerData(std::span<const std::uint8_t> file) {
    std::string error;
    // The table is filled locally, so a refused file leaves the first mesh's earlier coupler table
    // in place.
    std::vector<CouplerVertex> table;
    if (!ReadBvc(file, meshes_, table, error)) {
        Log(logManager, "> ERROR: coupler file refused: " + error + "\n");
        return false;
    }
    meshes_.front()->couplerTable = std::move(table);
    return true;
}

// The pointer is borrowed: the next successful load or the model's destruction ends its life.
Mesh* Model::GetMesh(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= meshes_.size()) return nullptr;
    return meshes_[static_cast<std::size_t>(index)].get();
}

// This points into the materials_ vector, so it must not be kept across a load.
Material* Model::GetMaterial(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= materials_.size()) return nullptr;
    return &materials_[static_cast<std::size_t>(index)];
}

// Only the angles are stored; localMatrix stays as it was until the next Update or UpdateState.
void Model::SetRotation(Fixed newYaw, Fixed newPitch, Fixed newRoll) {
    yaw = newYaw;
    pitch = newPitch;
    roll = newRoll;
}

// Angles are not brought back into one turn: 350 degrees plus 20 is stored as 370.
void Model::SetRelativeRotation(Fixed dYaw, Fixed dPitch, Fixed dRoll) {
    yaw = WrapAdd(yaw, dYaw);
    pitch = WrapAdd(pitch, dPitch);
    roll = WrapAdd(roll, dRoll);
}

void Model::SetTranslation(Vector3 position) { translation = position; }
void Model::SetTranslation(Fixed x, Fixed y, Fixed z) { translation = Vector3{x, y, z}; }
void Model::SetRelativeTranslation(Vector3 delta) { translation += delta; }
void Model::SetRelativeTranslation(Fixed dx, Fixed dy, Fixed dz) { translation += Vector3{dx, dy, dz}; }

namespace {

// The angles come as pitch, yaw, roll here but as yaw, pitch, roll in SetRotation. All are Fixed,
// so the compiler will not notice a swap.
Matrix PlacementMatrix(const Vector3& translation, Fixed pitch, Fixed yaw, Fixed roll, const Vector3& scale) {
    Matrix m;
    m.MakeIdentity();
    m.SetTranslation(translation.x, translation.y, translation.z);
    m.SetRotation(pitch, yaw, roll);
    // Scale gets a matrix of its own and is multiplied onto the finished translation and rotation.
    Matrix s;
    s.MakeIdentity();
    s.SetScale(scale.x, scale.y, scale.z);
    m.PostMultiply(s);
    return m;
}

}  // namespace

std::int32_t Model::Update(std::int32_t frameMs, bool shareMatrix) {
    localMatrix = PlacementMatrix(translation, pitch, yaw, roll, scale);
    for (const auto& mesh : meshes_) {
        // The matrix is handed over before the mesh updates, so the mesh works with this frame's
        // placement. Without shareMatrix the mesh keeps its own localMatrix.
        if (shareMatrix) mesh->localMatrix = localMatrix;
        mesh->Update(frameMs);
    }
    return 1;
}

// The matrix is rebuilt here as well, so placement changes take effect without a call to Update.
std::int32_t Model::UpdateState(std::int32_t frameMs, bool shareMatrix) {
    localMatrix = PlacementMatrix(translation, pitch, yaw, roll, scale);
    for (const auto& mesh : meshes_) {
        if (shareMatrix) mesh->localMatrix = localMatrix;
        mesh->UpdateState(frameMs);
    }
    return 1;
}

std::int32_t Model::UpdateVertexBuffer() {
    for (const auto& mesh : meshes_)
        mesh->UpdateVertexBuffer();
    return 1;
}

std::int32_t Model::AdvanceFrameNumber() {
    for (const auto& mesh : meshes_)
        mesh->AdvanceFrameNumber(-1);
    return 1;
}

// The result is 1 even for a model without meshes, so it does not tell whether any mesh took the
// animation.
std::int32_t Model::EnableAnimation(std::string_view animationName) {
    for (const auto& mesh : meshes_)
        mesh->EnableAnimation(animationName, true);
    return 1;
}

std::int32_t Model::EnableAnimation(std::int32_t animationId) {
    for (const auto& mesh : meshes_)
        mesh->EnableAnimation(animationId, true);
    return 1;
}

std::int32_t Model::SetAnimationMode(std::int32_t mode) {
    for (const auto& mesh : meshes_)
        mesh->SetAnimationMode(mode);
    return 1;
}

std::int32_t Model::SetPerspectiveQuality(std::int32_t quality) {
    for (const auto& mesh : meshes_)
        mesh->SetPerspectiveQuality(quality);
    return 1;
}

std::int32_t Model::SetBlendRatio(Fixed weight) {
    for (const auto& mesh : meshes_)
        mesh->SetBlendRatio(weight);
    return 1;
}

// The first mesh answers for the whole model; blending switched on for another mesh alone is not
// reported.
bool Model::IsAnimationBlendingOn() const { return !meshes_.empty() && meshes_.front()->blendingOn; }

// This only stores the switch. Texture coordinates are rewritten by UpdateSphericalCoord, and
// turning the switch off does not restore them here.
std::int32_t Model::EnableSphereMapping(bool on) {
    sphereMapping = on;
    return 1;
}
