#include "game/competitions/SeriesSummaryFile.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "commonSrc/core/FileManager.h"
#include "game/shell/KeywordValueFile.h"
#include "game/shell/SeriesMatchResumeData.h"

namespace series {

namespace {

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

}  // namespace

void ReadSeriesSummary(FileManager& files, SeriesMatchResumeData& summary) {
    const FileHandle handle = OpenForReading(files);
    if (handle == kNoFile) {
        return;
    }
    std::string token = files.ReadString(handle);
    if (token == keyword_file::kNullMarker) {
        files.Close(handle);
        return;
    }
    // The token in hand is compared with each keyword in turn; a match reads its values and the
    // next keyword takes a fresh token.
    bool first = true;
    const auto matches = [&](std::string_view keyword) {
        if (!first) {
            token = files.ReadString(handle);
        }
        first = false;
        return token == keyword;
    };
    const auto byte = [&](std::uint8_t& field) {
        field = static_cast<std::uint8_t>(files.ReadInt(handle) & 0xFF);
    };
    const auto flag = [&](bool& field) { field = files.ReadInt(handle) != 0; };
    if (matches("currentinning")) {
        byte(summary.currentInnings);
    }
    if (matches("isuserbowling")) {
        flag(summary.userFielding);
    }
    if (matches("currentsession")) {
        byte(summary.currentSession);
    }
    if (matches("currentday")) {
        byte(summary.currentDay);
    }
    const std::array<std::pair<std::string_view, bool*>, 9> flags{{
        {"user1stinningover", &summary.userFirstInningsOver},
        {"user2ndinningover", &summary.userSecondInningsOver},
        {"opp1stinningover", &summary.oppFirstInningsOver},
        {"opp2ndinningover", &summary.oppSecondInningsOver},
        {"user1stinningstarts", &summary.userFirstInningsStarted},
        {"user2ndinningstarts", &summary.userSecondInningsStarted},
        {"opp1stinningstarts", &summary.oppFirstInningsStarted},
        {"opp2ndinningstarts", &summary.oppSecondInningsStarted},
        {"usertookbattingfirst", &summary.userBattedFirst},
    }};
    for (const auto& [keyword, field] : flags) {
        if (matches(keyword)) {
            flag(*field);
        }
    }
    const std::array<std::string_view, SeriesMatchResumeData::kInnings> innings{"inning1", "inning2",
                                                                                "inning3", "inning4"};
    for (std::size_t i = 0; i < innings.size(); ++i) {
        if (matches(innings[i])) {
            summary.inningsRuns[i] = files.ReadInt(handle);
            byte(summary.inningsWickets[i]);
            flag(summary.inningsDeclared[i]);
            byte(summary.inningsBattingTeam[i]);
        }
    }
    files.Close(handle);
}

}  // namespace series
