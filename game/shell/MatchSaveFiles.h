#pragma once
// The save files of the match modes, one per mode.

#include <array>
#include <string_view>

namespace save_file {

inline constexpr std::string_view kTestMatch = "res\\text\\testmatchdata.txt";
inline constexpr std::string_view kQuickOneDay = "res\\text\\quickonedaymatchdata.txt";
inline constexpr std::string_view kSeriesMatch = "res\\text\\seriesmatch.txt";
inline constexpr std::string_view kPassAndPlay = "res\\text\\passnplaymatch.txt";
inline constexpr std::string_view kOneDayPassAndPlay = "res\\text\\onedaypassnplaymatch.txt";
inline constexpr std::string_view kOneDay = "res\\text\\onedaydata.txt";
inline constexpr std::string_view kTwenty20 = "res\\text\\twenty20data.txt";
inline constexpr std::string_view kPowerPlay = "res\\text\\powerplaydata.txt";
inline constexpr std::string_view kTournament = "res\\text\\tournamentdata.txt";

/// Every match save file, in the order in which a reset of all saves empties them.
inline constexpr std::array<std::string_view, 9> kAllMatchSaves{
    kTestMatch, kQuickOneDay, kSeriesMatch, kPassAndPlay, kOneDayPassAndPlay,
    kOneDay,    kTwenty20,    kPowerPlay,   kTournament};

}  // namespace save_file
