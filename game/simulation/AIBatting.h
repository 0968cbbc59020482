#pragma once
// The computer batsman: picks a shot for the coming ball during the run-up, starts it when the ball
// is close enough and gives it timing, power, direction and loft.

#include <cstdint>
#include <string>

#include "game/simulation/Batting.h"

class CricketAISimulation;

/// Bats for the computer's side while the user bowls. The simulation facade is borrowed.
class AIBatting : public Batting {
public:
    AIBatting(MatchServices* ownerIn, CricketAISimulation* simulation);

    void Update() override;
    void ResetBatting() override;
    void RunLogic() override {}

    /// The shot for the coming ball (every frame of the run-up).
    void UpdateBowlerRunningState();
    /// Whether the ball has come close enough to start the shot.
    void SetTriggerForBattingShot();
    /// Timing, power, direction and loft of the shot once it is triggered.
    void CheckBatsmanHitState();
    void UpdateReplayBattingState();
    /// Nothing calls these two: the first forgets the shot, the second nudges the striker 0.1 m to
    /// one side or the other by the parity of the clock.
    void Reset();
    void MoveBatsman();
    /// The shot's direction in degrees for a timer reading: the reading modulo 60, taken as unsigned,
    /// plus the lowest angle of the shot's pair for the striker's hand (none for shot 0).
    [[nodiscard]] static std::int32_t ShotAngle(std::int64_t timerMs, std::int32_t shotIdIn, bool leftHand);
    /// The computer's timing after the batting team's strength (16.16).
    [[nodiscard]] static std::int32_t TeamTiming(std::int32_t timingIn, std::int32_t battingTeam,
                                                 std::int32_t bowlingTeam, std::int32_t userTeam);

    std::int32_t triggerWindow = 550;
    std::int32_t triggerClock = 0;
    CricketAISimulation* aiSimulation = nullptr;
    std::int32_t unusedWord = 0;
    std::string chosenShotName;
    bool shotTriggered = false;
    bool shotPending = false;
    bool shotStarted = false;
    bool shotStartedCopy = false;
    bool preShotTimer = false;
    std::int32_t preShotMs = 0;
    std::int32_t timing = 0;
    std::int32_t timingCopy = 0;
    std::int32_t windowCopy = 0;
    std::int32_t animationSpeedHint = 0;
    Vector3 replayShotSpeed;
    Vector3 replayShotDirection;
    bool replayLofted = false;
};
