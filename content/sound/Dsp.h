#pragma once
// The building blocks of the generator's sounds: a seeded noise source, the usual second-order
// filters, and a small stadium reverb. Everything is deterministic: the same seed and settings give
// the same samples on every run.

#include <array>
#include <cstdint>
#include <vector>

/// A fast seeded generator (xorshift64*); its conversions are fixed here, unlike the standard
/// library's distributions, so the sounds do not change with the library.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    /// Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [-1, 1).
    double Signed() { return 2 * Unit() - 1; }
    /// Uniform in [low, high).
    double Between(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint64_t state_ = 1;
};

/// A second-order filter (transposed direct form II) with the audio cookbook's designs.
class Biquad {
public:
    static Biquad LowPass(double sampleRate, double frequency, double q = 0.7071);
    static Biquad HighPass(double sampleRate, double frequency, double q = 0.7071);
    /// Unit gain at `frequency`.
    static Biquad BandPass(double sampleRate, double frequency, double q);
    static Biquad Peak(double sampleRate, double frequency, double q, double gainDb);
    static Biquad HighShelf(double sampleRate, double frequency, double gainDb);

    double Process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    void Reset() { z1_ = z2_ = 0; }
    /// Takes `design`'s coefficients and keeps this filter's state, for filters that move.
    void Retune(const Biquad& design) {
        b0_ = design.b0_;
        b1_ = design.b1_;
        b2_ = design.b2_;
        a1_ = design.a1_;
        a2_ = design.a2_;
    }

private:
    static Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

/// A damped sine: one resonant mode of a struck body, `frequency` Hz fading by 60 dB in `decay60` s.
struct Mode {
    double frequency = 0;
    double amplitude = 0;
    double decay60 = 0;
};

/// Adds the sum of `modes`, struck at `start` (seconds), into mono `out` at `sampleRate`.
void AddStruckModes(std::vector<double>& out, int sampleRate, double start, const Mode* modes, int count,
                    double gain);

/// A stereo reverb of parallel combs and series all-passes (after Schroeder and Moorer), the open
/// air of a ground with stands round it. `room` 0..1 sets the tail's length.
class StadiumReverb {
public:
    StadiumReverb(int sampleRate, double room, double damping);
    /// One stereo frame in, the wet signal out.
    void Process(double inLeft, double inRight, double& outLeft, double& outRight);

private:
    struct Line {
        std::vector<double> buffer;
        std::size_t at = 0;
        double store = 0;
    };
    static double Comb(Line& line, double in, double feedback, double damping);
    static double AllPass(Line& line, double in);
    std::array<Line, 8> combs_;
    std::array<Line, 4> allPasses_;
    double feedback_ = 0;
    double damping_ = 0;
};
