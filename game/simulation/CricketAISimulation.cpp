/*
 * Creates the computer's bowling and batting draws for a match and passes bowling requests on,
 * keeping the latest answer of each kind. Init must run first; until then the getters return the
 * stored values.
 */
#include "game/simulation/CricketAISimulation.h"

namespace {
constexpr std::int32_t kBattingSets = 5;
}  // namespace

void CricketAISimulation::Init(std::int32_t sets, Engine* engineIn, std::uint8_t difficultyIn) {
    engine = engineIn;
    difficulty = difficultyIn;
    simulationState = 0;
    battingAIState = 0;
    bowlingAIState = 0;
    bowlingAI = std::make_unique<CricketBowlingAI>();
    bowlingAI->Init(engine, difficulty);
    bowlingAI->CreateSetData(sets);
    battingAI = std::make_unique<CricketBattingAI>();
    battingAI->Init(kBattingSets, engine, difficulty);
    battingAI->CreateSetData(kBattingSets);
    batsmanType = 0;
}

std::int32_t CricketAISimulation::GetBolwingSpeed(std::int32_t ball) {
    if (bowlingAI) lastSpeed = bowlingAI->GetSpeed(ball);
    return lastSpeed;
}

std::int32_t CricketAISimulation::GetBolwingSwing(std::int32_t ball) {
    if (bowlingAI) lastSwing = bowlingAI->GetSwing(ball);
    return lastSwing;
}

// Each call draws again and moves the spot cycle on one step, so read `lastMarker` to see the same
// spot twice.
Vector3 CricketAISimulation::GetBolwingMarkerPosition(std::int32_t ball) {
    if (bowlingAI) lastMarker = bowlingAI->GetMarkerPosition(ball);
    return lastMarker;
}
