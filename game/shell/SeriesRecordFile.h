#pragma once
// The Test-series record file, "seriesrec.txt".

#include <cstdint>
#include <string_view>

#include "game/shell/TestSeriesRecord.h"

class FileManager;

namespace settings_file {

inline constexpr std::string_view kSeriesRecord = "res\\text\\seriesrec.txt";

}  // namespace settings_file

// The file holds ten lines, each ended by CR LF and with no end marker: "TOTALGAMEPLAYED %d",
// "USERTEAMID %d" (the user's team), "AUSTRALIAWON %d", "ENGLANDWON %d", "DRAW %d", then five rows
// "TEST %d %d %d %d": the row's index 0 to 4 and the outcome, won-by-wickets flag and margin of that
// Test. The index a row carries is written and, when read, dropped: rows fill the results in file
// order.

/// The reset state of the series: nothing played, every result not played, and the user's team 0.
void ResetSeriesRecord(TestSeriesRecord& record, std::int32_t& userTeam);

/// Writes the record and the user's team (the write sequence creates a missing file).
void WriteSeriesRecord(FileManager& files, const TestSeriesRecord& record, std::int32_t userTeam);

/// Reads the file into the record and the user's team. A missing file is first written with the
/// reset record. The four counts start from 0; a line whose keyword is not in its place leaves its
/// values as they were. A record whose counts fall outside 0 to 5, or a user's team that is no team,
/// is replaced by the reset record. Returns false, with the counts 0 and the rest as it was, when
/// the file holds the null marker; true otherwise.
bool ReadSeriesRecord(FileManager& files, TestSeriesRecord& record, std::int32_t& userTeam);
