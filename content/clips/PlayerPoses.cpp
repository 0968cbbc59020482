#include "content/clips/PlayerPoses.h"

#include "content/models/PlayerRigs.h"
#include "game/shell/assets/PlayerFigures.h"

namespace {

namespace bb = player_figures::batsman_bone;
namespace fb = player_figures::fielder_bone;

constexpr double kAnkleHeight = 0.085;

glm::dmat3 HandFrame(bool right, const glm::dvec3& fingers, const glm::dvec3& palm) {
    const glm::dvec3 f = glm::normalize(fingers);
    const glm::dvec3 n = glm::normalize(palm - f * glm::dot(palm, f));
    return glm::dmat3(f, n, right ? glm::cross(f, n) : glm::cross(n, f));
}

}  // namespace

glm::dquat HandTurn(bool right, const glm::dvec3& fingers, const glm::dvec3& palm) {
    const HandAxes bind = BindingHand(right);
    const glm::dmat3 from = HandFrame(right, bind.fingers, bind.palm);
    return glm::normalize(glm::quat_cast(HandFrame(right, fingers, palm) * glm::transpose(from)));
}

LimbGoal FootOnGround(double x, double z, double heading, const glm::dvec3& knee) {
    return {{x, kAnkleHeight, z}, Heading(heading), knee};
}

namespace batsman_pose {

Pose Stance(double batLift, double sink) {
    Pose p;
    p.root = {0.08, 0.83 - sink, 0.0};
    p.rootTurn = Heading(-90.0) * Degrees(0.0, 0.0, 0.0);
    // The front (left) foot towards the bowler, the back foot across the crease.
    p.goals[bb::kLeftFoot] = FootOnGround(0.02, 0.2, -80.0, {-1.0, 0.7, 0.45});
    p.goals[bb::kRightFoot] = FootOnGround(0.02, -0.19, -95.0, {-1.0, 0.7, -0.35});
    // Bent at the hips over the bat, the back shoulder a little low.
    p.Turn(bb::kSpineLow, 14.0, 0.0, 0.0);
    p.Turn(bb::kSpineMid, 12.0, 3.0, 3.0);
    p.Turn(bb::kSpineHigh, 9.0, 4.0, 4.0);
    p.Turn(bb::kUpperBody, 6.0, 6.0, 4.0);
    p.Turn(bb::kNeck, -12.0, 28.0, 0.0);
    p.Turn(bb::kHead, -18.0, 40.0, 4.0);
    // The bat: toe by the back foot, handle leaning to the front thigh, face to the bowler.
    const glm::dvec3 toe{-0.3, 0.006 + batLift, -0.1};
    const glm::dvec3 along = glm::normalize(glm::dvec3(0.28, 1.0, 0.16));
    p.prop = Placement{toe + along * bat_size::kBladeLength, Aligned(along, {0.0, 0.0, 1.0})};
    p.propPoles[0] = {0.35, 0.8, -0.7};
    p.propPoles[1] = {-0.3, 1.1, 0.8};
    return p;
}

}  // namespace batsman_pose

