/*
 * Solve walks the skeleton once from the root, giving each bone a position from its parent's
 * placement and a turn from the pose, the held prop or a limb goal, the later of these overriding
 * the earlier. Before the walk, a held prop is turned into goals for both hands, so arms and legs
 * go through the same steps. TwoBoneJoint places the knee or elbow, and the frame helpers turn the
 * bones of the binding pose to match, twist included. The three rig functions say which bones form
 * limbs and which way they bend.
 */
#include "content/clips/PoseSolver.h"

#include <algorithm>
#include <cmath>

#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/UmpireFigure.h"

namespace {

namespace bb = player_figures::batsman_bone;
namespace fb = player_figures::fielder_bone;
namespace ub = umpire_bone;

const glm::dvec3 kForward{0.0, 0.0, 1.0};
const glm::dvec3 kBack{0.0, 0.0, -1.0};

// Any unit vector at right angles to `v`.
glm::dvec3 Perpendicular(const glm::dvec3& v) {
    const glm::dvec3 other = std::fabs(v.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}

// The frame (direction, hinge × direction, hinge) of a bone lying along `along` bending about
// `hinge`.
glm::dmat3 BoneFrame(const glm::dvec3& along, const glm::dvec3& hinge) {
    const glm::dvec3 d = glm::normalize(along);
    glm::dvec3 h = hinge - d * glm::dot(hinge, d);
    // A hinge lying along the bone says nothing about its twist, so any perpendicular is taken
    // rather than normalizing a zero vector.
    h = glm::length(h) < 1e-9 ? Perpendicular(d) : glm::normalize(h);
    return glm::dmat3(d, glm::cross(h, d), h);
}

// Both frames are orthonormal, so the transpose undoes `from`, and the product carries each of its
// axes to the matching axis of `to`.
glm::dquat FrameTurn(const glm::dmat3& from, const glm::dmat3& to) {
    return glm::normalize(glm::quat_cast(to * glm::transpose(from)));
}

}  // namespace

RigLimbs BatsmanLimbs() {
    RigLimbs r;
    r.limbs = {{bb::kLeftThigh, bb::kLeftKnee, bb::kLeftFoot, kForward},
               {bb::kRightThigh, bb::kRightKnee, bb::kRightFoot, kForward},
               {bb::kRightUpperArm, bb::kRightForearm, bb::kRightHand, kBack},
               {bb::kLeftUpperArm, bb::kLeftForearm, bb::kLeftHand, kBack}};
    HeldProp bat;
    bat.bone = bb::kBat;
    // These are positions in the list above, 2 for the right arm and 3 for the left, so reordering
    // the limbs means changing them too.
    bat.hands[0] = 2;
    bat.hands[1] = 3;
    bat.grips[0] = HandOnBat(true);
    bat.grips[1] = HandOnBat(false);
    r.prop = bat;
    return r;
}

RigLimbs FielderLimbs() {
    RigLimbs r;
    r.limbs = {{fb::kLeftThigh, fb::kLeftKnee, fb::kLeftFoot, kForward},
               {fb::kRightThigh, fb::kRightKnee, fb::kRightFoot, kForward},
               {fb::kRightUpperArm, fb::kRightForearm, fb::kBowlingHand, kBack},
               {fb::kLeftUpperArm, fb::kLeftForearm, fb::kLeftHand, kBack}};
    return r;
}

RigLimbs UmpireLimbs() {
    RigLimbs r;
    r.limbs = {{ub::kLeftThigh, ub::kLeftKnee, ub::kLeftAnkle, kForward},
               {ub::kRightThigh, ub::kRightKnee, ub::kRightAnkle, kForward},
               {ub::kRightUpperArm, ub::kRightForearm, ub::kRightHand, kBack},
               {ub::kLeftUpperArm, ub::kLeftForearm, ub::kLeftHand, kBack}};
    return r;
}

glm::dvec3 TwoBoneJoint(const glm::dvec3& start, double upper, double lower, const glm::dvec3& target,
                        const glm::dvec3& pole) {
    glm::dvec3 toTarget = target - start;
    double reach = glm::length(toTarget);
    const glm::dvec3 dir = reach > 1e-9 ? toTarget / reach : glm::dvec3(0.0, -1.0, 0.0);
    // Keeps the triangle solvable: a target too far leaves the limb all but straight, one too near
    // leaves it folded. The lower bound also keeps the division by `reach` below away from zero.
    // Both bones must be longer than the 1e-6 margin, or the bounds would cross.
    reach = std::clamp(reach, std::fabs(upper - lower) + 1e-6, upper + lower - 1e-6);
    glm::dvec3 out = pole - start;
    out -= dir * glm::dot(out, dir);
    out = glm::length(out) < 1e-9 ? Perpendicular(dir) : glm::normalize(out);
    // The law of cosines gives the joint's distance along the line to the target, and Pythagoras
    // its distance off it. With both bones 0.5 and reach 0.6, `along` is 0.3 and `away` is 0.4.
    const double along = (upper * upper - lower * lower + reach * reach) / (2.0 * reach);
    const double away = std::sqrt(std::max(0.0, upper * upper - along * along));
    return start + dir * along + out * away;
}

SolvedPose Solve(const Skeleton& skeleton, const RigLimbs& rig, const Pose& pose) {
    const int count = skeleton.size();
    SolvedPose out;
    out.local.assign(static_cast<std::size_t>(count), glm::dquat(1.0, 0.0, 0.0, 0.0));
    out.translation.resize(static_cast<std::size_t>(count));
    out.world.resize(static_cast<std::size_t>(count));
    std::map<int, LimbGoal> goals = pose.goals;
    if (rig.prop && pose.prop) {
        for (int i = 0; i < 2; ++i) {
            const Limb& limb = rig.limbs[static_cast<std::size_t>(rig.prop->hands[i])];
            const Placement hand = *pose.prop * rig.prop->grips[i];
            // Replaces any goal the pose itself set for this hand, which is why the goals were
            // copied first.
            goals[limb.end] = LimbGoal{hand.position, hand.turn, pose.propPoles[i]};
        }
    }
    // Which limb each bone's turn comes from, when it has a goal.
    std::vector<int> solvedBy(static_cast<std::size_t>(count), -1);
    for (std::size_t l = 0; l < rig.limbs.size(); ++l) {
        const Limb& limb = rig.limbs[l];
        if (!goals.contains(limb.end)) continue;
        for (int b : {limb.upper, limb.lower, limb.end})
            solvedBy[static_cast<std::size_t>(b)] = static_cast<int>(l);
    }
    // Parents must have lower numbers than their children, because each bone reads its parent's
    // finished placement from `out.world`.
    for (int b = 0; b < count; ++b) {
        const auto i = static_cast<std::size_t>(b);
        const int parent = skeleton[b].parent;
        out.translation[i] = parent < 0 ? pose.root : skeleton.Offset(b);
        const Placement above = parent < 0 ? Placement{} : out.world[static_cast<std::size_t>(parent)];
        const glm::dvec3 position = above.Apply(out.translation[i]);
        glm::dquat turn = parent < 0 ? pose.rootTurn * pose.TurnOf(b) : above.turn * pose.TurnOf(b);
        // The holding hand was given the prop's turn times its grip, so undoing the grip brings
        // back the prop's turn. This runs even when the pose places no prop: the prop then follows
        // the hand, and a turn set for its bone is ignored.
        if (rig.prop && b == rig.prop->bone) {
            // A held prop stays in its hand.
            turn = above.turn * rig.prop->grips[0].Inverse().turn;
        }
        if (solvedBy[i] >= 0) {
            const Limb& limb = rig.limbs[static_cast<std::size_t>(solvedBy[i])];
            const LimbGoal& goal = goals.at(limb.end);
            const glm::dvec3 upperBind = skeleton[limb.lower].joint - skeleton[limb.upper].joint;
            const glm::dvec3 lowerBind = skeleton[limb.end].joint - skeleton[limb.lower].joint;
            // The hinge runs as upper × lower: a limb bending towards `bend` folds its lower bone
            // the other way.
            const glm::dvec3 hingeBind = glm::cross(glm::normalize(upperBind), -limb.bend);
            if (b == limb.upper) {
                const glm::dvec3 joint = TwoBoneJoint(position, glm::length(upperBind),
                                                      glm::length(lowerBind), goal.position, goal.pole);
                const glm::dvec3 along = joint - position;
                const glm::dvec3 hinge =
                    glm::cross(glm::normalize(along), glm::normalize(goal.position - joint));
                // When upper and lower bones are in line their cross product vanishes. The
                // direction away from the pole then stands in for the lower bone, giving the hinge
                // the same sign as a slight bend would.
                const glm::dvec3 useHinge =
                    glm::length(hinge) < 1e-6
                        ? glm::cross(glm::normalize(along), glm::normalize(position - goal.pole))
                        : hinge;
                turn = FrameTurn(BoneFrame(upperBind, hingeBind), BoneFrame(along, useHinge));
            } else if (b == limb.lower) {
                // Aims from where the upper bone actually put this joint, so a goal out of reach
                // is still pointed at, though the end stops short of it.
                const glm::dvec3 along = goal.position - position;
                const glm::dvec3 upperNow =
                    position - out.world[static_cast<std::size_t>(limb.upper)].position;
                glm::dvec3 hinge = glm::cross(glm::normalize(upperNow), glm::normalize(along));
                if (glm::length(hinge) < 1e-6)
                    hinge = out.world[static_cast<std::size_t>(limb.upper)].turn * hingeBind;
                turn = FrameTurn(BoneFrame(lowerBind, hingeBind), BoneFrame(along, hinge));
            } else {
                // The end bone takes only its turn from the goal, in the figure's space, so a
                // planted foot stays flat however the shin leans. Its position still comes from
                // the chain.
                turn = goal.turn;
            }
        }
        out.world[i] = Placement{position, glm::normalize(turn)};
        out.local[i] = glm::normalize(glm::conjugate(above.turn) * out.world[i].turn);
        // With no parent to carry it, the root's local turn includes the pose's `rootTurn`.
        if (parent < 0) out.local[i] = out.world[i].turn;
    }
    return out;
}
