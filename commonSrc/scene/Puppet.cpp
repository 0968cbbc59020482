/*
 * Adds a walking, turning character on top of Model. Animation and skeleton calls are passed to
 * mesh 0, with a fixed answer when there is none. The angle setters rebuild the forward, left and
 * up axes, and the move methods then shift the translation along those axes, so a turn must come
 * before the step it should affect. Cloning builds a second puppet with its own mesh, materials
 * and texture references.
 */
#include "commonSrc/scene/Puppet.h"

#include <utility>

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/math/Sine.h"
#include "commonSrc/render/TextureManager.h"

namespace {

// One subtraction or addition of 360 degrees, no more.
Fixed FoldAngleOnce(Fixed angle) {
    // 370 degrees becomes 10, -30 becomes 330 and exactly 360 becomes 0, but 725 becomes 365 and
    // stays out of range. Callers should pass angles within one turn of 0..360.
    if (angle >= kDegrees360) return WrapSub(angle, kDegrees360);
    if (angle < 0) return WrapAdd(angle, kDegrees360);
    return angle;
}

}  // namespace

Puppet::Puppet(Engine* puppetEngine) : Model(puppetEngine) {}

Puppet::~Puppet() = default;

std::int32_t Puppet::Update(std::int32_t frameMs, bool shareMatrix) {
    return Model::Update(frameMs, shareMatrix);
}

std::int32_t Puppet::EnableAnimation(std::string_view animationName, bool loop) {
    // With a mesh present the result is the mesh's own; 1 is the answer only when there is none.
    if (Mesh* first = GetMesh(0)) return first->EnableAnimation(animationName, loop);
    return 1;
}

std::int32_t Puppet::EnableAnimation(std::int32_t animationId, bool loop) {
    if (Mesh* first = GetMesh(0)) return first->EnableAnimation(animationId, loop);
    return 1;
}

std::int32_t Puppet::EnableAnimation(std::int32_t animationId, const BlendParams& blend) {
    if (Mesh* first = GetMesh(0)) return first->EnableAnimation(animationId, blend);
    return 1;
}

std::int32_t Puppet::EnableAnimation(std::string_view /*animationName*/, const BlendParams& /*blend*/) {
    return 1;
}

void Puppet::ReserveAnimationStates(std::size_t count, std::size_t nameLength) {
    if (Mesh* first = GetMesh(0)) first->ReserveAnimationStates(count, nameLength);
}

std::int32_t Puppet::AddAnimation(std::string_view animationName) {
    if (engine != nullptr && engine->animationManager != nullptr)
        engine->animationManager->AddAnimation(animationName);
    // The name is listed even without a manager to register it, and adding it twice lists it
    // twice.
    animationNames_.emplace_back(animationName);
    return 1;
}

std::int32_t Puppet::AddAnimation(std::int32_t /*animationId*/) { return 1; }

std::int32_t Puppet::GetCurrentAnimId() const { return Model::GetCurrentAnimId(kAnimationBone, 0); }

Bone* Puppet::GetRootBone() const {
    const Mesh* first = GetMesh(0);
    return first != nullptr ? first->GetBone(0) : nullptr;
}

Bone* Puppet::GetBone(std::int32_t index) const {
    const Mesh* first = GetMesh(0);
    return first != nullptr ? first->GetBone(index) : nullptr;
}

std::vector<Bone*> Puppet::GetBoneList() const {
    const Mesh* first = GetMesh(0);
    return first != nullptr ? first->bones : std::vector<Bone*>{};
}

// The axis is used as it is, not flattened to the ground and rescaled. With yaw and roll 0 and
// pitch 60, forward.z is about 0.5, so a distance of 10 moves z by about 5.
void Puppet::MoveForward(Fixed distance) {
    translation.x = WrapAdd(translation.x, FixedMul(distance, forward.x));
    translation.z = WrapAdd(translation.z, FixedMul(distance, forward.z));
}

void Puppet::MoveBackward(Fixed distance) {
    translation.x = WrapSub(translation.x, FixedMul(distance, forward.x));
    translation.z = WrapSub(translation.z, FixedMul(distance, forward.z));
}

