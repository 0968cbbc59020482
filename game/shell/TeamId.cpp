/*
 * Looks up a team's short name by id; the table must keep the order of the Team ids.
 */
#include "game/shell/TeamId.h"

#include <array>

namespace {

constexpr std::array<const char*, kTeamCount> kShortTeamNames{
    "AUS", "BAN", "CAN", "ENG", "IND", "IRE", "KEN", "NET", "NZ", "PAK", "SA", "SRI", "WI", "ZIM"};

}  // namespace

const char* ShortTeamName(std::int32_t team) {
    const std::optional<std::size_t> index = TeamIndex(team);
    return index ? kShortTeamNames[*index] : "";
}