namespace fielder_pose {

Pose Ready(double sink, double reach) {
    Pose p;
    p.root = {0.0, 0.875 - sink, -0.04};
    p.goals[fb::kLeftFoot] = FootOnGround(0.17, 0.0, 12.0, {0.7, 0.6, 1.0});
    p.goals[fb::kRightFoot] = FootOnGround(-0.17, 0.02, -12.0, {-0.7, 0.6, 1.0});
    p.Turn(fb::kSpineLow, 6.0, 0.0, 0.0);
    p.Turn(fb::kSpineMid, 5.0, 0.0, 0.0);
    p.Turn(fb::kSpineHigh, 3.0, 0.0, 0.0);
    p.Turn(fb::kUpperBody, 2.0, 0.0, 0.0);
    p.Turn(fb::kNeck, -6.0, 0.0, 0.0);
    p.Turn(fb::kHead, -8.0, 0.0, 0.0);

    // Hands held in front of the waist, palms in, ready to go down for the ball.
    const double y = 0.86 - sink;
    const double z = 0.3 + reach;
    p.goals[fb::kLeftHand] = {
        {0.12, y, z}, HandTurn(false, {-0.2, -0.5, 0.85}, {-0.9, 0.0, 0.2}), {0.7, 0.9, -0.5}};
    p.goals[fb::kBowlingHand] = {
        {-0.12, y, z}, HandTurn(true, {0.2, -0.5, 0.85}, {0.9, 0.0, 0.2}), {-0.7, 0.9, -0.5}};

    return p;
}

Pose BowlerAtMark(double breath) {
    Pose p;
    p.root = {0.0, 0.962, 0.0};
    p.goals[fb::kLeftFoot] = FootOnGround(0.1, 0.06, 8.0, {0.1, 0.6, 1.0});
    p.goals[fb::kRightFoot] = FootOnGround(-0.11, -0.06, -10.0, {-0.1, 0.6, 1.0});
    p.Turn(fb::kSpineLow, 1.0, 0.0, 0.0);
    p.Turn(fb::kSpineMid, -1.0 - 2.0 * breath, 0.0, 0.0);
    p.Turn(fb::kSpineHigh, -1.0 - 1.5 * breath, 0.0, 0.0);
    p.Turn(fb::kUpperBody, 1.0, 0.0, 0.0);
    p.Turn(fb::kLeftShoulder, 0.0, 0.0, 2.0 * breath);
    p.Turn(fb::kRightShoulder, 0.0, 0.0, -2.0 * breath);
    p.Turn(fb::kHead, 2.0, 0.0, 0.0);
    p.Turn(fb::kCatchingHand, 25.0, 0.0, 0.0);
    // The ball cupped in the right hand, the left hand over it.
    p.goals[fb::kBowlingHand] = {
        {-0.06, 1.02, 0.2}, HandTurn(true, {0.45, -0.3, 0.8}, {0.3, 0.9, 0.0}), {-0.6, 0.8, -0.5}};
    p.goals[fb::kLeftHand] = {
        {0.07, 1.07, 0.2}, HandTurn(false, {-0.6, -0.4, 0.6}, {-0.2, -0.9, 0.0}), {0.6, 0.8, -0.5}};
    return p;
}

Pose KeeperCrouch(double sway) {
    Pose p;
    p.root = {0.02 * sway, 0.46, -0.08};

    p.goals[fb::kLeftFoot] = FootOnGround(0.24, 0.02, 22.0, {0.9, 0.7, 1.0});
    p.goals[fb::kRightFoot] = FootOnGround(-0.24, 0.02, -22.0, {-0.9, 0.7, 1.0});
    p.Turn(fb::kSpineLow, 17.0, 0.0, 0.0);
    p.Turn(fb::kSpineMid, 15.0, 0.0, 0.0);
    p.Turn(fb::kSpineHigh, 11.0, 0.0, 0.0);
    p.Turn(fb::kUpperBody, 7.0, 0.0, 0.0);
    p.Turn(fb::kNeck, -24.0, 0.0, 0.0);
    p.Turn(fb::kHead, -26.0, 0.0, 0.0);
    // Gloves together in front of the shins, fingers down, palms to the bowler.
    p.goals[fb::kLeftHand] = {
        {0.07, 0.35, 0.37}, HandTurn(false, {0.0, -1.0, 0.2}, {0.0, 0.2, 1.0}), {0.7, 0.6, 0.2}};
    p.goals[fb::kBowlingHand] = {
        {-0.07, 0.35, 0.37}, HandTurn(true, {0.0, -1.0, 0.2}, {0.0, 0.2, 1.0}), {-0.7, 0.6, 0.2}};

    return p;
}

}  // namespace fielder_pose
