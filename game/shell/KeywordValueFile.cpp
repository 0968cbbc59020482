/*
 * Turns keyword lines into text and reads them back into the variables they are bound to. Writing
 * formats all lines into one string, which goes to the file in a single write. Reading goes token
 * by token through a reader that checks each keyword and then lets each value fetch and store its
 * own token. Values hold typed pointers, so formatting sees the variables as they are at that
 * moment.
 */
#include "game/shell/KeywordValueFile.h"

#include <string>
#include <type_traits>

#include "commonSrc/core/FileManager.h"
#include "commonSrc/core/PCFileManager.h"

namespace {

constexpr char kBlank = ' ';

}  // namespace

FieldValue FieldValue::Constant(std::int32_t value) {
    // The empty target is std::monostate: a constant has no variable behind it, and Get answers
    // from constant_ instead.
    FieldValue field(Kind::kConstant, Target());
    field.constant_ = value;
    return field;
}

std::int32_t FieldValue::Get() const {
    if (kind_ == Kind::kConstant) {
        return constant_;
    }
    return std::visit(
        [](auto target) -> std::int32_t {
            // The test must be made at compile time, because std::monostate cannot be dereferenced
            // and the other branch would not compile for it.
            if constexpr (std::is_same_v<decltype(target), std::monostate>) {
                return 0;
            } else {
                return static_cast<std::int32_t>(*target);
            }
        },
        target_);
}

void FieldValue::Set(std::int32_t value) const {
    // Only the bound variable changes, which is why the method can be const. Reading 300 into an
    // unsigned byte stores 300 - 256 = 44.
    std::visit(
        [value](auto target) {
            if constexpr (std::is_same_v<decltype(target), bool*>) {
                *target = value != 0;
            } else if constexpr (!std::is_same_v<decltype(target), std::monostate>) {
                // Narrowing keeps the low bits, as the files have always been read.
                *target = static_cast<std::remove_pointer_t<decltype(target)>>(value);
            }
        },
        target_);
}

std::string FieldValue::Text() const {
    const std::int32_t value = Get();
    if (kind_ == Kind::kWord) {
        // An index of -1 gives no text, but FormatLines still writes the separator in front of it.
        if (value < 0 || static_cast<std::size_t>(value) >= words_.size()) {
            return {};
        }
        return std::string(words_[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

void FieldValue::ReadFrom(KeywordReader& reader) const {
    const std::string token = reader.Next();
    // A file that ends early gives empty tokens: what they stand for is missing, not 0.
    if (token.empty()) {
        return;
    }
    switch (kind_) {
        case Kind::kNumber:
            Set(LeadingDecimal(token));
            break;
        case Kind::kFlag:
            Set(LeadingDecimal(token) != 0 ? 1 : 0);
            break;
        case Kind::kConstant:
            // The token has been taken from the reader all the same, which keeps the values after
            // it in step.
            break;
        case Kind::kWord:
            for (std::size_t i = 0; i < words_.size(); ++i) {
                if (token == words_[i]) {
                    Set(static_cast<std::int32_t>(i));
                    break;
                }
            }
            break;
    }
}

std::string FormatLines(std::span<const KeywordLine> lines) {
    std::string text;
    for (const KeywordLine& line : lines) {
        text += line.keyword;
        for (const FieldValue& value : line.values) {
            // Values 1 and 2 of keyword k give "k 1 2" on one line, or k, 1 and 2 on three lines.
            // Blanks and line ends both end a token, so Read does not look at the form.
            if (line.form == LineForm::kSameLine) {
                text += kBlank;
            } else {
                text += keyword_file::kLineEnd;
            }
            text += value.Text();
        }
        text += keyword_file::kLineEnd;
    }
    return text;
}

std::string KeywordReader::Next() {
    if (hasPeeked_) {
        hasPeeked_ = false;
        // The moved-from string is not read again: with the flag cleared, Peek refills it first.
        return std::move(peeked_);
    }
    return files_.ReadString(handle_);
}

const std::string& KeywordReader::Peek() {
    if (!hasPeeked_) {
        peeked_ = files_.ReadString(handle_);
        hasPeeked_ = true;
    }
    return peeked_;
}

std::int32_t KeywordReader::NextNumber() { return LeadingDecimal(Next()); }

std::size_t KeywordReader::Read(std::span<const KeywordLine> lines) {
    std::size_t inPlace = 0;
    for (const KeywordLine& line : lines) {
        // The token is used up even when it does not match. With lines a and b expected and a file
        // of "b 5", b is compared with a, then 5 with b, and the answer is 0.
        if (Next() != line.keyword) {
            continue;
        }
        ++inPlace;
        for (const FieldValue& value : line.values) {
            value.ReadFrom(*this);
        }
    }
    return inPlace;
}

FileHandle OpenForWriting(FileManager& files, std::string_view name) {
    FileHandle handle = files.Open(name, kOpenWrite);
    if (handle == kNoFile) {
        files.Close(files.Open(name, kOpenCreate));
        handle = files.Open(name, kOpenWrite);
    }
    return handle;
}

bool WriteWholeFile(FileManager& files, std::string_view name, std::string_view text) {
    const FileHandle handle = OpenForWriting(files, name);
    if (handle == kNoFile) {
        return false;
    }
    const int written = files.Write(handle, std::span<const char>(text.data(), text.size()));
    // Closed before the count is compared, so a short write does not leave the handle open.
    files.Close(handle);
    return written == static_cast<int>(text.size());
}
