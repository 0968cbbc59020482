// The overlay effects of the play, ball-in-play, umpire and cut-scene pages, through the effects
// object of the layout in use.

#include <array>
#include <span>

#include "game/match/GamePlayModule.h"
#include "game/match/ScreenEffects.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"

namespace {

struct EffectRequest {
    std::uint8_t* flag = nullptr;
    ScreenEffect effect = kEffectWicket;
};

template <class Effects>
void RunEffects(Effects& effects, Engine* engine, std::span<const EffectRequest> requests,
                const Game* trailTouch) {
    for (const EffectRequest& request : requests) {
        if (*request.flag == 0) {
            continue;
        }
        effects.RenderEffect(engine, request.effect);
        if (effects.effectFinished != 0) {
            *request.flag = 0;
        }
        return;
    }
    if (trailTouch != nullptr) {
        effects.RenderFingerTrail(trailTouch->touchX, trailTouch->touchY, trailTouch->touchPhase);
    } else {
        effects.ResetFingerTrail();
    }
}

}  // namespace

void CGamePlayModule::RenderEffects() {
    const std::array<EffectRequest, 4> requests{{{&sixEffect, kEffectSix},
                                                 {&fourEffect, kEffectFour},
                                                 {&wicketEffect, kEffectWicket},
                                                 {&thirdUmpireEffect, kEffectThirdUmpire}}};
    const Game* game = commonData != nullptr ? commonData->game : nullptr;
    // The trail follows the batsman's finger only while the ball is on its way to him.
    const Game* trailTouch = currentState == STATE_BALL_DELIVERED && userSideBowling != 1 ? game : nullptr;
    if (LargeLayout()) {
        if (vfx != nullptr) {
            RunEffects(*vfx, engine, requests, trailTouch);
        }
    } else if (vfxSmall != nullptr) {
        RunEffects(*vfxSmall, engine, requests, trailTouch);
    }
}
