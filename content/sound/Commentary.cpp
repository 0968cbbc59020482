// The commentator's lines for boundaries and wickets, spoken by Flite's "awb" voice and given the
// close, bright sound of a broadcast microphone. One WAV file per line, named as the game plays them.

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "content/ContentRegistry.h"
#include "content/sound/Audio.h"
#include "content/sound/Dsp.h"
#include "content/sound/SoundEntry.h"
#include "game/shell/assets/SoundFiles.h"

extern "C" cst_voice* register_cmu_us_awb(const char* voxdir);

namespace {

struct Line {
    const sound_files::SoundFile& file;
    const char* text;
    double excitement;  ///< 0 measured .. 1 on his feet
};

const Line kLines[] = {
    {sound_files::kFourClips[0], "It's really fantastic!", 0.8},
    {sound_files::kFourClips[1], "There's no stopping that one!", 0.7},
    {sound_files::kFourClips[2], "That's four, for sure!", 0.6},
    {sound_files::kSixClips[0], "Got into position early!", 0.5},
    {sound_files::kSixClips[1], "Going, going, gone!", 1.0},
    {sound_files::kSixClips[2], "Cracking!", 0.9},
    {sound_files::kSixClips[3], "You little beauty!", 1.0},
    {sound_files::kRunOutClips[0], "Clearly outside his ground. On his way he goes!", 0.6},
    {sound_files::kRunOutClips[1], "A classic case of poor calling.", 0.4},
    {sound_files::kBowledClips[0], "No foot movement at all.", 0.3},
    {sound_files::kBowledClips[1], "Bowled him! Terrific delivery.", 0.9},
    {sound_files::kCaughtClips[0], "Caught! Nicely taken.", 0.7},
    {sound_files::kCaughtClips[1], "Not very well timed by the batsman.", 0.3},
    {sound_files::kLegBeforeClip, "And he's given him! Out, leg before.", 0.7},
};

// The voice's own pitch and its spread, raised as the commentator gets excited, and its pace.
constexpr double kPitchMean = 118;
constexpr double kPitchRise = 30;
constexpr double kPitchSpread = 16;
constexpr double kSpreadRise = 18;
constexpr double kPace = 0.94;
constexpr double kPaceRise = -0.08;
// Flite mixes noise into its voice from the C library's generator: seeding it makes the clips the
// same on every run.
constexpr unsigned kSeed = 2011;
constexpr double kLeadSeconds = 0.03;
constexpr double kTailSeconds = 0.12;

cst_voice* Voice() {
    static cst_voice* voice = [] {
        flite_init();
        return register_cmu_us_awb(nullptr);
    }();
    return voice;
}

/// Trims the silence round the words down to a short lead and tail.
void Trim(Audio& audio) {
    constexpr double kQuiet = 0.004;
    const std::size_t n = audio.samples.size();
    std::size_t first = 0;
    while (first < n && std::fabs(audio.samples[first]) < kQuiet) {
        ++first;
    }
    std::size_t last = n;
    while (last > first && std::fabs(audio.samples[last - 1]) < kQuiet) {
        --last;
    }
    const auto lead = static_cast<std::size_t>(kLeadSeconds * audio.sampleRate);
    const auto tail = static_cast<std::size_t>(kTailSeconds * audio.sampleRate);
    first = first > lead ? first - lead : 0;
    last = std::min(n, last + tail);
    audio.samples = std::vector<double>(audio.samples.begin() + static_cast<std::ptrdiff_t>(first),
                                        audio.samples.begin() + static_cast<std::ptrdiff_t>(last));
}

/// The broadcast microphone: rumble cut, chest thinned, presence lifted, gently compressed.
void Broadcast(Audio& audio) {
    Biquad rumble = Biquad::HighPass(audio.sampleRate, 110);
    Biquad chest = Biquad::Peak(audio.sampleRate, 300, 1.0, -2.5);
    Biquad presence = Biquad::Peak(audio.sampleRate, 3000, 1.1, 4);
    for (double& s : audio.samples) {
        const double shaped = presence.Process(chest.Process(rumble.Process(s)));
        s = (std::tanh(shaped * 1.8) / 1.8);
    }
}

bool Speak(const Line& line, Audio& audio, std::string& error) {
    cst_voice* voice = Voice();
    if (voice == nullptr) {
        error = "Flite has no voice";
        return false;
    }
    feat_set_float(voice->features, "int_f0_target_mean",
                   static_cast<float>(kPitchMean + kPitchRise * line.excitement));
    feat_set_float(voice->features, "int_f0_target_stddev",
                   static_cast<float>(kPitchSpread + kSpreadRise * line.excitement));
    feat_set_float(voice->features, "duration_stretch",
                   static_cast<float>(kPace + kPaceRise * line.excitement));
    std::srand(kSeed);
    cst_wave* wave = flite_text_to_wave(line.text, voice);
    if (wave == nullptr || wave->num_samples <= 0 || wave->num_channels != 1) {
        if (wave != nullptr) {
            delete_wave(wave);
        }
        error = std::string("Flite could not speak \"") + line.text + "\"";
        return false;
    }
    audio.sampleRate = wave->sample_rate;
    audio.channels = 1;
    audio.samples.resize(static_cast<std::size_t>(wave->num_samples));
    for (std::size_t i = 0; i < audio.samples.size(); ++i) {
        audio.samples[i] = (wave->samples[i] / 32768.0);
    }
    delete_wave(wave);
    Trim(audio);
    Broadcast(audio);
    return true;
}

bool AddCommentary(ContentSet& content, std::string& error) {
    for (const Line& line : kLines) {
        Audio audio;
        if (!Speak(line, audio, error) ||
            !AddWavSound(content, line.file.name, std::move(audio), sound_levels::kCommentary, error)) {
            return false;
        }
    }
    return true;
}

const ContentRegistration kCommentary{"sound/commentary", &AddCommentary};

}  // namespace
