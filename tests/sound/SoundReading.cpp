/*
 * Turns sound files into interleaved double samples and measures their loudness and peaks. WAV and
 * MP3 each have a decoder that works on bytes in memory, with a thin wrapper that first reads the
 * file whole. Every failure to open or decode comes back as an empty optional, so a caller must
 * check it before measuring.
 */
#include "tests/sound/SoundReading.h"

#include <ebur128.h>
#include <mpg123.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// What libsndfile's callbacks below get as their user pointer. The bytes are borrowed and must
// outlive the open sound; `at` stays between 0 and their size.
struct MemoryFile {
    const std::vector<unsigned char>* bytes = nullptr;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes->size());
}
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t size = Length(user);
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? file->at + offset : size + offset;
    // For 100 bytes, -10 from the end gives 90, while +10 from the end is held at 100.
    file->at = std::clamp<sf_count_t>(to, 0, size);
    return file->at;
}
sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    // At the end nothing is left, so the count is 0, which libsndfile takes as the end of the
    // file.
    const sf_count_t n = std::min(count, Length(user) - file->at);
    std::memcpy(out, file->bytes->data() + file->at, static_cast<std::size_t>(n));
    file->at += n;
    return n;
}
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

// Empty only if the file can't be opened; a file of no bytes gives an empty vector.
std::optional<std::vector<unsigned char>> Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::optional<Pcm> ReadWavBytes(const std::vector<unsigned char>& bytes) {
    MemoryFile file{&bytes, 0};
    SF_VIRTUAL_IO io{&Length, &Seek, &Read, &Write, &Tell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (sound == nullptr) {
        return std::nullopt;
    }
    Pcm pcm;
    pcm.rate = info.samplerate;
    pcm.channels = info.channels;
    pcm.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_double(sound, pcm.samples.data(), info.frames);
    sf_close(sound);
    // The count is in frames, not samples. A file cut short is refused, since the unread rest
    // would otherwise pass as silence.
    if (got != info.frames) {
        return std::nullopt;
    }
    return pcm;
}

std::optional<Pcm> ReadWav(const std::filesystem::path& path) {
    const auto bytes = Slurp(path);
    return bytes ? ReadWavBytes(*bytes) : std::nullopt;
}

std::optional<Pcm> DecodeMp3Bytes(const std::vector<unsigned char>& bytes) {
    mpg123_init();
    int error = 0;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (handle == nullptr) {
        return std::nullopt;
    }
    // Gapless decoding trims the encoder's delay and padding, so the frame count can be compared
    // exactly with the length of the music.
    mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // All output formats are cleared and only 32-bit float at 44100 Hz is let back in, because the
    // loop below reads the output buffer as floats.
    mpg123_format_none(handle);
    mpg123_format(handle, 44100, MPG123_STEREO | MPG123_MONO, MPG123_ENC_FLOAT_32);
    std::optional<Pcm> result;
    if (mpg123_open_feed(handle) == MPG123_OK) {
        Pcm pcm;
        std::vector<unsigned char> out(1 << 16);
        std::size_t done = 0;
        // The whole input is fed here; the later calls pass none and only drain what is decoded,
        // up to 65536 bytes or 16384 floats at a time.
        int status = mpg123_decode(handle, bytes.data(), bytes.size(), out.data(), out.size(), &done);
        while (true) {
            if (status == MPG123_NEW_FORMAT) {
                long rate = 0;
                int channels = 0;
                int encoding = 0;
                mpg123_getformat(handle, &rate, &channels, &encoding);
                pcm.rate = static_cast<int>(rate);
                pcm.channels = channels;
            }
            // Samples are taken before the status is judged, as the last ones may come along with
            // the status that ends the loop.
            const float* floats = reinterpret_cast<const float*>(out.data());
            for (std::size_t i = 0; i < done / sizeof(float); ++i) {
                pcm.samples.push_back(static_cast<double>(floats[i]));
            }
            if (status == MPG123_ERR || status == MPG123_NEED_MORE) {
                break;
            }
            status = mpg123_decode(handle, nullptr, 0, out.data(), out.size(), &done);
        }
        // With all input fed, needing more is the normal end. Channels still at 0 mean that no
        // format was ever found, so the bytes held no MP3 audio.
        if (status != MPG123_ERR && pcm.channels > 0) {
            result = std::move(pcm);
        }
    }
    mpg123_delete(handle);
    return result;
}

std::optional<Pcm> DecodeMp3(const std::filesystem::path& path) {
    const auto bytes = Slurp(path);
    return bytes ? DecodeMp3Bytes(*bytes) : std::nullopt;
}

// Needs at least one channel and a rate of 10 or more, or the step would be 0 and the loop would
// not advance.
Loudness Measure(const Pcm& pcm) {
    Loudness result;
    ebur128_state* state =
        ebur128_init(static_cast<unsigned>(pcm.channels), static_cast<unsigned long>(pcm.rate),
                     EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_SAMPLE_PEAK);
    const std::size_t step = static_cast<std::size_t>(pcm.rate) / 10;
    const std::size_t window = 4 * step;
    std::vector<double> padded = pcm.samples;
    // Momentary loudness spans 400 ms. A shorter sound is filled up with silence to that length,
    // so that it gets one reading; longer ones are unchanged.
    padded.resize(std::max(padded.size(), window * static_cast<std::size_t>(pcm.channels)), 0.0);
    const std::size_t frames = padded.size() / static_cast<std::size_t>(pcm.channels);
    double loudest = -HUGE_VAL;
    for (std::size_t at = 0; at < frames; at += step) {
        const std::size_t n = std::min(step, frames - at);
        ebur128_add_frames_double(state, padded.data() + at * static_cast<std::size_t>(pcm.channels), n);
        // At 44100 Hz a step is 4410 frames and the window 17640, so the first reading comes after
        // the fourth step, then one every 100 ms.
        if (at + n >= window) {
            double momentary = 0;
            ebur128_loudness_momentary(state, &momentary);
            loudest = std::max(loudest, momentary);
        }
    }
    ebur128_loudness_global(state, &result.integrated);
    result.momentaryMax = loudest;
    double truePeak = 0;
    double samplePeak = 0;
    for (unsigned c = 0; c < static_cast<unsigned>(pcm.channels); ++c) {
        double value = 0;
        ebur128_true_peak(state, c, &value);
        truePeak = std::max(truePeak, value);
        ebur128_sample_peak(state, c, &value);
        samplePeak = std::max(samplePeak, value);
    }
    // The library gives peaks as linear amplitude: 1.0 becomes 0 dB, 0.5 about -6 dB, and pure
    // silence minus infinity.
    result.truePeakDb = 20 * std::log10(truePeak);
    result.samplePeakDb = 20 * std::log10(samplePeak);
    ebur128_destroy(&state);
    return result;
}

// An unset variable gives an empty path, on which the sound tests skip themselves.
std::filesystem::path ContentDir() {
    const char* dir = std::getenv("ORV_CONTENT_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path();
}
