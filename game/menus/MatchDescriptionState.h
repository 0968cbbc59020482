#pragma once
// The match description page's four choices (format, overs, stadium and difficulty) and the Test
// match description page's overs per day, which shares its stadium and difficulty.

#include <array>
#include <cstdint>

struct MatchDescriptionState {
    /// The large layout's rows are drawn this far below their table positions while the page draws.
    static constexpr std::int32_t kDrawnShift = -20;
    static constexpr std::int32_t kStartShift = -90;
    /// The Test match description page's rows are drawn and touched this far below their table
    /// positions on the large layout; nothing changes it.
    static constexpr std::int32_t kTestRowsShift = -90;

    std::int32_t formatIndex = 0;                ///< 0 Test, 1 one-day.
    std::array<std::int32_t, 7> oversChoices{};  ///< The overs offered for the format.
    std::int32_t oversCount = 0;                 ///< Valid entries of `oversChoices`: 3 or 7.
    std::int32_t oversIndex = 0;
    std::int32_t stadiumIndex = 0;     ///< 0 to 5; the Test description page uses it too.
    std::int32_t difficultyIndex = 0;  ///< 0 to 2; likewise.
    std::int32_t testOversPerDay = 0;  ///< The Test description page's overs per day.
    std::int32_t yFormatShift = kStartShift;
};
