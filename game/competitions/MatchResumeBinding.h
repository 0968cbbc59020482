#pragma once
// Saving the match in progress to its mode's resume file, restoring it, and emptying the file once
// the match has ended: the match module's side of the resume files.

#include <array>
#include <cstdint>
#include <optional>

#include "game/competitions/MatchResumeFile.h"
#include "game/competitions/MatchResumeState.h"

class FileManager;
class HawkEye;
class ICommonModuleDataBase;
class MatchStatistics;

namespace match_resume {

/// What the match lends the save and the restore: its scorecard (null before it has one), the common
/// data (whose `game` may be null), its HawkEye record (may be null) and the values it keeps itself.
/// All borrowed for the call.
struct LiveMatch {
    MatchStatistics* scorecard = nullptr;
    ICommonModuleDataBase* common = nullptr;
    HawkEye* hawkEye = nullptr;
    MatchModuleValues* module = nullptr;
};

/// The snapshot of the live match that a resume file holds. Without a HawkEye record the paths are
/// zero; without a game object the user did not bat first.
[[nodiscard]] MatchResumeState Capture(const MatchStatistics& scorecard, const ICommonModuleDataBase& common,
                                       const HawkEye* hawkEye, const MatchModuleValues& module);

/// Puts a restored snapshot back into the live match: the scorecard (its records but their player
/// names, with the current innings pointed at `currentInning` and a Test's session length taken from
/// the saved overs per day), the sides, the cup's knock-out teams,
/// the set-up and players of the moment (a current bowler of -1 becomes 0), the match sound, the
/// user's side fielding (in the scorecard and `module.userSideBowls`), the last achievement, the
/// achievements still to be won, the power-play points and the HawkEye record (reset, then its paths,
/// with as many deliveries recorded as legal balls bowled in the over). The pass-and-play flag, the
/// header's fielding flag, the achievements setting, the free hit and the field preset are not
/// applied: a resumed match keeps its own. Achievements stay off in a resumed match, and the two
/// pass-and-play names become "Player-1" and "Player-2". A null HawkEye or module is left out.
void Apply(const MatchResumeState& state, LiveMatch& match);

/// The teams whose rosters name the batsmen of innings 1 to 4 of a restored match (none for an
/// innings that takes no names). In a Test innings 1 and 3 are one side's and 2 and 4 the other's:
/// while an odd innings is being batted the first side is the one batting, else the one bowling. In
/// a limited-overs match innings 1 is the side batting until the first innings is over, then the
/// side bowling, and innings 2 the other; innings 3 and 4 take no names.
[[nodiscard]] std::array<std::optional<std::uint8_t>, kInningsRecords> NameTeams(bool test,
                                                                                 std::int32_t currentInning,
                                                                                 bool firstInningsOver,
                                                                                 std::uint8_t battingTeam,
                                                                                 std::uint8_t bowlingTeam);

/// Points the batsmen's names of each innings record at the roster names of the players in its
/// batting order, by `NameTeams` for the match of the common data. A team or batting position out
/// of range leaves that name as it was.
void RebuildBatsmanNames(MatchStatistics& scorecard, const ICommonModuleDataBase& common);

/// Whether the scorecard records a result (the user won or lost, or a tie): the match is over.
[[nodiscard]] bool MatchHasResult(const MatchStatistics& scorecard);

/// The match's save, run at the start of every end-of-over view and when the match is left: clears
/// the request to restore a saved match; without a scorecard does nothing more. A match with a
/// result empties the mode's resume file and the last-played file instead. Otherwise remembers the
/// kind of match in the last-played file and writes the match to the mode's resume file (none when
/// no mode flag is set). A file that cannot be written keeps its previous content. Needs
/// `match.common`; without it, or without `files`, nothing happens.
void SaveMatch(FileManager* files, LiveMatch& match);

/// The match's restore, run once by the loading page of a resumed match: reads the mode's resume file
/// and applies it when it reads whole (`ReadOutcome::kRestored`), or applies `FallbackState` when it
/// is damaged (`kDamaged`). Nothing saved or a file that cannot be read changes nothing: the caller
/// starts a new match. A restored match has its batsmen's names rebuilt (`RebuildBatsmanNames`).
/// No mode flag, no file manager or no common data: `kUnreadable`.
ReadOutcome RestoreMatch(FileManager* files, LiveMatch& match);

/// Empties the mode's resume file (the cup's match file "tournamentdata.txt" in the cup): at the end
/// of a cup match, of a Test of the series, of a power-play innings, and by the save of a finished
/// match. Nothing when no mode flag is set or without a file manager. False when nothing was written.
bool ResetMatchResumeFile(FileManager* files, const ICommonModuleDataBase& common);

}  // namespace match_resume
