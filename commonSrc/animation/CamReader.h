#pragma once
// The camera path file (.cam) reader. Parsing only: no engine, camera or GL is needed.

#include <cstdint>
#include <span>
#include <string>

#include "commonSrc/animation/CameraAnimationTrack.h"

/// Everything a .cam file holds, parsed.
struct CamFile {
    std::uint8_t fps = 0;
    std::uint16_t storedFrameCount = 0;  ///< As stored; the path's length comes from its keys.
    std::int32_t frameCount = 0;         ///< The last translation key's frame + 1 (1 without any).
    std::uint32_t durationMs = 0;
    std::int32_t fileValue = 0;  ///< A header value kept and never read.
    CameraAnimationTrack track;
};

/// Parses a .cam file image. Returns true with `out` filled; false with a one-line reason in
/// `error` for a truncated file, a frame rate of 0, a length that comes to 0 ms, or key frames that
/// go backwards.
[[nodiscard]] bool ReadCam(std::span<const std::uint8_t> file, CamFile& out, std::string& error);
