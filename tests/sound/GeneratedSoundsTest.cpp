// The generated sound files, read and measured as a player would: every sound the game loads is
// there, sits at its level without clipping, loops cleanly where the game loops it, and sounds like
// what it stands for in the ways a measurement can tell.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/sound/MenuMusicScore.h"
#include "content/sound/SoundLevels.h"
#include "game/shell/assets/SoundFiles.h"
#include "tests/sound/SoundReading.h"

namespace {

using sound_files::SoundFile;
using sound_levels::LevelTarget;

struct Expected {
    const SoundFile& file;
    const LevelTarget& level;
};

const Expected kSounds[] = {
    {sound_files::kCrowd, sound_levels::kCrowdBed},
    {sound_files::kBatOnBall, sound_levels::kWoodHit},
    {sound_files::kCrowdCheer, sound_levels::kCheer},
    {sound_files::kBowled, sound_levels::kWoodHit},
    {sound_files::kMenuMusic, sound_levels::kMusic},
    {sound_files::kClick, sound_levels::kClick},
    {sound_files::kFourClips[0], sound_levels::kCommentary},
    {sound_files::kFourClips[1], sound_levels::kCommentary},
    {sound_files::kFourClips[2], sound_levels::kCommentary},
    {sound_files::kSixClips[0], sound_levels::kCommentary},
    {sound_files::kSixClips[1], sound_levels::kCommentary},
    {sound_files::kSixClips[2], sound_levels::kCommentary},
    {sound_files::kSixClips[3], sound_levels::kCommentary},
    {sound_files::kRunOutClips[0], sound_levels::kCommentary},
    {sound_files::kRunOutClips[1], sound_levels::kCommentary},
    {sound_files::kBowledClips[0], sound_levels::kCommentary},
    {sound_files::kBowledClips[1], sound_levels::kCommentary},
    {sound_files::kCaughtClips[0], sound_levels::kCommentary},
    {sound_files::kCaughtClips[1], sound_levels::kCommentary},
    {sound_files::kLegBeforeClip, sound_levels::kCommentary},
};

bool IsMp3(const SoundFile& file) { return std::string(file.name).ends_with(".mp3"); }

std::optional<Pcm> Load(const SoundFile& file) {
    const auto path = ContentDir() / file.name;
    return IsMp3(file) ? DecodeMp3(path) : ReadWav(path);
}

class GeneratedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        if (ContentDir().empty()) {
            GTEST_SKIP() << "ORV_CONTENT_DIR is not set";
        }
    }
};

/// Mean power of channel-summed frames [from, from + count), dB.
double PowerDb(const Pcm& pcm, std::size_t from, std::size_t count) {
    double sum = 0;
    const auto channels = static_cast<std::size_t>(pcm.channels);
    for (std::size_t i = from; i < from + count; ++i) {
        for (std::size_t c = 0; c < channels; ++c) {
            const double s = pcm.samples[i * channels + c];
            sum += s * s;
        }
    }
    return 10 * std::log10(sum / static_cast<double>(count * channels) + 1e-20);
}

TEST_F(GeneratedSounds, EverySoundIsThereAtItsLevelAndNothingClips) {
    // Nineteen WAV files and the music, as the game sound loads them.
    EXPECT_EQ(20u, std::size(kSounds));
    for (const Expected& sound : kSounds) {
        SCOPED_TRACE(sound.file.name);
        const auto pcm = Load(sound.file);
        ASSERT_TRUE(pcm) << "missing or unreadable";
        ASSERT_GT(pcm->Frames(), 0u);
        const Loudness measured = Measure(*pcm);
        const double loudness = sound.level.measure == sound_levels::Measure::kIntegrated
                                    ? measured.integrated
                                    : measured.momentaryMax;
        EXPECT_NEAR(sound.level.lufs, loudness, sound_levels::kToleranceLu);
        // The decoded MP3 may overshoot its source a little; it still must not reach full scale.
        const double allowance = IsMp3(sound.file) ? 1.5 : 0.01;
        EXPECT_LE(measured.samplePeakDb, sound.level.ceilingDb + allowance);
        EXPECT_LT(measured.truePeakDb, -0.1);
    }
}

/// The largest jump between neighbouring samples inside a loop, and the jump from its last frame
/// round to its first, over all channels.
struct Seam {
    double across = 0;
    double typicalLargest = 0;  ///< 99.9th percentile of the jumps inside
};

Seam MeasureSeam(const Pcm& pcm) {
    const auto channels = static_cast<std::size_t>(pcm.channels);
    const std::size_t frames = pcm.Frames();
    std::vector<double> jumps;
    Seam seam;
    for (std::size_t c = 0; c < channels; ++c) {
        for (std::size_t i = 1; i < frames; ++i) {
            jumps.push_back(std::fabs(pcm.samples[i * channels + c] - pcm.samples[(i - 1) * channels + c]));
        }
        seam.across =
            std::max(seam.across, std::fabs(pcm.samples[c] - pcm.samples[(frames - 1) * channels + c]));
    }
    std::sort(jumps.begin(), jumps.end());
    seam.typicalLargest = jumps[jumps.size() * 999 / 1000];
    return seam;
}

