/*
 * Renders drums and pitched instruments one note at a time, each adding its samples to a shared
 * LoopTrack. A note counts frames from its own start, shapes them with envelopes that depend on
 * the time since then, and leaves it to the track to wrap positions past the end. Since writing
 * only adds, notes may overlap and, apart from rounding, can be rendered in any order. Oscillator,
 * filter and noise state lives inside each call, so nothing carries over from one note to the
 * next.
 */
#include "content/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sound/Dsp.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// PolyBLEP smooths a sawtooth's jump so that high notes do not alias.
double PolyBlep(double t, double dt) {
    // Just after the jump the correction climbs from -1 to 0; just before it, in the second
    // branch, from 0 to 1. Subtracted from the raw saw, both sides meet at 0. With dt = 0.01 and t
    // = 0.005 it is -0.25, turning -0.99 into -0.74. dt has to stay below 0.5 so that the two
    // zones do not overlap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

/// A sawtooth oscillator.
struct Saw {
    // In cycles and kept within [0, 1). Pad and Brass set it so that their voices do not jump
    // together.
    double phase = 0;
    double Next(double hz, int rate) {
        const double dt = hz / rate;
        const double out = 2 * phase - 1 - PolyBlep(phase, dt);
        phase += dt;
        phase -= std::floor(phase);
        return out;
    }
};

// Rounds to the nearest frame: 0.45 s at 44.1 kHz is 19845. `seconds` must not be negative, as the
// result is unsigned; a position beyond the track is fine, because Add wraps it.
std::size_t Frame(const LoopTrack& track, double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * track.Rate()));
}

std::size_t Count(const LoopTrack& track, double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * track.Rate()));
}

/// Attack, hold and release: 0 to 1 over `attack`, 1 until `length`, back to 0 over `release`.
double Gate(double t, double attack, double length, double release) {
    // Tested first, so `length` should be no shorter than `attack`, or the level jumps when the
    // attack ends.
    if (t < attack) {
        return t / attack;
    }
    if (t < length) {
        return 1;
    }
    // With a length of 1 and a release of 0.04, t = 1.02 gives 0.5. The max keeps the gate at 0
    // once the release is over.
    return std::max(0.0, 1 - (t - length) / release);
}

}  // namespace

// Samples are interleaved left, right. `frames` must not be zero, since each access takes the
// index modulo it.
LoopTrack::LoopTrack(int sampleRate, std::size_t frames)
    : rate_(sampleRate), frames_(frames), samples_(2 * frames, 0.0) {}

void LoopTrack::Add(std::size_t frame, double left, double right) {
    // In a track of 1000 frames, frame 1003 lands on frame 3, at samples 6 and 7.
    const std::size_t at = frame % frames_;
    samples_[2 * at] += left;
    samples_[2 * at + 1] += right;
}

void LoopTrack::AddPanned(std::size_t frame, double sample, double pan) {
    // Equal-power panning: the squares of the two gains add up to 1, so loudness holds across the
    // field, with 0.707 a side at the centre. Outside 0..1 a square root would be NaN.
    Add(frame, sample * std::sqrt(1 - pan), sample * std::sqrt(pan));
}

// Twelve notes double the frequency: 57 gives 220 Hz and 60 about 261.6 Hz.
double NoteHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Kick(LoopTrack& track, double start, double level) {
    const std::size_t first = Frame(track, start);
    const int rate = track.Rate();
    double phase = 0;
    for (std::size_t i = 0; i < Count(track, 0.45); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = 46 + 120 * std::exp(-t / 0.032);
        // The pitch falls from 166 Hz towards 46 Hz, so the phase has to be accumulated;
        // multiplying the current frequency by t would bend the sweep.
        phase += hz / rate;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.17);
        const double click = std::sin(kTwoPi * 1800 * t) * std::exp(-t / 0.002) * 0.3;
        track.AddPanned(first + i, (body + click) * level * std::min(1.0, t / 0.0008), 0.5);
    }
}

void Snare(LoopTrack& track, double start, double level, unsigned seed) {
    Noise noise(seed);
    Biquad band = Biquad::BandPass(track.Rate(), 2100, 0.7);
    Biquad sizzle = Biquad::HighPass(track.Rate(), 5000);
    const std::size_t first = Frame(track, start);
    const int rate = track.Rate();
    for (std::size_t i = 0; i < Count(track, 0.32); ++i) {
        const double t = static_cast<double>(i) / rate;
        // One draw feeds both filters, so the band and the sizzle are parts of the same noise.
        const double n = noise.Signed();
        const double tone = std::sin(kTwoPi * 188 * t) * std::exp(-t / 0.05) * 0.6;
        const double rattle =
            band.Process(n) * std::exp(-t / 0.09) * 1.6 + sizzle.Process(n) * std::exp(-t / 0.05) * 0.5;
        track.AddPanned(first + i, (tone + rattle) * level * std::min(1.0, t / 0.0006), 0.52);
    }
}

void HiHat(LoopTrack& track, double start, double level, bool open, unsigned seed) {
    Noise noise(seed);
    Biquad high = Biquad::HighPass(track.Rate(), 7200, 0.9);
    const std::size_t first = Frame(track, start);
    const int rate = track.Rate();
    // The decay and the rendered length below are chosen as a pair: a closed hat's 0.12 s is over
    // four decays, leaving about 1.4% of its level at the cut.
    const double decay = open ? 0.16 : 0.028;
    for (std::size_t i = 0; i < Count(track, open ? 0.5 : 0.12); ++i) {
        const double t = static_cast<double>(i) / rate;
        track.AddPanned(first + i, high.Process(noise.Signed()) * std::exp(-t / decay) * level, 0.62);
    }
}

