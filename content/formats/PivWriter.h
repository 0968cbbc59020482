#pragma once
// Writes pivot animation files (.piv): whole meshes moved, turned and scaled.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// One key of a mesh: translation in metres, rotation in degrees about x, y, z (each in
/// [-180, 180)), scale (stored in 255ths, so 1.0 reads back as 65535/65536).
struct PivKey {
    int frame = 0;
    std::array<double, 3> translation{};
    std::array<double, 3> rotationDegrees{};
    std::array<double, 3> scale{1.0, 1.0, 1.0};
};

/// The keys of the mesh with `meshId`; frames rise.
struct PivMesh {
    int meshId = 0;
    std::vector<PivKey> keys;
};

struct PivClip {
    std::string name;
    int fps = 30;
    int frameCount = 1;
    std::vector<PivMesh> meshes;
};

/// Appends the .piv bytes of `clip` to `out`. Returns false with a one-line reason in `error` (and
/// `out` unchanged) for a frame rate outside 1..255, a frame count outside 1..32767 or a length of
/// 65.536 s or more, more than 65535 meshes or 32767 keys on one, a mesh id that is not 16-bit, key
/// frames that do not rise or are negative, angles outside [-180, 180), scales beyond 128,
/// translations beyond the 16.16 range, or a name over 255 bytes.
bool WritePiv(const PivClip& clip, std::vector<std::uint8_t>& out, std::string& error);
