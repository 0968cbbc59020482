#pragma once
// The human fielding controller, which the match creates but never binds: every fielder is moved by
// the computer's fielding.

#include "game/simulation/Controller.h"

/// Does nothing.
class UserFielding : public Controller {
public:
    explicit UserFielding(MatchServices* ownerIn) : Controller(ownerIn) {}

    void Update() override {}
    void UserFieldingInitialize() {}
    void CalculateCatchProjectile() {}
    void CalculatePathToFieldBall() {}
    void CalculateProjectile() {}
    void CueAnimation() {}
    void SetFielderPosition() {}
    void TrigerBowlerFollowAnimation() {}
    void TriggerKeeperFollowAnimation() {}
    void UpdateRegionFielder(int /*region*/) {}
};
