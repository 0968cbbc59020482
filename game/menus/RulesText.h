#pragma once
// The Test match rules that the help page's scroller shows, wrapped once for each layout.

#include <array>
#include <string_view>

/// Each table is the same text in four sections (playing time, order of play, the end of an innings,
/// the end of the game), each opened by a heading row in capitals, its paragraphs parted by empty
/// rows. The large and high-density tables hold lines of up to 74 characters, the small one up to
/// 63.
inline constexpr std::size_t kLargeRulesRows = 44;
inline constexpr std::size_t kSmallRulesRows = 47;
extern const std::array<std::string_view, kLargeRulesRows> kRulesTextLarge;
extern const std::array<std::string_view, kSmallRulesRows> kRulesTextSmall;
extern const std::array<std::string_view, kLargeRulesRows> kRulesTextHighDensity;
