#pragma once
// The arm and bowling style of every team's ten bowlers.

#include <array>
#include <cstdint>

#include "game/shell/TeamId.h"

/// Arm codes of `BowlerStyle::arm`.
enum BowlerArm : std::uint8_t { kLeftArm = 2, kRightArm = 3 };

/// Bowling styles: the run-up clip, the release time, the swing and the keeper's stance.
enum BowlingStyle : std::uint8_t {
    kStyleFast = 0,
    kStyleMedium = 1,
    kStyleLegSpin = 2,
    kStyleOffSpin = 3,
    kStyleLegSpin2 = 4,
    kStyleOffSpin2 = 5,
    kStyleMedium2 = 6,
};

struct BowlerStyle {
    std::uint8_t arm = kRightArm;
    std::uint8_t style = kStyleFast;
};

inline constexpr std::int32_t kBowlersPerTeam = 10;

/// The bowler of a team (0..13) and bowler index (0..9). Indexes outside the table give a right-arm
/// fast bowler rather than reading past it.
[[nodiscard]] BowlerStyle BowlerStyleOf(std::int32_t team, std::int32_t bowler);
/// The style alone, in the form the camera manager takes.
[[nodiscard]] std::int32_t BowlerStyleCode(std::int32_t team, std::int32_t bowler);
/// Pace bowlers (styles 0, 1 and 6) as against spinners (2 to 5).
[[nodiscard]] constexpr bool IsSpinStyle(std::int32_t style) {
    return style >= kStyleLegSpin && style <= kStyleOffSpin2;
}
