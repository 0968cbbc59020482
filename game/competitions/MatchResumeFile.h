#pragma once
// The match resume files: one per match mode, holding the whole state of the match in progress.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "commonSrc/core/FileHandle.h"
#include "game/competitions/MatchResumeState.h"

class FileManager;
class ICommonModuleDataBase;

namespace match_resume {

/// The file of the mode that the common data's flags name, by the first set flag of: quick match
/// (Test or limited overs), Test series, pass and play (Test or limited overs), one-day, Twenty20,
/// power play, cup, which takes `cupFile`. None when no mode flag is set.
[[nodiscard]] std::optional<std::string_view> ModeFileFor(const ICommonModuleDataBase& data,
                                                          std::string_view cupFile);

/// The resume file of the mode that the common data's flags name (`ModeFileFor`, the cup's match
/// in the tournament file). The same choice serves the writer, the reader and the match's reset.
[[nodiscard]] std::optional<std::string_view> ResumeFileFor(const ICommonModuleDataBase& data);

/// The text of a resume file holding `state`: the title "testmatchdata", the Test header, the four
/// innings records, the innings being batted, the set-up, the achievements and the over's HawkEye
/// paths, then "@" with no line end. Every value is printed as a signed decimal number; lines end in
/// CR LF. The length depends only on the width of the numbers.
[[nodiscard]] std::string FormatResumeFile(const MatchResumeState& state);

/// What reading a resume file found.
enum class ReadOutcome : std::uint8_t {
    kRestored,      ///< A whole file: its values are in the state.
    kNothingSaved,  ///< The file holds the null marker (or was missing and now holds it).
    kDamaged,       ///< Empty, cut short, out of step, naming a player, team or innings that
                    ///< does not exist, or counting past a hundred million: nothing was taken from it.
    kUnreadable,    ///< The host would neither open nor create the file.
};

/// What the match becomes when its resume file is damaged: every innings record reset, the first
/// innings of day 1 in its first session with the user's side batting first, India batting and
/// Pakistan bowling with the non-striker in slot 1, three overs an innings (nine a day in a Test) and
/// as many left today, and no target. Every other value is 0. A reader stages its values over this,
/// so a keyword missing from an otherwise whole file takes its value from here.
[[nodiscard]] MatchResumeState FallbackState(bool test);

/// Reads the text of a resume file over `state`. The reader is positional: it compares each token
/// with the keyword due at that place and reads the values only on a match, so a keyword out of
/// place leaves its values as `state` held them. A title other than "testmatchdata" skips the Test
/// header. Only a file that ends with "@" where the layout puts it, and whose indexes (innings, day,
/// session, teams, batting order, players of the moment, counters) are in range, changes `state`;
/// otherwise `state` keeps everything but the HawkEye paths and the points read before the damage,
/// which are taken as read. Flags read as 1 for any value but 0; a byte keeps the
/// low 8 bits of its value; a token that is not a number reads as 0.
ReadOutcome ParseResumeFile(FileManager& files, FileHandle handle, MatchResumeState& state);

/// Opens `name` and parses it over `state` (see `ParseResumeFile`). A missing file is created
/// holding the null marker and reads as nothing saved.
ReadOutcome ReadResumeFile(FileManager& files, std::string_view name, MatchResumeState& state);

/// Replaces `name` with the text of `state` through one open, one write and one close, so that a host
/// that commits a file when it is closed keeps the previous save whole if the program dies mid-save.
/// False when the file could not be opened or the host did not take every byte.
bool WriteResumeFile(FileManager& files, std::string_view name, const MatchResumeState& state);

/// Replaces `name` with the null marker and a line end: nothing saved. False as for the writer.
bool ResetResumeFile(FileManager& files, std::string_view name);

}  // namespace match_resume
