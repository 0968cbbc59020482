#pragma once
// The bone animation file (.a3d) reader. It only parses: no engine, mesh or GL is needed, so the
// content generator and tests can check files through it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/animation/BoneAnimationTrack.h"

/// A named frame of a bone animation.
struct BoneTag {
    std::uint32_t frame = 0;
    std::string name;
};

/// Everything a .a3d file holds, parsed. When the file carries quaternion keys they have replaced
/// the Euler keys of the tracks they cover.
struct A3dFile {
    std::uint8_t kind = 0;
    std::string name;  ///< The animation's internal name.
    std::uint8_t fps = 0;
    std::uint16_t frameCount = 0;
    std::uint32_t durationMs = 0;
    std::vector<BoneAnimationTrack> tracks;  ///< File order; `index` is the position.
    std::vector<BoneTag> tags;
    bool hasQuaternionBlock = false;
};

/// Parses a .a3d file image. Returns true with `out` filled; false with a one-line reason in
/// `error` (`out` then unspecified) for a truncated file, a kind byte other than bone, a frame rate
/// or frame count of 0 (or a length that comes to 0 ms), key frames that go backwards, or a
/// quaternion block with more entries than tracks. Bytes after the quaternion block are ignored.
[[nodiscard]] bool ReadA3d(std::span<const std::uint8_t> file, A3dFile& out, std::string& error);
