#pragma once
// Walk and run cycles along a path on the ground. Each foot is planted where the path says and
// stays there while the body passes over it, then swings in an arc to its next place, so a figure
// moved along the path by its clip does not slide its feet. A cycle played in place (the match
// moves the model) is the same walk with the body's progress taken off everything.

#include <glm/glm.hpp>

#include <vector>

#include "content/clips/Pose.h"

/// A path on the ground, metres: straight pieces through the points (x, z).
class GroundPath {
public:
    explicit GroundPath(std::vector<glm::dvec2> points);
    /// The point `distance` along the path (held at the ends), on the ground.
    [[nodiscard]] glm::dvec3 At(double distance) const;
    /// The heading (degrees, 0 along +z, 90 along +x) of travel at `distance`.
    [[nodiscard]] double HeadingAt(double distance) const;
    [[nodiscard]] double Length() const { return lengths_.back(); }

private:
    std::vector<glm::dvec2> points_;
    std::vector<double> lengths_;
};

struct GaitStyle {
    double stride = 1.5;     ///< Metres covered in one cycle (two steps).
    double stance = 0.6;     ///< The share of a cycle a foot spends on the ground.
    double lift = 0.12;      ///< How high a swinging foot rises.
    double height = 0.93;    ///< The pelvis' height at mid-stance.
    double bob = 0.02;       ///< How much it rises between steps.
    double apart = 0.09;     ///< Each foot's distance from the path's line.
    double lean = 4.0;       ///< The body's forward lean, degrees.
    double armSwing = 25.0;  ///< How far the arms swing, degrees.
};

/// One moment of a gait: where the pelvis is and which way it heads, the feet's goals, and the phase
/// of the legs (the left leg is forward at 0, the right at pi) for the arms to swing against.
struct GaitFrame {
    glm::dvec3 root{};
    double heading = 0.0;
    LimbGoal leftFoot;
    LimbGoal rightFoot;
    double phase = 0.0;
};

[[nodiscard]] GaitFrame GaitAt(const GaitStyle& style, const GroundPath& path, double distance);
/// The gait at `distance`, moved back so that the pelvis stays over the origin heading +z.
[[nodiscard]] GaitFrame GaitInPlace(const GaitStyle& style, double distance);

/// Distance along a path over time for a speed that changes evenly between keys (ms, metres per
/// second), starting at 0.
class Progress {
public:
    struct Speed {
        int ms = 0;
        double metresPerSecond = 0.0;
    };
    explicit Progress(std::vector<Speed> speeds);
    [[nodiscard]] double At(double ms) const;

private:
    std::vector<Speed> speeds_;
};

/// Steady from a standing start: the distance `length` covered by `durationMs`, the speed rising
/// evenly from 0 over the first `rampMs`.
[[nodiscard]] Progress Steady(double length, int durationMs, int rampMs = 600);
