#include "game/shell/SettingsFiles.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "commonSrc/core/FileManager.h"
#include "game/shell/KeywordValueFile.h"

namespace {

constexpr std::uint8_t kSettingDefault = 1;

/// A settings file: its name, its keywords in file order, and whether its reader checks the end
/// marker (and so rewrites a file that did not read cleanly).
struct SettingsForm {
    std::string_view name;
    std::span<const std::string_view> keywords;
    bool checkedEnd = true;
};

constexpr std::array<std::string_view, 1> kSoundKeywords{"soundon"};
constexpr std::array<std::string_view, 2> kTutorialKeywords{"battingtutorial", "bowlingtutorial"};
constexpr std::array<std::string_view, 3> kHintKeywords{"noball", "takerun", "facebook"};

constexpr SettingsForm kSoundForm{settings_file::kSound, kSoundKeywords, false};
constexpr SettingsForm kTutorialForm{settings_file::kTutorial, kTutorialKeywords};
constexpr SettingsForm kHintForm{settings_file::kTickSelection, kHintKeywords};

std::vector<KeywordLine> Lines(const SettingsForm& form, std::span<std::uint8_t* const> settings) {
    std::vector<KeywordLine> lines;
    lines.reserve(form.keywords.size());
    for (std::size_t i = 0; i < form.keywords.size(); ++i) {
        lines.push_back({form.keywords[i], {FieldValue::Flag(*settings[i])}});
    }
    return lines;
}

void Write(FileManager& files, const SettingsForm& form, std::span<std::uint8_t* const> settings) {
    const std::vector<KeywordLine> lines = Lines(form, settings);
    WriteWholeFile(files, form.name, FormatLines(lines) + std::string(keyword_file::kEndMarker));
}

void WriteDefaults(FileManager& files, const SettingsForm& form) {
    std::vector<std::uint8_t> defaults(form.keywords.size(), kSettingDefault);
    std::vector<std::uint8_t*> settings;
    settings.reserve(defaults.size());
    for (std::uint8_t& value : defaults) {
        settings.push_back(&value);
    }
    Write(files, form, settings);
}

FileHandle OpenForReading(FileManager& files, const SettingsForm& form) {
    FileHandle handle = files.Open(form.name, kOpenRead);
    if (handle == kNoFile) {
        WriteDefaults(files, form);
        handle = files.Open(form.name, kOpenRead);
    }
    return handle;
}

void Read(FileManager& files, const SettingsForm& form, std::span<std::uint8_t* const> settings) {
    const FileHandle handle = OpenForReading(files, form);
    if (handle == kNoFile) {
        return;
    }
    // A setting whose keyword is not in its place keeps the value it had; a file that did not read
    // whole is then written again from the settings as they stand, so that no value read is lost.
    const std::vector<KeywordLine> lines = Lines(form, settings);
    KeywordReader reader(files, handle);
    const bool allInPlace = reader.Read(lines) == lines.size();
    const bool clean = !form.checkedEnd || (allInPlace && reader.Next() == keyword_file::kEndMarker);
    files.Close(handle);
    if (!clean) {
        Write(files, form, settings);
    }
}

}  // namespace

void ReadSoundSetting(FileManager& files, std::uint8_t& soundOn) {
    const std::array<std::uint8_t*, 1> settings{&soundOn};
    Read(files, kSoundForm, settings);
}

void WriteSoundSetting(FileManager& files, std::uint8_t soundOn) {
    const std::array<std::uint8_t*, 1> settings{&soundOn};
    Write(files, kSoundForm, settings);
}

void ReadTutorialSettings(FileManager& files, const TutorialSettings& settings) {
    const std::array<std::uint8_t*, 2> values{&settings.batting, &settings.bowling};
    Read(files, kTutorialForm, values);
}

void WriteTutorialSettings(FileManager& files, std::uint8_t batting, std::uint8_t bowling) {
    const std::array<std::uint8_t*, 2> values{&batting, &bowling};
    Write(files, kTutorialForm, values);
}

void ReadHintSettings(FileManager& files, const HintSettings& settings) {
    const std::array<std::uint8_t*, 3> values{&settings.noBall, &settings.takeRun, &settings.facebook};
    Read(files, kHintForm, values);
}

void WriteHintSettings(FileManager& files, std::uint8_t noBall, std::uint8_t takeRun, std::uint8_t facebook) {
    const std::array<std::uint8_t*, 3> values{&noBall, &takeRun, &facebook};
    Write(files, kHintForm, values);
}
