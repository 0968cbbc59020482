#pragma once
// Reading the summary of an unfinished Test of the series: "resumeseriesmatch.txt", which the match
// writes whenever it is left in series mode.

class FileManager;
struct SeriesMatchResumeData;

namespace series {

/// The summary file's name as the game asks for it.
inline constexpr const char* kSummaryFileName = "res\\text\\resumeseriesmatch.txt";

/// Reads the summary into `summary`, keyword by keyword in the writer's order: a keyword out of
/// place leaves its field as it was and its values unread. A missing file is created holding the
/// null marker, and a file holding it leaves `summary` as it was. Bytes keep the low 8 bits of what
/// they read; flags are set by any value but 0.
void ReadSeriesSummary(FileManager& files, SeriesMatchResumeData& summary);

}  // namespace series
