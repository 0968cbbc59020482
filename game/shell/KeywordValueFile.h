#pragma once
// The text form of every file the game saves: lines of a keyword and its values.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commonSrc/core/FileHandle.h"

class FileManager;
class KeywordReader;

/// Every save file is plain ASCII in lines ended by CR LF. A keyword line holds a keyword and its
/// values, each after one blank, written as "%d"; keywords are compared exactly. Most files end with
/// the single byte "@" and no line end after it. A file holding only "##" CR LF means that nothing
/// is saved.
///
/// Files are read token by token (the file manager's `ReadString`: a blank, a tab or a line end ends
/// a token) and positionally: for each expected line one token is read, and its values are read
/// only when that token is the line's keyword. A reader never searches, so a missing keyword leaves
/// its values as they were and the lines after it usually fall out of step.
///
/// One list of `KeywordLine`s, bound to the variables that a file saves, drives both the writer
/// (`FormatLines`) and the reader (`KeywordReader::Read`).
namespace keyword_file {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kEndMarker = "@";
inline constexpr std::string_view kNullMarker = "##";
/// The whole of a file that holds nothing: the null marker and a line end.
inline constexpr std::string_view kNullFile = "##\r\n";

}  // namespace keyword_file

/// One value of a keyword line, bound to the variable that holds it (borrowed: the variable must
/// outlive the line). A value whose token is empty (the file ended early) leaves its variable as it
/// was.
class FieldValue {
public:
    /// A number, written as it is and read back cut to the variable's width (a byte keeps the low
    /// 8 bits of what it reads).
    template <typename T>
    [[nodiscard]] static FieldValue Number(T& target) {
        return FieldValue(Kind::kNumber, Target(&target));
    }
    /// A flag: written as it is, read back as 1 for any value but 0.
    template <typename T>
    [[nodiscard]] static FieldValue Flag(T& target) {
        return FieldValue(Kind::kFlag, Target(&target));
    }
    /// A number that is written and, when read, dropped (the index of a row, say).
    [[nodiscard]] static FieldValue Constant(std::int32_t value);
    /// A word out of `words`, held as its index: written as `words[index]` (nothing for an index
    /// outside the list), read back as the index of the word read; a word not in the list leaves the
    /// variable as it was. `words` is borrowed.
    template <typename T>
    [[nodiscard]] static FieldValue Word(T& target, std::span<const std::string_view> words) {
        FieldValue value(Kind::kWord, Target(&target));
        value.words_ = words;
        return value;
    }

    /// The text this value is written as.
    [[nodiscard]] std::string Text() const;
    /// Reads this value's token from the reader and stores it.
    void ReadFrom(KeywordReader& reader) const;

private:
    enum class Kind : std::uint8_t { kNumber, kFlag, kConstant, kWord };
    using Target = std::variant<std::monostate, bool*, std::uint8_t*, std::int8_t*, std::int16_t*,
                                std::uint16_t*, std::int32_t*>;

    FieldValue(Kind kind, Target target) : kind_(kind), target_(target) {}
    [[nodiscard]] std::int32_t Get() const;
    void Set(std::int32_t value) const;

    Kind kind_ = Kind::kNumber;
    Target target_;
    std::int32_t constant_ = 0;
    std::span<const std::string_view> words_;
};

/// How a keyword line lays out its values.
enum class LineForm : std::uint8_t {
    kSameLine,  ///< "keyword value value ..." on one line.
    kNextLine,  ///< The keyword alone on its line and each value alone on a line after it.
};

/// One line of a file: its keyword and the values that follow it.
struct KeywordLine {
    std::string_view keyword;
    std::vector<FieldValue> values;
    LineForm form = LineForm::kSameLine;
};

/// The text of `lines`, each ended by CR LF.
[[nodiscard]] std::string FormatLines(std::span<const KeywordLine> lines);

/// Reads the tokens of an open file, with one token of look-ahead. The file manager and the handle
/// are borrowed; every read of a file that has ended gives the empty token (and 0 as a number).
class KeywordReader {
public:
    KeywordReader(FileManager& files, FileHandle handle) : files_(files), handle_(handle) {}

    /// The next token, consumed.
    std::string Next();
    /// The next token, left to be read again.
    const std::string& Peek();
    /// The next token as a decimal number: optional sign and digits, 0 when there are none.
    std::int32_t NextNumber();
    /// Reads `lines` positionally (see `keyword_file`) and answers how many of them had their keyword
    /// in place.
    std::size_t Read(std::span<const KeywordLine> lines);

private:
    FileManager& files_;
    FileHandle handle_;
    std::string peeked_;
    bool hasPeeked_ = false;
};

/// The write sequence of every save file: opens `name` for writing and, when that fails, creates it
/// (closing the handle of the creation) and opens it for writing again. `kNoFile` when the host
/// refuses both.
[[nodiscard]] FileHandle OpenForWriting(FileManager& files, std::string_view name);

/// Replaces the file `name` with `text`: the write sequence, one write, close. False when the file
/// could not be opened or the host did not take every byte.
bool WriteWholeFile(FileManager& files, std::string_view name, std::string_view text);
