#pragma once
// A crowd made of many synthetic voices: each a buzzing glottal source with some breath, shaped by
// three formant filters that move from vowel to vowel at the pace of speech (or of shouting), with
// syllables and pauses of its own, placed somewhere in the stands. Dozens of them together, muffled
// by distance and smeared by the ground's reverb, make the murmur of a crowd; pushed high and open
// they make its roar.

#include <cstdint>

#include "content/sound/Audio.h"

struct CrowdStyle {
    int voices = 40;
    double pitchLow = 95;  ///< Range of the voices' speaking pitch, Hz.
    double pitchHigh = 230;
    double syllableLow = 0.10;  ///< Range of syllable lengths, s.
    double syllableHigh = 0.28;
    double pauseChance = 0.25;      ///< Chance that a syllable is followed by a pause.
    double shout = 0;               ///< 0 talking .. 1 shouting: louder, higher, more open vowels.
    double distanceLowPass = 2600;  ///< The crowd's top, Hz.
    std::uint64_t seed = 1;
};

/// Adds the voices of `style`, scaled by `envelope(t)` (t in seconds), into stereo `out` from its
/// first frame to its last.
void AddCrowdVoices(Audio& out, const CrowdStyle& style, double (*envelope)(double));
