/*
 * Saves and restores the short record of an unfinished Test as a keyword file. SummaryOf takes the
 * record from the live statistics and common data, and WriteSeriesSummary prints it and closes it
 * with the end marker. ReadSeriesSummary goes the other way, filling a staged copy that replaces
 * the caller's record only after the whole file has matched and Plausible has accepted it. Both
 * directions go through SummaryLines, so the order and types of the fields are fixed in one place.
 */
#include "game/competitions/SeriesSummaryFile.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "commonSrc/core/FileManager.h"
#include "game/scoring/MatchStatistics.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/SeriesMatchResumeData.h"
#include "game/shell/TeamId.h"

namespace series {

namespace {

constexpr std::array<std::string_view, SeriesMatchResumeData::kInnings> kInningsKeywords{
    "inning1", "inning2", "inning3", "inning4"};

// Gives back a handle open for reading, which the caller must close. When the first open fails,
// the file is created, filled with the null text and opened again, so the caller meets the null
// marker instead of a special case. The result is still kNoFile when that last open fails too.
FileHandle OpenForReading(FileManager& files) {
    FileHandle handle = files.Open(kSummaryFileName, kOpenRead);
    if (handle != kNoFile) {
        return handle;
    }
    files.Close(files.Open(kSummaryFileName, kOpenCreate));
    handle = files.Open(kSummaryFileName, kOpenWrite);
    const std::string_view empty = keyword_file::kNullFile;
    files.Write(handle, std::span<const char>(empty.data(), empty.size()));
    files.Close(handle);
    return files.Open(kSummaryFileName, kOpenRead);
}

// The pointer is borrowed from the statistics and is null when that innings record does not exist.
// The index counts from 0, and whatever is above 2 gives the fourth record, so callers must stay
// within 0 to 3.
const InningData* Innings(const MatchStatistics& stats, std::size_t index) {
    switch (index) {
        case 0:
            return stats.innings1.get();
        case 1:
            return stats.innings2.get();
        case 2:
            return stats.innings3.get();
        default:
            return stats.innings4.get();
    }
}

/// Whether a summary names an innings, a session and a day of a Test and real sides.
bool Plausible(const SeriesMatchResumeData& summary) {
    // These checks see values already cut to a byte: 257 in the file arrives as 1 and passes. Runs
    // and wickets are not checked here.
    constexpr std::uint8_t kSessions = 3;
    constexpr std::uint8_t kDays = 5;
    bool plausible = summary.currentInnings >= 1 &&
                     summary.currentInnings <= SeriesMatchResumeData::kInnings &&
                     summary.currentSession >= 1 && summary.currentSession <= kSessions &&
                     summary.currentDay >= 1 && summary.currentDay <= kDays;
    // All four teams are tested, even for innings not yet reached, which SummaryOf leaves at team
    // 0. IsTeamId must therefore accept 0, or a summary saved during the first innings would be
    // refused on reading.
    for (const std::uint8_t team : summary.inningsBattingTeam) {
        plausible = plausible && IsTeamId(team);
    }
    return plausible;
}

}  // namespace

std::vector<KeywordLine> SummaryLines(SeriesMatchResumeData& summary) {
    using F = FieldValue;
    // Each value is tied to a field of the caller's record, which must outlive the returned lines.
    // The order here is the file format: moving, adding or removing a line makes files already
    // saved read as damaged.
    std::vector<KeywordLine> lines{
        {"currentinning", {F::Number(summary.currentInnings)}},
        {"isuserbowling", {F::Flag(summary.userFielding)}},
        {"currentsession", {F::Number(summary.currentSession)}},
        {"currentday", {F::Number(summary.currentDay)}},
        {"user1stinningover", {F::Flag(summary.userFirstInningsOver)}},
        {"user2ndinningover", {F::Flag(summary.userSecondInningsOver)}},
        {"opp1stinningover", {F::Flag(summary.oppFirstInningsOver)}},
        {"opp2ndinningover", {F::Flag(summary.oppSecondInningsOver)}},
        {"user1stinningstarts", {F::Flag(summary.userFirstInningsStarted)}},
        {"user2ndinningstarts", {F::Flag(summary.userSecondInningsStarted)}},
        {"opp1stinningstarts", {F::Flag(summary.oppFirstInningsStarted)}},
        {"opp2ndinningstarts", {F::Flag(summary.oppSecondInningsStarted)}},
        {"usertookbattingfirst", {F::Flag(summary.userBattedFirst)}},
    };
    for (std::size_t i = 0; i < kInningsKeywords.size(); ++i) {
        lines.push_back({kInningsKeywords[i],
                         {F::Number(summary.inningsRuns[i]), F::Number(summary.inningsWickets[i]),
                          F::Flag(summary.inningsDeclared[i]), F::Number(summary.inningsBattingTeam[i])}});
    }
    return lines;
}

SeriesMatchResumeData SummaryOf(const MatchStatistics& stats, const ICommonModuleDataBase& data) {
    SeriesMatchResumeData summary;
    // The narrowing keeps the low 8 bits only, which is why the range test further down uses the
    // full number from the statistics and not this field.
    summary.currentInnings = static_cast<std::uint8_t>(stats.currentInning);
    summary.userFielding = stats.isUserBowling != 0;
    summary.currentSession = static_cast<std::uint8_t>(stats.currentSession);
    summary.currentDay = static_cast<std::uint8_t>(stats.testMatchStats.currentDay);
    summary.userFirstInningsOver = stats.user1stInningOver != 0;
    summary.userSecondInningsOver = stats.user2ndInningOver != 0;
    summary.oppFirstInningsOver = stats.opp1stInningOver != 0;
    summary.oppSecondInningsOver = stats.opp2ndInningOver != 0;
    summary.userFirstInningsStarted = stats.user1stInningStarts != 0;
    summary.userSecondInningsStarted = stats.user2ndInningStarts != 0;
    summary.oppFirstInningsStarted = stats.opp1stInningStarts != 0;
    summary.oppSecondInningsStarted = stats.opp2ndInningStarts != 0;
    summary.userBattedFirst = data.game != nullptr && data.game->userBattedFirst != 0;
    const std::int32_t current = stats.currentInning;
    const bool known = current >= 1 && current <= static_cast<std::int32_t>(SeriesMatchResumeData::kInnings);
    for (std::size_t i = 0; i < SeriesMatchResumeData::kInnings; ++i) {
        // An innings without a record keeps the default runs, wickets and declared flag of a new
        // summary.
        if (const InningData* innings = Innings(stats, i)) {
            summary.inningsRuns[i] = static_cast<std::int32_t>(innings->totalRuns);
            summary.inningsWickets[i] = static_cast<std::uint8_t>(innings->wicketsDown);
            summary.inningsDeclared[i] = innings->declared != 0;
        }
        const auto number = static_cast<std::int32_t>(i) + 1;
        // With innings 3 in progress, innings 3 and 1 get the batting team (differences 0 and 2),
        // innings 2 gets the bowling team (difference 1), and innings 4 keeps its default.
        if (known && number <= current) {
            // The side batting now has the innings in progress and every second one before it.
            summary.inningsBattingTeam[i] = (current - number) % 2 == 0 ? data.battingTeam : data.bowlingTeam;
        }
    }
    return summary;
}

bool WriteSeriesSummary(FileManager& files, SeriesMatchResumeData summary) {
    // The lines need a record they can bind to for writing, hence the parameter taken by value:
    // they point into this local copy, which lives until the text is formatted.
    const std::vector<KeywordLine> lines = SummaryLines(summary);
    return WriteWholeFile(files, kSummaryFileName,
                          FormatLines(lines) + std::string(keyword_file::kEndMarker));
}

void ReadSeriesSummary(FileManager& files, SeriesMatchResumeData& summary) {
    const FileHandle handle = OpenForReading(files);
    if (handle == kNoFile) {
        return;
    }
    KeywordReader reader(files, handle);
    // Peeking leaves the token in place, so when it is not the null marker the first keyword is
    // still there for Read.
    if (reader.Peek() != keyword_file::kNullMarker) {
        // Staged: only a summary that reads whole and names a Test that can be is taken.
        SeriesMatchResumeData staged = summary;
        const std::vector<KeywordLine> lines = SummaryLines(staged);
        // The order matters: Read has to consume all 17 lines (13 single ones and 4 innings)
        // before Next can meet the end marker. A short count skips the marker test.
        const bool whole = reader.Read(lines) == lines.size() && reader.Next() == keyword_file::kEndMarker;
        if (whole && Plausible(staged)) {
            summary = staged;
        }
    }
    // Reached whether the summary was taken, refused or absent, so the handle is closed on each
    // path that opened it.
    files.Close(handle);
}

}  // namespace series