void Crash(LoopTrack& track, double start, double level, unsigned seed) {
    Noise noise(seed);
    // Each side needs its own filter, because the filter remembers past samples, and each takes
    // its own noise draws, which makes the crash sound wide.
    Biquad highLeft = Biquad::HighPass(track.Rate(), 4300);
    Biquad highRight = Biquad::HighPass(track.Rate(), 4300);
    const std::size_t first = Frame(track, start);
    const int rate = track.Rate();
    for (std::size_t i = 0; i < Count(track, 2.6); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = std::exp(-t / 0.75) * level * std::min(1.0, t / 0.001);
        track.Add(first + i, highLeft.Process(noise.Signed()) * envelope,
                  highRight.Process(noise.Signed()) * envelope);
    }
}

void Bass(LoopTrack& track, double start, double length, int note, double level) {
    const int rate = track.Rate();
    const double hz = NoteHz(note);
    Saw saw;
    Biquad filter = Biquad::LowPass(rate, 900, 1.1);
    const std::size_t first = Frame(track, start);
    constexpr double kRelease = 0.04;
    for (std::size_t i = 0; i < Count(track, length + kRelease); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Redesigning every 32 frames, about 0.7 ms at 44.1 kHz, saves a sine and cosine per
        // sample. Retune keeps the filter's state, so the sweep from 1560 Hz towards 260 Hz does
        // not restart it. Frame 0 is included, so the 900 Hz design above never shapes a sample.
        if (i % 32 == 0) {
            filter.Retune(Biquad::LowPass(rate, 260 + 1300 * std::exp(-t / 0.07), 1.1));
        }
        // A sine under the saw gives the note its weight.
        const double tone = saw.Next(hz, rate) * 0.7 + std::sin(kTwoPi * hz * t) * 0.5;
        const double envelope = Gate(t, 0.004, length, kRelease) * (0.75 + 0.25 * std::exp(-t / 0.1));
        track.AddPanned(first + i, filter.Process(tone) * envelope * level, 0.5);
    }
}

void Pad(LoopTrack& track, double start, double length, int note, double level) {
    const int rate = track.Rate();
    constexpr double kDetuneCents[3] = {-8, 0, 8};
    constexpr double kPans[3] = {0.15, 0.5, 0.85};
    constexpr double kRelease = 0.45;
    for (int v = 0; v < 3; ++v) {
        // There are 1200 cents to an octave, so 8 cents is a factor of about 1.0046; the three
        // voices drift slowly against each other.
        const double hz = NoteHz(note) * std::pow(2.0, kDetuneCents[v] / 1200);
        Saw saw;
        // Starting a third of a cycle apart keeps the voices' jumps from piling up at the onset.
        saw.phase = v / 3.0;
        Biquad filter = Biquad::LowPass(rate, 1700, 0.7);
        Biquad filter2 = Biquad::LowPass(rate, 2400, 0.7);
        const std::size_t first = Frame(track, start);
        for (std::size_t i = 0; i < Count(track, length + kRelease); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double envelope = Gate(t, 0.15, length, kRelease);
            track.AddPanned(first + i,
                            filter2.Process(filter.Process(saw.Next(hz, rate))) * envelope * level / 3,
                            kPans[v]);
        }
    }
}

void Brass(LoopTrack& track, double start, double length, int note, double level, double pan) {
    const int rate = track.Rate();
    const double hz = NoteHz(note);
    Saw a;
    Saw b;
    b.phase = 0.37;
    Biquad filter = Biquad::LowPass(rate, 800, 1.2);
    const std::size_t first = Frame(track, start);
    constexpr double kRelease = 0.09;
    for (std::size_t i = 0; i < Count(track, length + kRelease); ++i) {
        const double t = static_cast<double>(i) / rate;
        if (i % 32 == 0) {
            // Rises over 20 ms, then fades, so the cutoff peaks near 3520 Hz and settles back
            // towards 700 Hz.
            const double bite = std::min(1.0, t / 0.02) * std::exp(-t / 0.16);
            filter.Retune(Biquad::LowPass(rate, 700 + 3200 * bite, 1.2));
        }
        // The two saws sit about 4 cents either side of the note; the 0.5 below averages them.
        const double tone = a.Next(hz * 1.0023, rate) + b.Next(hz * 0.9977, rate);
        track.AddPanned(first + i, filter.Process(tone) * Gate(t, 0.012, length, kRelease) * level * 0.5,
                        pan);
    }
}

void Bell(LoopTrack& track, double start, double length, int note, double level) {
    const int rate = track.Rate();
    const double hz = NoteHz(note);
    const std::size_t first = Frame(track, start);
    constexpr double kRelease = 0.2;
    double carrier = 0;
    double modulator = 0;
    for (std::size_t i = 0; i < Count(track, length + kRelease); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The modulation depth falls from 2.7 towards 0.5, so the strike is bright and the ring
        // mellow.
        const double index = 2.2 * std::exp(-t / 0.2) + 0.5;
        modulator += 2 * hz / rate;
        carrier += hz / rate;
        // Modulating at twice the carrier puts the overtones on odd multiples of the note. The
        // second term adds the octave, which that ratio leaves out.
        const double tone = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator)) +
                            0.25 * std::sin(2 * kTwoPi * carrier);
        const double envelope = Gate(t, 0.004, length, kRelease) * (0.55 + 0.45 * std::exp(-t / 0.35));
        track.AddPanned(first + i, tone * envelope * level, 0.6);
    }
}
