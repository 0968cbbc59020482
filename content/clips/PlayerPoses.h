#pragma once
// The players' named poses: each a function of a few numbers that returns a key pose, so that a
// clip reads as a sequence of them. Figures face +z (the batsman's stance faces -x, side on to a
// bowler at +z), with the left side at +x.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/clips/Pose.h"

/// The world turn of a hand whose fingers point along `fingers` with the palm facing `palm`.
[[nodiscard]] glm::dquat HandTurn(bool right, const glm::dvec3& fingers, const glm::dvec3& palm);
/// A foot flat on the ground with its ankle at (x, z), its toes turned to `heading` degrees.
[[nodiscard]] LimbGoal FootOnGround(double x, double z, double heading, const glm::dvec3& knee);

namespace batsman_pose {
/// Side on at the crease, knees flexed, the bat grounded by the back toe, the head turned to the
/// bowler. `batLift` raises the bat's toe off the ground (metres), `sink` lowers the hips.
[[nodiscard]] Pose Stance(double batLift = 0.0, double sink = 0.0);
}  // namespace batsman_pose

namespace fielder_pose {
/// Walking in with the bowler: weight forward, knees bent, hands ready in front. `sink` lowers the
/// hips, `reach` brings the hands forward.
[[nodiscard]] Pose Ready(double sink = 0.0, double reach = 0.0);
/// The bowler at his mark, the ball in both hands at his waist; `breath` lifts the chest a little.
[[nodiscard]] Pose BowlerAtMark(double breath = 0.0);
/// The wicket-keeper squatting behind the stumps, gloves together by his toes; `sway` moves his
/// weight from foot to foot.
[[nodiscard]] Pose KeeperCrouch(double sway = 0.0);
}  // namespace fielder_pose
