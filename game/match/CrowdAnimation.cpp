// The crowd's animation in the stands, looped from its second frame.

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Model.h"
#include "game/match/GamePlayModule.h"
#include "game/match/Stadium.h"

namespace {
// The loop starts again at frame 1; frame 0 is shown only before the first loop.
constexpr std::int32_t kLoopFrame = 1;
}  // namespace

void CGamePlayModule::UpdateCrowd() {
    if (engine == nullptr || stadiumObject == nullptr || stadiumObject->crowdModel == nullptr) {
        return;
    }
    Model& crowd = *stadiumObject->crowdModel;
    crowd.Update(engine->frameDeltaMs, true);
    const std::int32_t total = crowd.GetTotalFrames(kAnimationVertex, 0);
    if (total > 0 && crowd.GetCurrentFrameNumber(kAnimationVertex, 0) == total - 1) {
        crowd.SetCurrentFrameNumber(kAnimationVertex, kLoopFrame);
    }
}
