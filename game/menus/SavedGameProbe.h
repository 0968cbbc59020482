#pragma once
// Which file holds the saved match of the chosen mode, and what its first word says.

#include <optional>
#include <string_view>

class ICommonModuleDataBase;

/// The cup's own file: its standings and fixtures, which say that a cup is in progress.
inline constexpr std::string_view kCupFile = "res\\text\\scoredata.txt";

/// The save file of the first mode flag that is set, in the order quick match (Test or one-day
/// file by `testMatch`), Test series, pass-and-play (likewise), one-day, Twenty20, power play, the
/// cup (its own file, not its match's); none when no mode is chosen.
[[nodiscard]] std::optional<std::string_view> SavedGameFile(const ICommonModuleDataBase& data);

/// The file that starting a new match instead of the saved one empties: the quick match's, else
/// the series' when that mode is set, else the first set among pass-and-play, one-day, Twenty20,
/// power play and the cup (its own file, which the probe reads). None when no mode is chosen.
[[nodiscard]] std::optional<std::string_view> ResumeFileToReset(const ICommonModuleDataBase& data);

/// Whether a file whose first word is `token` holds a saved match: anything but the null marker
/// "##", and not an empty file, which has nothing to resume either.
[[nodiscard]] bool HoldsSavedMatch(std::string_view token);
