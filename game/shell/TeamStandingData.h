#pragma once
// One team's row of the cup table.

#include <array>
#include <cstdint>

#include "game/shell/TeamId.h"

/// A team's cup standing. Ties are not kept: tied = played - won - lost. `nrrSum` is the sum of the
/// team's net-run contributions, in hundredths of a run per over.
struct TeamStandingData {
    std::int32_t teamId = 0;
    std::int32_t points = 0;
    std::int32_t played = 0;
    std::int32_t won = 0;
    std::int32_t lost = 0;
    std::int32_t nrrSum = 0;
};

/// The cup table, one row per team.
using CupTable = std::array<TeamStandingData, kTeamCount>;

/// A table before any cup game: row t holds team t with nothing played.
[[nodiscard]] constexpr CupTable FreshCupTable() {
    CupTable table{};
    for (std::int32_t team = 0; team < kTeamCount; ++team) {
        table[static_cast<std::size_t>(team)].teamId = team;
    }
    return table;
}
