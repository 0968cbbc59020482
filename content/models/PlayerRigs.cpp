/*
 * Works out the joints of both player skeletons from one set of body measurements, and the fixed
 * grip that ties the bat to the hands. Leg and arm joints are computed once per side, with +1 for
 * left and -1 for right, and both skeletons draw on them, so a changed measurement moves batsman
 * and fielder alike. The hand's binding axes feed the grip, the ball's place and the fielder's
 * thumb. Joint positions are given in the model's space, not relative to the parent bone.
 */
#include "content/models/PlayerRigs.h"

#include <cmath>

#include "game/shell/assets/PlayerFigures.h"

namespace {

namespace bb = player_figures::batsman_bone;
namespace fb = player_figures::fielder_bone;

// The binding pose of an adult of 1.80 m, in metres. Left is +x.
constexpr double kHipHeight = 0.92;
// Measured from the midline, so the hips are 0.18 m from each other; the shoulder and collar
// distances below work the same way.
constexpr double kHipApart = 0.09;
constexpr double kPelvisHeight = 0.97;
constexpr double kKneeHeight = 0.50;
constexpr double kAnkleHeight = 0.085;
constexpr double kToeForward = 0.125;
constexpr double kToeHeight = 0.03;
constexpr double kSpineHeights[] = {1.03, 1.13, 1.24, 1.35};  // low, mid, high, upper body
constexpr double kNeckHeight = 1.49;
constexpr double kHeadHeight = 1.56;
constexpr double kShoulderHeight = 1.445;
constexpr double kShoulderApart = 0.19;
constexpr double kCollarApart = 0.035;
// Arm lengths run along the slanting arm, unlike the heights above, so turning ArmDirection would
// keep the arm's length.
constexpr double kUpperArm = 0.305;
constexpr double kForearm = 0.28;
constexpr double kKnuckles = 0.085;  // wrist to the fingers' joint

// Down and away from the body at 45 degrees.
glm::dvec3 ArmDirection(double side) { return glm::normalize(glm::dvec3(side, -1.0, 0.0)); }

struct Leg {
    glm::dvec3 hip, knee, ankle, toes;
};

// `side` mirrors x alone. Each joint lies 5 mm further out than the one above it: 0.09, 0.095,
// 0.10, then 0.105. The knee sits slightly forward and the ankle slightly back, so the leg is not
// quite straight.
Leg LegJoints(double side) {
    return {{side * kHipApart, kHipHeight, 0.0},
            {side * (kHipApart + 0.005), kKneeHeight, 0.012},
            {side * (kHipApart + 0.01), kAnkleHeight, -0.01},
            {side * (kHipApart + 0.015), kToeHeight, kToeForward}};
}

struct Arm {
    glm::dvec3 shoulder, elbow, wrist, knuckles;
};

// Walks down a straight arm from the shoulder. `along` has unit length, so each step is the true
// bone length: the left elbow is at x = 0.19 + 0.305 * 0.707, about 0.406, and y = 1.445 - 0.216,
// about 1.229.
Arm ArmJoints(double side) {
    const glm::dvec3 shoulder(side * kShoulderApart, kShoulderHeight, -0.01);
    const glm::dvec3 along = ArmDirection(side);
    const glm::dvec3 elbow = shoulder + along * kUpperArm;
    const glm::dvec3 wrist = elbow + along * kForearm;
    return {shoulder, elbow, wrist, wrist + along * kKnuckles};
}

// The axes become the matrix's columns, so it turns (1, 0, 0) into the fingers' direction, (0, 1,
// 0) into the palm's and (0, 0, 1) into the thumb's.
glm::dmat3 Frame(const HandAxes& h) { return glm::dmat3(h.fingers, h.palm, h.thumb); }

}  // namespace

HandAxes BindingHand(bool right) {
    const double side = right ? -1.0 : 1.0;
    HandAxes h;
    h.fingers = ArmDirection(side);
    // At right angles to the fingers: for the left hand (1, -1, 0) and (-1, -1, 0) have a dot
    // product of 0. The transpose in HandOnBat relies on this.
    h.palm = glm::normalize(glm::dvec3(-side, -1.0, 0.0));
    h.thumb = {0.0, 0.0, 1.0};
    return h;
}

Placement HandOnBat(bool right) {
    // Both hands come at the handle from the batsman's side of the blade (-z) with the fingers
    // wrapping round it; the bottom hand's palm faces the way the face does, the top hand's the
    // other way, so that the back of the top hand is towards the bowler in the stance.
    constexpr double kFistDepth = 0.07;
    HandAxes onBat;
    onBat.fingers = {0.0, 0.0, 1.0};
    onBat.palm = right ? glm::dvec3(1.0, 0.0, 0.0) : glm::dvec3(-1.0, 0.0, 0.0);
    // The order of the cross product differs because the hands mirror each other, as they do in
    // BindingHand. Both thumbs come out as +y, up the handle. Swapping one order would make `turn`
    // a reflection, which no quaternion can hold.
    onBat.thumb = right ? glm::cross(onBat.fingers, onBat.palm) : glm::cross(onBat.palm, onBat.fingers);
    // The transpose undoes the binding frame, its axes being of unit length and at right angles;
    // the second frame then lays the hand on the bat. Binding fingers thus land on onBat.fingers,
    // and likewise palm and thumb.
    const glm::dmat3 turn = Frame(onBat) * glm::transpose(Frame(BindingHand(right)));
    const double height = right ? bat_size::kBottomHandHeight : bat_size::kTopHandHeight;
    return {{0.0, height, -kFistDepth}, glm::quat_cast(turn)};
}

