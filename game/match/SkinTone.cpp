#include "game/match/SkinTone.h"

#include <string_view>

#include "game/shell/LoadingManager.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {
constexpr std::int32_t kNoTone = -1;
constexpr std::int32_t kSlots = 11;
}  // namespace

std::int32_t PlayerSkinTone(std::int32_t team, std::int32_t slot) {
    if (!IsTeamId(team) || slot < 0 || slot >= kSlots) {
        return kNoTone;
    }
    // The toss figure of a side is the fielder figure of the side's tone.
    const std::string_view tossFigure = TossBowlerModelFor(team);
    for (std::size_t tone = 0; tone < player_figures::kBowler.size(); ++tone) {
        if (tossFigure == player_figures::kBowler[tone].model) {
            return static_cast<std::int32_t>(tone);
        }
    }
    return kNoTone;
}
