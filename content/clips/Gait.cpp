/*
 * Turns a time into distance travelled, and a distance into a figure's pelvis and foot goals.
 * Progress integrates keyed speeds into metres; GaitAt takes metres and asks GroundPath for
 * positions and headings, both under the pelvis and where each foot stands. Nothing carries over
 * between calls, so moments can be sampled in any order. GaitInPlace runs GaitAt on a straight
 * line and subtracts the travel.
 */
#include "content/clips/Gait.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/clips/PlayerPoses.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kAnkleHeight = 0.085;

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

glm::dvec3 Ahead(double heading) {
    return {std::sin(heading * kPi / 180.0), 0.0, std::cos(heading * kPi / 180.0)};
}

}  // namespace

GroundPath::GroundPath(std::vector<glm::dvec2> points) : points_(std::move(points)) {
    // Lookups need at least one piece, so an empty list becomes the origin and a lone point gains
    // a neighbour 1 mm along +z, which gives heading 0.
    if (points_.empty()) points_.push_back({0.0, 0.0});
    if (points_.size() == 1) points_.push_back(points_.front() + glm::dvec2(0.0, 1e-3));
    lengths_.push_back(0.0);
    for (std::size_t i = 1; i < points_.size(); ++i)
        lengths_.push_back(lengths_.back() + glm::length(points_[i] - points_[i - 1]));
}

glm::dvec3 GroundPath::At(double distance) const {
    // Beyond the ends the path goes straight on, so a gait can look a step ahead.
    std::size_t piece = 1;
    while (piece + 1 < points_.size() && distance > lengths_[piece])
        ++piece;
    const glm::dvec2 a = points_[piece - 1];
    const glm::dvec2 b = points_[piece];
    // Repeated points make a zero-length piece; the floor keeps the division finite.
    const double span = std::max(lengths_[piece] - lengths_[piece - 1], 1e-9);
    const glm::dvec2 p = a + (b - a) * ((distance - lengths_[piece - 1]) / span);
    return {p.x, 0.0, p.y};
}

double GroundPath::HeadingAt(double distance) const {
    std::size_t piece = 1;
    while (piece + 1 < points_.size() && distance > lengths_[piece])
        ++piece;
    const glm::dvec2 d = points_[piece] - points_[piece - 1];
    return std::atan2(d.x, d.y) * 180.0 / kPi;
}

GaitFrame GaitAt(const GaitStyle& g, const GroundPath& path, double distance) {
    GaitFrame out;
    const double cycle = distance / g.stride;
    const auto foot = [&](double offset, double side) {
        const double c = cycle + offset;
        const double n = std::floor(c);
        const double f = c - n;
        // A plant is the middle of the body's travel during that stance. With stride 1.5 and
        // stance 0.6, the left foot's plant for n = 0 is 0.3 * 1.5 = 0.45, held while distance
        // runs from 0 to 0.9.
        const auto plant = [&](double k) { return (k - offset + 0.5 * g.stance) * g.stride; };
        double at = plant(n);
        double lift = 0.0;
        if (f >= g.stance) {
            const double u = (f - g.stance) / (1.0 - g.stance);
            // At u = 1 this equals plant(n + 1), so the foot lands where the next stance holds it.
            at = plant(n) + Smooth(u) * g.stride;
            lift = g.lift * std::sin(kPi * u);
        }
        const double heading = path.HeadingAt(at);
        const glm::dvec3 across =
            glm::dvec3(std::cos(heading * kPi / 180.0), 0.0, -std::sin(heading * kPi / 180.0));
        const glm::dvec3 ground = path.At(at) + across * (side * g.apart);
        LimbGoal goal = FootOnGround(ground.x, ground.z, heading + side * 6.0, {});
        goal.position.y = kAnkleHeight + lift;
        goal.pole = goal.position + Ahead(heading) + glm::dvec3(0.0, 0.6, 0.0);
        return goal;
    };
    out.leftFoot = foot(0.0, 1.0);
    out.rightFoot = foot(0.5, -1.0);
    out.heading = path.HeadingAt(distance);
    const double sinceStance = cycle - 0.5 * g.stance;
    out.root = path.At(distance);
    // Two rises a cycle, one per step: 0.93 as the pelvis passes over either foot, 0.95 a quarter
    // cycle later, with the default style.
    out.root.y = g.height + g.bob * 0.5 * (1.0 - std::cos(4.0 * kPi * sinceStance));
    out.phase = 2.0 * kPi * sinceStance;
    return out;
}

GaitFrame GaitInPlace(const GaitStyle& style, double distance) {
    const GroundPath line({{0.0, 0.0}, {0.0, 1000.0}});
    GaitFrame f = GaitAt(style, line, distance);
    const glm::dvec3 back(0.0, 0.0, distance);
    f.root -= back;
    f.leftFoot.position -= back;
    // Poles are absolute points too, so they must shift along with the feet.
    f.leftFoot.pole -= back;
    f.rightFoot.position -= back;
    f.rightFoot.pole -= back;
    return f;
}

Progress::Progress(std::vector<Speed> speeds) : speeds_(std::move(speeds)) {}

Progress Steady(double length, int durationMs, int rampMs) {
    const double v = length / ((durationMs - rampMs) / 1000.0);
    return Progress({{0, 0.0}, {rampMs, v}});
}

double Progress::At(double ms) const {
    double distance = 0.0;
    for (std::size_t i = 1; i < speeds_.size(); ++i) {
        const Speed& a = speeds_[i - 1];
        const Speed& b = speeds_[i];
        // Relies on keys in time order: later pieces are skipped once ms is reached.
        if (ms <= a.ms) break;
        const double span = b.ms - a.ms;
        const double until = std::min<double>(ms, b.ms) - a.ms;
        // The area under a speed that changes evenly from a to b, up to `until`.
        const double slope = span > 0 ? (b.metresPerSecond - a.metresPerSecond) / span : 0.0;
        // For keys (0 ms, 0) and (600 ms, 2), ms = 300 gives 0.5 * (2 / 600) * 300 * 300 / 1000 =
        // 0.15 m.
        distance += (a.metresPerSecond * until + 0.5 * slope * until * until) / 1000.0;
    }
    if (!speeds_.empty() && ms > speeds_.back().ms)
        distance += speeds_.back().metresPerSecond * (ms - speeds_.back().ms) / 1000.0;
    return distance;
}