void Puppet::MoveLeft(Fixed distance) {
    translation.x = WrapAdd(translation.x, FixedMul(distance, left.x));
    translation.z = WrapAdd(translation.z, FixedMul(distance, left.z));
}

// There is no right axis; moving right subtracts the left one.
void Puppet::MoveRight(Fixed distance) {
    translation.x = WrapSub(translation.x, FixedMul(distance, left.x));
    translation.z = WrapSub(translation.z, FixedMul(distance, left.z));
}

// All three axes are rebuilt because each angle enters into at least two of them. The translation
// and localMatrix are not touched.
void Puppet::SetYawAngle(Fixed angle) {
    yaw = FoldAngleOnce(angle);
    UpdateFacingAxes();
}

void Puppet::SetPitchAngle(Fixed angle) {
    pitch = FoldAngleOnce(angle);
    UpdateFacingAxes();
}

void Puppet::SetRollAngle(Fixed angle) {
    roll = FoldAngleOnce(angle);
    UpdateFacingAxes();
}

// The axes are the columns of the rotation roll (z) times yaw (y) times pitch (x): left is the
// first, up the second, forward the third. With all angles 0 they are x, y and z; a yaw of 90
// turns forward to +x and left to -z. Changing one formula alone would break their right angles.
void Puppet::UpdateFacingAxes() {
    const Fixed sy = FixedSin(yaw);
    const Fixed cy = FixedCos(yaw);
    const Fixed sp = FixedSin(pitch);
    const Fixed cp = FixedCos(pitch);
    const Fixed sr = FixedSin(roll);
    const Fixed cr = FixedCos(roll);
    const Fixed cpsy = FixedMul(cp, sy);
    const Fixed spsy = FixedMul(sp, sy);
    forward = Vector3{WrapAdd(FixedMul(sp, sr), FixedMul(cpsy, cr)),
                      WrapSub(FixedMul(cpsy, sr), FixedMul(sp, cr)), FixedMul(cp, cy)};
    left = Vector3{FixedMul(cy, cr), FixedMul(cy, sr), WrapNeg(sy)};
    up = Vector3{WrapSub(FixedMul(spsy, cr), FixedMul(cp, sr)), WrapAdd(FixedMul(spsy, sr), FixedMul(cp, cr)),
                 FixedMul(sp, cy)};
}

bool Puppet::AddBone(std::unique_ptr<Model>& model, std::int32_t boneId) {
    Mesh* first = GetMesh(0);
    // Returns before `model` is touched, so the caller still owns it.
    if (first == nullptr) return false;
    return first->HangModel(first->GetBone(0), model, boneId);
}

// The list of animation names and the child nodes are not carried over.
std::unique_ptr<Puppet> Puppet::Clone() const {
    auto copy = std::make_unique<Puppet>(engine);
    copy->resourceId = resourceId;
    copy->yaw = yaw;
    copy->pitch = pitch;
    copy->roll = roll;
    copy->positionShift = positionShift;
    copy->fileFlags = fileFlags;
    copy->localMatrix = localMatrix;
    copy->translation = translation;
    copy->scale = scale;
    copy->forward = forward;
    copy->left = left;
    copy->up = up;
    copy->materials_ = materials_;
    TextureManager* textures = engine != nullptr ? engine->textureManager : nullptr;
    for (Material& material : copy->materials_) {
        // Each model gives back the references it holds, so the copy takes its own.
        if (material.texture != nullptr &&
            (textures == nullptr || !textures->AddReference(material.texture))) {
            // A copy that got no reference must not keep the pointer, or it would later give back
            // a reference it never took. The material itself stays, without a texture.
            material.texture = nullptr;
        }
    }
    if (const Mesh* first = GetMesh(0)) {
        copy->meshes_.push_back(first->Clone());
        Mesh& mesh = *copy->meshes_.front();
        // Cleared first so that the clone cannot point at a material outside the copy; it stays
        // null if no id matches.
        mesh.material = nullptr;
        for (Material& material : copy->materials_) {
            // Points into the copy's own list, so materials_ must be complete before this loop. If
            // several materials share the id, the last one wins.
            if (material.id == mesh.materialId) mesh.material = &material;
        }
    }
    return copy;
}
