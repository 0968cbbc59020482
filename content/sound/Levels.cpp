/*
 * Measures the peak and loudness of sounds and brings them to a target level. Loudness comes from
 * filtering each channel through two stages, collecting the squared output in 100 ms steps and
 * averaging four neighbouring steps into each block; the blocks are then either gated and averaged
 * or searched for the loudest. Setting a level repeats measure, gain and limit, since each
 * limiting changes what the next measurement finds. Samples are interleaved by channel and changed
 * in place, and silence reads as minus infinity.
 */
#include "content/sound/Levels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();

/// One stage of the K-weighting filter, in direct form I.
struct Stage {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. They belong to one signal, so each channel needs its own
    // Stage.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value has to be saved before the newer one overwrites it.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages' analogue designs (a high shelf for the head, a high pass for the low end), taken
// to the sound's rate by the bilinear transform.
Stage Shelf(double rate) {
    constexpr double kF0 = 1681.974450955533;
    constexpr double kGainDb = 3.999843853973347;
    constexpr double kQ = 0.7071752369554196;
    // The tangent makes up for the bilinear transform's frequency warping, so the corner stays at
    // kF0 at any rate well above it.
    const double k = std::tan(std::numbers::pi * kF0 / rate);
    const double vh = std::pow(10.0, kGainDb / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / kQ + k * k;
    Stage s;
    // Low frequencies keep a gain of 1 and the top is lifted by vh, about 1.585.
    s.b0 = (vh + vb * k / kQ + k * k) / a0;
    s.b1 = 2 * (k * k - vh) / a0;
    s.b2 = (vh - vb * k / kQ + k * k) / a0;
    s.a1 = 2 * (k * k - 1) / a0;
    s.a2 = (1 - k / kQ + k * k) / a0;
    return s;
}

Stage HighPass(double rate) {
    constexpr double kF0 = 38.13547087602444;
    constexpr double kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kF0 / rate);
    const double a0 = 1 + k / kQ + k * k;
    Stage s;
    // These stay at 1, -2, 1 rather than being divided by a0, as BS.1770 tabulates the stage. They
    // sum to zero, so a constant offset adds no lasting loudness.
    s.b0 = 1;
    s.b1 = -2;
    s.b2 = 1;
    s.a1 = 2 * (k * k - 1) / a0;
    s.a2 = (1 - k / kQ + k * k) / a0;
    return s;
}

/// The K-weighted power of every 100 ms step, summed over the channels (all weighted 1).
std::vector<double> StepPowers(const Audio& audio, std::size_t& stepFrames) {
    // 4410 frames at 44.1 kHz. The rate must be at least 10, or the divisions below would be by
    // zero.
    stepFrames = static_cast<std::size_t>(audio.sampleRate / 10);
    const std::size_t frames = audio.Frames();
    const auto channels = static_cast<std::size_t>(audio.channels);
    // Rounds up so that a partial last step gets its own slot: 10000 frames at 4410 per step make
    // 3.
    std::vector<double> steps((frames + stepFrames - 1) / stepFrames, 0.0);
    for (std::size_t c = 0; c < channels; ++c) {
        // Built afresh for each channel, so that one channel's filter history does not leak into
        // the next.
        Stage shelf = Shelf(audio.sampleRate);
        Stage low = HighPass(audio.sampleRate);
        for (std::size_t i = 0; i < frames; ++i) {
            const double y = low.Process(shelf.Process(audio.samples[i * channels + c]));
            steps[i / stepFrames] += y * y;
        }
    }
    // The partial last step is divided by the full length too, so its missing frames count as
    // silence.
    for (double& power : steps) {
        power /= static_cast<double>(stepFrames);
    }
    return steps;
}

/// Mean powers of the 400 ms blocks (four steps each, overlapping by three), padding with silence.
std::vector<double> BlockPowers(const Audio& audio) {
    std::size_t stepFrames = 0;
    std::vector<double> steps = StepPowers(audio, stepFrames);
    constexpr std::size_t kStepsPerBlock = 4;
    // Ensures at least one block, even for an empty sound.
    while (steps.size() < kStepsPerBlock) {
        steps.push_back(0);
    }
    std::vector<double> blocks;
    // Adding on the left avoids an unsigned subtraction. Ten steps give seven blocks.
    for (std::size_t i = 0; i + kStepsPerBlock <= steps.size(); ++i) {
        blocks.push_back((steps[i] + steps[i + 1] + steps[i + 2] + steps[i + 3]) / kStepsPerBlock);
    }
    return blocks;
}

// A power of 0.1 gives -10.691. Zero is caught before the logarithm and fails each gate.
double ToLufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : kMinusInfinity; }

}  // namespace

double PeakDb(const Audio& audio) {
    double peak = 0;
    for (const double s : audio.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    return peak > 0 ? 20 * std::log10(peak) : kMinusInfinity;
}

double IntegratedLoudness(const Audio& audio) {
    const std::vector<double> blocks = BlockPowers(audio);
    // Averages the powers, not their decibel values, over the blocks above the gate. A result of 0
    // means that none passed.
    auto gatedMean = [&blocks](double gateLufs) {
        double sum = 0;
        int count = 0;
        for (const double power : blocks) {
            if (ToLufs(power) > gateLufs) {
                sum += power;
                ++count;
            }
        }
        return count > 0 ? sum / count : 0.0;
    };
    constexpr double kAbsoluteGate = -70;
    constexpr double kRelativeGate = -10;
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0) {
        return kMinusInfinity;
    }
    // The second gate depends on the first result: if the blocks above -70 average -20 LUFS, this
    // pass keeps those above -30.
    return ToLufs(gatedMean(ToLufs(ungated) + kRelativeGate));
}

