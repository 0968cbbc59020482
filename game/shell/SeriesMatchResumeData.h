#pragma once
// Where an unfinished Test of the series stands, for the series start page.

#include <array>
#include <cstdint>

/// The summary of the series Test in progress, read back from its summary file by the menus so that
/// the series start page can show it without loading the match. Innings are 1 to 4, stored at index
/// 0 to 3. Zero until the first read.
struct SeriesMatchResumeData {
    static constexpr std::size_t kInnings = 4;

    std::uint8_t currentInnings = 0;  ///< The innings in progress, 1 to 4.
    std::uint8_t currentSession = 0;
    std::uint8_t currentDay = 0;
    bool userFirstInningsOver = false;
    bool userSecondInningsOver = false;
    bool oppFirstInningsOver = false;
    bool oppSecondInningsOver = false;
    std::array<std::uint8_t, kInnings> inningsBattingTeam{};  ///< Team ids.
    bool userFirstInningsStarted = false;
    bool userSecondInningsStarted = false;
    bool oppFirstInningsStarted = false;
    bool oppSecondInningsStarted = false;
    bool userBattedFirst = false;
    std::array<std::int32_t, kInnings> inningsRuns{};
    std::array<std::uint8_t, kInnings> inningsWickets{};
    std::array<bool, kInnings> inningsDeclared{};
    bool userFielding = false;  ///< The user's side was bowling.
};
