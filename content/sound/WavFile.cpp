/*
 * Builds a whole WAV file in memory: a 44-byte header, then the interleaved samples. The header
 * states sizes ahead of the data, so these are worked out from the frame count before anything is
 * written.
 */
#include "content/sound/WavFile.h"

#include <algorithm>
#include <cmath>

namespace {

// Low byte first, as RIFF requires; bits above the sixteenth are dropped.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// The array of 5 is four characters and the terminator, which is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool EncodeWav(const Audio& audio, std::vector<std::uint8_t>& out, std::string& error) {
    constexpr std::uint32_t kBytesPerSample = 2;
    constexpr std::uint32_t kPcm = 1;
    constexpr std::uint32_t kFormatSize = 16;
    // What follows the RIFF size field, without the samples: 4 for "WAVE", 8 + 16 for the format
    // chunk and 8 for the data chunk's header.
    constexpr std::uint32_t kHeaderAfterSize = 36;
    if (audio.channels < 1 || audio.channels > 8 || audio.sampleRate < 1000 || audio.sampleRate > 192000) {
        error = "a sound needs 1 to 8 channels and a rate of 1 to 192 kHz";
        return false;
    }
    const auto channels = static_cast<std::uint32_t>(audio.channels);
    const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(audio.Frames() * channels * kBytesPerSample);
    out.clear();
    out.reserve(dataBytes + kHeaderAfterSize + 8);
    PutTag(out, "RIFF");
    PutU32(out, kHeaderAfterSize + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, kFormatSize);
    PutU16(out, kPcm);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes a second: 44100 Hz in stereo gives 176400.
    PutU32(out, rate * channels * kBytesPerSample);
    PutU16(out, channels * kBytesPerSample);
    PutU16(out, kBytesPerSample * 8);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    const std::size_t count = audio.Frames() * channels;
    for (std::size_t i = 0; i < count; ++i) {
        const double s = std::clamp(static_cast<double>(audio.samples[i]), -1.0, 1.0);
        // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 gives
        // 16384.
        const auto value = static_cast<std::int16_t>(std::lround(s * 32767));
        PutU16(out, static_cast<std::uint16_t>(value));
    }
    return true;
}
