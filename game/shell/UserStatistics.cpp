/*
 * Clears, writes and reads the career counters through one table that pairs each file keyword with
 * a member of the record. Init and Lines both walk that table, so a counter added there is
 * cleared, saved and loaded together, in the table's order. Save and Load need the engine that
 * Init keeps, so Init comes first.
 */
#include "game/shell/UserStatistics.h"

#include <array>
#include <string>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/FileManager.h"
#include "game/shell/KeywordValueFile.h"

namespace {

// The counter is a pointer to member, so one constant row serves whichever record it is applied
// to.
struct CounterLine {
    std::string_view keyword;
    std::int32_t UserStatistics::*counter;
};

/// The counters of the file form, in file order.
constexpr std::array<CounterLine, 27> kCounterLines{{
    {"MatchesPlayed", &UserStatistics::matchesPlayed},
    {"MatchesWon", &UserStatistics::matchesWon},
    {"MatchesLose", &UserStatistics::matchesLose},
    {"MatchesDidNotFinish", &UserStatistics::matchesDidNotFinish},
    {"MatchesTied", &UserStatistics::matchesTied},
    {"TossWon", &UserStatistics::tossWon},
    {"TossLose", &UserStatistics::tossLose},
    {"Hundreds", &UserStatistics::hundreds},
    {"Fiftys", &UserStatistics::fiftys},
    {"Fortys", &UserStatistics::fortys},
    {"Thirtys", &UserStatistics::thirtys},
    {"Zeros", &UserStatistics::zeros},
    {"BallsFaced", &UserStatistics::ballsFaced},
    {"BattingAvg", &UserStatistics::battingAvg},
    {"Runs", &UserStatistics::runs},
    {"Fours", &UserStatistics::fours},
    {"Sixes", &UserStatistics::sixes},
    {"TotalBattingTime", &UserStatistics::totalBattingTime},
    {"BallsBowled", &UserStatistics::ballsBowled},
    {"Bowled", &UserStatistics::bowled},
    {"BowlingAvg", &UserStatistics::bowlingAvg},
    {"Caughts", &UserStatistics::caughts},
    {"LBW", &UserStatistics::lbw},
    {"RunOuts", &UserStatistics::runOuts},
    {"RunsGiven", &UserStatistics::runsGiven},
    {"Wickets", &UserStatistics::wickets},
    {"TotalBowlingTime", &UserStatistics::totalBowlingTime},
}};

constexpr std::string_view kTitle = "UserStatistics";

// The record is taken as non-const because Load passes these lines to the reader, which fills the
// counters through them.
std::vector<KeywordLine> Lines(UserStatistics& statistics) {
    std::vector<KeywordLine> lines;
    lines.reserve(kCounterLines.size());
    for (const CounterLine& line : kCounterLines) {
        lines.push_back({line.keyword, {FieldValue::Number(statistics.*line.counter)}});
    }
    return lines;
}

FileManager* FilesOf(const Engine* engine) { return engine != nullptr ? engine->fileManager : nullptr; }

}  // namespace

// The four innings counters from oneFiftys to threeHundreds have no row in the table and keep
// their values here.
void UserStatistics::Init(Engine* engineIn) {
    engine = engineIn;
    for (const CounterLine& line : kCounterLines) {
        this->*line.counter = 0;
    }
}

void UserStatistics::Reset() { Init(engine); }

void UserStatistics::Save() {
    FileManager* files = FilesOf(engine);
    if (files == nullptr) {
        return;
    }
    // With matchesPlayed at 3 and matchesWon at 2, the title is followed by "MatchesPlayed 3" and
    // "MatchesWon 2".
    const std::string text =
        std::string(kTitle) + std::string(keyword_file::kLineEnd) + FormatLines(Lines(*this));
    WriteWholeFile(*files, settings_file::kUserStatistics, text);
}

void UserStatistics::Load() {
    FileManager* files = FilesOf(engine);
    if (files == nullptr) {
        return;
    }
    const std::string name(settings_file::kUserStatistics);
    FileHandle handle = files->Open(name, kOpenRead);
    if (handle == kNoFile) {
        // The new file is opened again for reading; if that fails too, the counters stay as they
        // are.
        WriteWholeFile(*files, settings_file::kUserStatistics, keyword_file::kNullFile);
        handle = files->Open(name, kOpenRead);
        if (handle == kNoFile) {
            return;
        }
    }
    KeywordReader reader(*files, handle);
    // This takes the first word, the title or the null marker, so Read starts at the first
    // counter's keyword.
    if (reader.Next() != keyword_file::kNullMarker) {
        reader.Read(Lines(*this));
    }
    files->Close(handle);
}
