/*
 * Builds the match module on the heap and hands it out as its `IProgramModule` base.
 */
#include "game/match/NewMatchModule.h"

#include "game/match/GamePlayModule.h"

std::unique_ptr<IProgramModule> NewMatchModule() { return std::make_unique<CGamePlayModule>(); }
