#pragma once
// The batsman's poses at the crease as a handful of plain numbers: where his hips and feet are, how
// his back bends and twists, where he looks, and where his bat is. A shot is a few of these at key
// times. Everything is in the figure's space before the match turns him to face the bowler: he
// stands side on facing -x (his off side), the bowler is towards +z and the ball comes down -z; the
// striker's stumps are behind him towards -z.

#include <glm/glm.hpp>

#include "content/clips/Gait.h"
#include "content/clips/Pose.h"

struct Stroke {
    glm::dvec3 pelvis{0.08, 0.86, 0.0};
    /// The hips' heading: -90 faces the off side, 0 the bowler.
    double heading = -90.0;
    /// Over the whole back, degrees: forward over the ball, chest turned towards the bowler
    /// (positive opens him up), leaning to his left.
    double bend = 30.0;
    double twist = 0.0;
    double lean = 0.0;
    /// Ankles on the ground at (x, z), toes at the heading (degrees, as `heading`); a lift raises
    /// the ankle (a heel coming up, a foot in the air).
    glm::dvec3 frontFoot{0.02, 0.0, 0.22};
    double frontToes = -80.0;
    glm::dvec3 backFoot{0.02, 0.0, -0.2};
    double backToes = -95.0;
    /// The head's turn from the chest, degrees: towards the bowler, and down.
    double lookRound = 70.0;
    double lookDown = 20.0;
    /// The bat: the point of the handle's axis in the bottom hand, the way down the blade to the
    /// toe, and the way out of its face.
    glm::dvec3 grip{0.05, 1.15, -0.1};
    glm::dvec3 toeward{0.6, 0.75, -0.25};
    glm::dvec3 face{-1.0, 0.0, 0.3};
    /// Where the elbows point: the bottom (right) and the top (left), as offsets from the grip.
    glm::dvec3 bottomElbow{0.3, -0.4, -0.6};
    glm::dvec3 topElbow{-0.3, 0.2, 0.7};
};

/// The key pose of a stroke.
[[nodiscard]] Pose StrokePose(const Stroke& s);

/// The bat's origin (the blade's shoulder) and its turn for a stroke's grip, toe direction and face.
[[nodiscard]] Placement BatPlacement(const glm::dvec3& grip, const glm::dvec3& toeward,
                                     const glm::dvec3& face);

/// A batsman on the move along a gait, the bat carried across him in both hands with its toe
/// forward and well off the ground; `batDown` (0..1) lowers it towards the ground ahead.
[[nodiscard]] Pose Carrying(const GaitFrame& f, double lean, double batDown = 0.0);
