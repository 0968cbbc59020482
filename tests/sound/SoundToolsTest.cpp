// The generator's sound tools against the libraries players and engineers use: loudness against
// libebur128, WAV files read back by libsndfile, MP3 files decoded by libmpg123.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/sound/Audio.h"
#include "content/sound/Levels.h"
#include "content/sound/Mp3File.h"
#include "content/sound/SeamlessLoop.h"
#include "content/sound/WavFile.h"
#include "tests/sound/SoundReading.h"

namespace {

constexpr double kPi = std::numbers::pi;

Pcm ToPcm(const Audio& audio) { return Pcm{audio.sampleRate, audio.channels, audio.samples}; }

Audio Sine(int rate, int channels, double seconds, double hz, double amplitude) {
    Audio audio = Silence(rate, channels, seconds);
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        for (int c = 0; c < channels; ++c) {
            audio.samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                amplitude * std::sin(2 * kPi * hz * static_cast<double>(i) / rate + c);
        }
    }
    return audio;
}

/// Deterministic noise from a small linear congruential generator, shaped by `shape(t)`.
Audio ShapedNoise(int rate, int channels, double seconds, double (*shape)(double)) {
    Audio audio = Silence(rate, channels, seconds);
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const std::size_t frame = i / static_cast<std::size_t>(channels);
        const double t = static_cast<double>(frame) / rate;
        audio.samples[i] = (static_cast<double>(state >> 8) / 8388608.0 - 1) * 0.3 * shape(t);
    }
    return audio;
}

double Flat(double) { return 1; }
// Loud for a second, silent for three, quiet for two: the gates matter.
double Bursty(double t) { return t < 1 ? 1 : t < 4 ? 0 : 0.05; }
// One loud click in a quiet sound, as a struck sound has.
double Spiky(double t) { return t > 0.5 && t < 0.503 ? 3 : 0.2; }

TEST(SoundLevels, LoudnessAgreesWithLibebur128) {
    struct Case {
        const char* name{};
        Audio audio;
    };
    const Case cases[] = {
        {"1 kHz sine, stereo", Sine(44100, 2, 3, 1000, 0.1)},
        {"100 Hz sine, mono, 16 kHz", Sine(16000, 1, 2, 100, 0.5)},
        {"noise", ShapedNoise(44100, 2, 3, &Flat)},
        {"noise with silence and a quiet tail", ShapedNoise(44100, 1, 6, &Bursty)},
        {"shorter than a window", ShapedNoise(44100, 1, 0.25, &Flat)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loudness oracle = Measure(ToPcm(c.audio));
        EXPECT_NEAR(oracle.integrated, IntegratedLoudness(c.audio), 0.05);
        EXPECT_NEAR(oracle.momentaryMax, MaxMomentaryLoudness(c.audio), 0.05);
        EXPECT_NEAR(oracle.samplePeakDb, PeakDb(c.audio), 0.01);
    }
}

TEST(SoundLevels, SetLevelReachesTheTargetAndHoldsPeaksToTheCeiling) {
    const sound_levels::LevelTarget targets[] = {
        {sound_levels::Measure::kIntegrated, -18, -1},
        {sound_levels::Measure::kMomentaryMax, -20, -6},
    };
    for (const auto& target : targets) {
        for (double (*shape)(double) : {&Flat, &Spiky}) {
            Audio audio = ShapedNoise(44100, 2, 2, shape);
            SetLevel(audio, target);
            const Loudness measured = Measure(ToPcm(audio));
            const double loudness = target.measure == sound_levels::Measure::kIntegrated
                                        ? measured.integrated
                                        : measured.momentaryMax;
            EXPECT_NEAR(target.lufs, loudness, 0.3);
            EXPECT_LE(measured.samplePeakDb, target.ceilingDb + 1e-6);
        }
    }
}

TEST(SoundLevels, ALimitedLoopStillJoins) {
    // A steady tone whose one loud moment is the loop's first frame: the limiter must hold the
    // level down already at the loop's end, as it would before any peak, or the join steps.
    Audio loop = Silence(44100, 1, 2);
    for (std::size_t i = 0; i < loop.samples.size(); ++i) {
        loop.samples[i] = i % 2 == 0 ? 0.1 : -0.1;
    }
    loop.samples[0] = 0.9;
    constexpr double kCeilingDb = -9;
    SetLevel(loop, {sound_levels::Measure::kIntegrated, -17, kCeilingDb}, true);
    const double last = std::fabs(loop.samples.back());
    const double afterPeak = std::fabs(loop.samples[1]);
    EXPECT_NEAR(0, 20 * std::log10(last / afterPeak), 1.5);
    EXPECT_LE(PeakDb(loop), kCeilingDb + 1e-6);
}

TEST(SeamlessLoop, TheEndLeadsOnToTheStart) {
    // 3.7 cycles of a slow sine would jump at a plain cut; the closed loop runs on smoothly.
    Audio made = Sine(1000, 1, 5, 0.73, 0.8);
    const Audio loop = CloseLoop(made, 4, 1);
    ASSERT_EQ(4000u, loop.Frames());
    double largestStep = 0;
    for (std::size_t i = 1; i < loop.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::fabs(loop.samples[i] - loop.samples[i - 1]));
    }
    EXPECT_LE(std::fabs(loop.samples.front() - loop.samples.back()), largestStep * 1.01);
}

TEST(WavFile, LibsndfileReadsBackRateChannelsAndSamples) {
    Audio audio = Sine(22050, 2, 0.1, 440, 0.7);
    audio.samples[3] = 1.5;  // clamps to full scale
    std::vector<std::uint8_t> wav;
    std::string error;
    ASSERT_TRUE(EncodeWav(audio, wav, error)) << error;
    const auto pcm = ReadWavBytes(wav);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(22050, pcm->rate);
    EXPECT_EQ(2, pcm->channels);
    ASSERT_EQ(audio.samples.size(), pcm->samples.size());
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        const double expected = std::clamp(audio.samples[i], -1.0, 1.0);
        ASSERT_NEAR(expected, pcm->samples[i], 1.5 / 32768) << "sample " << i;
    }
}

TEST(WavFile, RefusesASoundWithoutChannels) {
    Audio audio;
    audio.channels = 0;
    std::vector<std::uint8_t> wav;
    std::string error;
    EXPECT_FALSE(EncodeWav(audio, wav, error));
    EXPECT_FALSE(error.empty());
}

TEST(Mp3File, AGaplessDecoderGivesBackEveryFrameInPlace) {
    const Audio audio = Sine(44100, 2, 2.5, 523.25, 0.5);
    std::vector<std::uint8_t> mp3;
    std::string error;
    ASSERT_TRUE(EncodeMp3(audio, 160, mp3, error)) << error;
    const auto pcm = DecodeMp3Bytes(mp3);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(44100, pcm->rate);
    ASSERT_EQ(2, pcm->channels);
    ASSERT_EQ(audio.Frames(), pcm->Frames());
    // In place: the decoded sine lines up with the original, not a frame's delay later.
    double product = 0;
    double energyIn = 0;
    double energyOut = 0;
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        product += audio.samples[i] * pcm->samples[i];
        energyIn += audio.samples[i] * audio.samples[i];
        energyOut += pcm->samples[i] * pcm->samples[i];
    }
    EXPECT_GT(product / std::sqrt(energyIn * energyOut), 0.99);
}

TEST(Mp3File, RefusesMono) {
    std::vector<std::uint8_t> mp3;
    std::string error;
    EXPECT_FALSE(EncodeMp3(Sine(44100, 1, 0.1, 440, 0.5), 160, mp3, error));
}

}  // namespace
