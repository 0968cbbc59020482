/*
 * Levels a sound, encodes it and stores the bytes. The level is set first because EncodeWav clamps
 * and rounds to 16 bits; when encoding fails, nothing is added.
 */
#include "content/sound/SoundEntry.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "content/ContentSet.h"
#include "content/sound/Levels.h"
#include "content/sound/WavFile.h"

bool AddWavSound(ContentSet& content, const char* name, Audio audio, const sound_levels::LevelTarget& target,
                 std::string& error, bool loops) {
    SetLevel(audio, target, loops);
    std::vector<std::uint8_t> wav;
    if (!EncodeWav(audio, wav, error)) {
        error = std::string(name) + ": " + error;
        return false;
    }
    content.AddLooseFile(name, std::move(wav));
    return true;
}
