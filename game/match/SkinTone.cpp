/*
 * Looks up one byte of the player properties table, after turning away a team or slot that has no
 * entry there.
 */
#include "game/match/SkinTone.h"

#include "game/scoring/PlayerTables.h"
#include "game/shell/TeamId.h"

namespace {
constexpr std::int32_t kNoTone = -1;
}  // namespace

std::int32_t PlayerSkinTone(std::int32_t team, std::int32_t slot) {
    if (!IsTeamId(team) || slot < 0 || static_cast<std::size_t>(slot) >= kBattingSlots) {
        return kNoTone;
    }
    return PlayerPropertiesTemplate[static_cast<std::size_t>(team)][static_cast<std::size_t>(slot)]
                                   [kSkinToneByte];
}
