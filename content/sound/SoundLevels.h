#pragma once
// How loud each of the game's sounds is made, so that effects, commentary, crowd and music sit
// together without one swamping another, and nothing reaches full scale.
//
// Loudness is in LUFS (ITU-R BS.1770 K-weighted). Sounds a second or longer are measured over the
// whole (gated, integrated); short effects by their loudest 400 ms (momentary maximum), since a
// click or a knock is heard by its attack, not its average.

namespace sound_levels {

enum class Measure { kIntegrated, kMomentaryMax };

struct LevelTarget {
    Measure measure = Measure::kIntegrated;
    double lufs = -18;
    double ceilingDb = -1;  ///< Highest sample, dB of full scale.
};

/// The commentary: in front, like a broadcast voice.
inline constexpr LevelTarget kCommentary{Measure::kIntegrated, -17, -1};
/// The crowd's loop: a bed under everything else.
inline constexpr LevelTarget kCrowdBed{Measure::kIntegrated, -26, -3};
/// The crowd rising for a six.
inline constexpr LevelTarget kCheer{Measure::kIntegrated, -18, -1};
/// Bat on ball and the stumps broken: sharp strikes reaching just short of full scale, held by the
/// limiter by no more than a few decibels so they keep their snap.
inline constexpr LevelTarget kWoodHit{Measure::kMomentaryMax, -25, -1};
/// The menu's button click: small and soft.
inline constexpr LevelTarget kClick{Measure::kMomentaryMax, -34, -6};
/// The menu music. Its ceiling leaves room for the MP3 decoder's overshoot.
inline constexpr LevelTarget kMusic{Measure::kIntegrated, -18, -3};

/// How far a generated sound may sit from its target.
inline constexpr double kToleranceLu = 1.0;

}  // namespace sound_levels
