#include "content/models/PivotKeys.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegrees = 180.0 / kPi;

// Into [-180, 180), the range the file holds.
double Wrapped(double degrees) {
    double d = std::fmod(degrees + 180.0, 360.0);
    if (d < 0.0) d += 360.0;
    return d - 180.0;
}

}  // namespace

glm::dvec3 PivotAngles(const glm::dmat3& m) {
    // m[column][row]. For Rz·Ry·Rx the bottom row is (-sin y, cos y sin x, cos y cos x) and the first
    // column (cos z cos y, sin z cos y, -sin y).
    const double sy = std::clamp(-m[0][2], -1.0, 1.0);
    const double y = std::asin(sy);
    double x = 0.0;
    double z = 0.0;
    if (std::abs(sy) < 0.999999) {
        x = std::atan2(m[1][2], m[2][2]);
        z = std::atan2(m[0][1], m[0][0]);
    } else {
        // Looking straight along y: only x - z (or x + z) counts; put it all in x.
        x = std::atan2(-m[2][1], m[1][1]);
    }
    return {Wrapped(x * kDegrees), Wrapped(y * kDegrees), Wrapped(z * kDegrees)};
}

glm::dmat3 TurnAbout(const glm::dvec3& axis, double degrees) {
    return glm::dmat3(glm::rotate(glm::dmat4(1.0), degrees / kDegrees, glm::normalize(axis)));
}

PivKey RigidKey(int frame, const glm::dmat3& turn, const glm::dvec3& pivot, const glm::dvec3& move) {
    PivKey key;
    key.frame = frame;
    const glm::dvec3 t = pivot + move - turn * pivot;
    key.translation = {t.x, t.y, t.z};
    const glm::dvec3 a = PivotAngles(turn);
    key.rotationDegrees = {a.x, a.y, a.z};
    return key;
}
