#pragma once
// The small settings files: the sound switch, the tutorial prompts and the hint switches.

#include <cstdint>
#include <string_view>

class FileManager;

/// File names as the game passes them to the file manager, which keeps only the part after the last
/// separator ("sound.txt" and so on).
namespace settings_file {

inline constexpr std::string_view kSound = "res\\text\\sound.txt";
inline constexpr std::string_view kTutorial = "res\\text\\tutorial.txt";
inline constexpr std::string_view kTickSelection = "res\\text\\tickselection.txt";

}  // namespace settings_file

/// The three hint switches of "tickselection.txt": 1 while the hint is still shown.
struct HintSettings {
    std::uint8_t& noBall;
    std::uint8_t& takeRun;
    std::uint8_t& facebook;
};

/// The two tutorial prompts of "tutorial.txt": 1 while the tutorial is still offered.
struct TutorialSettings {
    std::uint8_t& batting;
    std::uint8_t& bowling;
};

// Each file is one keyword line per setting, "keyword value" CR LF, then "@":
//     sound.txt          soundon
//     tutorial.txt       battingtutorial, bowlingtutorial
//     tickselection.txt  noball, takerun, facebook
// Every setting is a flag (any value but 0 reads as 1) whose default is 1.
//
// A reader opens the file; when there is none it writes the default file and opens that. A setting
// whose keyword is not in its place takes its default. When the tutorial or hint file did not read
// cleanly (a keyword out of place, or no "@" after the last value) it is written again from the
// values now held, so that the next read finds it whole. When even the default file cannot be
// opened the settings keep their values. Nothing is reported.

void ReadSoundSetting(FileManager& files, std::uint8_t& soundOn);
void WriteSoundSetting(FileManager& files, std::uint8_t soundOn);
void ReadTutorialSettings(FileManager& files, const TutorialSettings& settings);
void WriteTutorialSettings(FileManager& files, std::uint8_t batting, std::uint8_t bowling);
void ReadHintSettings(FileManager& files, const HintSettings& settings);
void WriteHintSettings(FileManager& files, std::uint8_t noBall, std::uint8_t takeRun, std::uint8_t facebook);
