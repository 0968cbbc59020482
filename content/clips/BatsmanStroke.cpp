/*
 * Turns a stroke's plain numbers into a full pose: spine and head turns, foot goals, and the bat
 * with its elbow poles. Carrying fills in a stroke from a gait frame, runs it through StrokePose,
 * then puts the gait's feet in place of the planted ones.
 */
#include "content/clips/BatsmanStroke.h"

#include <cmath>

#include "content/clips/PlayerPoses.h"
#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

namespace bb = player_figures::batsman_bone;

constexpr double kRadian = 3.14159265358979323846 / 180.0;
// How the back's bend, twist and lean are shared out from the hips up.
constexpr double kSpineShare[] = {0.3, 0.3, 0.22, 0.18};

// Heading 0 gives +z and -90 gives -x.
glm::dvec3 Ahead(double heading) { return {std::sin(heading * kRadian), 0.0, std::cos(heading * kRadian)}; }

LimbGoal Foot(const glm::dvec3& at, double toes) {
    LimbGoal goal = FootOnGround(at.x, at.z, toes, {});
    // The lift goes on before the pole is worked out, so the knee's aim rises with the ankle.
    goal.position.y += at.y;
    // Knees bend over the toes.
    goal.pole = goal.position + Ahead(toes) + glm::dvec3(0.0, 0.7, 0.0);
    return goal;
}

}  // namespace

Placement BatPlacement(const glm::dvec3& grip, const glm::dvec3& toeward, const glm::dvec3& face) {
    // Any length of toeward will do except zero, which has no direction to normalise.
    const glm::dvec3 down = glm::normalize(toeward);
    return {grip + down * bat_size::kBottomHandHeight, Aligned(-down, face)};
}

Pose StrokePose(const Stroke& s) {
    Pose p;
    p.root = s.pelvis;
    p.rootTurn = Heading(s.heading);
    const int spine[] = {bb::kSpineLow, bb::kSpineMid, bb::kSpineHigh, bb::kUpperBody};
    // The shares add up to 1: a bend of 30 is split into 9, 9, 6.6 and 5.4 degrees.
    for (int i = 0; i < 4; ++i)
        p.Turn(spine[i], s.bend * kSpineShare[i], s.twist * kSpineShare[i], -s.lean * kSpineShare[i]);
    // The head stays up while the back bends over: the neck takes back most of the bend.
    p.Turn(bb::kNeck, -0.5 * s.bend + 0.4 * s.lookDown, 0.4 * s.lookRound, 0.0);
    // Neck and head together undo 0.8 of the bend, so 30 degrees leaves 6, while their look shares
    // add up to the full turn.
    p.Turn(bb::kHead, -0.3 * s.bend + 0.6 * s.lookDown, 0.6 * s.lookRound, 0.0);
    p.goals[bb::kLeftFoot] = Foot(s.frontFoot, s.frontToes);
    p.goals[bb::kRightFoot] = Foot(s.backFoot, s.backToes);
    p.prop = BatPlacement(s.grip, s.toeward, s.face);
    p.propPoles[0] = s.grip + s.bottomElbow;
    p.propPoles[1] = s.grip + s.topElbow;
    return p;
}

Pose Carrying(const GaitFrame& f, double lean, double batDown) {
    Stroke s;
    s.pelvis = f.root;
    s.heading = f.heading;
    s.bend = lean;
    s.twist = 8.0 * std::cos(f.phase);
    // Overrides the stroke's default of 70, which suits a batsman standing side on.
    s.lookRound = 0.0;
    s.lookDown = 5.0;
    const glm::dquat body = Heading(f.heading);
    // Height is left out here because the grip adds f.root.y itself.
    const glm::dvec3 ground(f.root.x, 0.0, f.root.z);
    const double swing = 0.06 * std::cos(f.phase);
    s.grip = ground + body * glm::dvec3(-0.12, f.root.y + 0.08 - 0.18 * batDown, 0.3 + swing);
    s.toeward = body * glm::normalize(glm::dvec3(0.35, -0.45 - 0.5 * batDown, 1.0));
    s.face = body * glm::dvec3(1.0, 0.0, 0.0);
    s.bottomElbow = body * glm::dvec3(-0.4, -0.2, -0.6);
    s.topElbow = body * glm::dvec3(0.4, 0.0, -0.6);
    Pose p = StrokePose(s);
    // Must follow StrokePose, which has set both feet from the stroke's defaults.
    p.goals[bb::kLeftFoot] = f.leftFoot;
    p.goals[bb::kRightFoot] = f.rightFoot;
    return p;
}
