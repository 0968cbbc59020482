/*
 * Turns body-level numbers into a pose with spine turns and limb goals for the solver. Feet are
 * already in the clip's space and pass straight through FielderPose, while hands are carried there
 * by the hips' ground position and heading. Striding fills a shape from a gait frame, and Moved
 * relocates a finished shape before it becomes a pose.
 */
#include "content/clips/FielderShape.h"

#include <cmath>

#include "content/clips/PlayerPoses.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/UmpireFigure.h"

namespace {

namespace fb = player_figures::fielder_bone;
namespace ub = umpire_bone;

constexpr double kPi = 3.14159265358979323846;
constexpr double kAnkleHeight = 0.085;
// Shares of the bend, twist and lean from the lowest spine bone up; they add to 1, so the whole
// back gets the full angle.
constexpr double kSpineShare[] = {0.3, 0.3, 0.22, 0.18};

// Heading 0 gives +z and 90 gives +x, his left.
glm::dvec3 Ahead(double heading) {
    return {std::sin(heading * kPi / 180.0), 0.0, std::cos(heading * kPi / 180.0)};
}

}  // namespace

LimbGoal Planted(double x, double z, double heading, double lift) {
    LimbGoal goal = FootOnGround(x, z, heading, {});
    goal.position.y = kAnkleHeight + lift;
    // The knee aims a metre ahead of the toes and 0.6 above the ankle; taken after the lift, so it
    // rises with the foot.
    goal.pole = goal.position + Ahead(heading) + glm::dvec3(0.0, 0.6, 0.0);
    return goal;
}

LimbGoal FootBeside(const glm::dvec3& pelvis, double heading, const glm::dvec3& local, double toes) {
    // The hips' height is dropped and `local.y` goes on as the lift, so the foot is measured from
    // the ground.
    const glm::dvec3 at =
        glm::dvec3(pelvis.x, 0.0, pelvis.z) + Heading(heading) * glm::dvec3(local.x, 0.0, local.z);
    return Planted(at.x, at.z, heading + toes, local.y);
}

HandPlace HangingHand(bool right, double swing, double height) {
    const double side = right ? -1.0 : 1.0;
    // The sign flips for the left hand, so one `swing` sends the arms opposite ways: at 1 the
    // right wrist is 0.2 ahead and the left 0.2 behind.
    const double s = right ? swing : -swing;
    HandPlace h;
    h.at = {side * 0.23, height - 0.14 + 0.03 * std::fabs(s), 0.2 * s};
    h.fingers = {0.0, -1.0, 0.25 * s};
    h.palm = {-side, 0.0, 0.0};
    h.elbow = {side * 0.5, height + 0.1, -0.8};
    return h;
}

HandPlace RunningHand(bool right, double swing, double height) {
    const double side = right ? -1.0 : 1.0;
    const double s = right ? swing : -swing;
    HandPlace h;
    h.at = {side * 0.2, height + 0.1 + 0.12 * s, 0.05 + 0.25 * s};
    h.fingers = {-side * 0.4, 0.2, 0.9};
    h.palm = {-side, 0.0, 0.0};
    h.elbow = {side * 0.4, height - 0.2, -0.9};
    return h;
}

FielderShape Striding(const GaitFrame& frame, const GaitStyle& style) {
    FielderShape s;
    s.pelvis = frame.root;
    s.heading = frame.heading;
    s.bend = style.lean;
    // Positive together with the arm swing, so the chest turns left as the right hand comes
    // forward.
    s.twist = 6.0 * std::cos(frame.phase);
    s.leftFoot = frame.leftFoot;
    s.rightFoot = frame.rightFoot;
    // An armSwing of 25 gives a swing of 1 at the stride's extremes, and 40 gives 1.6; above 30
    // the hands become running fists.
    const double swing = std::cos(frame.phase) * style.armSwing / 25.0;
    s.rightHand = style.armSwing > 30.0 ? RunningHand(true, swing, style.height)
                                        : HangingHand(true, swing, style.height);
    s.leftHand = style.armSwing > 30.0 ? RunningHand(false, swing, style.height)
                                       : HangingHand(false, swing, style.height);
    return s;
}

FigureBones FielderBones() {
    FigureBones b;
    const int spine[] = {fb::kSpineLow, fb::kSpineMid, fb::kSpineHigh, fb::kUpperBody};
    for (int i = 0; i < 4; ++i)
        b.spine[i] = spine[i];
    b.neck = fb::kNeck;
    b.head = fb::kHead;
    b.leftFoot = fb::kLeftFoot;
    b.rightFoot = fb::kRightFoot;
    b.rightHand = fb::kBowlingHand;
    b.leftHand = fb::kLeftHand;
    b.rightFingers = fb::kCatchingHand;
    return b;
}

FigureBones UmpireBones() {
    FigureBones b;
    const int spine[] = {ub::kSpineLow, ub::kSpineMid, ub::kSpineHigh, ub::kUpperBody};
    for (int i = 0; i < 4; ++i)
        b.spine[i] = spine[i];
    b.neck = ub::kNeck;
    b.head = ub::kHead;
    b.leftFoot = ub::kLeftAnkle;
    b.rightFoot = ub::kRightAnkle;
    b.rightHand = ub::kRightHand;
    b.leftHand = ub::kLeftHand;
    b.rightFingers = ub::kRightFingers;
    return b;
}

Pose FielderPose(const FielderShape& s, const FigureBones& bones) {
    Pose p;
    p.root = s.pelvis;
    const glm::dquat body = Heading(s.heading);
    p.rootTurn = body;
    for (int i = 0; i < 4; ++i)
        p.Turn(bones.spine[i], s.bend * kSpineShare[i], s.twist * kSpineShare[i], -s.lean * kSpineShare[i]);
    // Neck and head together undo 70% of the bend, to keep the face up, and split the look 40 to
    // 60.
    p.Turn(bones.neck, -0.4 * s.bend + 0.4 * s.lookDown, 0.4 * s.lookRound, 0.0);
    p.Turn(bones.head, -0.3 * s.bend + 0.6 * s.lookDown, 0.6 * s.lookRound, 0.0);
    p.Turn(bones.rightFingers, s.grip, 0.0, 0.0);
    p.goals[bones.leftFoot] = s.leftFoot;
    p.goals[bones.rightFoot] = s.rightFoot;
    // Hand heights count from the ground and follow the heading only; bending the back does not
    // move the hand goals.
    const glm::dvec3 ground(s.pelvis.x, 0.0, s.pelvis.z);
    const auto place = [&](const HandPlace& h, bool right) {
        LimbGoal goal;
        goal.position = ground + body * h.at;
        goal.turn = HandTurn(right, body * h.fingers, body * h.palm);
        goal.pole = ground + body * h.elbow;
        return goal;
    };
    p.goals[bones.rightHand] = place(s.rightHand, true);
    p.goals[bones.leftHand] = place(s.leftHand, false);
    return p;
}

FielderShape Moved(const FielderShape& s, double heading, const glm::dvec3& by) {
    const glm::dquat turn = Heading(heading);
    const auto move = [&](LimbGoal g) {
        g.position = turn * g.position + by;
        g.pole = turn * g.pole + by;
        g.turn = turn * g.turn;
        return g;
    };
    // Hands are copied unchanged because FielderPose derives their places from the hips and
    // heading; moving them here would apply the turn twice.
    FielderShape out = s;
    out.pelvis = turn * s.pelvis + by;
    out.heading = s.heading + heading;
    out.leftFoot = move(s.leftFoot);
    out.rightFoot = move(s.rightFoot);
    return out;
}
