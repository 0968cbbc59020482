#pragma once
// Where the actors of the scenes stand on the ground, shared by their clips and by the camera paths
// that film them: metres from the middle of the pitch, y up, the striker's end at +z. A scene's
// actors stand at the origin and their clips carry these places.

#include <array>
#include <cstdint>

namespace scene_marks {

using Place = std::array<double, 3>;

/// The umpire at the bowler's end, behind the stumps and a little to the off side, where he
/// watches the delivery and gives his signals (facing +z).
inline constexpr Place kUmpire{-0.7, 0.0, -14.6};
/// The toss, on the square beside the pitch: the umpire between the two captains.
inline constexpr Place kToss{5.0, 0.0, 0.0};
/// The gap in the boundary boards through which the players walk in and out, on the +x side
/// towards the striker's end, with the players' tunnel in the stands behind it.
inline constexpr Place kPavilionGate{67.4, 0.0, 25.0};
/// Where the striker takes guard and where the non-striker waits.
inline constexpr Place kStriker{0.555, 0.0, 10.93};
inline constexpr Place kNonStriker{-1.35, 0.0, -12.32};
/// Where every run-up leaves the bowler after his follow-through: he appeals from here, and walks
/// back to his mark from here.
inline constexpr Place kBowlerFollowThrough{1.3, 0.0, -8.7};
/// The bowler's appeal: the scene puts him back on his waiting stance, which stands him on the
/// middle of the pitch, and steps him two metres aside to here; the clip turns him round to the
/// umpire behind him.
inline constexpr Place kAppeal{2.0, 0.0, 0.0};
/// The middle of the pitch, where the winners gather.
inline constexpr Place kPitchMiddle{0.0, 0.0, 0.0};
/// The two cheer dancers, side by side on the grass inside the boundary boards on the +x side,
/// facing the square (they face -x).
inline constexpr std::array<Place, 2> kCheerDancers{{{57.6, 0.0, 40.2}, {58.8, 0.0, 38.0}}};
/// The dismissed batsman's walk from the striker's crease straight towards the gate: he sets off
/// from standing, at full pace after `kWalkOffRampMs`, and covers `kWalkOffMetres` by
/// `kWalkOffPaceMs`; his clip and the camera that follows him both keep to this pace.
inline constexpr double kWalkOffMetres = 13.0;
inline constexpr std::int32_t kWalkOffPaceMs = 9000;
inline constexpr std::int32_t kWalkOffRampMs = 600;
/// How long the walk-off clip lasts: he walks on at the same pace to its end.
inline constexpr std::int32_t kWalkOffClipMs = 9600;
/// A batsman's walk in to his crease: `kWalkInMetres` from beside the gate's line, done by
/// `kWalkInPaceMs`, then he turns to face down the pitch. The tracking views stand a few metres from
/// where it begins, so it is kept short.
inline constexpr double kWalkInMetres = 5.0;
inline constexpr std::int32_t kWalkInPaceMs = 6500;

}  // namespace scene_marks
