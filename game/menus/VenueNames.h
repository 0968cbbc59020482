#pragma once
// The six grounds of the game, by stadium id.

#include <array>
#include <string_view>

/// Stadium ids 0 to 5, as the set-up lists and the match description name them.
inline constexpr std::array<std::string_view, 6> kVenueNames{"NEW DELHI", "KANDY",   "AHMEDABAD",
                                                             "DHAKA",     "KOLKATA", "CHITTAGONG"};
