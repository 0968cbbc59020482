#pragma once
// The bone clips whose names the simulation plays and compares. The waiting clips come from the
// shared clip list; the rest are named here until that list carries them.

#include "game/shell/assets/PlayerClips.h"

namespace clips {

// Batsmen.
inline constexpr const char* kBatsmanAlert1 = "batsman_alert_1.a3d";
inline constexpr const char* kBatsmanAlert2 = player_clips::kBatsmanAlert;
inline constexpr const char* kBatsmanAlert3 = "batsman_alert_3.a3d";
inline constexpr const char* kAlert1To2 = "batsman_alert_transition_1_to_2.a3d";
inline constexpr const char* kAlert3To1 = "batsman_alert_transition_3_to_1.a3d";
inline constexpr const char* kNonStrikerAlert = "non_striker_alert.a3d";
inline constexpr const char* kNonStrikerIdle = "non_striker_animations_new_01_07.a3d";
inline constexpr const char* kBatsmanRun = "batsman_run.a3d";
inline constexpr const char* kSlideIn = "slide_into_complete_run.a3d";
inline constexpr const char* kTurnForNextRun = "turn_around_to_take_next_run.a3d";
inline constexpr const char* kTurnToCancel = "turn_around_to_cancel_run.a3d";

// Shots.
inline constexpr const char* kDefence = "front_foot_defence.a3d";
inline constexpr const char* kGuide = "guide_down_to_third_man.a3d";
inline constexpr const char* kSquareCut = "batsman_square_cut_new_01_01.a3d";
inline constexpr const char* kSquareCutMedium = "batsman_square_cut_new_01_01_medium.a3d";
inline constexpr const char* kCoverDrive = "front_foot_cover_drive.a3d";
inline constexpr const char* kStraightDrive = "front_foot_straight_drive.a3d";
inline constexpr const char* kPull = "batsman_pull_lofted_01_02.a3d";
inline constexpr const char* kPullMedium = "batsman_pull_lofted_01_02_medium.a3d";
inline constexpr const char* kLegGlance = "leg_glance.a3d";
inline constexpr const char* kLoftedSweep = "lofted_sweep.a3d";
inline constexpr const char* kSweep = "sweep.a3d";

// Bowlers.
inline constexpr const char* kFastRunUp = "bowler_fast_bowling_non_inplace.a3d";
inline constexpr const char* kMediumRunUp = "bowler_medium_pace_non_inplace.a3d";
inline constexpr const char* kLegSpinRunUp = "bowler_leg_spin.a3d";
inline constexpr const char* kOffSpinRunUp = "bowler_off_spin.a3d";
inline constexpr const char* kBowlerAlert = player_clips::kBowlerAlert;

// Fielders.
inline constexpr const char* kFielderAlert = player_clips::kFielderAlert;
inline constexpr const char* kFielderRun = "fielder_run.a3d";
inline constexpr const char* kFielderRunStop = "fielder_run_stop_part_inplace.a3d";
inline constexpr const char* kFielderMiss = "fielder_miss_field.a3d";
inline constexpr const char* kCatchForward = "fielder_catch_forward.a3d";
inline constexpr const char* kCatchHigh = "fielder_catch_high.a3d";
inline constexpr const char* kStraightCollect = "fielder_straight_collect_new_01_10.a3d";
inline constexpr const char* kQuickPickUp = "fielding_quick_pick_up_new_01_04.a3d";
inline constexpr const char* kPickUpAction = "fielder_action_new_01_17.a3d";

// Wicket-keeper.
inline constexpr const char* kKeeperStand = "wicket_keeper_stand_alert.a3d";
inline constexpr const char* kKeeperStandToCrouch = "wicket_keeper_stand_to_crouch.a3d";
inline constexpr const char* kKeeperCrouch = player_clips::kKeeperCrouchAlert;
inline constexpr const char* kKeeperGatherRight = "wicket_keeper_collect_throw_right.a3d";
inline constexpr const char* kKeeperGather = "wicket_keeper_collect_throw.a3d";
inline constexpr const char* kKeeperGatherLeft = "wicket_keeper_collect_throw_left.a3d";
inline constexpr const char* kKeeperStumping = "wicket_keeper_stumping.a3d";
inline constexpr const char* kKeeperRun = "bowler_run_handmade.a3d";

}  // namespace clips
