#include "game/competitions/CupSaveFile.h"

#include <span>
#include <string_view>

#include "commonSrc/core/FileManager.h"
#include "game/competitions/CupRules.h"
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

class Reader {
public:
    Reader(FileManager& files, FileHandle handle) : files_(files), handle_(handle) {}

    /// Reads the next token; when it is `keyword`, reads the value into `value` and answers true.
    bool Keyword(std::string_view keyword, std::int32_t& value) {
        if (files_.ReadString(handle_) != keyword) {
            return false;
        }
        value = files_.ReadInt(handle_);
        return true;
    }
    std::string Token() { return files_.ReadString(handle_); }
    std::int32_t Int() { return files_.ReadInt(handle_); }

private:
    FileManager& files_;
    FileHandle handle_;
};

/// Reads `count` records into `copy` from `first` on, their labels into the copy's first labels.
void ReadRecords(Reader& reader, CupFileCopy& copy, std::size_t count) {
    for (std::size_t i = 0; i < count && i < copy.records.size(); ++i) {
        std::string label = reader.Token();
        if (i < copy.labels.size()) {
            copy.labels[i] = std::move(label);
        }
        for (std::int32_t& value : copy.records[i]) {
            value = reader.Int();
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

void ReadCupFile(FileManager& files, ICommonModuleDataBase& data, CupFileCopy& copy, std::int32_t& userGroup,
                 const Draw& draw) {
    const FileHandle handle = OpenForReading(files);
    if (handle == kNoFile) {
        return;
    }
    Reader reader(files, handle);
    const std::string first = reader.Token();
    if (first == keyword_file::kNullMarker || first.empty()) {
        files.Close(handle);
        return;
    }
    // The first token was the first keyword's; the others are compared as they come.
    std::int32_t value = 0;
    const auto flag = [&](std::uint8_t& own, std::uint8_t& common) {
        own = value != 0 ? 1 : 0;
        common = own;
    };
    if (first == "groupMatch") {
        value = reader.Int();
        flag(copy.groupStage, data.cupGroupStage);
    }
    if (reader.Keyword("quarterFinal", value)) {
        flag(copy.quarterFinal, data.cupQuarterFinal);
    }
    if (reader.Keyword("semiFinal", value)) {
        flag(copy.semiFinal, data.cupSemiFinal);
    }
    if (reader.Keyword("final", value)) {
        flag(copy.final, data.cupFinal);
    }
    reader.Keyword("stadiumId", copy.stadium);
    reader.Keyword("pitchType", copy.pitchType);
    reader.Keyword("weatherType", copy.weatherType);
    if (reader.Keyword("gamediff", copy.difficulty)) {
        const bool known = copy.difficulty >= kDifficultyEasy && copy.difficulty <= kDifficultyHard;
        data.difficulty = static_cast<std::uint8_t>(known ? copy.difficulty : std::int32_t{kDifficultyHard});
    }
    if (reader.Keyword("totalOvr", copy.totalOvers)) {
        data.overs = kCupOvers;
    }
    if (reader.Keyword("userTeamId", copy.userTeam) && IsTeamId(copy.userTeam)) {
        data.userTeam = copy.userTeam;
    }
    if (reader.Keyword("matchCount", copy.matchCount)) {
        constexpr std::int32_t kLastCount = 9;
        data.cupMatchCount = static_cast<std::uint8_t>(
            copy.matchCount >= 0 && copy.matchCount <= kLastCount ? copy.matchCount : 0);
    }
    if (reader.Keyword("group", copy.group)) {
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
    reader.Token();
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
