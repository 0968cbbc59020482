#pragma once
// The camera paths (.cam) that the cinematic camera plays: the bowlers' run-up views that the camera
// manager picks by style, the stadium fly-overs, and the paths of the umpire's signals and the cut
// scenes. The match content loading and the stadium register them with the animation manager; the
// generator writes every one of them. A path's translation keys are the view translation and every
// frame carries a key.

#include <array>

namespace camera_paths {

/// Run-up paths, by the bowler's style. Each ends on the standing view of play: the camera manager
/// shows the last pose of the path between deliveries.
inline constexpr const char* kFastBowling = "camera_fast_bowling.cam";
inline constexpr const char* kMediumPace = "camera_bowler_medium_pace.cam";
inline constexpr const char* kLegSpin = "camera_bowler_leg_spin.cam";
inline constexpr const char* kOffSpin = "camera_bowler_off_spin.cam";
inline constexpr std::array<const char*, 4> kRunUps{kFastBowling, kMediumPace, kLegSpin, kOffSpin};
/// The run-up path of each bowler style 0 to 6 (a style outside has none).
inline constexpr std::array<const char*, 7> kRunUpByStyle{kFastBowling, kMediumPace, kLegSpin,   kLegSpin,
                                                          kLegSpin,     kOffSpin,    kMediumPace};

/// The fly-over of camera view 8.
inline constexpr const char* kIntro = "intro1.cam";

inline constexpr std::array<const char*, 5> kManagerPaths{kFastBowling, kMediumPace, kLegSpin, kOffSpin,
                                                          kIntro};

/// The stadium's fly-over tracks, in the order the stadium registers them (the third name is
/// registered twice). The intro scene plays `kStadiumFlyOver`; it lasts more than 12 s so that the
/// pre-match card gets its turn.
inline constexpr const char* kFlyOverWhitcombePark = "crk_hr_whitcombe_park_stadium.cam";
inline constexpr const char* kStadiumFlyOver = "crk_hr_pallekele_stadium.cam";
inline constexpr const char* kFlyOverMarlowOval = "crk_hr_marlow_oval_stadium.cam";
inline constexpr const char* kFlyOverDhaka = "crk_hr_dhaka_stadium.cam";
inline constexpr const char* kFlyOverChittagong = "crk_hr_chittagong_stadium.cam";
inline constexpr std::array<const char*, 6> kStadiumTracks{kFlyOverWhitcombePark, kStadiumFlyOver,
                                                           kFlyOverMarlowOval,    kFlyOverDhaka,
                                                           kFlyOverMarlowOval,    kFlyOverChittagong};

/// The umpire's signals, by the umpire page's signal code (1 four ... 9 free hit; 0 and 6 have no
/// path).
inline constexpr const char* kUmpireFour = "camera_umpire_four.cam";
inline constexpr const char* kUmpireSix = "camera_umpire_six.cam";
inline constexpr const char* kUmpireOut = "camera_umpire_out.cam";
inline constexpr const char* kUmpireNotOut = "camera_umpire_not_out.cam";
inline constexpr const char* kUmpireThirdUmpire = "camera_umpire_third_umpire_required.cam";
inline constexpr const char* kUmpireWide = "camera_umpire_wide_ball.cam";
inline constexpr const char* kUmpireNoBall = "camera_umpire_no_ball.cam";
inline constexpr const char* kUmpireFreeHit = "camera_umpire_free_hit_with_runout.cam";
inline constexpr std::array<const char*, 10> kUmpireSignals{
    nullptr, kUmpireFour, kUmpireSix,    kUmpireOut,    kUmpireNotOut, kUmpireThirdUmpire,
    nullptr, kUmpireWide, kUmpireNoBall, kUmpireFreeHit};
/// Registered with the signals; no page plays it.
inline constexpr const char* kUmpireCommon = "camera_common_umpire.cam";

/// Cut scenes.
inline constexpr const char* kToss = "camera_toss.cam";
inline constexpr const char* kEntryScene = "camera_entry_scene.cam";
inline constexpr const char* kBatsmanWalkIn = "batsman_walking_towards_pitch_camera.cam";
inline constexpr const char* kBatsmanWalkOff = "walking_towards_pavillion.cam";
inline constexpr const char* kBowlerReturn = "camera_bowler_return.cam";
inline constexpr const char* kAppeal = "camera_bowler_return_option_1.cam";
inline constexpr const char* kAgonyWhenOut = "camera_agony_when_out.cam";
inline constexpr const char* kMilestone = "camera_reaching_milestone.cam";
inline constexpr const char* kBoundaryAgony = "camera_bowler_agony_action_when_hit_for_boundary.cam";
inline constexpr const char* kRunOutReview = "camera_runout_stumping_op_1.cam";
/// The end-of-over ball-path view; it outlasts the ball's replay along its recorded path.
inline constexpr const char* kHawkEye = "hawk.cam";
inline constexpr const char* kCheerleaders = "camera_cheergirls_step_1.cam";
inline constexpr const char* kEndOfDay = "camera_end_cutscene.cam";
inline constexpr const char* kWalkingEndOfMatch = "camera_walking_end_cutscene.cam";
inline constexpr const char* kTeaBreak = "camera_teabreak_scene.cam";
inline constexpr const char* kBatsmanWinning = "camera_batsman_winning.cam";
inline constexpr const char* kBowlerWinning = "camera_bowler_winning_scene.cam";

/// Every path the game loads, each once: what the generator must write.
inline constexpr std::array<const char*, 36> kAll{
    kFastBowling,          kMediumPace,     kLegSpin,           kOffSpin,      kIntro,
    kFlyOverWhitcombePark, kStadiumFlyOver, kFlyOverMarlowOval, kFlyOverDhaka, kFlyOverChittagong,
    kUmpireFour,           kUmpireSix,      kUmpireOut,         kUmpireNotOut, kUmpireThirdUmpire,
    kUmpireWide,           kUmpireNoBall,   kUmpireFreeHit,     kUmpireCommon, kToss,
    kEntryScene,           kBatsmanWalkIn,  kBatsmanWalkOff,    kBowlerReturn, kAppeal,
    kAgonyWhenOut,         kMilestone,      kBoundaryAgony,     kRunOutReview, kHawkEye,
    kCheerleaders,         kEndOfDay,       kWalkingEndOfMatch, kTeaBreak,     kBatsmanWinning,
    kBowlerWinning};

}  // namespace camera_paths
