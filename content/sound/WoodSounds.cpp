// The struck sounds: willow meeting leather ("bat_to_ball.wav"), the ball breaking the stumps and
// the bails flying ("bowled.wav"), and the menu's soft click ("click_4.wav"). Each is a few decaying
// resonances of a wooden body, excited by a short noise burst for the moment of contact, with the
// slap of the hit coming back off the stands.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/sound/Audio.h"
#include "content/sound/Dsp.h"
#include "content/sound/SoundEntry.h"
#include "game/shell/assets/SoundFiles.h"

namespace {

constexpr int kRate = 44100;

/// A burst of filtered noise `length` seconds long with a sharp attack, the contact itself.
void AddContact(std::vector<double>& out, double start, double length, double frequency, double gain,
                std::uint64_t seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(kRate, frequency, 0.9);
    const auto first = static_cast<std::size_t>(std::lround(start * kRate));
    const auto count = static_cast<std::size_t>(std::lround(length * kRate));
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(count);
        const double envelope = std::exp(-5 * t) * std::min(1.0, static_cast<double>(i) / 8);
        out[first + i] += (band.Process(noise.Signed()) * envelope * gain);
    }
}

/// The hit coming back off the stands: one dull slap from the nearest stand, then the diffuse tail
/// of the ground.
void AddStandEchoes(std::vector<double>& out, const std::vector<double>& dry) {
    constexpr double kSlapDelay = 0.121;
    constexpr double kSlapGain = 0.1;
    Biquad dull = Biquad::LowPass(kRate, 1500);
    Biquad duller = Biquad::LowPass(kRate, 1500);
    const auto offset = static_cast<std::size_t>(kSlapDelay * kRate);
    for (std::size_t i = 0; i + offset < out.size() && i < dry.size(); ++i) {
        out[i + offset] += duller.Process(dull.Process(dry[i])) * kSlapGain;
    }
    constexpr double kTailGain = 0.35;
    StadiumReverb reverb(kRate, 0.6, 0.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double left = 0;
        double right = 0;
        reverb.Process(dry[i], dry[i], left, right);
        out[i] += (left + right) * 0.5 * kTailGain;
    }
}

Audio Mono(double seconds) { return Silence(kRate, 1, seconds); }

Audio BatOnBall() {
    Audio audio = Mono(0.75);
    std::vector<double> dry(audio.samples.size(), 0.0);
    // The blade's bending modes ring briefly; the higher ones give the "tock" of good willow.
    constexpr Mode kBlade[] = {
        {182, 0.45, 0.10},  {596, 0.7, 0.085},  {1174, 1.0, 0.06},   {1712, 0.75, 0.045},
        {2466, 0.5, 0.032}, {3310, 0.3, 0.022}, {4480, 0.16, 0.015},
    };
    AddStruckModes(dry, kRate, 0.002, kBlade, static_cast<int>(std::size(kBlade)), 0.5);
    // The ball's own thud, short and low.
    constexpr Mode kBall[] = {{118, 0.6, 0.035}, {240, 0.3, 0.025}};
    AddStruckModes(dry, kRate, 0.0015, kBall, static_cast<int>(std::size(kBall)), 0.5);
    AddContact(dry, 0, 0.004, 3600, 0.6, 11);
    audio.samples = dry;
    AddStandEchoes(audio.samples, dry);
    return audio;
}

Audio StumpsBroken() {
    Audio audio = Mono(1.1);
    std::vector<double> dry(audio.samples.size(), 0.0);
    // The ball takes the middle stump: ash, thinner and higher than the blade.
    constexpr Mode kStump[] = {
        {431, 0.55, 0.14}, {1318, 1.0, 0.09}, {2644, 0.6, 0.055}, {3920, 0.35, 0.032}, {5230, 0.18, 0.02},
    };
    AddStruckModes(dry, kRate, 0.001, kStump, static_cast<int>(std::size(kStump)), 0.45);
    AddContact(dry, 0, 0.005, 3000, 0.5, 21);
    // The struck stump knocks its neighbours, a little lower and softer.
    constexpr Mode kNeighbour[] = {
        {402, 0.5, 0.1}, {1236, 0.9, 0.07}, {2480, 0.5, 0.045}, {3700, 0.25, 0.025}};
    AddStruckModes(dry, kRate, 0.034, kNeighbour, static_cast<int>(std::size(kNeighbour)), 0.22);
    AddContact(dry, 0.034, 0.003, 2600, 0.4, 22);
    AddStruckModes(dry, kRate, 0.071, kStump, static_cast<int>(std::size(kStump)), 0.12);
    AddContact(dry, 0.071, 0.003, 2800, 0.25, 23);
    // The bails fly off with a bright little clack and land on the turf, muffled, one bounce each.
    constexpr Mode kBail[] = {{2930, 1.0, 0.022}, {4160, 0.7, 0.016}, {5650, 0.45, 0.011}};
    AddStruckModes(dry, kRate, 0.008, kBail, static_cast<int>(std::size(kBail)), 0.25);
    constexpr Mode kLanding[] = {{760, 1.0, 0.03}, {1540, 0.5, 0.02}};
    struct Landing {
        double at;
        double gain;
    };
    constexpr Landing kLandings[] = {{0.38, 0.07}, {0.45, 0.055}, {0.52, 0.03}, {0.57, 0.025}};
    for (const Landing& landing : kLandings) {
        AddStruckModes(dry, kRate, landing.at, kLanding, static_cast<int>(std::size(kLanding)), landing.gain);
    }
    audio.samples = dry;
    AddStandEchoes(audio.samples, dry);
    return audio;
}

Audio Click() {
    Audio audio = Mono(0.09);
    constexpr Mode kTick[] = {{2240, 1.0, 0.018}, {3560, 0.35, 0.01}, {760, 0.25, 0.02}};
    AddStruckModes(audio.samples, kRate, 0.0005, kTick, static_cast<int>(std::size(kTick)), 0.4);
    AddContact(audio.samples, 0, 0.0012, 5200, 0.3, 31);
    return audio;
}

bool AddWoodSounds(ContentSet& content, std::string& error) {
    return AddWavSound(content, sound_files::kBatOnBall.name, BatOnBall(), sound_levels::kWoodHit, error) &&
           AddWavSound(content, sound_files::kBowled.name, StumpsBroken(), sound_levels::kWoodHit, error) &&
           AddWavSound(content, sound_files::kClick.name, Click(), sound_levels::kClick, error);
}

const ContentRegistration kWoodSounds{"sound/wood", &AddWoodSounds};

}  // namespace
