#pragma once
// The player figures of a match: their model, coupler and kit-animation files by skin tone, the
// bones of their skeletons that the game reads, and the vertices it picks out of their meshes.
// The generator builds the figures from the same numbers.

#include <array>
#include <cstddef>
#include <cstdint>

namespace player_figures {

/// Skin tones, as byte 3 of a player's properties gives them.
enum SkinTone : std::uint8_t { kToneDusky = 0, kToneDark = 1, kToneFair = 2 };
inline constexpr std::size_t kToneCount = 3;

/// The files of one figure. The model names its kit animation itself; the coupler is loaded onto the
/// model right after it. A figure without a kit animation has null there.
struct FigureFiles {
    const char* model = nullptr;
    const char* coupler = nullptr;
    const char* kitAnimation = nullptr;
};

/// Batsmen of the batting side, by skin tone.
inline constexpr std::array<FigureFiles, kToneCount> kBatsman{{
    {"batsman_qv_dusky.m3d", "batsman_qv_dusky.bvc", "batsman_qv_dusky.ani"},
    {"batsman_qv_dark.m3d", "batsman_qv_dark.bvc", "batsman_qv_dark.ani"},
    {"batsman_qv_fair.m3d", "batsman_qv_fair.bvc", "batsman_qv_fair.ani"},
}};
/// Fielders and bowlers, by skin tone.
inline constexpr std::array<FigureFiles, kToneCount> kBowler{{
    {"bowler_qv_dusky.m3d", "bowler_qv_dusky.bvc", "bowler_qv_dusky.ani"},
    {"bowler_qv_dark.m3d", "bowler_qv_dark.bvc", "bowler_qv_dark.ani"},
    {"bowler_qv_fair.m3d", "bowler_qv_fair.bvc", "bowler_qv_fair.ani"},
}};
/// The wicket-keeper, by skin tone; he shares the fielders' skeleton and wears a batting kit.
inline constexpr std::array<FigureFiles, kToneCount> kWicketKeeper{{
    {"wicketkeeper_qv_dusky.m3d", "wicketkeeper_qv_dusky.bvc", nullptr},
    {"wicketkeeper_qv_dark.m3d", "wicketkeeper_qv_dark.bvc", nullptr},
    {"wicketkeeper_qv_fair.m3d", "wicketkeeper_qv_fair.bvc", nullptr},
}};

/// Kit-animation frames: the kit as painted, and the kit turned for a figure drawn mirrored (a
/// left-handed batsman), so that its lettering still reads.
inline constexpr std::int32_t kKitFrameNormal = 0;
inline constexpr std::int32_t kKitFrameMirrored = 1;

/// The batsman's skeleton, by position in the bone list. Parents come before their children.
namespace batsman_bone {
enum : std::uint8_t {
    kPelvis = 0,  ///< The root; its translation is the clip's motion over the ground.
    kSpineLow = 1,
    kLeftThigh = 2,
    kRightThigh = 3,
    kSpineMid = 4,
    kSpineHigh = 5,
    kUpperBody = 6,  ///< The chest.
    kRightUpperArm = 7,
    kRightForearm = 8,
    kRightHand = 9,  ///< The bottom hand on the handle.
    kBat = 10,       ///< Held in the right hand; its origin is the middle of the blade's shoulder.
    kLeftUpperArm = 11,
    kLeftForearm = 12,
    kLeftHand = 13,
    kNeck = 14,
    kHead = 15,
    kLeftKnee = 16,  ///< The left shin, from the knee; the front leg of a right-hander.
    kLeftFoot = 17,
    kLeftToes = 18,
    kRightKnee = 19,
    kRightFoot = 20,
    kRightToes = 21,
    kCount = 22,
};
}  // namespace batsman_bone

/// The skeleton of fielders, bowlers and the wicket-keeper.
namespace fielder_bone {
enum : std::uint8_t {
    kPelvis = 0,
    kSpineLow = 1,
    kSpineMid = 2,
    kSpineHigh = 3,
    kUpperBody = 4,
    kNeck = 5,
    kHead = 6,
    kLeftShoulder = 7,
    kLeftUpperArm = 8,
    kLeftForearm = 9,
    kLeftHand = 10,
    kLeftFingers = 11,
    kRightShoulder = 12,
    kRightUpperArm = 13,
    kRightForearm = 14,
    kBowlingHand = 15,   ///< The right hand, which bowls and throws.
    kCatchingHand = 16,  ///< The fingers of the right hand, which hold the ball.
    kRightThumb = 17,
    kLeftThigh = 18,
    kLeftKnee = 19,
    kLeftFoot = 20,
    kRightThigh = 21,
    kRightKnee = 22,
    kRightFoot = 23,
    kLeftToes = 24,
    kRightToes = 25,
    kCount = 26,
};
}  // namespace fielder_bone

/// The bat: of the vertices whose first bone is the bat, in mesh order, these two are the corners
/// of the blade's toe. The bat's collision points run from the bat bone to each of them.
inline constexpr std::size_t kBatToeCornerA = 1;
inline constexpr std::size_t kBatToeCornerB = 14;
inline constexpr std::size_t kBatLeastVertices = 15;
/// The striker's bat is drawn larger: the first scale key of the bat's track in his clip becomes
/// this (16.16; x is the blade's thickness, y its length, z its width).
inline constexpr std::array<std::int32_t, 3> kEnlargedBatScale{65536, 95536, 95536};

/// The ball in the hand: of the vertices whose first bone is the catching hand, in mesh order,
/// this one is where the ball sits; the match keeps room for this many of them.
inline constexpr std::size_t kBallInHandVertex = 1;
inline constexpr std::size_t kCatchingHandMostVertices = 100;

/// Bones under which the ground shadows are drawn.
inline constexpr std::array<std::int32_t, 2> kBatsmanShadowBones{batsman_bone::kLeftFoot,
                                                                 batsman_bone::kRightFoot};
inline constexpr std::array<std::int32_t, 2> kFielderShadowBones{fielder_bone::kLeftFoot,
                                                                 fielder_bone::kRightFoot};

}  // namespace player_figures
