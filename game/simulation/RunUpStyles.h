#pragma once
// The run-up of each bowling style: its clip, the moment of release and where a replay joins it.

#include <cstdint>

#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/SimulationClips.h"

struct RunUpStyle {
    const char* clip = nullptr;         ///< Null for a style outside the table: no run-up.
    std::int32_t releaseMs = 0;         ///< Ms into the clip at which the ball leaves the hand.
    std::int32_t replayStartSmall = 0;  ///< Where a replay joins the clip, small layout.
    std::int32_t replayStartLarge = 0;
};

[[nodiscard]] constexpr RunUpStyle RunUpOf(std::int32_t style) {
    switch (style) {
        case kStyleFast:
            return {clips::kFastRunUp, 5970, 4000, 5100};
        case kStyleMedium:
        case kStyleMedium2:
            return {clips::kMediumRunUp, 5360, 4000, 5100};
        case kStyleLegSpin:
        case kStyleLegSpin2:
            return {clips::kLegSpinRunUp, 2735, 400, 700};
        case kStyleOffSpin:
        case kStyleOffSpin2:
            return {clips::kOffSpinRunUp, 2720, 400, 700};
        default:
            return {};
    }
}
