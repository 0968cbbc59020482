/*
 * Works out the picture positions from sizes alone, without drawing anything.
 */
#include "commonSrc/core/ResumingScreen.h"

#include <algorithm>
#include <limits>

namespace {

std::int32_t ToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ResumingLayout LayOutResumingScreen(std::int32_t screenWidth, std::int32_t screenHeight,
                                    std::int32_t iconWidth, std::int32_t iconHeight, std::int32_t textWidth,
                                    std::int32_t textHeight) {
    // Halved by arithmetic shifts, in 64 bits so that no size can overflow the sums.
    const std::int64_t pairHeight = std::int64_t{iconHeight} + textHeight + kResumingGap;
    // A 320-pixel-high screen with pictures 64 and 30 high gives a pair of 104, so top is 160 - 52
    // = 108 and the lower picture starts at 108 + 64 + 10 = 182.
    const std::int64_t top = std::max<std::int64_t>(0, (std::int64_t{screenHeight} >> 1) - (pairHeight >> 1));
    ResumingLayout layout;
    // Not held at 0 like the top: a 400-wide icon on a 320-wide screen gets x = -40 and overhangs
    // both sides equally.
    layout.iconX = ToInt32((std::int64_t{screenWidth} >> 1) - (std::int64_t{iconWidth} >> 1));
    layout.iconY = ToInt32(top);
    layout.textX = ToInt32((std::int64_t{screenWidth} >> 1) - (std::int64_t{textWidth} >> 1));
    layout.textY = ToInt32(top + iconHeight + kResumingGap);
    return layout;
}
