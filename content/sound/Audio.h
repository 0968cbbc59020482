#pragma once
// Sound as the generator makes it: floating-point samples, interleaved by channel, full scale 1.0.

#include <cstddef>
#include <cstdint>
#include <vector>

struct Audio {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<double> samples;  ///< Interleaved; frame i, channel c at i * channels + c.

    [[nodiscard]] std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    [[nodiscard]] double Seconds() const { return static_cast<double>(Frames()) / sampleRate; }
};

/// A silent sound of `seconds` (rounded to whole frames).
Audio Silence(int sampleRate, int channels, double seconds);
