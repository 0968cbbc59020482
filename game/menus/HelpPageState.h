#pragma once
// The help page's rules scroller: whether it is open, which table it holds and how far it has rolled.

#include <cstdint>

/// Which layout's rules table the last initialiser filled.
enum class RulesTable : std::uint8_t { kLarge, kSmall, kHighDensity };

struct HelpPageState {
    std::uint8_t rulesShown = 0;  ///< The rules are open.
    RulesTable table = RulesTable::kLarge;
    std::int32_t ruleX = 0;         ///< Left edge of the text, percent of the screen width.
    std::int32_t ruleY = 0;         ///< Top of the first line, percent of the screen height.
    std::int32_t rulesCounter = 0;  ///< Frames since the text last rolled.
};
