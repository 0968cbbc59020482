/*
 * Designs second-order filters, adds decaying sines to a buffer and runs a small stereo reverb,
 * all in double precision. Each filter design works out raw coefficients from the sample rate and
 * hands them to one normalising step, so the per-sample code needs no division. The reverb sends
 * one mono input to four combs per output side in parallel, then through two all-passes per side
 * in series. Its delay lines carry state between calls, so frames have to arrive in playing order.
 */
#include "content/sound/Dsp.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

// The per-sample recurrence has no a0 term, so everything is scaled to make a0 equal 1. The result
// starts with z1_ and z2_ at zero; to change a running filter, pass it to Retune instead of
// assigning it.
Biquad Biquad::Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0_ = b0 / a0;
    f.b1_ = b1 / a0;
    f.b2_ = b2 / a0;
    f.a1_ = a1 / a0;
    f.a2_ = a2 / a0;
    return f;
}

// The coefficients give a gain of exactly 1 at 0 Hz. Keep `frequency` between 0 and half the
// sample rate: above that sin(w) turns negative, a2 exceeds 1 and the output grows without limit.
Biquad Biquad::LowPass(double sampleRate, double frequency, double q) {
    const double w = kTwoPi * frequency / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    return Normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double sampleRate, double frequency, double q) {
    const double w = kTwoPi * frequency / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    // The three b values sum to zero, which removes any constant offset, while the gain at half
    // the sample rate is 1.
    return Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double sampleRate, double frequency, double q) {
    const double w = kTwoPi * frequency / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    return Normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::Peak(double sampleRate, double frequency, double q, double gainDb) {
    // Dividing by 40 rather than 20 gives the square root of the gain, because `a` acts once in
    // the numerator and once in the denominator. For +6 dB, a is about 1.41 and the gain at the
    // centre about 2; for 0 dB both halves match and the signal passes unchanged.
    const double a = std::pow(10.0, gainDb / 40);
    const double w = kTwoPi * frequency / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    return Normalised(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

Biquad Biquad::HighShelf(double sampleRate, double frequency, double gainDb) {
    const double a = std::pow(10.0, gainDb / 40);
    const double w = kTwoPi * frequency / sampleRate;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / 2 * std::sqrt(2.0);
    const double root = 2 * std::sqrt(a) * alpha;
    return Normalised(a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c),
                      a * ((a + 1) + (a - 1) * c - root), (a + 1) - (a - 1) * c + root,
                      2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - root);
}

void AddStruckModes(std::vector<double>& out, int sampleRate, double start, const Mode* modes, int count,
                    double gain) {
    const auto first = static_cast<std::size_t>(std::lround(start * sampleRate));
    for (int m = 0; m < count; ++m) {
        const Mode& mode = modes[m];
        // exp(-6.9 t / T60) is 60 dB down at T60.
        const double fall = std::exp(-6.907755 / (mode.decay60 * sampleRate));
        const double step = kTwoPi * mode.frequency / sampleRate;
        double level = mode.amplitude * gain;
        // A rotating phasor keeps a long mode cheap and exact to rounding.
        double re = 1;
        double im = 0;
        const double cs = std::cos(step);
        const double sn = std::sin(step);
        // Stops 120 dB below 1, so a mode starting at level 1 runs for about two decay60 times.
        // The level has to be positive, or nothing is added.
        for (std::size_t i = first; i < out.size() && level > 1e-6; ++i) {
            // Reading the sine part, which starts at 0, lets the mode begin without a step.
            out[i] += (level * im);
            const double nre = re * cs - im * sn;
            im = re * sn + im * cs;
            re = nre;
            level *= fall;
        }
    }
}

StadiumReverb::StadiumReverb(int sampleRate, double room, double damping) {
    // Delay lengths (at 44.1 kHz) from the usual tuning, the right channel spread by 23 samples.
    constexpr std::array<int, 4> kCombs{1557, 1617, 1491, 1422};
    constexpr std::array<int, 2> kAllPasses{556, 441};
    constexpr int kSpread = 23;
    const double scale = sampleRate / 44100.0;
    for (std::size_t i = 0; i < 8; ++i) {
        const int length = kCombs[i % 4] + (i >= 4 ? kSpread : 0);
        // The length truncates: 1557 at 48 kHz becomes 1694. It must come to at least 1, since the
        // position is taken modulo the size.
        combs_[i].buffer.assign(static_cast<std::size_t>(length * scale), 0.0);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const int length = kAllPasses[i % 2] + (i >= 2 ? kSpread : 0);
        allPasses_[i].buffer.assign(static_cast<std::size_t>(length * scale), 0.0);
    }
    // A room of 0..1 maps to 0.70..0.98; staying below 1 is what makes the tail die away.
    feedback_ = 0.7 + 0.28 * room;
    damping_ = damping;
}

double StadiumReverb::Comb(Line& line, double in, double feedback, double damping) {
    // Read before the write below, so the delay is the full length of the buffer.
    const double out = line.buffer[line.at];
    // A one-pole low-pass inside the feedback path: more damping makes high frequencies fade
    // sooner, while slow signals still return at the full `feedback`.
    line.store = out * (1 - damping) + line.store * damping;
    line.buffer[line.at] = in + line.store * feedback;
    line.at = (line.at + 1) % line.buffer.size();
    return out;
}

double StadiumReverb::AllPass(Line& line, double in) {
    const double delayed = line.buffer[line.at];
    // An impulse of 1 comes out as -1 at once, then as 1, 0.5, 0.25 on successive trips round the
    // line.
    const double out = delayed - in;
    line.buffer[line.at] = in + delayed * 0.5;
    line.at = (line.at + 1) % line.buffer.size();
    return out;
}

void StadiumReverb::Process(double inLeft, double inRight, double& outLeft, double& outRight) {
    // Both inputs are summed, so the stereo width comes only from the different delay lengths. The
    // small factor offsets the combs' build-up, which can reach 1 / (1 - 0.98) = 50 at the largest
    // room.
    const double in = (inLeft + inRight) * 0.015;
    double left = 0;
    double right = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        left += Comb(combs_[i], in, feedback_, damping_);
        right += Comb(combs_[i + 4], in, feedback_, damping_);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        left = AllPass(allPasses_[i], left);
        right = AllPass(allPasses_[i + 2], right);
    }
    outLeft = left;
    outRight = right;
}
