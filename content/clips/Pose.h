#pragma once
// A key pose of a figure: where its root stands and how it is turned, how each bone is turned in
// its parent's space, and goals for the ends of its limbs (a foot planted on the ground, a hand on
// the bat) that the solver reaches by bending the limb. Poses are plain values: a clip is a few of
// them at key frames, and a named pose is a function that returns one.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <map>
#include <optional>
#include <vector>

#include "content/models/PlayerRigs.h"

/// A turn by Euler angles in degrees: a twist about y, then a lean about z, then a bend about x
/// (forward for positive x), each about the parent's axes: x · z · y. A head turned to the side
/// and tipped back so keeps its tip about the body's own side-to-side axis.
[[nodiscard]] glm::dquat Degrees(double x, double y, double z);
/// A turn about the vertical by `degrees`: 0 faces +z, -90 faces -x.
[[nodiscard]] glm::dquat Heading(double degrees);
/// The turn that carries a bone's +y to `along` and its +x as near to `facing` as it can go: for
/// props such as the bat (+y the handle, +x out of the face).
[[nodiscard]] glm::dquat Aligned(const glm::dvec3& along, const glm::dvec3& facing);

/// Where the end of a limb must be: the end bone's joint and its turn, in the figure's space, and
/// the point towards which the middle joint (knee or elbow) bends.
struct LimbGoal {
    glm::dvec3 position{};
    glm::dquat turn{1.0, 0.0, 0.0, 0.0};
    glm::dvec3 pole{};
};

struct Pose {
    glm::dvec3 root{0.0, 0.97, 0.0};
    glm::dquat rootTurn{1.0, 0.0, 0.0, 0.0};
    /// Per bone, in its parent's space; identity for bones not set. Sized by `Turn`.
    std::vector<glm::dquat> turns;
    /// Goals by the end bone of the limb (a foot or a hand).
    std::map<int, LimbGoal> goals;
    /// A held prop's placement in the figure's space, and the poles of the two elbows that hold it
    /// (right, then left); see RigLimbs::prop.
    std::optional<Placement> prop;
    glm::dvec3 propPoles[2]{};

    /// Sets a bone's turn (replacing it).
    Pose& Turn(int bone, const glm::dquat& turn);
    Pose& Turn(int bone, double x, double y, double z) { return Turn(bone, Degrees(x, y, z)); }
    /// The bone's turn, identity when not set.
    [[nodiscard]] glm::dquat TurnOf(int bone) const;
};

/// The pose `t` (0..1) of the way from `a` to `b`: positions in a straight line, turns along the
/// shorter arc. A goal or prop in only one of them is taken from that one.
[[nodiscard]] Pose Blend(const Pose& a, const Pose& b, double t);

/// The pose carried by a turn of `heading` degrees about the vertical through the origin, then
/// moved by `by`: a pose authored in a figure's own space, placed where a scene stands him.
[[nodiscard]] Pose Transformed(const Pose& p, double heading, const glm::dvec3& by);
