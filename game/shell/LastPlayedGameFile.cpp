/*
 * Stores whether a mode's last match was a Test as a word in that mode's own file, and reads it
 * back. Writer and reader share one list of lines, so keywords, order and layout agree. Forgetting
 * overwrites the file with the null marker, which the reader looks for before it parses anything.
 */
#include "game/shell/LastPlayedGameFile.h"

#include <array>
#include <string>
#include <vector>

#include "commonSrc/core/FileManager.h"
#include "game/shell/KeywordValueFile.h"

namespace {

/// The kinds of match, by their index: not a Test, a Test.
constexpr std::array<std::string_view, 2> kKinds{"OneDay", "Test"};
// Lies outside the indexes of kKinds, so it is still there after reading only if no known word was
// stored.
constexpr std::int32_t kUnknownKind = -1;

/// The two lines, bound to the kind each carries.
std::vector<KeywordLine> Lines(std::int32_t& quickMatchKind, std::int32_t& passAndPlayKind) {
    // The lines point at the caller's two integers, which must therefore live as long as the list
    // is used.
    std::vector<KeywordLine> lines;
    lines.push_back(
        {"lastplayedquickmatch", {FieldValue::Word(quickMatchKind, kKinds)}, LineForm::kNextLine});
    lines.push_back(
        {"lastplayedpassnplaymatch", {FieldValue::Word(passAndPlayKind, kKinds)}, LineForm::kNextLine});
    return lines;
}

}  // namespace

std::string_view LastPlayedFile(LastPlayedMode mode) {
    return mode == LastPlayedMode::kQuickMatch ? settings_file::kLastPlayedQuickMatch
                                               : settings_file::kLastPlayedPassAndPlay;
}

void WriteLastPlayedGame(FileManager& files, LastPlayedMode mode, bool testMatch) {
    std::int32_t kind = testMatch ? 1 : 0;
    std::int32_t sameKind = kind;
    const std::vector<KeywordLine> lines = Lines(kind, sameKind);
    WriteWholeFile(files, LastPlayedFile(mode), FormatLines(lines) + std::string(keyword_file::kEndMarker));
}

bool ForgetLastPlayedGame(FileManager& files, LastPlayedMode mode) {
    return WriteWholeFile(files, LastPlayedFile(mode), keyword_file::kNullFile);
}

LastPlayedGame ReadLastPlayedGameFile(FileManager& files, LastPlayedMode mode) {
    LastPlayedGame result;
    const FileHandle handle = files.Open(LastPlayedFile(mode), kOpenRead);
    if (handle == kNoFile) {
        return result;
    }
    KeywordReader reader(files, handle);
    // Peeking leaves the first token in the reader. Taking it with Next would make Read miss its
    // first keyword and fall out of step.
    if (reader.Peek() != keyword_file::kNullMarker) {
        std::int32_t quickMatchKind = kUnknownKind;
        std::int32_t passAndPlayKind = kUnknownKind;
        reader.Read(Lines(quickMatchKind, passAndPlayKind));
        const std::int32_t kind = mode == LastPlayedMode::kQuickMatch ? quickMatchKind : passAndPlayKind;
        result.read = true;
        // A missing or unknown word leaves testMatch without a value although read is true, so
        // callers must check both.
        if (kind != kUnknownKind) {
            result.testMatch = kind == 1;
        }
    }
    files.Close(handle);
    return result;
}
