/*
 * Saves the cup's progress as keyword text and loads it back. Both directions go through
 * HeaderLines, which binds the header's keywords to the fields of a CupFileCopy; after the header
 * come the records of the stage being played and an end marker. The writer fills such a copy from
 * the common data. The reader fills a local one, checks it as a whole, and only then changes the
 * common data, the caller's copy and the user's group. If the file shows a won quarter-final or
 * semi-final, the reader last sets and draws the next round.
 */
#include "game/competitions/CupSaveFile.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "commonSrc/core/FileManager.h"
#include "game/competitions/CupRules.h"
#include "game/competitions/CupTables.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/KeywordValueFile.h"

namespace cup {

namespace {

/// The game's overs of every cup match.
constexpr std::uint8_t kCupOvers = 5;
constexpr std::size_t kGroupRecords = 7;
constexpr std::size_t kQuarterFinalRecords = 8;
constexpr std::size_t kSemiFinalRecords = 4;
constexpr std::size_t kFinalRecords = 2;
// A counter that says the stage's game was won.
constexpr std::int32_t kQuarterFinalWon = 7;
constexpr std::int32_t kSemiFinalWon = 8;
constexpr std::int32_t kFinalPlayed = 9;

/// Reads `count` records into `copy` from `first` on, their labels into the copy's first labels.
void ReadRecords(KeywordReader& reader, CupFileCopy& copy, std::size_t count) {
    for (std::size_t i = 0; i < count && i < copy.records.size(); ++i) {
        std::string label = reader.Next();
        // The final's records end in a blank before the line end, which reads as an empty token.
        if (label.empty()) {
            label = reader.Next();
        }
        if (i < copy.labels.size()) {
            copy.labels[i] = std::move(label);
        }
        for (std::int32_t& value : copy.records[i]) {
            value = reader.NextNumber();
        }
    }
}

// Looks the row up by team id, not by index, so it works whatever order the table's rows are in. A
// record whose id has no row changes nothing.
void Merge(CupTable& table, const std::array<std::int32_t, 6>& record) {
    for (TeamStandingData& row : table) {
        if (row.teamId == record[0]) {
            row.points = record[1];
            row.played = record[2];
            row.won = record[3];
            row.lost = record[4];
            row.nrrSum = record[5];
            return;
        }
    }
}

/// The stage's teams from its records, then every record merged into both tables.
template <std::size_t N>
void TakeStage(ICommonModuleDataBase& data, const CupFileCopy& copy, std::array<std::uint8_t, N>* teams,
               std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::array<std::int32_t, 6>& record = copy.records[i];
        // A record that names no team is skipped before the narrowing cast below, so its slot
        // keeps the team it had.
        if (!IsTeamId(record[0])) {
            continue;
        }
        if (teams != nullptr && i < teams->size()) {
            (*teams)[i] = static_cast<std::uint8_t>(record[0]);
        }
        Merge(data.cupStandings, record);
        Merge(data.cupStandingsSorted, record);
    }
}

// Returns a handle to read from, making the file first if it is not there: one open creates it, a
// second writes the null marker, a third reads it back. The caller then finds the marker and loads
// nothing. The result is still kNoFile if that last open fails.
FileHandle OpenForReading(FileManager& files) {
    FileHandle handle = files.Open(kCupFileName, kOpenRead);
    if (handle != kNoFile) {
        return handle;
    }
    files.Close(files.Open(kCupFileName, kOpenCreate));
    handle = files.Open(kCupFileName, kOpenWrite);
    const std::string_view empty = keyword_file::kNullFile;
    files.Write(handle, std::span<const char>(empty.data(), empty.size()));
    files.Close(handle);
    return files.Open(kCupFileName, kOpenRead);
}

/// The match count the file keeps: one less after a lost knock-out game.
std::int32_t SavedMatchCount(const ICommonModuleDataBase& data) {
    // A lost quarter-final has count 7 with quarterFinalWon 0, so 6 is saved; on loading, 6 means
    // the game is still to play and the round stays as it was drawn. A won one keeps 7, which
    // makes the reader draw the semi-finals.
    const std::int32_t count = data.cupMatchCount;
    if (data.cupQuarterFinal != 0 && data.quarterFinalWon == 0 && count == kQuarterFinalWon) {
        return count - 1;
    }
    if (data.cupSemiFinal != 0 && data.semiFinalWon == 0 && count == kSemiFinalWon) {
        return count - 1;
    }
    if (data.cupFinal != 0 && data.finalWon == 0 && count == kFinalPlayed) {
        return count - 1;
    }
    return count;
}

/// One record: its label, then the team's six standing values, the first being `team`.
void AddRecord(std::string& text, std::string_view label, std::int32_t team,
               const ICommonModuleDataBase& data, bool blankBeforeLineEnd) {
    TeamStandingData row;
    // cupStandings is indexed by team id here, so its rows must stay in that order. An id that is
    // no team keeps the default row, and the record still has its six numbers.
    if (IsTeamId(team)) {
        row = data.cupStandings[static_cast<std::size_t>(team)];
    }
    const std::array<std::int32_t, 6> values{team, row.points, row.played, row.won, row.lost, row.nrrSum};
    text += label;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += std::to_string(values[i]);
        if (i + 1 < values.size() || blankBeforeLineEnd) {
            text += ' ';
        }
    }
    text += keyword_file::kLineEnd;
}

