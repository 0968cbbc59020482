/*
 * Picks the computer batsman's shot, loft and timing from constant tables, using the engine clock
 * as the source of chance. SetBattingMatrixRegion chooses the row first, then GetAnimID draws a
 * column from it. Loft and timing ignore the region and depend on the difficulty and the clock
 * alone.
 */
#include "game/simulation/CricketBattingAI.h"

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"

namespace {

constexpr std::int32_t kDraws = 10;
constexpr std::int32_t kColumns = 3;

// The lofted odds and shot timings by draw 0..9 (9 is never lofted and the fixed timing).
constexpr std::array<std::int32_t, kDraws> kLoftedOdds{1, 0, 0, 1, 0, 1, 0, 1, 0, 0};
// Three draws in ten are lofted here, against four in ten in the table above.
constexpr std::array<std::int32_t, kDraws> kLoftedOddsEasy{0, 1, 0, 0, 1, 0, 1, 0, 0, 0};
// Hard and medium differ at draws 1 and 6 alone, where hard is 10000 nearer to a clean hit.
constexpr std::array<std::int32_t, kDraws> kTimingHard{65000, 65000, 45000, 35000, 55000,
                                                       70000, 62000, 70000, 57000, 50000};
constexpr std::array<std::int32_t, kDraws> kTimingMedium{65000, 55000, 45000, 35000, 55000,
                                                         70000, 52000, 70000, 57000, 50000};
constexpr std::array<std::int32_t, kDraws> kTimingEasy{65000, 80000, 45000, 35000, 55000,
                                                       70000, 45000, 70000, 57000, 60000};

constexpr std::array<std::array<std::int32_t, kColumns>, CricketBattingAI::kRegionCount> kAiShots{{
    {4, 4, 4},
    {4, 4, 4},
    {4, 4, 4},
    {3, 4, 3},
    {3, 3, 3},
    {9, 9, 8},
    {4, 3, 9},
    {3, 8, 1},
    {3, 1, 8},
    {8, 9, 8},
    {8, 1, 2},
    {2, 3, 1},
    {2, 1, 2},
}};

// Column 0 holds 11 in every row, whatever the region.
constexpr std::array<std::array<std::int32_t, 8>, CricketBattingAI::kRegionCount> kUserShots{{
    {11, 4, 4, 4, 4, 4, 4, 4},
    {11, 9, 9, 9, 9, 9, 9, 9},
    {11, 9, 9, 9, 4, 4, 4, 4},
    {11, 9, 9, 4, 4, 3, 3, 3},
    {11, 3, 3, 3, 3, 3, 3, 3},
    {11, 9, 9, 9, 9, 9, 9, 9},
    {11, 9, 9, 4, 4, 4, 1, 1},
    {11, 1, 3, 8, 3, 2, 2, 1},
    {11, 2, 2, 2, 2, 2, 2, 1},
    {11, 9, 9, 8, 4, 4, 1, 1},
    {11, 9, 8, 8, 4, 2, 2, 1},
    {11, 2, 2, 2, 2, 2, 2, 1},
    {11, 2, 2, 2, 2, 2, 2, 1},
}};

}  // namespace

void CricketBattingAI::Init(std::int32_t /*sets*/, Engine* engineIn, std::uint8_t difficultyIn) {
    engine = engineIn;
    difficulty = difficultyIn;
    lastArgument = 0;
    SetupAIBattingAnimMatrix();
}

void CricketBattingAI::SetupAIBattingAnimMatrix() { aiShotMatrix = kAiShots; }

void CricketBattingAI::SetupUserBattingAnimMatrix() { userShotMatrix = kUserShots; }

// Without a clock the answer is 0, which is a valid index into each table, so callers need no
// check of their own.
std::int32_t CricketBattingAI::Draw(std::int32_t n) const {
    if (engine == nullptr || engine->timer == nullptr) return 0;
    return ClockRemainder(engine->timer->GetTicksMS(), n);
}

void CricketBattingAI::SetBattingMatrixRegion(std::int32_t region) {
    // Keeps the row within 0 to 12, because both matrix reads index with it unchecked. Region 13
    // becomes row 0.
    matrixRegion = region >= 0 && region < kRegionCount ? region : 0;
    regionCopy = matrixRegion;
}

std::int32_t CricketBattingAI::GetAnimID(std::int32_t ball) {
    lastArgument = ball;
    const std::int32_t column = Draw(kColumns);
    lastAnimId = aiShotMatrix[static_cast<std::size_t>(matrixRegion)][static_cast<std::size_t>(column)];
    return lastAnimId;
}

std::int32_t CricketBattingAI::GetAnimIDFirstPriorityOnly(std::int32_t column) const {
    if (column < 0 || column >= 8) return 0;
    return userShotMatrix[static_cast<std::size_t>(matrixRegion)][static_cast<std::size_t>(column)];
}

bool CricketBattingAI::GetLofted(std::int32_t /*ball*/) {
    // Loft and timing both draw from ten, so calls in the same millisecond share an index: on
    // hard, draw 3 gives a lofted shot timed at 35000.
    const auto draw = static_cast<std::size_t>(Draw(kDraws));
    const auto& odds = difficulty == 0 ? kLoftedOddsEasy : kLoftedOdds;
    lastLofted = odds[draw] != 0;
    return lastLofted;
}

std::int32_t CricketBattingAI::GetShotTiming(std::int32_t /*ball*/) {
    SetupAIBattingAnimMatrix();
    const auto draw = static_cast<std::size_t>(Draw(kDraws));
    // Difficulty 0 is easy, 1 is medium and any other value is hard.
    const auto& table = difficulty == 0 ? kTimingEasy : difficulty == 1 ? kTimingMedium : kTimingHard;
    lastShotTiming = table[draw];
    return lastShotTiming;
}
