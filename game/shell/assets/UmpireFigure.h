#pragma once
// The umpire's and the coin's figures: their skeletons' bones by position in the bone list, as
// their bone clips key them and the game reads them. The umpire's model is "umpire_qv.m3d" with its
// coupler "umpire_qv.bvc"; the coin's "coin_toss.m3d" (character_files). Both stand at the origin:
// their clips carry where they are on the ground.

#include <array>
#include <cstdint>

namespace umpire_bone {
enum : std::uint8_t {
    kPelvis = 0,  ///< The root; its translation is where the umpire stands.
    kSpineLow = 1,
    kSpineMid = 2,
    kSpineHigh = 3,
    kUpperBody = 4,
    kNeck = 5,
    kHead = 6,
    kHat = 7,
    kLeftShoulder = 8,
    kLeftUpperArm = 9,
    kLeftForearm = 10,
    kLeftHand = 11,
    kLeftFingers = 12,
    kRightShoulder = 13,
    kRightUpperArm = 14,
    kRightForearm = 15,
    kRightHand = 16,
    kRightFingers = 17,
    kLeftThigh = 18,
    kLeftKnee = 19,
    kLeftAnkle = 20,  ///< Under it the toss draws the toss umpire's shadow.
    kRightThigh = 21,
    kRightKnee = 22,
    kRightAnkle = 23,
    kLeftThumb = 24,
    kRightThumb = 25,
    kCollar = 26,
    kCoatTail = 27,  ///< The back of the coat below the waist.
    kLeftFoot = 28,  ///< On the ground under the middle of the foot; the match's shadows go here.
    kLeftToes = 29,
    kLeftSole = 30,  ///< On the ground under the ankle.
    kRightSole = 31,
    kRightFoot = 32,
    kRightToes = 33,
    kCount = 34,
};
}  // namespace umpire_bone

namespace umpire_figure {
/// Bones under which the play pages draw the umpire's shadows, and the toss its toss umpire's.
inline constexpr std::array<std::int32_t, 2> kShadowBones{umpire_bone::kLeftFoot, umpire_bone::kRightFoot};
inline constexpr std::array<std::int32_t, 2> kTossShadowBones{umpire_bone::kLeftAnkle,
                                                              umpire_bone::kRightAnkle};
/// The umpire's own clothes, which his model names.
inline constexpr const char* kUmpireKit = "umpire_dress_qv.png";
/// The coin's face and edge.
inline constexpr const char* kCoinTexture = "coin_toss.png";
}  // namespace umpire_figure

/// The coin: one bone at its middle.
namespace coin_bone {
enum : std::uint8_t { kCoin = 0, kCount = 1 };
}  // namespace coin_bone
