#pragma once
// The teams' names as the cup pages write them.

#include <array>

#include "game/shell/TeamId.h"

namespace cup_names {

/// By team id, as the small layout writes them ("New zealand" is the pages' own spelling).
inline constexpr std::array<const char*, kTeamCount> kMixedCase{
    "Australia",  "Bangladesh",  "Canada",   "England",      "India",     "Ireland",     "Kenya",
    "Netherland", "New zealand", "Pakistan", "South Africa", "Sri Lanka", "West Indies", "Zimbabwe"};
/// The same in capitals, as the large layout writes them.
inline constexpr std::array<const char*, kTeamCount> kUpperCase{
    "AUSTRALIA",  "BANGLADESH",  "CANADA",   "ENGLAND",      "INDIA",     "IRELAND",     "KENYA",
    "NETHERLAND", "NEW ZEALAND", "PAKISTAN", "SOUTH AFRICA", "SRI LANKA", "WEST INDIES", "ZIMBABWE"};

}  // namespace cup_names
