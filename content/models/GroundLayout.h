#pragma once
// The measurements of the ground, in metres from the middle of the pitch (y up, the striker's end
// at +z). The match's own lengths are a little longer than a real ground's along the pitch: the
// stumps stand 12.39 m from the middle, so the creases keep their places relative to them.

#include "game/shell/assets/MatchModels.h"

namespace ground_layout {

/// The stumps, at both ends (the bowler's end at -z).
inline constexpr double kStumpsX = match_models::kStrikerStumps[0];
inline constexpr double kStumpsZ = match_models::kStrikerStumps[2];
inline constexpr double kStumpHeight = 0.71;
inline constexpr double kStumpRadius = 0.018;
/// Centre to centre of the outer stumps.
inline constexpr double kStumpsApart = 0.2286 - 2 * kStumpRadius;
inline constexpr double kBailLength = 0.11;

/// The pitch: the worn strip, and the popping creases in front of each set of stumps.
inline constexpr double kPitchHalfWidth = 1.5;
inline constexpr double kPitchHalfLength = 13.9;
inline constexpr double kPoppingCreaseZ = kStumpsZ - 1.5;
inline constexpr double kReturnCreaseX = 1.32;
inline constexpr double kCreaseWidth = 0.07;

/// The mown stripes run along the pitch; the middle one holds the pitch and is textured over
/// `kSquareHalfLength` each way.
inline constexpr double kStripeWidth = 5.0;
inline constexpr double kSquareHalfLength = 16.0;

/// The fielding circle: half circles about each set of stumps joined by straight lines.
inline constexpr double kCircleRadius = 30.0;

inline constexpr double kRopeRadius = match_models::kBoundaryRadius;
inline constexpr double kBoardsRadius = 72.0;
inline constexpr double kBoardsHeight = 1.0;
/// The cameras stand up to 85 m from the middle; nothing solid comes nearer than this.
inline constexpr double kCamerasReach = 85.0;
inline constexpr double kStandsFront = 88.0;
inline constexpr double kStandsBack = 126.0;
inline constexpr double kStandsTop = 31.0;
inline constexpr double kSightScreenRadius = 86.0;
inline constexpr double kLightTowersRadius = 138.0;
inline constexpr double kLightTowerHeight = 56.0;
inline constexpr double kSkyRadius = 420.0;

}  // namespace ground_layout
