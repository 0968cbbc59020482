// The crowd: "normal_crowd.wav", the murmur of a full ground that loops under a whole match, and
// "cheer_for_6.wav", the roar that goes up for a boundary, with clapping and a whistle or two.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "content/ContentRegistry.h"
#include "content/sound/Audio.h"
#include "content/sound/CrowdVoices.h"
#include "content/sound/Dsp.h"
#include "content/sound/SeamlessLoop.h"
#include "content/sound/SoundEntry.h"
#include "game/shell/assets/SoundFiles.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;
// The crowd's loop, and how much longer it is made to close it.
constexpr double kLoopSeconds = 12;
constexpr double kCrossfadeSeconds = 1.5;

double Steady(double) { return 1.0; }

/// The murmur under the roar, settling away with it so that the cheer ends in quiet.
double Settling(double t) {
    constexpr double kFrom = 3.2;
    constexpr double kTo = 4.9;
    if (t < kFrom) {
        return 1.0;
    }
    return t < kTo ? 0.5 + 0.5 * std::cos(kPi * (t - kFrom) / (kTo - kFrom)) : 0.0;
}

/// The roar: up in a third of a second, held and swelling, then dying away over three seconds.
double Roar(double t) {
    if (t < 0.35) {
        const double x = t / 0.35;
        return x * x * (3 - 2 * x);
    }
    if (t < 1.6) {
        return 1.0 + 0.08 * std::sin(kPi * (t - 0.35) / 1.25);
    }
    return std::exp(-(t - 1.6) / 1.1);
}

/// A broad roar of air and distant voices under the crowd: noise darkened by distance.
void AddAir(Audio& out, double level, double (*envelope)(double), std::uint64_t seed) {
    Noise noise(seed);
    Biquad leftTop = Biquad::LowPass(kRate, 900);
    Biquad rightTop = Biquad::LowPass(kRate, 900);
    Biquad leftLow = Biquad::HighPass(kRate, 90);
    Biquad rightLow = Biquad::HighPass(kRate, 90);
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        const double gain = level * envelope(static_cast<double>(i) / kRate);
        out.samples[2 * i] += (leftLow.Process(leftTop.Process(noise.Signed())) * gain);
        out.samples[2 * i + 1] += (rightLow.Process(rightTop.Process(noise.Signed())) * gain);
    }
}

/// Hand claps: short bright bursts from all over the stands, `rate(t)` of them a second.
void AddClapping(Audio& out, double (*rate)(double), double level, std::uint64_t seed) {
    Noise noise(seed);
    const double dt = 1.0 / kRate;
    for (std::size_t i = 0; i < out.Frames(); ++i) {
        if (noise.Unit() >= rate(static_cast<double>(i) * dt) * dt) {
            continue;
        }
        Biquad band = Biquad::BandPass(kRate, noise.Between(900, 2200), 1.4);
        const double pan = noise.Unit();
        const double gain = level * noise.Between(0.3, 1.0);
        const auto length = static_cast<std::size_t>(0.012 * kRate);
        for (std::size_t k = 0; k < length && i + k < out.Frames(); ++k) {
            const double s =
                band.Process(noise.Signed()) * std::exp(-static_cast<double>(k) / (0.0025 * kRate)) * gain;
            out.samples[2 * (i + k)] += (s * std::sqrt(1 - pan));
            out.samples[2 * (i + k) + 1] += (s * std::sqrt(pan));
        }
    }
}

double ScatteredClaps(double) { return 6; }
double CheerClaps(double t) { return t < 0.5 ? 0 : 260 * Roar(t); }

/// A two-finger whistle: a bright tone that rises, wavers and falls.
void AddWhistle(Audio& out, double start, double length, double pitch, double pan, double level) {
    double phase = 0;
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t k = 0; k < count && first + k < out.Frames(); ++k) {
        const double t = static_cast<double>(k) / static_cast<double>(count);
        const double f =
            pitch * (0.92 + 0.12 * std::sin(kPi * t)) * (1 + 0.006 * std::sin(2 * kPi * 6 * t * length));
        phase += f / kRate;
        const double envelope = std::sin(kPi * t) * std::sin(kPi * t);
        const double s = std::sin(2 * kPi * phase) * envelope * level;
        out.samples[2 * (first + k)] += (s * std::sqrt(1 - pan));
        out.samples[2 * (first + k) + 1] += (s * std::sqrt(pan));
    }
}

/// The ground's reverb over the whole sound, mixed with what went in.
void AddGroundReverb(Audio& audio, double wet) {
    StadiumReverb reverb(kRate, 0.75, 0.35);
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        double left = 0;
        double right = 0;
        reverb.Process(audio.samples[2 * i], audio.samples[2 * i + 1], left, right);
        audio.samples[2 * i] += (left * wet);
        audio.samples[2 * i + 1] += (right * wet);
    }
}

Audio CrowdLoop() {
    Audio made = Silence(kRate, 2, kLoopSeconds + kCrossfadeSeconds);
    CrowdStyle murmur;
    murmur.voices = 48;
    murmur.seed = 101;
    AddCrowdVoices(made, murmur, &Steady);
    AddAir(made, 0.05, &Steady, 102);
    AddClapping(made, &ScatteredClaps, 0.05, 103);
    AddGroundReverb(made, 0.9);
    return CloseLoop(made, kLoopSeconds, kCrossfadeSeconds);
}

Audio Cheer() {
    Audio audio = Silence(kRate, 2, 5.0);
    CrowdStyle roar;
    roar.voices = 64;
    roar.pitchLow = 140;
    roar.pitchHigh = 300;
    roar.syllableLow = 0.35;
    roar.syllableHigh = 0.9;
    roar.pauseChance = 0.08;
    roar.shout = 1.0;
    roar.distanceLowPass = 3600;
    roar.seed = 201;
    AddCrowdVoices(audio, roar, &Roar);
    CrowdStyle murmur;
    murmur.voices = 24;
    murmur.seed = 202;
    AddCrowdVoices(audio, murmur, &Settling);
    AddAir(audio, 0.25, &Roar, 203);
    AddClapping(audio, &CheerClaps, 0.3, 204);
    AddWhistle(audio, 0.55, 0.9, 2650, 0.3, 0.05);
    AddWhistle(audio, 1.2, 0.7, 3150, 0.75, 0.035);
    AddGroundReverb(audio, 1.0);
    return audio;
}

bool AddCrowdSounds(ContentSet& content, std::string& error) {
    return AddWavSound(content, sound_files::kCrowd.name, CrowdLoop(), sound_levels::kCrowdBed, error,
                       sound_files::kCrowd.loops) &&
           AddWavSound(content, sound_files::kCrowdCheer.name, Cheer(), sound_levels::kCheer, error);
}

const ContentRegistration kCrowdSounds{"sound/crowd", &AddCrowdSounds};

}  // namespace
