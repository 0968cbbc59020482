#pragma once
// The lines that roll up the credits page.

#include <array>
#include <string_view>

/// The credits, one line a row, each drawn centred: the title, the maker and the engine, then the
/// sections, each a heading in capitals followed by its lines and an empty row. No line is longer
/// than `kCreditsLineLimit` characters.
inline constexpr std::size_t kCreditsRows = 89;
inline constexpr std::size_t kCreditsLineLimit = 36;
extern const std::array<std::string_view, kCreditsRows> kCreditsText;
