/*
 * Builds, mixes and moves key poses as plain values: Blend and Transformed leave their inputs
 * alone and return new poses. In a product of turns the right-hand factor acts first. Blend reads
 * bones through TurnOf and writes them through Turn, so poses that set different numbers of bones
 * still mix, with identity filling the gaps.
 */
#include "content/clips/Pose.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRadian = 3.14159265358979323846 / 180.0;

glm::dquat About(const glm::dvec3& axis, double degrees) { return glm::angleAxis(degrees * kRadian, axis); }

glm::dquat Slerp(const glm::dquat& a, const glm::dquat& b, double t) {
    glm::dquat end = b;
    // A quaternion and its negative are the same turn, so flipping the sign here picks the shorter
    // arc without altering the key.
    if (glm::dot(a, b) < 0.0) end = -b;
    return glm::normalize(glm::slerp(a, end, t));
}

// A goal this close to the ground is a foot on it or about to be.
constexpr double kFootDown = 0.15;

LimbGoal BlendGoal(const LimbGoal& a, const LimbGoal& b, double t) {
    glm::dvec3 at = glm::mix(a.position, b.position, t);
    // A foot leaving the ground rises before it travels, and one coming down arrives over its spot
    // before it lands, so that it does not slide along the ground on the way.
    const double rise = b.position.y - a.position.y;
    // Only height is tested, so a hand goal this low is treated like a foot. Goals within a
    // millimetre of level keep the straight line.
    if (std::min(a.position.y, b.position.y) < kFootDown && std::fabs(rise) > 1e-3) {
        // At t = 0.5 a rising foot has half its height but only 0.25 of its way across; a
        // descending one is already 0.75 across. Both curves run from 0 to 1, so the keys are
        // still met.
        const double across = rise > 0.0 ? t * t : 1.0 - (1.0 - t) * (1.0 - t);
        at.x = glm::mix(a.position.x, b.position.x, across);
        at.z = glm::mix(a.position.z, b.position.z, across);
    }
    return {at, Slerp(a.turn, b.turn, t), glm::mix(a.pole, b.pole, t)};
}

}  // namespace

glm::dquat Degrees(double x, double y, double z) {
    return About({1.0, 0.0, 0.0}, x) * About({0.0, 0.0, 1.0}, z) * About({0.0, 1.0, 0.0}, y);
}

glm::dquat Heading(double degrees) { return About({0.0, 1.0, 0.0}, degrees); }

glm::dquat Aligned(const glm::dvec3& along, const glm::dvec3& facing) {
    const glm::dvec3 y = glm::normalize(along);
    glm::dvec3 x = facing - y * glm::dot(facing, y);
    // When `facing` is parallel to `along` the projection vanishes, so a world axis well away from
    // y stands in; the next line makes it square to y.
    if (glm::length(x) < 1e-9) x = std::fabs(y.x) < 0.9 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 0, 1);
    x = glm::normalize(x - y * glm::dot(x, y));
    return glm::quat_cast(glm::dmat3(x, y, glm::cross(x, y)));
}

Pose& Pose::Turn(int bone, const glm::dquat& turn) {
    const auto index = static_cast<std::size_t>(bone);
    if (turns.size() <= index) turns.resize(index + 1, glm::dquat(1.0, 0.0, 0.0, 0.0));
    turns[index] = turn;
    return *this;
}

glm::dquat Pose::TurnOf(int bone) const {
    const auto index = static_cast<std::size_t>(bone);
    return index < turns.size() ? turns[index] : glm::dquat(1.0, 0.0, 0.0, 0.0);
}

Pose Blend(const Pose& a, const Pose& b, double t) {
    Pose out;
    out.root = glm::mix(a.root, b.root, t);
    out.rootTurn = Slerp(a.rootTurn, b.rootTurn, t);
    const std::size_t bones = std::max(a.turns.size(), b.turns.size());
    for (std::size_t i = 0; i < bones; ++i) {
        const int bone = static_cast<int>(i);
        out.Turn(bone, Slerp(a.TurnOf(bone), b.TurnOf(bone), t));
    }
    for (const auto& [bone, goal] : a.goals) {
        const auto other = b.goals.find(bone);
        // A goal found in one pose only applies at full strength for every t, with no fading in or
        // out.
        out.goals[bone] = other == b.goals.end() ? goal : BlendGoal(goal, other->second, t);
    }
    for (const auto& [bone, goal] : b.goals) {
        if (!a.goals.contains(bone)) out.goals[bone] = goal;
    }
    if (a.prop && b.prop) {
        out.prop =
            Placement{glm::mix(a.prop->position, b.prop->position, t), Slerp(a.prop->turn, b.prop->turn, t)};
    } else {
        out.prop = a.prop ? a.prop : b.prop;
    }
    for (int i = 0; i < 2; ++i)
        out.propPoles[i] = glm::mix(a.propPoles[i], b.propPoles[i], t);
    return out;
}

Pose Transformed(const Pose& p, double heading, const glm::dvec3& by) {
    const glm::dquat turn = Heading(heading);
    Pose out = p;
    out.root = turn * p.root + by;
    out.rootTurn = turn * p.rootTurn;
    for (auto& [bone, goal] : out.goals) {
        // Points are turned and then moved, while turns are only turned: with heading 90 and `by`
        // (0, 0, 2), the point (0, 0, 1) goes to (1, 0, 2). Bone turns are relative to their
        // parents and stay as copied.
        goal.position = turn * goal.position + by;
        goal.pole = turn * goal.pole + by;
        goal.turn = turn * goal.turn;
    }
    if (out.prop) {
        out.prop->position = turn * out.prop->position + by;
        out.prop->turn = turn * out.prop->turn;
    }
    for (glm::dvec3& pole : out.propPoles)
        pole = turn * pole + by;
    return out;
}
