#pragma once
// Where the credits page's roll stands.

#include <cstdint>

struct CreditsPageState {
    /// Screen y of the first credit line; line i stands 35 pixels a line below it.
    std::int32_t creditsScrollY = 0;
    /// Frames drawn since the roll last moved.
    std::int32_t creditsFrameCount = 0;
};
