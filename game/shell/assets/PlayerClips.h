#pragma once
// The bone clips (.a3d) that the players, the umpire and the scene actors play, by the names the
// match registers them under, with the moments of each clip that the game relies on. The match
// code and the generator both read these, so that a clip's contact or release cannot drift from
// the code that waits for it.
//
// Times are milliseconds of the clip's own time (the model's accumulated bone-animation time).
// Distances are metres. Unless a group says otherwise a clip plays on the skeleton named at its
// group: the batsman's (player_figures::batsman_bone) or the fielders' (fielder_bone), which the
// bowler and the wicket-keeper share.

#include <array>
#include <cstddef>
#include <cstdint>

namespace player_clips {

// ---------------------------------------------------------------------------------------------
// Batsman: stances and the transitions between them. Batsman skeleton.

/// The striker waiting for the ball; every batsman stands in it when the players walk out.
inline constexpr const char* kBatsmanAlert = "batsman_alert_2.a3d";
/// The striker settled at his crease between deliveries, and after a run is cut short at the keeper.
inline constexpr const char* kBatsmanAlertRelaxed = "batsman_alert_1.a3d";
/// The striker after his shot: he walks off the stroke and looks round.
inline constexpr const char* kBatsmanAlertAfterShot = "batsman_alert_3.a3d";
/// From the relaxed stance into the stance as the bowler starts his run-up.
inline constexpr const char* kBatsmanAlertRelaxedToReady = "batsman_alert_transition_1_to_2.a3d";
/// From the after-shot stance back to the relaxed stance.
inline constexpr const char* kBatsmanAlertAfterShotToRelaxed = "batsman_alert_transition_3_to_1.a3d";
/// The non-striker at the bowler's end, backing up as the ball is bowled.
inline constexpr const char* kNonStrikerBackingUp = "non_striker_animations_new_01_07.a3d";
/// The non-striker standing at the bowler's end.
inline constexpr const char* kNonStrikerAlert = "non_striker_alert.a3d";
/// How far the non-striker's idles may carry his pelvis from where he stands, so that a run that
/// starts from them starts from his ground.
inline constexpr double kNonStrikerMostDrift = 1.6;

// ---------------------------------------------------------------------------------------------
// Batsman: shots. Batsman skeleton; the bat (bone 10) must be where the ball passes.

inline constexpr const char* kFrontFootDefence = "front_foot_defence.a3d";
inline constexpr const char* kGuideToThirdMan = "guide_down_to_third_man.a3d";
inline constexpr const char* kSquareCut = "batsman_square_cut_new_01_01.a3d";
/// The square cut against a slower ball (bowled at 16 or less).
inline constexpr const char* kSquareCutMedium = "batsman_square_cut_new_01_01_medium.a3d";
inline constexpr const char* kCoverDrive = "front_foot_cover_drive.a3d";
inline constexpr const char* kStraightDrive = "front_foot_straight_drive.a3d";
inline constexpr const char* kPull = "batsman_pull_lofted_01_02.a3d";
/// The pull against a slower ball (bowled at 16 or less).
inline constexpr const char* kPullMedium = "batsman_pull_lofted_01_02_medium.a3d";
inline constexpr const char* kLegGlance = "leg_glance.a3d";
/// Played by the batting lesson's demonstration.
inline constexpr const char* kSquareDrive = "front_foot_square_drive.a3d";
inline constexpr const char* kSweep = "sweep.a3d";
inline constexpr const char* kLoftedSweep = "lofted_sweep.a3d";
inline constexpr const char* kLoftedDriveToMidOff = "lofted_drive_towards_mid_off.a3d";

/// The computer's shots by shot id (0..11); ids outside are no shot.
inline constexpr std::array<const char*, 12> kShotById{
    kFrontFootDefence,
    kGuideToThirdMan,
    kSquareCutMedium,
    kCoverDrive,
    kStraightDrive,
    kStraightDrive,
    kStraightDrive,
    kPull,
    kPull,
    kLegGlance,
    kGuideToThirdMan,
    kFrontFootDefence,
};

/// Every shot a striker can play in a match, with how far to his off side the ball passes him when
/// the side-step has brought him to it (a right-hander's; mirrored for a left-hander), and the lengths
/// of ball that the swipes give it against. A full ball comes off the pitch just in front of him, low
/// (from the ground to about 0.7 m) and early in the stroke; a short one later and from 0.9 m to
/// bouncer height (1.6 m). The blade must be where such a ball passes from kShotBladeReadyMs on.
struct ShotReach {
    const char* clip = nullptr;
    double offSide = 0.0;
    bool servesFull = false;
    bool servesShort = false;
};
/// The defence takes no side-step; the ball passes where it comes. The sweeps are never played at
/// a ball.
inline constexpr std::array<ShotReach, 10> kShotReaches{{
    {kLegGlance, 30000.0 / 65536.0, true, true},
    {kStraightDrive, 50000.0 / 65536.0, true, true},
    {kPull, 50000.0 / 65536.0, false, true},
    {kPullMedium, 50000.0 / 65536.0, false, true},
    {kCoverDrive, 60000.0 / 65536.0, true, true},
    {kSquareCut, 90000.0 / 65536.0, false, true},
    {kSquareCutMedium, 90000.0 / 65536.0, false, true},
    {kGuideToThirdMan, 90000.0 / 65536.0, true, true},
    {kSweep, 50000.0 / 65536.0, false, false},
    {kLoftedSweep, 50000.0 / 65536.0, false, false},
}};
/// The defence is for a ball at the stumps: one that passes the crease line within this of their
/// line (m), where its blade reaches without a side-step.
inline constexpr double kDefenceFromStumps = 0.45;
/// The striker side-steps only while his shot clip is younger than this.
inline constexpr std::int32_t kShotSideStepWindowMs = 800;
/// From this time of a shot clip on, until kShotBladeThroughMs, the blade is in the ball's path: a
/// player's stroke starts a frame or so before a full ball comes off the pitch at him, and the
/// computer's up to half a second before a short one reaches him.
inline constexpr std::int32_t kShotBladeReadyMs = 90;
inline constexpr std::int32_t kShotBladeThroughMs = 700;
/// How near a bat point the ball must come to be hit: by a player, by the computer (16.16 squared
/// thresholds 12000 and 20400 at frames under 40 ms).
inline constexpr double kBatReachPlayer = 0.43;
inline constexpr double kBatReachComputer = 0.56;
/// The striker's stumps stand here (the stump collision points' x and z); idles keep the bat off
/// their line.
inline constexpr double kStrikerStumpsX = 6000.0 / 65536.0;
inline constexpr double kStrikerStumpsZ = 811968.0 / 65536.0;

// ---------------------------------------------------------------------------------------------
// Batsmen running between the wickets, walking out and off. Batsman skeleton.

/// Running in place: the match moves the model along the pitch.
inline constexpr const char* kBatsmanRun = "batsman_run.a3d";
/// The slide into the crease at the end of a run: bone 0 carries the batsman on by about
/// kSlideCarry, so that a completed run ends in his ground.
inline constexpr const char* kSlideIntoCompleteRun = "slide_into_complete_run.a3d";
inline constexpr double kSlideCarry = 9.3;
/// Turns at the crease, for another run or back after a cancelled one: each ends turned 180
/// degrees about the vertical with no offset of bone 0 over the ground.
inline constexpr const char* kTurnForNextRun = "turn_around_to_take_next_run.a3d";
inline constexpr const char* kTurnToCancelRun = "turn_around_to_cancel_run.a3d";
/// The batsman's side of a run-out or stumping under review: he runs in along x 0.4 m and
/// stretches his bat for the striker's crease, its toe on the ground kRunOutBatShort short of the
/// popping crease from kRunOutGroundedFromMs to kRunOutGroundedToMs, while the keeper breaks the
/// wicket. The review moves him on along the pitch by the recorded position: 0.15 m for one just
/// out leaves the bat short, 0.31 m for one just in puts it home.
inline constexpr const char* kBatsmanRunOutStumping = "batsman_runout_stumping.a3d";
inline constexpr int kRunOutGroundedFromMs = 500;
inline constexpr int kRunOutGroundedToMs = 600;
inline constexpr double kRunOutBatShort = 0.23;
/// The popping crease stands this far in front of the stumps.
inline constexpr double kCreaseBeforeStumps = 1.22;
/// A new batsman walking in (the striker's), and the other opener's walk.
inline constexpr const char* kWalkToPitch = "batsman_walking_towards_pitch_option_1.a3d";
inline constexpr const char* kWalkToPitchPartner = "batsman_walking_towards_pitch_option_2.a3d";
/// The dismissed batsman walking off.
inline constexpr const char* kWalkToPavilion = "walking_towards_pavillion.a3d";
/// Bat raised for a fifty or a hundred.
inline constexpr const char* kReachingMilestone = "reaching_milestone.a3d";

// ---------------------------------------------------------------------------------------------
// Bowler: run-ups and deliveries, the walk back and the mark. Fielders' skeleton. A run-up
// carries world positions in bone 0 from the bowler's mark to the crease.

inline constexpr const char* kBowlerAlert = "bowler_alert.a3d";
inline constexpr const char* kFastBowling = "bowler_fast_bowling_non_inplace.a3d";
inline constexpr const char* kMediumPace = "bowler_medium_pace_non_inplace.a3d";
inline constexpr const char* kLegSpin = "bowler_leg_spin.a3d";
inline constexpr const char* kOffSpin = "bowler_off_spin.a3d";
/// The bowler walking back to his mark between deliveries, played unturned at the origin: it
/// carries him from where his follow-through ends back down the pitch.
inline constexpr const char* kBowlerReturn = "bowler_return.a3d";
/// A jog, in place: the wicket-keeper's run up to the stumps.
inline constexpr const char* kRunHandmade = "bowler_run_handmade.a3d";

/// A bowling style's run-up: the clip, the clip time at which the ball leaves the hand, and where a
/// replay of the delivery starts.
struct RunUp {
    const char* clip = nullptr;
    std::int32_t releaseMs = 0;
    std::int32_t replayStartMs = 0;
};
/// By bowler style 0..6: fast, medium, leg spin, off spin, leg spin, off spin, medium.
inline constexpr std::array<RunUp, 7> kRunUpByStyle{{
    {kFastBowling, 5970, 5100},
    {kMediumPace, 5360, 5100},
    {kLegSpin, 2735, 700},
    {kOffSpin, 2720, 700},
    {kLegSpin, 2735, 700},
    {kOffSpin, 2720, 700},
    {kMediumPace, 5360, 5100},
}};
/// Where the bowling hand (fielder bone 15) is at the release, in the clip's world positions: the
/// ball starts its flight here.
inline constexpr double kReleaseHandX = 0.5;
inline constexpr double kReleaseHandY = 2.1;
inline constexpr double kReleaseHandZ = -10.5;
/// A run-up that has run longer than this counts as a long one.
inline constexpr std::int32_t kLongRunUpMs = 4000;
/// The non-striker starts backing up this long before the release.
inline constexpr std::int32_t kNonStrikerLeadMs = 1999;

// ---------------------------------------------------------------------------------------------
// Wicket-keeper. Fielders' skeleton; his gloves are the catching hand, bone 16.

inline constexpr const char* kKeeperCrouchAlert = "wicket_keeper_crouch_alert.a3d";
inline constexpr const char* kKeeperStandAlert = "wicket_keeper_stand_alert.a3d";
inline constexpr const char* kKeeperStandToCrouch = "wicket_keeper_stand_to_crouch.a3d";
/// Gathering a delivery: to his right, straight, to his left.
inline constexpr const char* kKeeperGatherRight = "wicket_keeper_collect_throw_right.a3d";
inline constexpr const char* kKeeperGather = "wicket_keeper_collect_throw.a3d";
inline constexpr const char* kKeeperGatherLeft = "wicket_keeper_collect_throw_left.a3d";
/// The gather by the delivery's swing type: below 2 right, 2 straight, above 2 left.
inline constexpr std::array<const char*, 3> kKeeperGatherBySide{kKeeperGatherRight, kKeeperGather,
                                                                kKeeperGatherLeft};
/// The gloves close on the ball this far into a gather; the gather's end ends the delivery, at
/// about kKeeperGatherEndMs.
inline constexpr std::int32_t kKeeperGlovesCloseMs = 460;
inline constexpr std::int32_t kKeeperGatherEndMs = 900;
/// Taking a throw and breaking the wicket: the ball is in the gloves at the first time, the bails
/// fly at the second. The match plays this clip at 0.8 of its speed.
inline constexpr const char* kKeeperStumping = "wicket_keeper_stumping.a3d";
inline constexpr std::int32_t kStumpingBallTakenMs = 400;
inline constexpr std::int32_t kStumpingBailsOffMs = 560;
/// The keeper's side of a run-out or stumping under review.
inline constexpr const char* kKeeperRunOutStumping = "wicket_keeper_runout_stumping.a3d";
inline constexpr const char* kKeeperRightCatch = "wicket_keeper_right_catch.a3d";
inline constexpr const char* kKeeperMissedBatsman = "wicket_keeper_catch_ball_missed_batsman.a3d";
inline constexpr const char* kKeeperMissFieldLeft = "wicket_keeper_miss_field_left.a3d";
inline constexpr const char* kKeeperMissFieldRight = "wicket_keeper_miss_field_right.a3d";

// ---------------------------------------------------------------------------------------------
// Fielders. Fielders' skeleton; the ball sits in the catching hand, bone 16.

/// Waiting in place, walking in with the bowler. Also the bowler after his delivery.
inline constexpr const char* kFielderAlert = "fielder_alert.a3d";
inline constexpr const char* kFielderCrouchedAlert = "fielder_crouched_alert.a3d";
inline constexpr const char* kFielderCrouchedToWalk = "fielder_crouched_alert_to_walk.a3d";
inline constexpr const char* kFielderCrouchedToWalkFourSteps =
    "fielder_crouched_alert_to_walk_four_steps.a3d";
/// Running, in place: the match moves the model.
inline constexpr const char* kFielderRun = "fielder_run.a3d";
/// Slowing from a run to a stop as the ball nears the rope, in place.
inline constexpr const char* kFielderRunStopInPlace = "fielder_run_stop_part_inplace.a3d";
/// A run brought to a stop (the registered name keeps its spelling).
inline constexpr const char* kFielderRunStop = "fieldier_run_stop.a3d";
inline constexpr const char* kFielderMissField = "fielder_miss_field.a3d";
inline constexpr const char* kFielderAppeal = "fielder_appeal.a3d";
inline constexpr const char* kFielderCallingLeft = "fielder_calling_left.a3d";
inline constexpr const char* kFielderCallingRight = "fielder_calling_right.a3d";
inline constexpr const char* kFielderForCalling = "fielder_for_calling.a3d";
inline constexpr const char* kFielderDiveStandThrow = "fielder_dive_stand_throw.a3d";
inline constexpr const char* kFielderDiveToField = "fielder_dive_to_field_ball.a3d";

/// Picking the ball up and throwing it to the keeper, in place: the ball is in the hand from the
/// hold time and leaves it at the release. The match plays the first two at 1.25 of their speed.
struct Pickup {
    const char* clip = nullptr;
    std::int32_t holdMs = 0;
    std::int32_t releaseMs = 0;
};
inline constexpr const char* kQuickPickup = "fielding_quick_pick_up_new_01_04.a3d";
inline constexpr const char* kPickupAndThrow = "fielder_action_new_01_17.a3d";
inline constexpr const char* kStraightCollect = "fielder_straight_collect_new_01_10.a3d";
inline constexpr std::array<Pickup, 3> kPickups{{
    {kQuickPickup, 249, 820},
    {kPickupAndThrow, 300, 1220},
    {kStraightCollect, 648, 1480},
}};
/// The hold time as the fielding code derives it from the time it is given, hold / 2 + hold / 4:
/// 333 gives 249, 400 gives 300, 865 gives 648.
[[nodiscard]] constexpr std::int32_t PickupHoldMs(std::int32_t givenMs) { return givenMs / 2 + givenMs / 4; }

/// Catches: the hands close on the ball at the close time, and the match starts the clip 100 ms
/// before it. A catch off a no-ball goes on into the straight collect after kCatchCollectAfterMs,
/// from its kCatchCollectFromMs, and throws once that has run past kCatchThrowAfterMs; both
/// catches outlast kCatchLeastMs.
struct Catch {
    const char* clip = nullptr;
    std::int32_t closeMs = 0;
};
inline constexpr const char* kCatchForward = "fielder_catch_forward.a3d";
inline constexpr const char* kCatchHigh = "fielder_catch_high.a3d";
inline constexpr std::array<Catch, 2> kCatches{{{kCatchForward, 800}, {kCatchHigh, 1100}}};
inline constexpr std::int32_t kCatchStartBeforeCloseMs = 100;
inline constexpr std::int32_t kCatchCollectAfterMs = 1000;
inline constexpr std::int32_t kCatchCollectFromMs = 1150;
inline constexpr std::int32_t kCatchThrowAfterMs = 1400;
inline constexpr std::int32_t kCatchLeastMs = 1100;
inline constexpr const char* kCatchDive = "fielder_catch_dive.a3d";
inline constexpr const char* kCatchJump = "fielder_catch_jump.a3d";
inline constexpr const char* kCatchJumpCelebrate = "fielder_catch_jump_celebrate.a3d";
/// Fielder and bowler idles stay shorter than this.
inline constexpr std::int32_t kFielderIdleMostMs = 4000;

// ---------------------------------------------------------------------------------------------
// Umpire: the signals and his stance. The umpire's skeleton; he stands at the origin, so his clips
// carry world positions.

inline constexpr const char* kUmpireAlert = "umpire_alert.a3d";
inline constexpr const char* kUmpireFour = "umpire_four.a3d";
inline constexpr const char* kUmpireSix = "umpire_six.a3d";
inline constexpr const char* kUmpireOut = "umpire_out.a3d";
inline constexpr const char* kUmpireNotOut = "umpire_not_out.a3d";
inline constexpr const char* kUmpireThirdUmpire = "umpire_third_umpire_required.a3d";
inline constexpr const char* kUmpireWide = "umpire_wide_ball.a3d";
inline constexpr const char* kUmpireNoBall = "umpire_no_ball.a3d";
/// The free-hit signal (the registered name keeps its spelling).
inline constexpr const char* kUmpireFreeHit = "umpire_frehit_with_runout.a3d";
/// The signal by the umpire page's code 1..9; code 6 is no signal (null).
inline constexpr std::array<const char*, 10> kUmpireSignalByCode{
    nullptr, kUmpireFour, kUmpireSix,    kUmpireOut,     kUmpireNotOut, kUmpireThirdUmpire,
    nullptr, kUmpireWide, kUmpireNoBall, kUmpireFreeHit,
};
/// A signal ends this long before its clip does.
inline constexpr std::int32_t kSignalTailMs = 300;

// ---------------------------------------------------------------------------------------------
// The toss: two bowlers (fielders' skeleton), the umpire who flips the coin, and the coin.

inline constexpr const char* kTossPlayerFirst = "bowler_toss_op_1.a3d";
inline constexpr const char* kTossPlayerSecond = "bowler_toss_op_2.a3d";
inline constexpr const char* kUmpireToss = "umpire_toss.a3d";
inline constexpr const char* kCoinToss = "coin_toss.a3d";

// ---------------------------------------------------------------------------------------------
// Scenes. Each actor stands at the origin and its clip carries world positions, at the places of
// game/shell/assets/SceneMarks.h that the camera paths film; a scene lasts as long as its clip or
// its camera path. The openers' walk out, the walk off, the milestone and the run-out review above
// are played the same way.

/// The players' entry: the two openers, five fielders (fielders' skeleton), the umpire.
inline constexpr std::array<const char*, 2> kEntryBatsmen{"batsman_1_entry_scene.a3d",
                                                          "batsman_2_entry_scene.a3d"};
inline constexpr std::array<const char*, 5> kEntryFielders{
    "bowler_1_entry_scene.a3d", "bowler_2_entry_scene.a3d", "bowler_3_entry_scene.a3d",
    "bowler_4_entry_scene.a3d", "bowler_5_entry_scene.a3d"};
inline constexpr const char* kUmpireEntry = "umpire_entry_scene.a3d";

/// Walking off at the end of a session: two batsmen, the fielders by (slot mod 5), the umpire.
inline constexpr std::array<const char*, 2> kEndBatsmen{"batsman_1_end_cutscene.a3d",
                                                        "batsman_2_end_cutscene.a3d"};
inline constexpr std::array<const char*, 5> kEndFielders{
    "bowler_1_end_cutscene.a3d", "bowler_2_end_cutscene.a3d", "bowler_3_end_cutscene.a3d",
    "bowler_4_end_cutscene.a3d", "bowler_5_end_cutscene.a3d"};
inline constexpr const char* kUmpireEnd = "umpire_end_cutscene.a3d";
/// The walk-off scene ends on Continue or after this long.
inline constexpr std::int32_t kEndSceneMs = 7000;

/// The tea break: the striker, and the first seven fielders by slot (fielders' skeleton; the
/// second is dressed as a batsman).
inline constexpr const char* kTeaBatsman = "batsman_1_teabreak_scene.a3d";
inline constexpr const char* kTeaBatsmanPartner = "batsman_2_teabreak_scene.a3d";
inline constexpr std::array<const char*, 7> kTeaFielders{
    "bowler_drinksboy_teabreak_scene.a3d", "bowler_batsmandress_2_teabreak_scene.a3d",
    "bowler_1_teabreak_scene.a3d",         "bowler_2_teabreak_scene.a3d",
    "bowler_3_teabreak_scene.a3d",         "bowler_4_teabreak_scene.a3d",
    "bowler_5_teabreak_scene.a3d"};
/// The tea scene ends on Continue or after this long.
inline constexpr std::int32_t kTeaSceneMs = 8000;

/// The batting side's win: two batsmen, and four fielding-side players dressed as batsmen.
inline constexpr std::array<const char*, 2> kBatsmanWinBatsmen{"batsman_1_batsman_winning.a3d",
                                                               "batsman_2_batsman_winning.a3d"};
inline constexpr std::array<const char*, 4> kBatsmanWinTeammates{
    "bowler_1_batsmandress_batsman_winning.a3d", "bowler_2_batsmandress_batsman_winning.a3d",
    "bowler_3_batsmandress_batsman_winning.a3d", "bowler_4_batsmandress_batsman_winning.a3d"};
/// The fielding side's win: the two batsmen, six fielders.
inline constexpr std::array<const char*, 2> kBowlerWinBatsmen{"batsman_1_bowler_winning_scene.a3d",
                                                              "batsman_2_bowler_winning_scene.a3d"};
inline constexpr std::array<const char*, 6> kBowlerWinFielders{
    "bowler_1_bowler_winning_scene.a3d", "bowler_2_bowler_winning_scene.a3d",
    "bowler_3_bowler_winning_scene.a3d", "bowler_4_bowler_winning_scene.a3d",
    "bowler_5_bowler_winning_scene.a3d", "bowler_6_bowler_winning_scene.a3d"};

/// The cheer dancers' two routines.
inline constexpr const char* kCheerDancerFirst = "cheergirls_step_1_model_1.a3d";
inline constexpr const char* kCheerDancerSecond = "cheergirls_step_1_model_2.a3d";

/// Every clip's longest time: the engine refuses longer clips.
inline constexpr std::int32_t kClipMostMs = 32000;

}  // namespace player_clips
