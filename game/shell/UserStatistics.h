#pragma once
// The user's career record.

#include <cstdint>
#include <string_view>

class Engine;

/// The user's career counters: matches, tosses, batting milestones and totals, bowling totals and
/// dismissals. One record lives in the common data for the whole run; the match code adds to the
/// counters directly while the user's side plays. The record has a file form, "userstats.txt", but
/// the game never saves or loads it, so the counters start from 0 at every start of the program.
/// The units of the two times and of the averages are those of the code that adds to them.
class UserStatistics {
public:
    /// Keeps the engine (borrowed) and sets the counters of the file form to 0.
    void Init(Engine* engineIn);
    /// `Init` with the kept engine.
    void Reset();
    /// Writes the file form through the engine's file manager: the title line "UserStatistics", then
    /// one "Keyword value" line per counter, each ended by CR LF, and no end marker. Without an engine
    /// or file manager nothing happens.
    void Save();
    /// Reads the file form back; a missing file is created holding the null marker, which reads as
    /// nothing saved. A counter whose keyword is not in its place keeps its value.
    void Load();

    Engine* engine = nullptr;
    // The milestone innings, beyond those kept in the file.
    std::int32_t oneFiftys = 0;
    std::int32_t twoHundreds = 0;
    std::int32_t twoFiftys = 0;
    std::int32_t threeHundreds = 0;

    std::int32_t hundreds = 0;
    std::int32_t fiftys = 0;
    std::int32_t fortys = 0;
    std::int32_t thirtys = 0;
    std::int32_t zeros = 0;
    std::int32_t runs = 0;
    std::int32_t ballsFaced = 0;
    std::int32_t battingAvg = 0;
    std::int32_t fours = 0;
    std::int32_t sixes = 0;
    std::int32_t totalBattingTime = 0;
    std::int32_t wickets = 0;
    std::int32_t bowled = 0;
    std::int32_t lbw = 0;
    std::int32_t caughts = 0;
    std::int32_t runOuts = 0;
    std::int32_t runsGiven = 0;
    std::int32_t bowlingAvg = 0;
    std::int32_t ballsBowled = 0;
    std::int32_t totalBowlingTime = 0;
    std::int32_t matchesPlayed = 0;
    std::int32_t matchesWon = 0;
    std::int32_t matchesLose = 0;
    std::int32_t matchesDidNotFinish = 0;
    std::int32_t tossWon = 0;
    std::int32_t tossLose = 0;
    std::int32_t matchesTied = 0;
};

namespace settings_file {

inline constexpr std::string_view kUserStatistics = "res\\text\\userstats.txt";

}  // namespace settings_file
