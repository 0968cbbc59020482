#include "game/competitions/CupSaveFile.h"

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

// The header lines by their place in the file.
constexpr std::size_t kStadiumLine = 4;
constexpr std::size_t kDifficultyLine = 7;
constexpr std::size_t kOversLine = 8;
constexpr std::size_t kUserTeamLine = 9;
constexpr std::size_t kMatchCountLine = 10;
constexpr std::size_t kGroupLine = 11;

/// Reads `count` records into `copy` from `first` on, their labels into the copy's first labels.
void ReadRecords(KeywordReader& reader, CupFileCopy& copy, std::size_t count) {
    for (std::size_t i = 0; i < count && i < copy.records.size(); ++i) {
        std::string label = reader.Next();
        if (i < copy.labels.size()) {
            copy.labels[i] = std::move(label);
        }
        for (std::int32_t& value : copy.records[i]) {
            value = reader.NextNumber();
        }
    }
}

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

void CupFileCopy::Clear() {
    constexpr std::int32_t kClearedOvers = 9;
    *this = CupFileCopy(Cleared{});
    matchCount = -1;
    totalOvers = kClearedOvers;
    for (auto& record : records) {
        record.fill(-1);
    }
}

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
    header.group = GroupOf(data.userTeam);
    const std::vector<KeywordLine> lines = HeaderLines(header);
    std::string text = FormatLines(lines);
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
    text += keyword_file::kEndMarker;
    return WriteWholeFile(files, kCupFileName, text);
}

void ReadCupFile(FileManager& files, ICommonModuleDataBase& data, CupFileCopy& copy, std::int32_t& userGroup,
                 const Draw& draw) {
    const FileHandle handle = OpenForReading(files);
    if (handle == kNoFile) {
        return;
    }
    KeywordReader reader(files, handle);
    const std::string& first = reader.Peek();
    if (first == keyword_file::kNullMarker || first.empty()) {
        files.Close(handle);
        return;
    }
    // Each header line is taken in turn; what a line in place holds goes on into the common data.
    const std::vector<KeywordLine> header = HeaderLines(copy);
    const auto inPlace = [&](std::size_t line) { return reader.Read(std::span(&header[line], 1)) == 1; };
    const std::array<std::uint8_t*, 4> stages{&data.cupGroupStage, &data.cupQuarterFinal, &data.cupSemiFinal,
                                              &data.cupFinal};
    const std::array<std::uint8_t*, 4> ownStages{&copy.groupStage, &copy.quarterFinal, &copy.semiFinal,
                                                 &copy.final};
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (inPlace(i)) {
            *stages[i] = *ownStages[i];
        }
    }
    for (std::size_t line = kStadiumLine; line < kDifficultyLine; ++line) {
        inPlace(line);
    }
    if (inPlace(kDifficultyLine)) {
        const bool known = copy.difficulty >= kDifficultyEasy && copy.difficulty <= kDifficultyHard;
        data.difficulty = static_cast<std::uint8_t>(known ? copy.difficulty : std::int32_t{kDifficultyHard});
    }
    if (inPlace(kOversLine)) {
        data.overs = kCupOvers;
    }
    if (inPlace(kUserTeamLine) && IsTeamId(copy.userTeam)) {
        data.userTeam = copy.userTeam;
    }
    if (inPlace(kMatchCountLine)) {
        constexpr std::int32_t kLastCount = 9;
        data.cupMatchCount = static_cast<std::uint8_t>(
            copy.matchCount >= 0 && copy.matchCount <= kLastCount ? copy.matchCount : 0);
    }
    if (inPlace(kGroupLine)) {
        const std::int32_t group = copy.group == 1 ? 1 : 0;
        data.cupGroup = group;
        userGroup = group;
    }

    if (data.cupGroupStage != 0) {
        ReadRecords(reader, copy, kGroupRecords);
        TakeStage<2>(data, copy, nullptr, kGroupRecords);
    }
    if (data.cupQuarterFinal != 0) {
        ReadRecords(reader, copy, kQuarterFinalRecords);
        TakeStage(data, copy, &data.quarterFinalTeams, kQuarterFinalRecords);
    }
    if (data.cupSemiFinal != 0) {
        ReadRecords(reader, copy, kSemiFinalRecords);
        TakeStage(data, copy, &data.semiFinalTeams, kSemiFinalRecords);
    }
    if (data.cupFinal != 0) {
        ReadRecords(reader, copy, kFinalRecords);
        TakeStage(data, copy, &data.finalTeams, kFinalRecords);
    }
    reader.Next();
    files.Close(handle);

    const auto user = static_cast<std::uint8_t>(IsTeamId(data.userTeam) ? data.userTeam : 0);
    if (data.cupQuarterFinal != 0 && data.cupMatchCount == kQuarterFinalWon) {
        data.cupQuarterFinal = 0;
        data.cupSemiFinal = 1;
        const std::uint64_t second = draw();
        const std::uint64_t third = draw();
        const std::uint64_t fourth = draw();
        data.semiFinalTeams = SemiFinalPairs(data.quarterFinalTeams, user, second, third, fourth);
    }
    if (data.cupSemiFinal != 0 && data.cupMatchCount == kSemiFinalWon) {
        data.cupSemiFinal = 0;
        data.cupFinal = 1;
        data.finalTeams = FinalPair(data.semiFinalTeams, user, draw());
    }
}

}  // namespace cup
