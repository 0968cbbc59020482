// The 3D pass of the common play page: the ground, the stumps and the players.

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/Stadium.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {
// The batting slot of a batsman, when it is one.
Puppet* Batsman(const std::array<std::unique_ptr<Puppet>, kSidePlayers>& side, std::int8_t slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= side.size()) {
        return nullptr;
    }
    return side[static_cast<std::size_t>(slot)].get();
}
}  // namespace

void CGamePlayModule::CommonPlayPageRender() {
    if (engine == nullptr || engine->renderer == nullptr || commonData == nullptr) {
        return;
    }
    Renderer& renderer = *engine->renderer;
    if (stadiumObject != nullptr) {
        stadiumObject->RenderStadium(engine);
    }
    if (requestedState == STATE_INNINGS_OVER) {
        return;
    }
    if (stumps != nullptr) {
        renderer.Render(stumps.get(), true);
    }
    for (std::int8_t slot : {commonData->striker, commonData->nonStriker}) {
        if (Puppet* batsman = Batsman(battingPuppets, slot)) {
            renderer.Render(batsman, true);
        }
    }
    const auto bowler = commonData->CurrentBowlerIndex();
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        if (fieldingPuppets[slot] == nullptr) {
            continue;
        }
        // Between deliveries the bowler walks back out of the picture.
        if (currentState == STATE_NEXT_BALL && bowler.has_value() && *bowler == slot) {
            continue;
        }
        renderer.Render(fieldingPuppets[slot].get(), true);
    }
    if (umpire != nullptr) {
        renderer.Render(umpire.get(), false);
    }
}
