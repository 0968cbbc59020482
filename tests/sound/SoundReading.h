#pragma once
// Reading sound files for the checks, with the libraries players use: libsndfile for WAV and
// libmpg123 (gapless, as the host's mixer decodes) for MP3; and measuring them with libebur128.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<double> samples;  ///< Interleaved, full scale 1.0.
    [[nodiscard]] std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

std::optional<Pcm> ReadWav(const std::filesystem::path& path);
std::optional<Pcm> ReadWavBytes(const std::vector<unsigned char>& bytes);
std::optional<Pcm> DecodeMp3(const std::filesystem::path& path);
std::optional<Pcm> DecodeMp3Bytes(const std::vector<unsigned char>& bytes);

struct Loudness {
    double integrated = 0;    ///< LUFS
    double momentaryMax = 0;  ///< LUFS, the loudest 400 ms window on a 100 ms grid
    double truePeakDb = 0;    ///< dBTP, the highest of the channels
    double samplePeakDb = 0;  ///< dBFS
};

/// libebur128's reading of `pcm`. A sound shorter than 400 ms is measured padded with silence.
Loudness Measure(const Pcm& pcm);

/// The folder of the generated content (ORV_CONTENT_DIR), or empty.
std::filesystem::path ContentDir();
