#include "content/sound/CrowdVoices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "content/sound/Dsp.h"

namespace {

struct Vowel {
    double f1;
    double f2;
    double f3;
};
// Formants of the common vowels of an adult voice, Hz; the open ones come first.
constexpr std::array<Vowel, 8> kVowels{{
    {730, 1090, 2440},  // a
    {660, 1720, 2410},  // ae
    {570, 840, 2410},   // o
    {530, 1840, 2480},  // e
    {490, 1350, 1690},  // er
    {440, 1020, 2240},  // oo (book)
    {300, 870, 2240},   // u
    {270, 2290, 3010},  // i
}};

constexpr int kBlock = 64;  // samples between formant updates

class Voice {
public:
    Voice(const CrowdStyle& style, int rate, Noise& noise)
        : rate_(rate),
          style_(style),
          noise_(noise.Next()),
          pitch_(noise.Between(style.pitchLow, style.pitchHigh) * (1 + 0.5 * style.shout)),
          pan_(noise.Between(0.1, 0.9)),
          level_(noise.Between(0.35, 1.0)),
          top_(Biquad::LowPass(rate, style.distanceLowPass * noise.Between(0.6, 1.2))) {
        // Start somewhere inside a syllable, so that the voices do not begin together.
        NextSyllable();
        position_ = noise_.Unit() * length_;
        phase_ = noise_.Unit();
        SetFormants(1.0);
    }

    /// The next mono sample of the voice and its place across the stands (0 left .. 1 right).
    double Next() {
        if (counter_++ % kBlock == 0) {
            const double glide = std::min(1.0, position_ / 0.05);
            SetFormants(glide);
        }
        // Syllable envelope: a smooth rise and fall, silence during a pause.
        position_ += 1.0 / rate_;
        if (position_ >= length_) {
            NextSyllable();
        }
        const double shape = pause_ ? 0.0 : std::sin(std::numbers::pi * position_ / length_);
        // Intonation falls across each syllable, a little jitter on top.
        const double f0 = pitch_ * (1.06 - 0.12 * position_ / length_) * (1 + 0.01 * noise_.Signed());
        phase_ += f0 / rate_;
        phase_ -= std::floor(phase_);
        const double buzz = 1 - 2 * phase_;
        const double breath = noise_.Signed() * (0.35 - 0.15 * style_.shout);
        const double source = (buzz * (0.7 + 0.3 * style_.shout) + breath) * shape * shape;
        const double voiced =
            f1_.Process(source) * 1.0 + f2_.Process(source) * 0.6 + f3_.Process(source) * 0.25;
        return top_.Process(voiced) * level_;
    }
    [[nodiscard]] double Pan() const { return pan_; }

private:
    void NextSyllable() {
        position_ = 0;
        pause_ = !pause_ && noise_.Unit() < style_.pauseChance;
        length_ = noise_.Between(style_.syllableLow, style_.syllableHigh) * (pause_ ? 1.5 : 1.0);
        // Shouting keeps to the open vowels.
        const double reach = 1 - 0.8 * style_.shout;
        const auto index = static_cast<std::size_t>(noise_.Unit() * reach * kVowels.size());
        from_ = to_;
        to_ = kVowels[std::min(index, kVowels.size() - 1)];
    }
    void SetFormants(double glide) {
        const double f1 = from_.f1 + (to_.f1 - from_.f1) * glide;
        const double f2 = from_.f2 + (to_.f2 - from_.f2) * glide;
        const double f3 = from_.f3 + (to_.f3 - from_.f3) * glide;
        // Formant filters keep their state as their tuning moves.
        f1_.Retune(Biquad::BandPass(rate_, f1, 6));
        f2_.Retune(Biquad::BandPass(rate_, f2, 9));
        f3_.Retune(Biquad::BandPass(rate_, f3, 12));
    }

    int rate_;
    const CrowdStyle& style_;
    Noise noise_;
    double pitch_;
    double pan_;
    double level_;
    Biquad top_;
    Biquad f1_, f2_, f3_;
    Vowel from_ = kVowels[4];
    Vowel to_ = kVowels[4];
    double position_ = 0;
    double length_ = 0.2;
    bool pause_ = false;
    double phase_ = 0;
    long counter_ = 0;
};

}  // namespace

void AddCrowdVoices(Audio& out, const CrowdStyle& style, double (*envelope)(double)) {
    Noise noise(style.seed);
    std::vector<Voice> voices;
    voices.reserve(static_cast<std::size_t>(style.voices));
    for (int i = 0; i < style.voices; ++i) {
        voices.emplace_back(style, out.sampleRate, noise);
    }
    const std::size_t frames = out.Frames();
    const double norm = 0.6 / std::sqrt(static_cast<double>(std::max(1, style.voices)));
    for (std::size_t i = 0; i < frames; ++i) {
        double left = 0;
        double right = 0;
        for (Voice& voice : voices) {
            const double s = voice.Next();
            left += s * std::sqrt(1 - voice.Pan());
            right += s * std::sqrt(voice.Pan());
        }
        const double gain = norm * envelope(static_cast<double>(i) / out.sampleRate);
        out.samples[2 * i] += (left * gain);
        out.samples[2 * i + 1] += (right * gain);
    }
}