template <std::size_t N>
void AddRoundRecords(std::string& text, const std::array<std::string_view, N>& labels,
                     const std::array<std::uint8_t, N>& slots, const ICommonModuleDataBase& data,
                     bool blankBeforeLineEnd = false) {
    for (std::size_t i = 0; i < N; ++i) {
        AddRecord(text, labels[i], slots[i], data, blankBeforeLineEnd);
    }
}

}  // namespace

CupFileCopy::CupFileCopy() { Clear(); }

// Resets through the private tagged constructor, which leaves the members at their defaults. The
// public constructor calls Clear itself, so using it here would recurse without end.
void CupFileCopy::Clear() {
    constexpr std::int32_t kClearedOvers = 9;
    *this = CupFileCopy(Cleared{});
    matchCount = -1;
    totalOvers = kClearedOvers;
    for (auto& record : records) {
        record.fill(-1);
    }
}

// The sequence of these lines is the file's layout. The reader takes them one by one in this order
// and refuses a file in which a keyword is not where it is expected, so moving, renaming or adding
// a line makes existing saves unreadable.
std::vector<KeywordLine> HeaderLines(CupFileCopy& copy) {
    using F = FieldValue;
    // Each keyword is written with the blank that ends it.
    return {
        {"groupMatch", {F::Flag(copy.groupStage)}},     {"quarterFinal", {F::Flag(copy.quarterFinal)}},
        {"semiFinal", {F::Flag(copy.semiFinal)}},       {"final", {F::Flag(copy.final)}},
        {"stadiumId", {F::Number(copy.stadium)}},       {"pitchType", {F::Number(copy.pitchType)}},
        {"weatherType", {F::Number(copy.weatherType)}}, {"gamediff", {F::Number(copy.difficulty)}},
        {"totalOvr", {F::Number(copy.totalOvers)}},     {"userTeamId", {F::Number(copy.userTeam)}},
        {"matchCount", {F::Number(copy.matchCount)}},   {"group", {F::Number(copy.group)}},
    };
}

