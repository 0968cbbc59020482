#pragma once
// The computer bowler: starts the run-up on the user's tap, draws speed, swing and pitching spot,
// releases the ball at its style's moment and chooses the field for each over.

#include <cstdint>

#include "game/simulation/Bowling.h"

class CricketAISimulation;

/// Bowls for the computer's side while the user bats. The simulation facade is borrowed.
class AIBowling : public Bowling {
public:
    AIBowling(MatchServices* ownerIn, CricketAISimulation* simulation);

    void Update() override;
    void DrawBowlingData() override {}
    void RenderBowlingHud() override;
    void ResetBowling() override;
    void ToggleBowlerSide() override;
    void RenderBowlerSide() override;
    std::int32_t SetFieldingPreset() override;

    void RenderBowlingHudIphone();
    void RenderBowlingHudIpad();
    /// One step of the speed meter; run every frame of the run-up whether the meter is drawn or not.
    void StepSpeedMeter();
    /// The field preset chosen for an over starting after `balls` deliveries; `current` otherwise.
    [[nodiscard]] static std::int32_t PresetForBalls(std::int32_t balls, std::int32_t current);

    CricketAISimulation* aiSimulation = nullptr;
    std::int32_t fieldPreset = 0;
    std::int32_t meterPosition = 0;
    Fixed meterValue = 0;
    bool meterRunning = false;
    bool meterDone = false;
    bool meterStarted = false;
    std::int32_t meterTarget = 0;
    std::int32_t replayMeterTarget = 0;
    bool swingPending = false;
    bool markerPending = false;
    Vector3 replayAim;
    std::int32_t replaySwing = kStraightSwing;
    std::int32_t fillOffset = 0;
    bool touchWasUp = false;

private:
    void StartRunUp();
    void ChooseSpot();
    void AdvanceRunUp();
    void RunUp();
};
