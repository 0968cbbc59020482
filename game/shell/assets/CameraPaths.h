#pragma once
// The camera paths (.cam) that the camera manager plays on its cinematic camera. The match content
// loading registers them with the animation manager.

#include <array>

namespace camera_paths {

/// Run-up paths, by the bowler's style.
inline constexpr const char* kFastBowling = "camera_fast_bowling.cam";
inline constexpr const char* kMediumPace = "camera_bowler_medium_pace.cam";
inline constexpr const char* kLegSpin = "camera_bowler_leg_spin.cam";
inline constexpr const char* kOffSpin = "camera_bowler_off_spin.cam";
/// The stadium fly-over before a match (camera view 8).
inline constexpr const char* kIntro = "intro1.cam";

inline constexpr std::array<const char*, 5> kManagerPaths{kFastBowling, kMediumPace, kLegSpin, kOffSpin,
                                                          kIntro};

}  // namespace camera_paths
