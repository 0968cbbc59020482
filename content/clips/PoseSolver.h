#pragma once
// Turns a key pose into every bone's placement: bones turned as the pose says, parents first, and
// limbs with goals bent by two-bone inverse kinematics so that their ends reach them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <vector>

#include "content/clips/Pose.h"
#include "content/models/PlayerRigs.h"
#include "content/models/Skeleton.h"

/// A limb that inverse kinematics can bend: two bones and the bone at their end.
struct Limb {
    int upper = -1;
    int lower = -1;
    int end = -1;
    /// The way the middle joint points when the limb bends in the binding pose (a knee forward, an
    /// elbow back).
    glm::dvec3 bend{0.0, 0.0, 1.0};
};

/// A prop held in two hands: its bone (a child of the first hand's end bone) and where each hand
/// holds it, as the hand's placement in the prop's space.
struct HeldProp {
    int bone = -1;
    int hands[2] = {-1, -1};  ///< Limb numbers in RigLimbs::limbs: the holding hand, then the other.
    Placement grips[2];
};

struct RigLimbs {
    std::vector<Limb> limbs;
    std::optional<HeldProp> prop;
};

[[nodiscard]] RigLimbs BatsmanLimbs();
[[nodiscard]] RigLimbs FielderLimbs();
[[nodiscard]] RigLimbs UmpireLimbs();

/// Every bone's turn in its parent's space and its placement in the figure's space.
struct SolvedPose {
    std::vector<glm::dquat> local;
    std::vector<glm::dvec3> translation;  ///< In the parent's space; the root's is its position.
    std::vector<Placement> world;
};

/// The pose's bones. A limb goal out of reach is met with the limb straight, pointing at it.
[[nodiscard]] SolvedPose Solve(const Skeleton& skeleton, const RigLimbs& limbs, const Pose& pose);

/// Where the middle joint goes for a two-bone limb from `start` with bone lengths `upper` and
/// `lower`, reaching for `target` and bending towards `pole`.
[[nodiscard]] glm::dvec3 TwoBoneJoint(const glm::dvec3& start, double upper, double lower,
                                      const glm::dvec3& target, const glm::dvec3& pole);
