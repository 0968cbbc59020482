#pragma once
// The names of the achievements a match can award, as their pop-up shows them.

#include <cstddef>
#include <cstdint>
#include <string>

/// Achievement ids run from 0 to kAchievementCount - 1.
inline constexpr std::size_t kAchievementCount = 56;

/// The achievement's title, '|' and its description in one string; a '|' inside the description
/// breaks the pop-up's line there. An id outside the table gives "|" alone.
[[nodiscard]] std::string GetAchievementName(std::int32_t id);
