#pragma once
// The bone clips (.a3d) that the players play, by the names the match registers them under.

namespace player_clips {

/// The striker waiting for the ball; every batsman stands in it when the players walk out.
inline constexpr const char* kBatsmanAlert = "batsman_alert_2.a3d";
/// Fielders waiting in their places; the wicket-keeper stands in it when the players walk out.
inline constexpr const char* kFielderAlert = "fielder_alert.a3d";
/// The bowler at his mark.
inline constexpr const char* kBowlerAlert = "bowler_alert.a3d";
/// The wicket-keeper crouched behind the stumps.
inline constexpr const char* kKeeperCrouchAlert = "wicket_keeper_crouch_alert.a3d";

}  // namespace player_clips
