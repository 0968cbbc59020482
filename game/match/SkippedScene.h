#pragma once
// The scenes that the settings can skip.

#include <cstdint>

/// The scenes that `CutSceneOff` stands in for.
enum SkippedScene : std::int32_t {
    kSkipFour = 0,
    kSkipSix = 1,
    kSkipEndOfOver = 3,
    kSkipStartOfPlay = 4,
    kSkipWalkBack = 5,
    kSkipWalkBackAfterExtra = 6,
};
