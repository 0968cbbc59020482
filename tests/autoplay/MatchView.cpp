/*
 * Finds the game behind the rig's handle and reads its current module, from which the match is
 * told by module id. The lookup of the game needs a live instance, while the functions built on
 * the current module answer null or false when there is no module yet.
 */
#include "tests/autoplay/MatchView.h"

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchState.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "tests/support/Rig.h"

Game& TheGame(const Rig& rig) { return *instance_registry::Find(rig.handle())->getPCFramework()->game; }

IProgramModule* CurrentModule(const Rig& rig) {
    const Game& game = TheGame(rig);
    return game.moduleHandler != nullptr ? game.moduleHandler->currentModule : nullptr;
}

bool InMatch(const Rig& rig) {
    IProgramModule* module = CurrentModule(rig);
    return module != nullptr && module->GetSelfID() == kModuleMatch;
}

CGamePlayModule* TheMatch(const Rig& rig) {
    // The cast is unchecked and rests on InMatch having compared the id.
    return InMatch(rig) ? static_cast<CGamePlayModule*>(CurrentModule(rig)) : nullptr;
}

bool IsPlayState(std::int32_t state) {
    return state == STATE_NEXT_BALL || state == STATE_RUN_UP || state == STATE_BALL_DELIVERED ||
           state == STATE_BALL_IN_PLAY;
}