// HandOnBat gives the hand in the bat's space; the inverse gives the bat in the hand's. Its
// position works out at 0.07 along the fingers and 0.13 away from the thumb, about (-0.049,
// -0.049, -0.13).
Placement BatInHand() { return HandOnBat(true).Inverse(); }

glm::dvec3 BallInHand() {
    // In the cup of the fingers: out from the palm, a little towards the thumb.
    const HandAxes h = BindingHand(true);
    return h.fingers * 0.02 + h.palm * 0.045 + h.thumb * 0.01;
}

// Add is given no bone number, so the calls must keep the order of the batsman_bone constants used
// as parents. That is why the thighs come in the middle of the spine and the knees after the head.
Skeleton BatsmanSkeleton() {
    const Leg left = LegJoints(1.0);
    const Leg right = LegJoints(-1.0);
    const Arm leftArm = ArmJoints(1.0);
    const Arm rightArm = ArmJoints(-1.0);
    Skeleton s;
    s.Add("pelvis", -1, {0.0, kPelvisHeight, 0.0});
    s.Add("spine low", bb::kPelvis, {0.0, kSpineHeights[0], -0.01});
    s.Add("left thigh", bb::kPelvis, left.hip);
    s.Add("right thigh", bb::kPelvis, right.hip);
    s.Add("spine mid", bb::kSpineLow, {0.0, kSpineHeights[1], -0.015});
    s.Add("spine high", bb::kSpineMid, {0.0, kSpineHeights[2], -0.012});
    s.Add("upper body", bb::kSpineHigh, {0.0, kSpineHeights[3], -0.005});
    s.Add("right upper arm", bb::kUpperBody, rightArm.shoulder);
    s.Add("right forearm", bb::kRightUpperArm, rightArm.elbow);
    s.Add("right hand", bb::kRightForearm, rightArm.wrist);
    // Only the position of the grip is used here; its turn is not passed to the skeleton.
    s.Add("bat", bb::kRightHand, rightArm.wrist + BatInHand().position);
    s.Add("left upper arm", bb::kUpperBody, leftArm.shoulder);
    s.Add("left forearm", bb::kLeftUpperArm, leftArm.elbow);
    s.Add("left hand", bb::kLeftForearm, leftArm.wrist);
    s.Add("neck", bb::kUpperBody, {0.0, kNeckHeight, -0.012});
    s.Add("head", bb::kNeck, {0.0, kHeadHeight, -0.005});
    s.Add("left knee", bb::kLeftThigh, left.knee);
    s.Add("left foot", bb::kLeftKnee, left.ankle);
    s.Add("left toes", bb::kLeftFoot, left.toes);
    s.Add("right knee", bb::kRightThigh, right.knee);
    s.Add("right foot", bb::kRightKnee, right.ankle);
    s.Add("right toes", bb::kRightFoot, right.toes);
    return s;
}

// Follows the fielder_bone order, which differs from the batsman's: the spine runs unbroken and
// both toes come last. The arms hang from shoulder bones, and the hands have finger bones.
Skeleton FielderSkeleton() {
    const Leg left = LegJoints(1.0);
    const Leg right = LegJoints(-1.0);
    const Arm leftArm = ArmJoints(1.0);
    const Arm rightArm = ArmJoints(-1.0);
    const HandAxes rightHand = BindingHand(true);
    Skeleton s;
    s.Add("pelvis", -1, {0.0, kPelvisHeight, 0.0});
    s.Add("spine low", fb::kPelvis, {0.0, kSpineHeights[0], -0.01});
    s.Add("spine mid", fb::kSpineLow, {0.0, kSpineHeights[1], -0.015});
    s.Add("spine high", fb::kSpineMid, {0.0, kSpineHeights[2], -0.012});
    s.Add("upper body", fb::kSpineHigh, {0.0, kSpineHeights[3], -0.005});
    s.Add("neck", fb::kUpperBody, {0.0, kNeckHeight, -0.012});
    s.Add("head", fb::kNeck, {0.0, kHeadHeight, -0.005});
    s.Add("left shoulder", fb::kUpperBody, {kCollarApart, kShoulderHeight - 0.01, 0.0});
    s.Add("left upper arm", fb::kLeftShoulder, leftArm.shoulder);
    s.Add("left forearm", fb::kLeftUpperArm, leftArm.elbow);
    s.Add("left hand", fb::kLeftForearm, leftArm.wrist);
    s.Add("left fingers", fb::kLeftHand, leftArm.knuckles);
    s.Add("right shoulder", fb::kUpperBody, {-kCollarApart, kShoulderHeight - 0.01, 0.0});
    s.Add("right upper arm", fb::kRightShoulder, rightArm.shoulder);
    s.Add("right forearm", fb::kRightUpperArm, rightArm.elbow);
    s.Add("right hand", fb::kRightForearm, rightArm.wrist);
    s.Add("right fingers", fb::kBowlingHand, rightArm.knuckles);
    // Only the right hand has a thumb bone, set 3 cm along the fingers and 2.5 cm forward of the
    // wrist.
    s.Add("right thumb", fb::kBowlingHand,
          rightArm.wrist + rightHand.fingers * 0.03 + rightHand.thumb * 0.025);
    s.Add("left thigh", fb::kPelvis, left.hip);
    s.Add("left knee", fb::kLeftThigh, left.knee);
    s.Add("left foot", fb::kLeftKnee, left.ankle);
    s.Add("right thigh", fb::kPelvis, right.hip);
    s.Add("right knee", fb::kRightThigh, right.knee);
    s.Add("right foot", fb::kRightKnee, right.ankle);
    s.Add("left toes", fb::kLeftFoot, left.toes);
    s.Add("right toes", fb::kRightFoot, right.toes);
    return s;
}