TEST_F(GeneratedSounds, TheCrowdAndTheMusicLoopWithoutAClickOrAStep) {
    for (const SoundFile& file : {sound_files::kCrowd, sound_files::kMenuMusic}) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(file.loops);
        const auto pcm = Load(file);
        ASSERT_TRUE(pcm);
        ASSERT_EQ(2, pcm->channels);
        const Seam seam = MeasureSeam(*pcm);
        EXPECT_LE(seam.across, seam.typicalLargest);
    }
    // The crowd has no beat: its level at the end is its level at the start.
    const auto crowd = Load(sound_files::kCrowd);
    ASSERT_TRUE(crowd);
    const auto fifth = static_cast<std::size_t>(crowd->rate / 5);
    EXPECT_NEAR(PowerDb(*crowd, crowd->Frames() - fifth, fifth), PowerDb(*crowd, 0, fifth), 3.0);

    // The gapless MP3 decodes to exactly the sixteen bars, so the loop keeps the beat, and the join
    // is a bar line like the others: the change of level across it is no bigger than across theirs.
    const auto music = Load(sound_files::kMenuMusic);
    ASSERT_TRUE(music);
    ASSERT_EQ(static_cast<std::size_t>(std::lround(menu_music::kLoopSeconds * 44100)), music->Frames());
    const std::size_t bar = music->Frames() / menu_music::kBars;
    const auto window = static_cast<std::size_t>(music->rate / 20);
    double largestStep = 0;
    for (int line = 1; line < menu_music::kBars; ++line) {
        const std::size_t at = bar * static_cast<std::size_t>(line);
        largestStep = std::max(largestStep,
                               std::fabs(PowerDb(*music, at, window) - PowerDb(*music, at - window, window)));
    }
    const double seamStep =
        std::fabs(PowerDb(*music, 0, window) - PowerDb(*music, music->Frames() - window, window));
    EXPECT_LE(seamStep, largestStep + 1.0);
}

TEST_F(GeneratedSounds, TheCommentaryIsSpeechOfAFewSeconds) {
    std::set<std::size_t> lengths;
    for (const Expected& sound : kSounds) {
        if (&sound.level != &sound_levels::kCommentary) {
            continue;
        }
        SCOPED_TRACE(sound.file.name);
        const auto pcm = Load(sound.file);
        ASSERT_TRUE(pcm);
        EXPECT_EQ(1, pcm->channels);
        const double seconds = static_cast<double>(pcm->Frames()) / pcm->rate;
        EXPECT_GT(seconds, 0.4);
        EXPECT_LT(seconds, 4.0);
        // Speech: syllables, with the voice up for most of the clip rather than a single blip.
        const auto frame = static_cast<std::size_t>(pcm->rate / 20);
        double loudest = -200;
        std::vector<double> levels;
        for (std::size_t at = 0; at + frame <= pcm->Frames(); at += frame) {
            levels.push_back(PowerDb(*pcm, at, frame));
            loudest = std::max(loudest, levels.back());
        }
        const auto voiced =
            std::count_if(levels.begin(), levels.end(), [&](double l) { return l > loudest - 25; });
        EXPECT_GT(static_cast<double>(voiced), 0.4 * static_cast<double>(levels.size()));
        lengths.insert(pcm->Frames());
    }
    // Every line is its own recording.
    EXPECT_GT(lengths.size(), 10u);
}

TEST_F(GeneratedSounds, WoodIsStruckAndDiesAway) {
    for (const SoundFile& file : {sound_files::kBatOnBall, sound_files::kBowled, sound_files::kClick}) {
        SCOPED_TRACE(file.name);
        const auto pcm = Load(file);
        ASSERT_TRUE(pcm);
        const auto ms = static_cast<std::size_t>(pcm->rate / 1000);
        // The loudest moment is the strike, in the first few milliseconds.
        double loudest = -200;
        std::size_t loudestAt = 0;
        for (std::size_t at = 0; at + 2 * ms <= pcm->Frames(); at += ms) {
            const double level = PowerDb(*pcm, at, 2 * ms);
            if (level > loudest) {
                loudest = level;
                loudestAt = at;
            }
        }
        EXPECT_LT(loudestAt, 10 * ms);
        // And it has died away by the end: a knock, not a tone.
        const std::size_t tail = std::min<std::size_t>(20 * ms, pcm->Frames() / 4);
        EXPECT_LT(PowerDb(*pcm, pcm->Frames() - tail, tail), loudest - 40);
    }
}

TEST_F(GeneratedSounds, TheCrowdIsWideAndTheCheerRisesAndFalls) {
    const auto crowd = Load(sound_files::kCrowd);
    ASSERT_TRUE(crowd);
    double lr = 0;
    double ll = 0;
    double rr = 0;
    for (std::size_t i = 0; i < crowd->Frames(); ++i) {
        lr += crowd->samples[2 * i] * crowd->samples[2 * i + 1];
        ll += crowd->samples[2 * i] * crowd->samples[2 * i];
        rr += crowd->samples[2 * i + 1] * crowd->samples[2 * i + 1];
    }
    EXPECT_LT(lr / std::sqrt(ll * rr), 0.9);

    const auto cheer = Load(sound_files::kCrowdCheer);
    ASSERT_TRUE(cheer);
    const auto tenth = static_cast<std::size_t>(cheer->rate / 10);
    std::vector<double> levels;
    for (std::size_t at = 0; at + tenth <= cheer->Frames(); at += tenth) {
        levels.push_back(PowerDb(*cheer, at, tenth));
    }
    const auto peak = std::max_element(levels.begin(), levels.end());
    const auto peakAt = static_cast<std::size_t>(peak - levels.begin());
    EXPECT_GE(peakAt, 3u);
    EXPECT_LE(peakAt, 20u);
    EXPECT_GT(*peak - levels.front(), 6);
    EXPECT_GT(*peak - levels.back(), 15);
}

}  // namespace
