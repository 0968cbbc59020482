#pragma once
// A pose of a fielder, bowler or wicket-keeper as a handful of plain numbers: where the hips are and
// which way they head, how the back bends and twists, where each foot and hand is. Feet are placed
// on the ground in the clip's space (so a clip can keep a planted foot still); hands are placed
// relative to the body (x to his left, y up from the ground, z ahead of him), so the arms move with
// him as he runs or turns.

#include <glm/glm.hpp>

#include "content/clips/Gait.h"
#include "content/clips/Pose.h"

struct HandPlace {
    glm::dvec3 at{};                     ///< The wrist, body-relative.
    glm::dvec3 fingers{0.0, -1.0, 0.2};  ///< Body-relative directions.
    glm::dvec3 palm{0.0, 0.0, 1.0};
    glm::dvec3 elbow{};  ///< Where the elbow points, body-relative.
};

struct FielderShape {
    glm::dvec3 pelvis{0.0, 0.93, 0.0};
    double heading = 0.0;
    /// Over the whole back, degrees: forward, turned to his left, leaning to his left.
    double bend = 5.0;
    double twist = 0.0;
    double lean = 0.0;
    /// The head's turn from the chest: to his left, and down.
    double lookRound = 0.0;
    double lookDown = 0.0;
    LimbGoal leftFoot;
    LimbGoal rightFoot;
    HandPlace rightHand;
    HandPlace leftHand;
    /// The bowling hand's fingers curled round the ball (degrees at the knuckles).
    double grip = 20.0;
};

/// A foot on the ground in the clip's space with its toes at `heading` (0 along +z); `lift` raises
/// the ankle.
[[nodiscard]] LimbGoal Planted(double x, double z, double heading, double lift = 0.0);
/// A foot placed relative to a body at `pelvis` heading `heading`: (x to his left, lift, z ahead).
[[nodiscard]] LimbGoal FootBeside(const glm::dvec3& pelvis, double heading, const glm::dvec3& local,
                                  double toes = 0.0);

/// Hands hanging relaxed at his sides, swinging `swing` (-1..1, the right forward for positive).
[[nodiscard]] HandPlace HangingHand(bool right, double swing = 0.0, double height = 0.93);
/// A fist pumping at the waist of a runner, `swing` forward (-1..1).
[[nodiscard]] HandPlace RunningHand(bool right, double swing, double height = 0.93);

/// A stance or stride: the gait's hips and feet with the shape's back and hands.
[[nodiscard]] FielderShape Striding(const GaitFrame& frame, const GaitStyle& style);

/// The bones a shape moves, for the fielders' skeleton or another built like it (the umpire's).
struct FigureBones {
    int spine[4] = {};
    int neck = 0;
    int head = 0;
    int leftFoot = 0;  ///< The ends of the legs' inverse kinematics (the ankles).
    int rightFoot = 0;
    int rightHand = 0;  ///< The ends of the arms'.
    int leftHand = 0;
    int rightFingers = 0;
};
[[nodiscard]] FigureBones FielderBones();
[[nodiscard]] FigureBones UmpireBones();

[[nodiscard]] Pose FielderPose(const FielderShape& s, const FigureBones& bones = FielderBones());

/// The shape carried by a turn of `heading` degrees about the origin, then moved by `by`: a clip
/// authored where it is easy to think about, played where the scene needs it.
[[nodiscard]] FielderShape Moved(const FielderShape& s, double heading, const glm::dvec3& by);
