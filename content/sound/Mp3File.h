#pragma once
// MP3 files encoded with LAME, carrying LAME's tag of the encoder's delay and padding so that a
// gapless decoder gives back exactly the samples that went in: the menu music loops on that.

#include <cstdint>
#include <string>
#include <vector>

#include "content/sound/Audio.h"

/// Encodes stereo 44.1 kHz `audio` at `kbps` constant bit rate. False with `error` set when the
/// sound is not stereo at 44.1 kHz or LAME fails.
bool EncodeMp3(const Audio& audio, int kbps, std::vector<std::uint8_t>& out, std::string& error);
