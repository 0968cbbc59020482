#include "game/shell/SettingsFiles.h"

#include <array>
#include <charconv>
#include <span>
#include <string_view>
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

/// The most text a setting's line takes besides its keyword: a blank, a byte's three digits, a line end.
constexpr std::size_t kLineBesidesKeyword = 1 + 3 + keyword_file::kLineEnd.size();

/// The longest text `form` can be written as.
constexpr std::size_t LongestText(const SettingsForm& form) {
    std::size_t length = keyword_file::kEndMarker.size();
    for (const std::string_view keyword : form.keywords) {
        length += keyword.size() + kLineBesidesKeyword;
    }
    return length;
}

/// Room for the text of every settings file.
constexpr std::size_t kSettingsTextCapacity = 64;
static_assert(LongestText(kSoundForm) <= kSettingsTextCapacity);
static_assert(LongestText(kTutorialForm) <= kSettingsTextCapacity);
static_assert(LongestText(kHintForm) <= kSettingsTextCapacity);

// The same text as the keyword writer's (each flag as its number, then the end marker), put together
// on the stack: the hint ticks are saved from a frame of play, which allocates nothing.
void Write(FileManager& files, const SettingsForm& form, std::span<std::uint8_t* const> settings) {
    std::array<char, kSettingsTextCapacity> text{};
    std::size_t length = 0;
    const auto append = [&text, &length](std::string_view part) {
        part.copy(text.data() + length, part.size());
        length += part.size();
    };
    for (std::size_t i = 0; i < form.keywords.size(); ++i) {
        append(form.keywords[i]);
        append(" ");
        char* const digits = text.data() + length;
        length += static_cast<std::size_t>(std::to_chars(digits, digits + 3, *settings[i]).ptr - digits);
        append(keyword_file::kLineEnd);
    }
    append(keyword_file::kEndMarker);
    WriteWholeFile(files, form.name, std::string_view(text.data(), length));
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
