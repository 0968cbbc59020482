#pragma once
// Damaged copies of a save file's text, as a crash, a full disk or a curious player leaves them: the
// file cut after each of its lines, and each of its numbers replaced by garbage, by -1 and by a number
// too large for any field.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace damaged_text {

struct Copy {
    std::string what;  ///< Which damage, for the failure message.
    std::string text;
};

/// What a number of the file is replaced by.
inline constexpr std::string_view kReplacements[] = {"x#7", "-1", "99999999999"};

/// Whether `token` reads as a decimal number.
inline bool IsNumber(std::string_view token) {
    if (!token.empty() && token.front() == '-') {
        token.remove_prefix(1);
    }
    if (token.empty()) {
        return false;
    }
    for (const char c : token) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

/// Which cuts and numbers to take: every `lineStride`-th line end and every `numberStride`-th number,
/// from the `offset`-th on (so that several files together cover different places).
struct Sample {
    std::size_t lineStride = 1;
    std::size_t numberStride = 1;
    std::size_t offset = 0;
};

/// `whole` empty, cut after its lines and without its last byte, then `whole` with a number replaced
/// by each of `kReplacements`, for the lines and numbers that `sample` takes.
inline std::vector<Copy> Copies(std::string_view whole, Sample sample = {}) {
    std::vector<Copy> copies;
    copies.push_back({"empty", std::string()});
    std::size_t line = 0;
    for (std::size_t at = whole.find('\n'); at != std::string_view::npos; at = whole.find('\n', at + 1)) {
        if (line++ % sample.lineStride == sample.offset % sample.lineStride) {
            copies.push_back(
                {"cut after line " + std::to_string(line), std::string(whole.substr(0, at + 1))});
        }
    }
    if (!whole.empty()) {
        copies.push_back({"without its last byte", std::string(whole.substr(0, whole.size() - 1))});
    }
    std::size_t number = 0;
    line = 1;
    for (std::size_t i = 0; i < whole.size();) {
        if (whole[i] == ' ' || whole[i] == '\r' || whole[i] == '\n' || whole[i] == '\t') {
            line += whole[i] == '\n' ? 1 : 0;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < whole.size() && whole[end] != ' ' && whole[end] != '\r' && whole[end] != '\n' &&
               whole[end] != '\t') {
            ++end;
        }
        if (IsNumber(whole.substr(i, end - i)) &&
            number++ % sample.numberStride == sample.offset % sample.numberStride) {
            for (const std::string_view replacement : kReplacements) {
                std::string text(whole);
                text.replace(i, end - i, replacement);
                copies.push_back({"line " + std::to_string(line) + ": " +
                                      std::string(whole.substr(i, end - i)) + " as " +
                                      std::string(replacement),
                                  std::move(text)});
            }
        }
        i = end;
    }
    return copies;
}

}  // namespace damaged_text
