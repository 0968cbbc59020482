#pragma once
// Turning a made sound into one of the game's sound files.

#include <string>

#include "content/sound/Audio.h"
#include "content/sound/SoundLevels.h"

class ContentSet;

/// Brings `audio` to `target`'s level (as a loop when `loops`), encodes it as a WAV file and adds
/// it to the content folder under `name`. False with `error` set when it cannot be encoded.
bool AddWavSound(ContentSet& content, const char* name, Audio audio, const sound_levels::LevelTarget& target,
                 std::string& error, bool loops = false);
