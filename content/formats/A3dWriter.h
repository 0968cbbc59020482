#pragma once
// Writes bone animation files (.a3d) from plain floating-point keys, converting to the file's
// fixed-point forms.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// A rotation key as Euler angles in degrees, each in [-180, 180), turned about x, then y, then z.
struct A3dEulerKey {
    int frame = 0;
    std::array<double, 3> degrees{};
};

/// A rotation key as a unit quaternion x, y, z, w (stored in 1.15: 1.0 becomes 32767/32768).
struct A3dQuaternionKey {
    int frame = 0;
    std::array<double, 4> rotation{0.0, 0.0, 0.0, 1.0};
};

/// A translation (metres) or scale key. Scales are stored in 255ths, so 1.0 reads back as
/// 65535/65536.
struct A3dVectorKey {
    int frame = 0;
    std::array<double, 3> value{};
};

/// The keys of one bone, `boneId` being its position in the skinned mesh's bone list. A track uses
/// Euler or quaternion rotations; a clip uses one kind for all its tracks. Key frames rise.
struct A3dTrack {
    int boneId = 0;
    std::vector<A3dEulerKey> eulerKeys;
    std::vector<A3dQuaternionKey> quaternionKeys;
    std::vector<A3dVectorKey> translationKeys;
    std::vector<A3dVectorKey> scaleKeys;
};

struct A3dTag {
    std::uint32_t frame = 0;
    std::string name;
};

/// A whole clip. Tracks are posed in order, so a parent bone's track comes before its children's.
struct A3dClip {
    std::string name;
    int fps = 30;
    int frameCount = 1;
    std::vector<A3dTrack> tracks;
    std::vector<A3dTag> tags;
};

/// Appends the .a3d bytes of `clip` to `out`. Returns false with a one-line reason in `error` (and
/// `out` unchanged) for anything the format or the engine's arithmetic cannot hold: a frame rate
/// outside 1..255, a frame count outside 1..32767 or a length of 65.536 s or more, key frames that
/// do not rise or lie outside 0..65535, angles outside [-180, 180), scales beyond 128, translations
/// beyond the 16.16 range, quaternion components beyond ±1, a bone id outside 0..65535, Euler and
/// quaternion rotations in one clip or one track, or a string over 255 bytes.
bool WriteA3d(const A3dClip& clip, std::vector<std::uint8_t>& out, std::string& error);
