/*
 * Supplies the helpers that bowling controllers share: the current bowler's arm and style, the
 * starting pose of the run-up, and the choice of layout and button sheet. The bowler is looked up
 * afresh from the common data on each call, and each helper has a fallback when the owner or its
 * data is absent.
 */
#include "game/simulation/Bowling.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/ImageManager.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/RunUpStyles.h"

std::int32_t Bowling::Style() const {
    const ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    return data != nullptr ? BowlerStyleOf(data->bowlingTeam, data->currentBowler).style
                           : std::int32_t{kStyleFast};
}

bool Bowling::LeftArmBowler() const {
    const ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    return data != nullptr && BowlerStyleOf(data->bowlingTeam, data->currentBowler).arm == kLeftArm;
}

void Bowling::PoseAtRunUpStart() {
    if (puppet == nullptr || owner == nullptr) return;
    // A negative x scale mirrors the figure. This reads the `leftArm` field, not LeftArmBowler(),
    // so the field must be set before the call.
    puppet->scale = Vector3{leftArm ? -kFixedOne : kFixedOne, kFixedOne, kFixedOne};
    const RunUpStyle runUp = RunUpOf(Style());
    if (runUp.clip != nullptr) owner->figures().Play(puppet, runUp.clip, false);
    owner->figures().Update(puppet, 0);
}

bool Bowling::SmallLayout() const {
    Engine* engine = owner != nullptr ? owner->engine() : nullptr;
    return engine == nullptr || engine->GetDeviceId() != 0;
}

C2DImage* Bowling::ButtonSheet() const {
    const ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
    return data != nullptr && data->imageManager
               ? data->imageManager->GetImageAt(imageIds[kMatchButtonSheetImage])
               : nullptr;
}