bool WriteCupFile(FileManager& files, const ICommonModuleDataBase& data) {
    // With the null marker in place, the next ReadCupFile returns before it changes the common
    // data.
    if (data.finalWon != 0) {
        return WriteWholeFile(files, kCupFileName, keyword_file::kNullFile);
    }
    CupFileCopy header;
    header.groupStage = data.cupGroupStage;
    header.quarterFinal = data.cupQuarterFinal;
    header.semiFinal = data.cupSemiFinal;
    header.final = data.cupFinal;
    header.stadium = data.stadium;
    header.pitchType = data.pitchType;
    header.weatherType = data.weatherType;
    header.difficulty = data.difficulty;
    header.totalOvers = data.overs;
    header.userTeam = data.userTeam;
    header.matchCount = SavedMatchCount(data);
    // Worked out from the team and not taken from data.cupGroup, because the reader refuses a file
    // whose group is not GroupOf its user team.
    header.group = GroupOf(data.userTeam);
    const std::vector<KeywordLine> lines = HeaderLines(header);
    std::string text = FormatLines(lines);
    // At most one branch adds records, the earliest stage first. The reader wants exactly one
    // stage flag set, so the flags in the common data must not overlap.
    if (data.cupGroupStage != 0) {
        for (const std::uint8_t team : kGroupMembers[static_cast<std::size_t>(header.group)]) {
            AddRecord(text, "group ", data.cupStandings[team].teamId, data, false);
        }
    } else if (data.cupQuarterFinal != 0) {
        constexpr std::array<std::string_view, 8> kLabels{"qf1 ", "qf2 ", "qf3 ", "qf4 ",
                                                          "qf5 ", "qf6 ", "qf7 ", "qf8 "};
        AddRoundRecords(text, kLabels, data.quarterFinalTeams, data);
    } else if (data.cupSemiFinal != 0) {
        constexpr std::array<std::string_view, 4> kLabels{"semifinal1 ", "semifinal2 ", "semifinal3 ",
                                                          "semifinal4 "};
        AddRoundRecords(text, kLabels, data.semiFinalTeams, data);
    } else if (data.cupFinal != 0) {
        // The final's records have always ended with a blank before the line end.
        constexpr std::array<std::string_view, 2> kLabels{"final1 ", "final2 "};
        AddRoundRecords(text, kLabels, data.finalTeams, data, true);
    }
    // Written last, so a file that was cut short lacks it and is refused on reading.
    text += keyword_file::kEndMarker;
    return WriteWholeFile(files, kCupFileName, text);
}

