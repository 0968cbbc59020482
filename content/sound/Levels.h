#pragma once
// Measuring and setting a sound's level: peak, K-weighted loudness (after ITU-R BS.1770), and the
// gain and peak limiting that bring a sound to its target.

#include "content/sound/Audio.h"
#include "content/sound/SoundLevels.h"

/// The highest absolute sample, dB of full scale (-inf for silence).
double PeakDb(const Audio& audio);
/// Gated integrated loudness, LUFS (-inf when everything is gated away).
double IntegratedLoudness(const Audio& audio);
/// The loudest 400 ms window (100 ms steps; a shorter sound counts as padded with silence), LUFS.
double MaxMomentaryLoudness(const Audio& audio);
/// The loudness that `target` measures.
double MeasuredLoudness(const Audio& audio, const sound_levels::LevelTarget& target);

/// Scales `audio` to `target`'s loudness and holds its peaks down to the ceiling with a smooth
/// look-ahead limiter; for a sound that `loops`, the limiter sees its end lead on to its start.
/// Silence is left as it is.
void SetLevel(Audio& audio, const sound_levels::LevelTarget& target, bool loops = false);

/// Scales `audio` by `db` decibels.
void ApplyGain(Audio& audio, double db);
