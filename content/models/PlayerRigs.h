#pragma once
// The players' skeletons in their binding pose, and the way the batsman holds his bat. Bone
// numbers are the game's (game/shell/assets/PlayerFigures.h).
//
// The binding pose: standing straight, feet under the hips, arms hanging away from the body at 45
// degrees with the palms towards the thighs and the thumbs forward.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/models/Skeleton.h"

/// A rigid placement: a turn, then a move. Applied to a point p it gives turn·p + position.
struct Placement {
    glm::dvec3 position{};
    glm::dquat turn{1.0, 0.0, 0.0, 0.0};

    [[nodiscard]] glm::dvec3 Apply(const glm::dvec3& p) const { return turn * p + position; }
    [[nodiscard]] Placement operator*(const Placement& inner) const {
        return {Apply(inner.position), turn * inner.turn};
    }
    [[nodiscard]] Placement Inverse() const {
        const glm::dquat back = glm::conjugate(turn);
        return {-(back * position), back};
    }
};

/// The directions of a hand in its binding pose: along the fingers, out of the palm, and towards
/// the thumb (the three are at right angles).
struct HandAxes {
    glm::dvec3 fingers{};
    glm::dvec3 palm{};
    glm::dvec3 thumb{};
};

/// Right and left hand as the binding pose holds them.
[[nodiscard]] HandAxes BindingHand(bool right);

[[nodiscard]] Skeleton BatsmanSkeleton();
[[nodiscard]] Skeleton FielderSkeleton();

/// The bat's measurements, in the bat bone's space: the origin is the middle of the blade's
/// shoulder, +y runs up the handle, +x out of the face and z across the blade.
namespace bat_size {
inline constexpr double kBladeLength = 0.58;
inline constexpr double kBladeWidth = 0.108;
inline constexpr double kHandleLength = 0.30;
inline constexpr double kHandleRadius = 0.017;
/// The heights of the two hands' grip on the handle.
inline constexpr double kBottomHandHeight = 0.13;
inline constexpr double kTopHandHeight = 0.225;
}  // namespace bat_size

/// Where each of the batsman's hands sits on the bat, as a placement in the bat's space (the
/// placement of the hand bone relative to the bat bone).
[[nodiscard]] Placement HandOnBat(bool right);
/// The bat in the right hand: the bat bone's constant placement in the hand bone's space.
[[nodiscard]] Placement BatInHand();

/// Where the ball sits in the right hand of a fielder, in the catching-hand bone's space.
[[nodiscard]] glm::dvec3 BallInHand();
