/*
 * Makes the zeroed buffer that the crowd's sounds are added into.
 */
#include "content/sound/Audio.h"

#include <cmath>

Audio Silence(int sampleRate, int channels, double seconds) {
    Audio audio;
    audio.sampleRate = sampleRate;
    audio.channels = channels;
    const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    // For 13.5 s of stereo at 44100 Hz this is 595350 frames, 1190700 samples.
    audio.samples.assign(frames * static_cast<std::size_t>(channels), 0.0);
    return audio;
}
