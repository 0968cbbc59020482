#pragma once
// The checks the animation writers share: names, frame rates, lengths and key frame orders.

#include <cstddef>
#include <cstdint>
#include <string>

#include "commonSrc/animation/FileRefusal.h"

namespace clip_checks {

inline constexpr std::size_t kMaxStringBytes = 255;
inline constexpr int kMaxFps = 255;
/// The engine's duration arithmetic holds for fewer frames than this, and for lengths below 65.536 s.
inline constexpr int kMaxFrameCount = 32767;
inline constexpr double kMaxLengthMs = 65535.0;

inline bool Name(const std::string& s, const char* what, std::string& error) {
    if (s.size() > kMaxStringBytes)
        return Refuse(error, "%s \"%.40s...\" is longer than 255 bytes", what, s.c_str());
    return true;
}

/// A frame rate of 1..255 and a length of 1..32767 frames that lasts under 65.536 s.
inline bool Timing(int fps, int frameCount, std::string& error) {
    if (fps < 1 || fps > kMaxFps) return Refuse(error, "frame rate %d is outside 1..255", fps);
    if (frameCount < 1 || frameCount > kMaxFrameCount)
        return Refuse(error, "frame count %d is outside 1..%d", frameCount, kMaxFrameCount);
    if (frameCount * 1000.0 / fps >= kMaxLengthMs)
        return Refuse(error, "%d frames at %d fps last 65.536 s or more", frameCount, fps);
    return true;
}

/// Key frames within [low, high] and rising from key to key.
template <typename Key>
bool Frames(const Key& keys, std::int64_t low, std::int64_t high, const char* what, std::string& error) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::int64_t frame = keys[i].frame;
        if (frame < low || frame > high) {
            return Refuse(error, "%s: key frame %lld is outside %lld..%lld", what,
                          static_cast<long long>(frame), static_cast<long long>(low),
                          static_cast<long long>(high));
        }
        if (i > 0 && frame <= keys[i - 1].frame) return Refuse(error, "%s: key frames must rise", what);
    }
    return true;
}

}  // namespace clip_checks
