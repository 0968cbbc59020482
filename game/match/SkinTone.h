#pragma once
// The skin tone a player's figure is drawn in.

#include <cstdint>

/// The skin tone (`player_figures::SkinTone`) of player `slot` of `team`: byte 3 of his properties,
/// the tone of his side, the same as its captain's at the toss. -1, so that no figure is loaded, for a team
/// outside 0 to 13 or a slot outside 0 to 10.
[[nodiscard]] std::int32_t PlayerSkinTone(std::int32_t team, std::int32_t slot);