namespace {

/// The counts a stage's file may hold: from its game still to play to its game played.
bool CountFitsStage(std::size_t stage, std::int32_t count) {
    // For the quarter-final (stage 1) 6 means still to play, or lost and offered again, and 7
    // means won. The same 7 also fits stage 2, where it means the semi-final is still to play.
    switch (stage) {
        case 0:
            return count >= 0 && count <= kGroupGames;
        case 1:
            return count == kGroupGames || count == kQuarterFinalWon;
        case 2:
            return count == kQuarterFinalWon || count == kSemiFinalWon;
        default:
            return count == kSemiFinalWon || count == kFinalPlayed;
    }
}

constexpr std::array<std::size_t, 4> kStageRecords{kGroupRecords, kQuarterFinalRecords, kSemiFinalRecords,
                                                   kFinalRecords};

/// Whether a standing's count is one a cup can reach: the counts are added to game by game, and
/// one near the limit of its width would overflow.
constexpr bool IsCounted(std::int32_t value) {
    // Far below the 2,147,483,647 that 32 bits can hold. Both signs pass, as a net-run sum can be
    // negative.
    constexpr std::int32_t kMostCounted = 100'000'000;
    return value <= kMostCounted && value >= -kMostCounted;
}

/// The records of the stage: each names a team and counts no more than a cup can; in a knock-out
/// stage the user is in slot 0 and no team plays itself.
bool RecordsFit(const CupFileCopy& copy, std::size_t stage) {
    const std::size_t count = kStageRecords[stage];
    for (std::size_t i = 0; i < count; ++i) {
        const std::array<std::int32_t, 6>& record = copy.records[i];
        if (!IsTeamId(record[0]) || !std::all_of(record.begin() + 1, record.end(), IsCounted)) {
            return false;
        }
    }
    if (stage == 0) {
        return true;
    }
    if (copy.records[0][0] != copy.userTeam) {
        return false;
    }
    // Opponents sit side by side: slots 0 and 1, 2 and 3, and so on. Only the two teams of a pair
    // are compared.
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        if (copy.records[i][0] == copy.records[i + 1][0]) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ReadCupFile(FileManager& files, ICommonModuleDataBase& data, CupFileCopy& copy, std::int32_t& userGroup,
                 const Draw& draw) {
    const FileHandle handle = OpenForReading(files);
    if (handle == kNoFile) {
        return;
    }
    KeywordReader reader(files, handle);
    // Peek leaves the token in place, so the header loop still gets its first keyword.
    const std::string& first = reader.Peek();
    if (first == keyword_file::kNullMarker || first.empty()) {
        files.Close(handle);
        return;
    }
    // Everything is staged: only a file that reads whole and names a cup that can go on is taken.
    CupFileCopy read;
    const std::vector<KeywordLine> header = HeaderLines(read);
    bool headerInPlace = true;
    for (const KeywordLine& line : header) {
        // Read stands before the &&, so the remaining lines are still read after one has failed.
        headerInPlace = reader.Read(std::span(&line, 1)) == 1 && headerInPlace;
    }
    const std::array<std::uint8_t, 4> stageFlags{read.groupStage, read.quarterFinal, read.semiFinal,
                                                 read.final};
    std::size_t stages = 0;
    std::size_t stage = 0;
    for (std::size_t i = 0; i < stageFlags.size(); ++i) {
        if (stageFlags[i] != 0) {
            ++stages;
            stage = i;
        }
    }
    if (stages == 1) {
        ReadRecords(reader, read, kStageRecords[stage]);
    }
    std::string end = reader.Next();
    if (end.empty()) {
        // The blank that ends the final's last record.
        end = reader.Next();
    }
    files.Close(handle);
    // The stage count is tested before the two calls that use `stage`, which means something only
    // when exactly one flag is set. The range checks also make the later casts to one byte
    // lossless, as the match count is at most 9.
    const bool fits = headerInPlace && end == keyword_file::kEndMarker && stages == 1 &&
                      read.difficulty >= kDifficultyEasy && read.difficulty <= kDifficultyHard &&
                      IsTeamId(read.userTeam) && read.group == GroupOf(read.userTeam) &&
                      CountFitsStage(stage, read.matchCount) && RecordsFit(read, stage);
    if (!fits) {
        return;
    }

    copy = read;
    data.cupGroupStage = copy.groupStage;
    data.cupQuarterFinal = copy.quarterFinal;
    data.cupSemiFinal = copy.semiFinal;
    data.cupFinal = copy.final;
    data.difficulty = static_cast<std::uint8_t>(copy.difficulty);
    data.overs = kCupOvers;
    data.userTeam = copy.userTeam;
    data.cupMatchCount = static_cast<std::uint8_t>(copy.matchCount);
    data.cupGroup = copy.group;
    userGroup = copy.group;
    switch (stage) {
        case 0:
            // No slots belong to the group stage. N cannot be deduced from a null pointer, so it
            // is given; its value plays no part here.
            TakeStage<2>(data, copy, nullptr, kGroupRecords);
            break;
        case 1:
            TakeStage(data, copy, &data.quarterFinalTeams, kQuarterFinalRecords);
            break;
        case 2:
            TakeStage(data, copy, &data.semiFinalTeams, kSemiFinalRecords);
            break;
        default:
            TakeStage(data, copy, &data.finalTeams, kFinalRecords);
            break;
    }

    const auto user = static_cast<std::uint8_t>(data.userTeam);
    // TakeStage must have filled quarterFinalTeams by now, as the winners are drawn from it.
    if (data.cupQuarterFinal != 0 && data.cupMatchCount == kQuarterFinalWon) {
        data.cupQuarterFinal = 0;
        data.cupSemiFinal = 1;
        // Separate statements fix the order of the timer draws; inside the call the compiler could
        // evaluate them in another order.
        const std::uint64_t second = draw();
        const std::uint64_t third = draw();
        const std::uint64_t fourth = draw();
        data.semiFinalTeams = SemiFinalPairs(data.quarterFinalTeams, user, second, third, fourth);
    }
    // A semi-final just drawn above still has count 7, so it does not run on into the final in the
    // same load. A saved semi-final with count 8 does move on.
    if (data.cupSemiFinal != 0 && data.cupMatchCount == kSemiFinalWon) {
        data.cupSemiFinal = 0;
        data.cupFinal = 1;
        data.finalTeams = FinalPair(data.semiFinalTeams, user, draw());
    }
}

}  // namespace cup
