/*
 * Draws one shared shadow model twice, once below each of two puppet bones, by moving it to the
 * first spot, drawing it, and then doing the same at the second.
 */
#include "game/scenes/CharacterShadow.h"

#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleDataBase.h"

std::array<Vector3, 2> ShadowSpots(Vector3 first, Vector3 second) {
    return {Vector3{first.x, kFirstShadowHeight, first.z}, Vector3{second.x, kSecondShadowHeight, second.z}};
}

void RenderCharacterShadow(Renderer& renderer, Model& shadow, const Puppet* puppet, std::int32_t boneA,
                           std::int32_t boneB) {
    if (puppet == nullptr) {
        return;
    }
    const auto spots = ShadowSpots(ICommonModuleDataBase::GetPuppetBonePosition(puppet, boneA),
                                   ICommonModuleDataBase::GetPuppetBonePosition(puppet, boneB));
    // The model is reused, so it keeps the second spot, the pitch and the squeeze afterwards.
    // Update gets 0 elapsed time, which re-poses it without moving its animation on.
    for (const Vector3& spot : spots) {
        shadow.SetTranslation(spot);
        shadow.SetRotation(0, kShadowPitch, 0);
        // The squeeze goes in before the pose is rebuilt, so that the very first copy drawn is flat too.
        shadow.scale = kShadowScale;
        shadow.Update(0, true);
        renderer.Render(&shadow, true);
    }
}
