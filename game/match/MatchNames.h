#pragma once
// The display names the match screens show for teams and venues, and the venues' crowd figures.

#include <array>
#include <cstddef>
#include <cstdint>

namespace match_names {

/// The teams' display names by team id 0 to 13.
inline constexpr std::array<const char*, 14> kTeamNames{
    "AUSTRALIA",  "BANGLADESH",  "CANADA",   "ENGLAND",      "INDIA",     "IRELAND",     "KENYA",
    "NETHERLAND", "NEW ZEALAND", "PAKISTAN", "SOUTH AFRICA", "SRI LANKA", "WEST INDIES", "ZIMBABWE"};

/// The venues by venue id 0 to 5.
inline constexpr std::array<const char*, 6> kVenueNames{"NEW DELHI", "KANDY",   "AHMEDABAD",
                                                        "DHAKA",     "KOLKATA", "CHITTAGONG"};

/// Seats and today's crowd by venue id; the seventh row belongs to no venue.
inline constexpr std::array<const char*, 7> kVenueCapacity{"10000", "15000", "20000", "25000",
                                                           "30000", "35000", "40000"};
inline constexpr std::array<const char*, 7> kVenueAudience{"8500",  "12000", "13000", "21000",
                                                           "22000", "19000", "30000"};

/// The entry of `table` at `index`, or the empty text for an index outside it.
template <std::size_t N>
[[nodiscard]] constexpr const char* At(const std::array<const char*, N>& table, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : "";
}

[[nodiscard]] constexpr const char* TeamName(std::int32_t team) { return At(kTeamNames, team); }

}  // namespace match_names