double MaxMomentaryLoudness(const Audio& audio) {
    double loudest = 0;
    // Comparing powers finds the same block as comparing LUFS would, with only one logarithm at
    // the end.
    for (const double power : BlockPowers(audio)) {
        loudest = std::max(loudest, power);
    }
    return ToLufs(loudest);
}

double MeasuredLoudness(const Audio& audio, const sound_levels::LevelTarget& target) {
    return target.measure == sound_levels::Measure::kIntegrated ? IntegratedLoudness(audio)
                                                                : MaxMomentaryLoudness(audio);
}

void ApplyGain(Audio& audio, double db) {
    // Amplitude uses 20 where power uses 10: -20 dB multiplies samples by 0.1.
    const auto gain = (std::pow(10.0, db / 20));
    for (double& s : audio.samples) {
        s *= gain;
    }
}

namespace {

// Holds every frame's peak to `ceiling` (linear): the gain each frame needs, held over 1.5 ms either
// side so it falls before a peak arrives, then eased back up over about 60 ms.
void LimitPeaks(Audio& audio, double ceiling) {
    const std::size_t frames = audio.Frames();
    const auto channels = static_cast<std::size_t>(audio.channels);
    std::vector<double> need(frames, 1.0);
    for (std::size_t i = 0; i < frames; ++i) {
        double peak = 0;
        for (std::size_t c = 0; c < channels; ++c) {
            peak = std::max(peak, static_cast<double>(std::fabs(audio.samples[i * channels + c])));
        }
        if (peak > ceiling) {
            // With a ceiling of 0.5, a peak of 0.8 needs a gain of 0.625. The loudest channel
            // decides for the whole frame, so the stereo balance does not shift.
            need[i] = ceiling / peak;
        }
    }
    const auto hold = static_cast<std::size_t>(audio.sampleRate * 0.0015);
    std::vector<double> held(frames, 1.0);
    for (std::size_t i = 0; i < frames; ++i) {
        if (need[i] < 1.0) {
            const std::size_t from = i > hold ? i - hold : 0;
            // One past the last held frame: at 44.1 kHz, hold is 66 and a peak covers 133 frames.
            const std::size_t to = std::min(frames, i + hold + 1);
            for (std::size_t j = from; j < to; ++j) {
                // Where the spans of several peaks overlap, the lowest gain wins.
                held[j] = std::min(held[j], need[i]);
            }
        }
    }
    const double release = 1 - std::exp(-1.0 / (0.06 * audio.sampleRate));
    const double attack = 1 - std::exp(-1.0 / (0.0005 * audio.sampleRate));
    // Slows the rises only; a fall passes at once. This pass and the next can lower a gain but not
    // raise it, so no frame ends up above the gain it needs.
    for (std::size_t i = 1; i < frames; ++i) {
        if (held[i] > held[i - 1]) {
            held[i] = held[i - 1] + (held[i] - held[i - 1]) * release;
        }
    }
    // Visits frames - 1 down to 1. The test comes before the decrement, so an empty sound skips
    // the loop.
    for (std::size_t i = frames; i-- > 1;) {
        if (held[i - 1] > held[i]) {
            held[i - 1] = held[i] + (held[i - 1] - held[i]) * (1 - attack);
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < channels; ++c) {
            double& s = audio.samples[i * channels + c];
            // The held gain already brings the peak to the ceiling; the clamp catches what
            // rounding leaves over.
            s = (std::clamp(s * held[i], -ceiling, ceiling));
        }
    }
}

// A loop is limited as three copies end to end, of which the middle one is kept: its start then
// sees the end before it, and its end the start after it.
void LimitLoopPeaks(Audio& audio, double ceiling) {
    Audio three = audio;
    three.samples.reserve(audio.samples.size() * 3);
    // `three` already holds the first copy, so two more are appended.
    for (int copy = 0; copy < 2; ++copy) {
        three.samples.insert(three.samples.end(), audio.samples.begin(), audio.samples.end());
    }
    LimitPeaks(three, ceiling);
    const auto size = static_cast<std::ptrdiff_t>(audio.samples.size());
    // The middle copy runs from size up to, but not including, 2 * size, so the length is
    // unchanged.
    audio.samples.assign(three.samples.begin() + size, three.samples.begin() + 2 * size);
}

}  // namespace

void SetLevel(Audio& audio, const sound_levels::LevelTarget& target, bool loops) {
    const double ceiling = std::pow(10.0, target.ceilingDb / 20);
    // Limiting takes a little loudness off the peaks; further rounds make it up.
    constexpr int kRounds = 8;
    constexpr double kCloseEnough = 0.02;
    for (int round = 0; round < kRounds; ++round) {
        const double loudness = MeasuredLoudness(audio, target);
        // Silence measures as minus infinity and would ask for an infinite gain, so it leaves here
        // untouched.
        if (!std::isfinite(loudness) || std::fabs(target.lufs - loudness) < kCloseEnough) {
            return;
        }
        // Limiting follows the gain, so the peaks it raises come down before the next measurement.
        // For a target of -16 and a reading of -20 this adds 4 dB; if limiting then leaves -16.3,
        // the next round adds 0.3 dB.
        ApplyGain(audio, target.lufs - loudness);
        if (loops) {
            LimitLoopPeaks(audio, ceiling);
        } else {
            LimitPeaks(audio, ceiling);
        }
    }
}
