#pragma once
// The menu music's score: its tempo, the chord of each bar and the tune, in MIDI note numbers
// (60 is middle C). An invention of our own.

#include <array>

namespace menu_music {

inline constexpr double kTempo = 120;  ///< Beats a minute.
inline constexpr int kBeatsPerBar = 4;
inline constexpr int kBars = 16;
/// The loop's length in seconds: sixteen bars of four beats.
inline constexpr double kLoopSeconds = kBars * kBeatsPerBar * 60.0 / kTempo;

struct Chord {
    int root;                  ///< The bass note.
    std::array<int, 3> notes;  ///< The pad's voicing.
};

inline constexpr int kD = 38, kE = 40, kG = 43, kA = 45, kB = 47;
inline constexpr Chord kDMajor{kD, {62, 66, 69}};
inline constexpr Chord kAMajor{kA, {61, 64, 69}};
inline constexpr Chord kBMinor{kB, {62, 66, 71}};
inline constexpr Chord kGMajor{kG, {62, 67, 71}};
inline constexpr Chord kEMinor{kE, {64, 67, 71}};

inline constexpr std::array<Chord, kBars> kChords{
    kDMajor, kAMajor, kBMinor, kGMajor, kDMajor, kAMajor, kGMajor, kAMajor,
    kBMinor, kGMajor, kDMajor, kAMajor, kBMinor, kGMajor, kEMinor, kAMajor,
};

struct Note {
    int bar;       ///< 0..kBars - 1
    double beat;   ///< Beats into the bar.
    double beats;  ///< Length in beats.
    int pitch;
};

inline constexpr Note kMelody[] = {
    // The call: up to the octave and back down to the fifth.
    {0, 0, 1, 69},
    {0, 1, 0.5, 66},
    {0, 1.5, 0.5, 69},
    {0, 2, 1.5, 74},
    {0, 3.5, 0.5, 73},
    {1, 0, 1, 71},
    {1, 1, 1, 69},
    {1, 2, 1.5, 64},
    {2, 0, 0.5, 66},
    {2, 0.5, 0.5, 69},
    {2, 1, 1, 71},
    {2, 2, 1, 74},
    {2, 3, 1, 73},
    {3, 0, 1.5, 71},
    {3, 1.5, 0.5, 69},
    {3, 2, 1, 67},
    // The answer, climbing higher.
    {4, 0, 1, 69},
    {4, 1, 0.5, 66},
    {4, 1.5, 0.5, 69},
    {4, 2, 1, 74},
    {4, 3, 1, 76},
    {5, 0, 1.5, 78},
    {5, 1.5, 0.5, 76},
    {5, 2, 1, 73},
    {5, 3, 1, 69},
    {6, 0, 1, 71},
    {6, 1, 1, 74},
    {6, 2, 1, 79},
    {6, 3, 0.5, 78},
    {6, 3.5, 0.5, 76},
    {7, 0, 3, 76},
    // The middle, over the minor chords.
    {8, 0, 1, 74},
    {8, 1, 0.5, 73},
    {8, 1.5, 0.5, 71},
    {8, 2, 2, 66},
    {9, 0, 0.5, 67},
    {9, 0.5, 0.5, 69},
    {9, 1, 1, 71},
    {9, 2, 2, 74},
    {10, 0, 1, 69},
    {10, 1, 1, 78},
    {10, 2, 1, 76},
    {10, 3, 1, 74},
    {11, 0, 2, 73},
    {11, 2, 2, 69},
    {12, 0, 0.5, 71},
    {12, 0.5, 0.5, 73},
    {12, 1, 1, 74},
    {12, 2, 1, 78},
    {12, 3, 1, 76},
    {13, 0, 1, 74},
    {13, 1, 1, 71},
    {13, 2, 1, 67},
    {13, 3, 1, 71},
    {14, 0, 1.5, 76},
    {14, 1.5, 0.5, 74},
    {14, 2, 1, 73},
    {14, 3, 1, 71},
    // The turn back to the top.
    {15, 0, 2, 69},
    {15, 2, 1, 73},
    {15, 3, 1, 76},
};

}  // namespace menu_music
