#pragma once
// Writes camera path files (.cam) from plain floating-point camera positions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Where the camera is at `frame`: its eye, the point it looks at and the world direction that
/// shows as up (metres), and, where it changes, the vertical field of view in degrees.
struct CamShot {
    int frame = 0;
    std::array<double, 3> eye{};
    std::array<double, 3> target{0.0, 0.0, 1.0};
    std::array<double, 3> up{0.0, 1.0, 0.0};
    std::optional<double> fovDegrees;
};

/// A path: the camera moves from shot to shot, frames rising. The path lasts up to the last shot.
struct CamPath {
    std::string name;
    int fps = 30;
    std::vector<CamShot> shots;
};

/// Appends the .cam bytes of `path` to `out`: per shot a view rotation (the camera's orientation
/// as a quaternion, each turned to the same side as the one before so that blending goes the short
/// way) and a view translation, plus the fields of view given. Returns false with a one-line reason
/// in `error` (and `out` unchanged) for a frame rate outside 1..255, no shots, shot frames that do
/// not rise or lie outside 0..32766, a length of 65.536 s or more, an eye on its target, an up
/// direction along the line of sight, positions beyond the 16.16 range, a field of view outside
/// (0, 180), or a name over 255 bytes.
bool WriteCam(const CamPath& path, std::vector<std::uint8_t>& out, std::string& error);
