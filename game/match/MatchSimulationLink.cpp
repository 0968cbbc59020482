/*
 * Answers the simulation by reading the match module's fields at the moment of each call, so no
 * copy kept here can go stale. State changes go back through the module's own `SetNewState`.
 */
#include "game/match/MatchSimulationLink.h"

#include "game/match/GamePlayModule.h"
#include "game/scoring/PlayerTables.h"
#include "game/shell/CommonModuleDataBase.h"

Engine* MatchSimulationLink::engine() { return match_.engine; }

ICommonModuleDataBase* MatchSimulationLink::commonData() { return match_.commonData; }

std::int32_t MatchSimulationLink::CurrentState() const { return match_.currentState; }

std::int32_t MatchSimulationLink::RequestedState() const { return match_.requestedState; }

void MatchSimulationLink::SetNewState(std::int32_t state, std::int32_t param) {
    match_.SetNewState(state, param);
}

std::int32_t MatchSimulationLink::OutType() const { return match_.outType; }

bool MatchSimulationLink::StrikerLeftHanded() const {
    const ICommonModuleDataBase* data = match_.commonData;
    // The null test comes first because `data` is dereferenced for both the team and the striker.
    return data != nullptr && IsLeftHanded(data->battingTeam, data->striker);
}

bool MatchSimulationLink::ReplayActive() const { return match_.replayActive != 0; }

bool MatchSimulationLink::UserSideBowls() const {
    // Missing common data counts as no pass-and-play, leaving `userSideBowling` alone to decide.
    const bool passAndPlay = match_.commonData != nullptr && match_.commonData->passAndPlay != 0;
    return match_.userSideBowling != 0 && !passAndPlay;
}

Fixed MatchSimulationLink::LookAtPosNew(Fixed x0, Fixed z0, Fixed x1, Fixed z1) const {
    // A static function of the module, so the result cannot depend on which match is bound.
    return CGamePlayModule::LookAtPosNew(x0, z0, x1, z1);
}

ButtonPressBlock& MatchSimulationLink::pressBlock() { return match_.button; }

bool MatchSimulationLink::HandOverMessageShowing() const { return match_.handOverMessage != 0; }
