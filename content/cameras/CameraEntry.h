#pragma once
// Turning a finished camera path into an archive entry, and the places the paths are built from.

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <string_view>

#include "content/cameras/CameraPathBuilder.h"

class ContentSet;

/// Writes the path and stores it in `archive` under its name with ".cam". False with `error` set
/// when it cannot be written.
bool AddCameraPath(ContentSet& content, std::string_view archive, const CameraPathBuilder& path,
                   std::string& error);

/// A shared place as a vector, raised by `up` metres.
[[nodiscard]] inline glm::dvec3 At(const std::array<double, 3>& place, double up = 0.0) {
    return {place[0], place[1] + up, place[2]};
}

/// The file name without its extension.
[[nodiscard]] inline std::string Stem(const char* fileName) {
    const std::string s(fileName);
    return s.substr(0, s.rfind('.'));
}

/// The view of play between deliveries, from high behind the bowler's end down the pitch to the
/// striker: the last pose of every run-up path, which the camera manager holds.
namespace play_view {
inline constexpr std::array<double, 3> kEye{0.0, 3.4, -20.5};
inline constexpr std::array<double, 3> kTarget{0.0, 1.0, 9.5};
inline constexpr double kFov = 15.0;
}  // namespace play_view
