/*
 * Fixes at compile time which animation and camera files a match registers, as six constant arrays
 * of file names, and derives two figures from them. The loading steps walk the arrays and hand
 * each name to the animation manager: batting, breaks and entry in the first step, then bowling,
 * fielding, and last the umpire set. The total is 29 + 10 + 42 + 7 + 30 + 40 = 158 names, and the
 * longest name sets how much room the controllers reserve for a shot's name. A further set has to
 * be added to both derived constants as well as to a loading step, since nothing links the three.
 */
#pragma once
// The animations a match registers while it loads, in the sets of its loading steps.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/shell/assets/PlayerClips.h"

namespace match_clips {

/// The batsmen's clips: shots, waiting, running, walking in and out.
inline constexpr std::array<const char*, 29> kBatting{
    player_clips::kGuideToThirdMan,
    player_clips::kLegGlance,
    player_clips::kSquareCut,
    player_clips::kSquareCutMedium,
    player_clips::kFrontFootDefence,
    player_clips::kStraightDrive,
    player_clips::kNonStrikerBackingUp,
    player_clips::kCoverDrive,
    player_clips::kPull,
    player_clips::kBatsmanAlert,
    player_clips::kPullMedium,
    player_clips::kBatsmanAlertRelaxed,
    player_clips::kBatsmanAlertAfterShot,
    player_clips::kBatsmanAlertRelaxedToReady,
    player_clips::kBatsmanAlertAfterShotToRelaxed,
    player_clips::kNonStrikerAlert,
    player_clips::kBatsmanRun,
    player_clips::kTurnForNextRun,
    player_clips::kTurnToCancelRun,
    player_clips::kSlideIntoCompleteRun,
    player_clips::kSquareDrive,
    player_clips::kSweep,
    player_clips::kLoftedSweep,
    player_clips::kLoftedDriveToMidOff,
    player_clips::kWalkToPitch,
    player_clips::kWalkToPitchPartner,
    player_clips::kReachingMilestone,
    player_clips::kWalkToPavilion,
    player_clips::kBatsmanRunOutStumping,
};

/// The entry scene, registered with the batting set after the end-of-day and break scenes.
inline constexpr std::array<const char*, 10> kEntryScene{
    "batsman_1_entry_scene.a3d", "batsman_2_entry_scene.a3d",
    "bowler_1_entry_scene.a3d",  "bowler_2_entry_scene.a3d",
    "bowler_3_entry_scene.a3d",  "bowler_4_entry_scene.a3d",
    "bowler_5_entry_scene.a3d",  player_clips::kUmpireEntry,
    "camera_entry_scene.cam",    "fielder_crouched_alert_to_walk_four_steps.a3d",
};

/// The end-of-day, tea-break and winning scenes, and the players' kit animations.
inline constexpr std::array<const char*, 42> kBreaksAndKits{
    "camera_end_cutscene.cam",
    "camera_walking_end_cutscene.cam",
    player_clips::kUmpireEnd,
    "batsman_1_end_cutscene.a3d",
    "batsman_2_end_cutscene.a3d",
    "bowler_1_end_cutscene.a3d",
    "bowler_2_end_cutscene.a3d",
    "bowler_3_end_cutscene.a3d",
    "bowler_4_end_cutscene.a3d",
    "bowler_5_end_cutscene.a3d",
    "bowler_4_teabreak_scene.a3d",
    "bowler_batsmandress_2_teabreak_scene.a3d",
    player_clips::kTeaBatsman,
    player_clips::kTeaBatsmanPartner,
    "bowler_1_teabreak_scene.a3d",
    "bowler_2_teabreak_scene.a3d",
    "bowler_3_teabreak_scene.a3d",
    "bowler_1_batsmandress_batsman_winning.a3d",
    "bowler_2_batsmandress_batsman_winning.a3d",
    "bowler_3_batsmandress_batsman_winning.a3d",
    "bowler_4_batsmandress_batsman_winning.a3d",
    "batsman_1_batsman_winning.a3d",
    "batsman_2_batsman_winning.a3d",
    "camera_batsman_winning.cam",
    "bowler_1_bowler_winning_scene.a3d",
    "bowler_2_bowler_winning_scene.a3d",
    "bowler_3_bowler_winning_scene.a3d",
    "bowler_4_bowler_winning_scene.a3d",
    "bowler_5_bowler_winning_scene.a3d",
    "bowler_6_bowler_winning_scene.a3d",
    "batsman_1_bowler_winning_scene.a3d",
    "batsman_2_bowler_winning_scene.a3d",
    "camera_bowler_winning_scene.cam",
    "bowler_drinksboy_teabreak_scene.a3d",
    "bowler_5_teabreak_scene.a3d",
    "camera_teabreak_scene.cam",
    "batsman_qv_dark.ani",
    "batsman_qv_dusky.ani",
    "batsman_qv_fair.ani",
    "bowler_qv_dark.ani",
    "bowler_qv_dusky.ani",
    "bowler_qv_fair.ani",
};

/// The bowlers' run-ups, deliveries and walk back.
inline constexpr std::array<const char*, 7> kBowling{
    player_clips::kMediumPace,   player_clips::kBowlerAlert, player_clips::kRunHandmade,
    player_clips::kFastBowling,  player_clips::kLegSpin,     player_clips::kOffSpin,
    player_clips::kBowlerReturn,
};

/// The wicket-keeper and the fielders.
inline constexpr std::array<const char*, 30> kFielding{
    player_clips::kKeeperCrouchAlert,
    player_clips::kKeeperRightCatch,
    player_clips::kKeeperStandToCrouch,
    player_clips::kKeeperMissedBatsman,
    player_clips::kKeeperGatherLeft,
    player_clips::kKeeperStandAlert,
    player_clips::kKeeperRunOutStumping,
    player_clips::kKeeperStumping,
    player_clips::kKeeperGather,
    player_clips::kFielderAlert,
    player_clips::kPickupAndThrow,
    player_clips::kStraightCollect,
    player_clips::kQuickPickup,
    player_clips::kFielderMissField,
    player_clips::kFielderAppeal,
    player_clips::kFielderCallingLeft,
    player_clips::kFielderCallingRight,
    player_clips::kCatchDive,
    player_clips::kCatchForward,
    player_clips::kCatchHigh,
    player_clips::kCatchJump,
    player_clips::kCatchJumpCelebrate,
    player_clips::kFielderCrouchedAlert,
    player_clips::kFielderCrouchedToWalk,
    player_clips::kFielderDiveStandThrow,
    player_clips::kFielderDiveToField,
    player_clips::kFielderForCalling,
    player_clips::kFielderRunStop,  // Saved clips carry this spelling.
    player_clips::kFielderRun,
    player_clips::kFielderRunStopInPlace,
};

/// The umpire's signals, the toss, the cheerleaders and the camera paths of the scenes.
inline constexpr std::array<const char*, 40> kUmpireTossAndCameras{
    player_clips::kUmpireWide,
    player_clips::kUmpireThirdUmpire,
    player_clips::kUmpireSix,
    player_clips::kUmpireOut,
    player_clips::kUmpireNotOut,
    player_clips::kUmpireNoBall,
    player_clips::kUmpireFour,
    player_clips::kUmpireAlert,
    player_clips::kUmpireFreeHit,
    player_clips::kUmpireToss,
    player_clips::kTossPlayerFirst,
    player_clips::kTossPlayerSecond,
    player_clips::kCoinToss,
    player_clips::kCheerDancerFirst,
    player_clips::kCheerDancerSecond,
    "intro1.cam",
    "batsman_walking_towards_pitch_camera.cam",
    "camera_bowler_return.cam",
    "camera_bowler_return_option_1.cam",
    "camera_umpire_not_out.cam",
    "camera_umpire_out.cam",
    "camera_umpire_six.cam",
    "camera_umpire_third_umpire_required.cam",
    "camera_umpire_wide_ball.cam",
    "camera_common_umpire.cam",
    "camera_umpire_four.cam",
    "camera_umpire_no_ball.cam",
    "camera_toss.cam",
    "camera_agony_when_out.cam",
    "camera_reaching_milestone.cam",
    "camera_bowler_agony_action_when_hit_for_boundary.cam",
    "walking_towards_pavillion.cam",
    "camera_fast_bowling.cam",
    "camera_bowler_leg_spin.cam",
    "camera_bowler_medium_pace.cam",
    "camera_bowler_off_spin.cam",
    "camera_runout_stumping_op_1.cam",
    "hawk.cam",
    "camera_cheergirls_step_1.cam",
    "camera_umpire_free_hit_with_runout.cam",
};

/// The longest name among clip sets.
template <std::size_t... N>
constexpr std::size_t LongestName(const std::array<const char*, N>&... sets) {
    // Starting from zero gives sets without names the result 0. The figure counts characters
    // without the closing null, which is also how a string's `reserve` counts, so it can be passed
    // there unchanged. It is kept as a running maximum over all sets, so neither the order of the
    // sets nor a name that appears twice affects it.
    std::size_t longest = 0;
    // Arrays of 29 and 10 names are different types, so they cannot share one loop as they are. A
    // span drops the length from the type and keeps it as a value, and the braces then collect one
    // span for each set into a list the loop can walk. Only a pointer and a length are copied,
    // never the names. At least one set has to be passed, because a loop over empty braces does
    // not compile.
    for (const std::span<const char* const> set : {std::span<const char* const>(sets)...}) {
        // This also guards the declared array sizes. If an array is declared with 30 elements but
        // lists 29 names, the last element is a null pointer, and measuring it is not allowed in a
        // constant expression, so `kLongestClipName` stops the build instead of a null name
        // reaching the animation manager. Too many names for the declared size is a compile error
        // by itself.
        for (const char* name : set)
            longest = std::max(longest, std::string_view(name).size());
    }
    // A worked case from the umpire set: "intro1.cam" has 10 characters,
    // "batsman_walking_towards_pitch_camera.cam" raises the maximum to 40, and
    // "camera_bowler_agony_action_when_hit_for_boundary.cam" raises it to 52. The shorter
    // "hawk.cam", which comes later, leaves it there, so the final figure over all sets is at
    // least 52.
    return longest;
}

/// Every file the match registers, bone clips and camera paths together: no figure plays more
/// clips than this in a match.
inline constexpr std::size_t kClipCount = kBatting.size() + kEntryScene.size() + kBreaksAndKits.size() +
                                          kBowling.size() + kFielding.size() + kUmpireTossAndCameras.size();
/// The longest name of them.
inline constexpr std::size_t kLongestClipName =
    LongestName(kBatting, kEntryScene, kBreaksAndKits, kBowling, kFielding, kUmpireTossAndCameras);

}  // namespace match_clips
