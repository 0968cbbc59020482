/*
 * Cuts a sound to the loop's length and mixes what followed the cut into its start.
 */
#include "content/sound/SeamlessLoop.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

Audio CloseLoop(const Audio& made, double loopSeconds, double crossfadeSeconds) {
    const auto channels = static_cast<std::size_t>(made.channels);
    const auto loop = static_cast<std::size_t>(std::lround(loopSeconds * made.sampleRate));
    // No longer than what lies past the loop; with nothing there the fade is 0 and the mixing is
    // skipped.
    const auto fade = std::min(static_cast<std::size_t>(std::lround(crossfadeSeconds * made.sampleRate)),
                               made.Frames() > loop ? made.Frames() - loop : 0);
    Audio out = made;
    out.samples.resize(std::min(loop, made.Frames()) * channels);
    for (std::size_t i = 0; i < fade; ++i) {
        // At i = 0 the gains are 0 and 1, so the loop starts on exactly the frame that followed
        // its last one.
        const double angle = std::numbers::pi / 2 * static_cast<double>(i) / static_cast<double>(fade);
        const double in = std::sin(angle);
        const double tail = std::cos(angle);
        for (std::size_t c = 0; c < channels; ++c) {
            out.samples[i * channels + c] =
                (made.samples[i * channels + c] * in + made.samples[(loop + i) * channels + c] * tail);
        }
    }
    return out;
}
