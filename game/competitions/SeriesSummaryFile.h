#pragma once
// The summary of an unfinished Test of the series: "resumeseriesmatch.txt", which the match writes
// whenever it is left in series mode and the series start page reads.

#include <vector>

#include "game/shell/KeywordValueFile.h"

class FileManager;
class ICommonModuleDataBase;
class MatchStatistics;
struct SeriesMatchResumeData;

namespace series {

/// The summary file's name as the game asks for it.
inline constexpr const char* kSummaryFileName = "res\\text\\resumeseriesmatch.txt";

/// The file's lines in order, bound to `summary` (borrowed for the lines' life): the innings in
/// progress, the fielding flag, session, day, the eight innings markers, who batted first, then
/// each innings' runs, wickets, declared flag and batting team. The writer and the reader both
/// follow it.
[[nodiscard]] std::vector<KeywordLine> SummaryLines(SeriesMatchResumeData& summary);

/// Where the match stands, as the summary keeps it. The sides are taken to alternate: the side
/// batting now has the innings in progress and every second one before it, the side bowling the
/// others; innings not yet reached (and every innings, for an innings number outside 1 to 4) name
/// team 0. Runs, wickets and the declared flag are copied for all four innings whatever the innings.
[[nodiscard]] SeriesMatchResumeData SummaryOf(const MatchStatistics& stats,
                                              const ICommonModuleDataBase& data);

/// Replaces the summary file with `summary`, written in one piece and ended by "@". False when
/// the file could not be written.
bool WriteSeriesSummary(FileManager& files, SeriesMatchResumeData summary);

/// Reads the summary into `summary`, keyword by keyword in the writer's order. A missing file is
/// created holding the null marker, and a file holding it leaves `summary` as it was. So does a
/// damaged file: a keyword out of place, no "@" after the last line, or an innings, session, day
/// or side that no Test has. Bytes keep the low 8 bits of what they read; flags are set
/// by any value but 0.
void ReadSeriesSummary(FileManager& files, SeriesMatchResumeData& summary);

}  // namespace series
