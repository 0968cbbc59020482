/*
 * Answers the simulation's clip commands and queries by forwarding them to the puppet's bone
 * animation. It keeps no state of its own, so one object can serve all the players.
 */
#include "game/simulation/PuppetAnimator.h"

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/scene/Bone.h"
#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {
constexpr std::int32_t kFirstMesh = 0;
}  // namespace

void PuppetAnimator::Play(Puppet* figure, std::string_view clip, bool loop) {
    if (figure != nullptr) figure->EnableAnimation(clip, loop);
}

// A null figure, a missing first mesh and a missing bone state all give an empty name, so
// IsPlaying with an empty clip name is true for them. The view points into the animation state's
// own name.
std::string_view PuppetAnimator::CurrentClip(const Puppet* figure) const {
    // Read in place: the simulation asks many times a frame, and a copy of the name would allocate.
    Mesh* mesh = figure != nullptr ? figure->GetMesh(kFirstMesh) : nullptr;
    const MeshAnimationState* state =
        mesh != nullptr ? mesh->GetCurrentAnimationState(kAnimationBone) : nullptr;
    return state != nullptr ? std::string_view(state->name) : std::string_view{};
}

bool PuppetAnimator::IsOver(const Puppet* figure) const {
    return figure != nullptr && figure->IsAnimOver(kAnimationBone, kFirstMesh);
}

std::int32_t PuppetAnimator::ClipTime(const Puppet* figure) const {
    return figure != nullptr ? figure->GetAccumTime(kAnimationBone, kFirstMesh) : 0;
}

void PuppetAnimator::SetClipTime(Puppet* figure, std::int32_t ms) {
    if (figure != nullptr) figure->SetCurrentAccumTime(kAnimationBone, ms);
}

void PuppetAnimator::SetMode(Puppet* figure, std::int32_t mode) {
    if (figure != nullptr) figure->SetAnimationMode(mode);
}

void PuppetAnimator::Update(Puppet* figure, std::int32_t ms) {
    if (figure != nullptr) figure->Update(ms, true);
}

// There is no null test here, so the interface's answer for a null figure has to come from the
// call below.
Vector3 PuppetAnimator::BonePosition(const Puppet* figure, std::int32_t bone) const {
    return ICommonModuleDataBase::GetPuppetBonePosition(figure, bone);
}

Vector3 PuppetAnimator::RootOffset(const Puppet* figure) const {
    const Bone* root = figure != nullptr ? figure->GetBone(0) : nullptr;
    // Read from the bone's local matrix, so unlike BonePosition it is not a world position.
    return root != nullptr ? root->localMatrix.GetTranslation(false) : Vector3{};
}
