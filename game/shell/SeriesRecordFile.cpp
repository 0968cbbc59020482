/*
 * Stores the series record and the user's team as keyword lines and reads them back. Reading and
 * writing share the table built by `Lines`, so the layout is defined once. A read goes into
 * temporaries that are checked before they replace the caller's values.
 */
#include "game/shell/SeriesRecordFile.h"

#include <limits>
#include <string>
#include <vector>

#include "commonSrc/core/FileManager.h"
#include "game/shell/KeywordValueFile.h"
#include "game/shell/TeamId.h"

namespace {

// The entries are tied to the fields of `record` and to `userTeam`, which reading fills in, so
// both must outlive the returned table.
std::vector<KeywordLine> Lines(TestSeriesRecord& record, std::int32_t& userTeam) {
    std::vector<KeywordLine> lines{
        {"TOTALGAMEPLAYED", {FieldValue::Number(record.gamesPlayed)}},
        {"USERTEAMID", {FieldValue::Number(userTeam)}},
        {"AUSTRALIAWON", {FieldValue::Number(record.australiaWins)}},
        {"ENGLANDWON", {FieldValue::Number(record.englandWins)}},
        {"DRAW", {FieldValue::Number(record.draws)}},
    };
    for (std::int32_t row = 0; row < kSeriesTests; ++row) {
        SeriesTestResult& result = record.results[static_cast<std::size_t>(row)];
        lines.push_back({"TEST",
                         {FieldValue::Constant(row), FieldValue::Number(result.outcome),
                          FieldValue::Number(result.wonByWickets), FieldValue::Number(result.margin)}});
    }
    return lines;
}

void WriteDefaultFile(FileManager& files) {
    TestSeriesRecord record;
    std::int32_t userTeam = 0;
    ResetSeriesRecord(record, userTeam);
    WriteSeriesRecord(files, record, userTeam);
}

}  // namespace

void ResetSeriesRecord(TestSeriesRecord& record, std::int32_t& userTeam) {
    record = TestSeriesRecord{};
    userTeam = 0;
}

void WriteSeriesRecord(FileManager& files, const TestSeriesRecord& record, std::int32_t userTeam) {
    // `Lines` needs a record it may modify, so the constant one is copied first.
    TestSeriesRecord copy = record;
    WriteWholeFile(files, settings_file::kSeriesRecord, FormatLines(Lines(copy, userTeam)));
}

bool ReadSeriesRecord(FileManager& files, TestSeriesRecord& record, std::int32_t& userTeam) {
    const std::string name(settings_file::kSeriesRecord);
    FileHandle handle = files.Open(name, kOpenRead);
    if (handle == kNoFile) {
        WriteDefaultFile(files);
        handle = files.Open(name, kOpenRead);
    }
    // The counters are cleared before the file is known to be usable, so both early returns below
    // leave them at 0, with the results and `userTeam` untouched.
    record.gamesPlayed = 0;
    record.australiaWins = 0;
    record.englandWins = 0;
    record.draws = 0;
    if (handle == kNoFile) {
        return true;
    }
    KeywordReader reader(files, handle);
    if (reader.Peek() == keyword_file::kNullMarker) {
        files.Close(handle);
        return false;
    }
    // Starting from the caller's record lets results that the file does not supply keep their
    // present values, while the counters start from 0.
    TestSeriesRecord read = record;
    // Stays so when the file has no team in its place.
    constexpr std::int32_t kNoTeamRead = std::numeric_limits<std::int32_t>::min();
    std::int32_t readTeam = kNoTeamRead;
    reader.Read(Lines(read, readTeam));
    files.Close(handle);
    // A file without a team is accepted and leaves `userTeam` alone, but a team number that is not
    // a valid id discards the whole record, counts included. The return value is still true then;
    // only the null marker gives false.
    const bool teamUsable = readTeam == kNoTeamRead || IsTeamId(readTeam);
    if (!CountsInRange(read) || !teamUsable) {
        ResetSeriesRecord(record, userTeam);
        return true;
    }
    record = read;
    if (readTeam != kNoTeamRead) {
        userTeam = readTeam;
    }
    return true;
}
