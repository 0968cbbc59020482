#pragma once
// Writes vertex animation files (.ani): sets of per-vertex texture coordinates, colours or
// positions, and the keys that show them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Texture coordinates u, v in 0..1 (stored in 255ths, as the model files store them).
struct AniTexCoordEntry {
    int vertex = 0;
    std::array<double, 2> uv{};
};
/// A colour R, G, B, A in 0..1 (stored in 255ths).
struct AniColourEntry {
    int vertex = 0;
    std::array<double, 4> rgba{1.0, 1.0, 1.0, 1.0};
};
/// A position in metres.
struct AniPositionEntry {
    int vertex = 0;
    std::array<double, 3> position{};
};

/// From `frame` on, set `set` shows (counting from 1; 0 shows none); with `interpolate` it fades
/// towards the next key's set. The last key cannot fade.
struct AniKey {
    int frame = 0;
    int set = 0;
    bool interpolate = false;
};

/// One mesh's track of one kind: its sets of vertex values and its keys, whose frames rise.
template <typename Entry>
struct AniTrack {
    int meshId = 0;
    std::string name;
    std::vector<std::vector<Entry>> sets;
    std::vector<AniKey> keys;
};

/// A whole file; each section holds the tracks of its kind, at most one per mesh id.
struct AniClip {
    std::string name;
    int fps = 30;
    std::vector<AniTrack<AniTexCoordEntry>> texCoords;
    std::vector<AniTrack<AniColourEntry>> colours;
    std::vector<AniTrack<AniPositionEntry>> positions;
};

/// Appends the .ani bytes of `clip` to `out`. Returns false with a one-line reason in `error` (and
/// `out` unchanged) for a frame rate outside 1..255, a mesh id that is not 16-bit or repeats within
/// a section, more than 32767 tracks, sets, entries or keys, a vertex outside 0..32767, key frames
/// that do not rise or lie outside 0..32766, a key naming a set the track lacks, a fading last key,
/// values outside their ranges, or a name over 255 bytes.
bool WriteAni(const AniClip& clip, std::vector<std::uint8_t>& out, std::string& error);
