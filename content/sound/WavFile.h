#pragma once
// RIFF WAVE files of 16-bit PCM, the form the host's mixer loads.

#include <cstdint>
#include <string>
#include <vector>

#include "content/sound/Audio.h"

/// The WAV bytes of `audio`: samples rounded to 16 bits (they are expected within -1..1 and are
/// clamped there). False with `error` set for a sound with no channels or an impossible rate.
bool EncodeWav(const Audio& audio, std::vector<std::uint8_t>& out, std::string& error);
