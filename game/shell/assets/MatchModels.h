#pragma once
// The models, pivot clips and textures of a match that are not players: the ground, the stumps, the
// ball, the pitch marker, the ground shadow and the drinks box, with what the game expects of each.
// The match content loading loads them by these names and the generator writes them. Positions are
// metres from the middle of the pitch, y up, the striker's end at positive z.

#include <array>
#include <cstdint>

namespace match_models {

/// The ground: pitch, outfield, rope, boards, stands with their crowd, sight screens, light towers
/// and sky, in world space, with the bowler's-end stumps. The same model serves every venue.
inline constexpr const char* kStadium = "crk_hr_pallekele_iphonenight.m3d";
/// The boundary rope's distance from the middle of the pitch.
inline constexpr double kBoundaryRadius = 68.66;

/// The ball, drawn with one of two textures set on its first material.
inline constexpr const char* kBall = "ball.m3d";
inline constexpr const char* kBallTextureTest = "ball.tga";           ///< Red, for Test matches.
inline constexpr const char* kBallTextureLimited = "ball_white.tga";  ///< Limited-overs play.
/// The black quads of the ball's and the players' flat shadows, and the ball-path quad.
inline constexpr const char* kShadowQuadTexture = "slash.png";

/// The pitch marker, drawn at `kMarkerScale` of its own size, tilted to a pitch of 348 degrees,
/// with a looping pivot clip.
inline constexpr const char* kMarker = "marker.m3d";
inline constexpr const char* kMarkerClip = "marker.piv";
inline constexpr double kMarkerScale = 0.02;

/// The stumps. Each model stands at the origin and carries the world position of the striker's
/// stumps; its pivot clip shows the stumps whole at frame 0 and then breaks them.
struct StumpsFiles {
    const char* model = nullptr;
    const char* clip = nullptr;
};
/// Bowled: the striker's stumps in play.
inline constexpr StumpsFiles kStumps{"stumps.m3d", "stumps.piv"};
/// The third umpire's review of a run out or stumping. It starts at frame `kReviewWholeFrame`,
/// which still shows the stumps whole, and steps forward from there.
inline constexpr StumpsFiles kStumpsReview{"stumps_runout_stumping.m3d", "stumps_runout_stumping.piv"};
/// Broken by a throw: the keeper facing the throw within 150 degrees breaks the normal ones,
/// otherwise the reverse ones, which fly the other way.
inline constexpr StumpsFiles kStumpsRunOut{"stumps_normal_runout.m3d", "stumps_normal_runout.piv"};
inline constexpr StumpsFiles kStumpsReverseRunOut{"stumps_reverse_runout.m3d", "stumps_reverse_runout.piv"};
inline constexpr std::array<StumpsFiles, 4> kAllStumps{kStumps, kStumpsReview, kStumpsRunOut,
                                                       kStumpsReverseRunOut};
inline constexpr std::int32_t kReviewWholeFrame = 16;
/// The review's stumps lie still from this frame on.
inline constexpr std::int32_t kReviewLastFrame = kReviewWholeFrame + 60;
/// Where the striker's middle stump stands (the ball's stump test points share its x and z).
inline constexpr std::array<double, 3> kStrikerStumps{0.0916, 0.0, 12.3896};

/// The flat ground shadow under a character's two bones: drawn at y = `kShadowHeight`, turned 90
/// degrees about x and squeezed to half its depth; it must still show above the grass.
inline constexpr const char* kCharacterShadow = "shadow_characters.m3d";
inline constexpr double kShadowHeight = -0.0458;

/// The drinks box of the tea break, with its pivot clip; the model stands at the origin and the box
/// on the grass at `kDrinksBoxSpot`, beside the pitch, where the players gather round it. Its lid
/// opens over the clip's first second.
inline constexpr const char* kDrinksBox = "drinksbox_teabreak_scene.m3d";
inline constexpr const char* kDrinksBoxClip = "drinksbox_teabreak_scene.piv";
inline constexpr std::array<double, 3> kDrinksBoxSpot{3.2, 0.0, -1.0};

/// The menu registers this pivot clip at each entry; nothing plays it.
inline constexpr const char* kMenuLogoClip = "brisval_logo.piv";

/// Every pivot clip the game loads.
inline constexpr std::array<const char*, 7> kPivotClips{
    kMarkerClip,    kStumps.clip, kStumpsReview.clip, kStumpsRunOut.clip, kStumpsReverseRunOut.clip,
    kDrinksBoxClip, kMenuLogoClip};

}  // namespace match_models
