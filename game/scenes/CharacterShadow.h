#pragma once
// The flat ground shadows under a character: one copy of the match's shadow model under each of two
// of its bones.

#include <array>
#include <cstdint>

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"

class Model;
class Puppet;
class Renderer;

/// Heights of the two shadows (16.16 m), just under the grass; the second sits a little higher so
/// that where the two overlap one of them wins the depth test cleanly.
inline constexpr Fixed kFirstShadowHeight = -3000;
inline constexpr Fixed kSecondShadowHeight = -2915;
/// The shadow model lies flat: turned 90 degrees about x (16.16 degrees) and squeezed to half its
/// depth.
inline constexpr Fixed kShadowPitch = 90 * kFixedOne;
inline constexpr Vector3 kShadowScale{kFixedOne, kFixedOne, kFixedOne / 2};

/// Where the two shadows lie for bones at `first` and `second` (world positions): under each bone on
/// the ground, whatever the bone's height.
[[nodiscard]] std::array<Vector3, 2> ShadowSpots(Vector3 first, Vector3 second);

/// Draws `shadow` (the match's shadow model, borrowed) under bones `boneA` and `boneB` of `puppet`,
/// placing and re-posing the model for each copy. Nothing without a puppet; a bone the puppet lacks
/// counts as its origin.
void RenderCharacterShadow(Renderer& renderer, Model& shadow, const Puppet* puppet, std::int32_t boneA,
                           std::int32_t boneB);
