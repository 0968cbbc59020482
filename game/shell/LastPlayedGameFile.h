#pragma once
// The kind of match last played in quick match and in pass-and-play.

#include <cstdint>
#include <optional>
#include <string_view>

class FileManager;

/// The two modes that remember their last match, each in its own file.
enum class LastPlayedMode : std::uint8_t { kQuickMatch, kPassAndPlay };

namespace settings_file {

inline constexpr std::string_view kLastPlayedQuickMatch = "res\\text\\lastplayedquickmatch.txt";
inline constexpr std::string_view kLastPlayedPassAndPlay = "res\\text\\lastplayedpassnplaymatch.txt";

}  // namespace settings_file

/// The file of a mode.
[[nodiscard]] std::string_view LastPlayedFile(LastPlayedMode mode);

// Both files hold the same four lines: "lastplayedquickmatch", the kind, "lastplayedpassnplaymatch",
// the kind (each line ended by CR LF), then "@". The kind is "Test" or "OneDay"; both lines carry the
// same one. A file holding only "##" CR LF remembers nothing.

/// Writes the mode's file with the kind of match.
void WriteLastPlayedGame(FileManager& files, LastPlayedMode mode, bool testMatch);
/// Writes "##" CR LF into the mode's file. False when it could not be opened.
bool ForgetLastPlayedGame(FileManager& files, LastPlayedMode mode);

/// What the mode's file says.
struct LastPlayedGame {
    bool read = false;  ///< The file exists and does not hold the null marker.
    /// Whether the match was a Test, from the mode's own line; none when that line is missing or
    /// names another kind.
    std::optional<bool> testMatch;
};

/// Reads the mode's file. A missing file is not created.
[[nodiscard]] LastPlayedGame ReadLastPlayedGameFile(FileManager& files, LastPlayedMode mode);
