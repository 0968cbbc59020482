/*
 * Draws the computer bowler's speed, swing and pitching spot from the engine clock. Speed and
 * swing keep no state, but the spot runs on a seven-call cycle held in `cycleCounter` and
 * `fixedSpotIndex`, which Init restarts.
 */
#include "game/simulation/CricketBowlingAI.h"

#include <array>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"

namespace {

constexpr std::int32_t kSpeedDraws = 17;
// Repeats act as weights: swing 3 fills three of the eight places, 4 fills two, and 0, 1 and 2 one
// each.
constexpr std::array<std::int32_t, 8> kSwingDraws{1, 4, 3, 2, 0, 4, 3, 3};
// Draws reach spots 0 to 14; the last entry repeats the first.
constexpr std::int32_t kSpotDraws = 15;
constexpr std::int32_t kCycleLength = 6;

struct Spot {
    Fixed x;
    Fixed z;
};
constexpr std::array<Spot, CricketBowlingAI::kSpotCount> kSpots{{
    {10000, 644229},
    {10000, 544229},
    {20000, 544229},
    {25000, 444229},
    {15000, 344229},
    {15000, 244229},
    {18000, 344229},
    {13000, 544229},
    {19000, 344229},
    {22000, 444229},
    {24000, 344229},
    {18000, 244229},
    {18000, 144229},
    {10000, 144229},
    {0, 644229},
    {10000, 644229},
}};

}  // namespace

void CricketBowlingAI::Init(Engine* engineIn, std::uint8_t difficultyIn) {
    fixedSpotIndex = 4;
    cycleCounter = 0;
    engine = engineIn;
    difficulty = difficultyIn;
}

std::int32_t CricketBowlingAI::Draw(std::int32_t n) const {
    if (engine == nullptr || engine->timer == nullptr) return 0;
    return ClockRemainder(engine->timer->GetTicksMS(), n);
}

std::int32_t CricketBowlingAI::RandomizeSpeed() { return Draw(kSpeedDraws); }

std::int32_t CricketBowlingAI::RandomizeSwing() {
    return kSwingDraws[static_cast<std::size_t>(Draw(static_cast<std::int32_t>(kSwingDraws.size())))];
}

void CricketBowlingAI::GetBowlingMarkerPos(std::int32_t index, Vector3& spot) {
    if (index < 0 || index >= kSpotCount) return;
    const Spot& s = kSpots[static_cast<std::size_t>(index)];
    spot = Vector3{s.x, 0, s.z};
}

Vector3 CricketBowlingAI::RandomizeMarkerPos() {
    Vector3 spot;
    GetBowlingMarkerPos(Draw(kSpotDraws), spot);
    if (cycleCounter == 0) fixedSpotIndex = Draw(kCycleLength);
    // The counter runs 1 to 6 and then 0 over seven calls, and the index drawn at the start is 0
    // to 5. An index of 2 fixes the second call and 0 the seventh; the sixth is never the fixed
    // one.
    cycleCounter = cycleCounter <= kCycleLength - 1 ? cycleCounter + 1 : 0;
    lastWasFixed = cycleCounter == fixedSpotIndex;
    if (lastWasFixed) spot = kFixedSpot;
    return spot;
}
