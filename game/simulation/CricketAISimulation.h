#pragma once
// The facade of the computer's choices for a delivery.

#include <cstdint>
#include <memory>

#include "commonSrc/math/Vector3.h"
#include "game/simulation/CricketBattingAI.h"
#include "game/simulation/CricketBowlingAI.h"

class Engine;

/// Owns the bowling and batting draws and caches the last bowling draws, which the batsmen read
/// (the last speed and pitching spot). The match module creates one per match.
class CricketAISimulation {
public:
    void Init(std::int32_t sets, Engine* engineIn, std::uint8_t difficultyIn);
    [[nodiscard]] std::int32_t GetBolwingSpeed(std::int32_t ball);
    [[nodiscard]] std::int32_t GetBolwingSwing(std::int32_t ball);
    [[nodiscard]] Vector3 GetBolwingMarkerPosition(std::int32_t ball);
    /// Stores the batsman type of the delivery (0 or 1).
    void GetBatsmanType(bool type) { batsmanType = type ? 1 : 0; }
    void SetBattingAIState(bool on) { battingAIState = on ? 1 : 0; }
    void SetBowlingAIState(bool on) { bowlingAIState = on ? 1 : 0; }
    void Update() { simulationState = (battingAIState != 0 || bowlingAIState != 0) ? 1 : 0; }
    [[nodiscard]] std::uint8_t GetSimulationState() const { return simulationState; }

    std::unique_ptr<CricketBowlingAI> bowlingAI;
    std::unique_ptr<CricketBattingAI> battingAI;
    Engine* engine = nullptr;
    std::uint8_t simulationState = 0;
    std::uint8_t battingAIState = 0;
    std::uint8_t bowlingAIState = 0;
    std::uint8_t difficulty = 0;
    std::int32_t lastSpeed = 0;
    std::int32_t lastSwing = 0;
    Vector3 lastMarker;
    std::uint8_t batsmanType = 0;
};
