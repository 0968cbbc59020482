#pragma once
// The kit textures and the figures that the loading manager and the team kits dress for a match,
// by team number 0 to 13 (australia, bangladesh, canada, england, india, ireland, kenya, netherland,
// newzealand, pakistan, southafrica, srilanka, westindies, zimbabwe).

#include <array>

#include "game/shell/TeamId.h"

namespace character_files {

/// The coloured kits of the batting side, and of a fielding side's wicket-keeper.
inline constexpr std::array<const char*, ::kTeamCount> kBatsmanKits{
    "batsman_dress_qv_australia.png",  "batsman_dress_qv_bangladesh.png",  "batsman_dress_qv_canada.png",
    "batsman_dress_qv_england.png",    "batsman_dress_qv_india.png",       "batsman_dress_qv_ireland.png",
    "batsman_dress_qv_kenya.png",      "batsman_dress_qv_netherland.png",  "batsman_dress_qv_newzealand.png",
    "batsman_dress_qv_pakistan.png",   "batsman_dress_qv_southafrica.png", "batsman_dress_qv_srilanka.png",
    "batsman_dress_qv_westindies.png", "batsman_dress_qv_zimbabwe.png"};

/// The coloured kits of the fielding side and of the bowlers of the toss.
inline constexpr std::array<const char*, ::kTeamCount> kBowlerKits{
    "bowler_dress_qv_australia.png",  "bowler_dress_qv_bangladesh.png",  "bowler_dress_qv_canada.png",
    "bowler_dress_qv_england.png",    "bowler_dress_qv_india.png",       "bowler_dress_qv_ireland.png",
    "bowler_dress_qv_kenya.png",      "bowler_dress_qv_netherland.png",  "bowler_dress_qv_newzealand.png",
    "bowler_dress_qv_pakistan.png",   "bowler_dress_qv_southafrica.png", "bowler_dress_qv_srilanka.png",
    "bowler_dress_qv_westindies.png", "bowler_dress_qv_zimbabwe.png"};

/// Test-match whites.
inline constexpr const char* kBatsmanSweaterSideA = "batsman_dress_test_side_a_sweater.png";
inline constexpr const char* kBatsmanSweaterSideB = "batsman_dress_test_side_b_sweater.png";
inline constexpr const char* kBowlerSweater = "bowler_dress_test_side_b_sweater.png";

/// The bowler figure of the toss, by the skin tone of its team.
inline constexpr const char* kBowlerFair = "bowler_qv_fair.m3d";
inline constexpr const char* kBowlerDusky = "bowler_qv_dusky.m3d";
inline constexpr const char* kBowlerDark = "bowler_qv_dark.m3d";

inline constexpr const char* kUmpireModel = "umpire_qv.m3d";
inline constexpr const char* kUmpireCoupler = "umpire_qv.bvc";
inline constexpr const char* kCoinModel = "coin_toss.m3d";

}  // namespace character_files
