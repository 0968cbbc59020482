// The Test-series record file, "seriesrec.txt".

#include <gtest/gtest.h>

#include <string>

#include "tests/commondata/FileRig.h"

namespace {

constexpr const char* kFile = "seriesrec.txt";

/// The file's text for counts, a user's team and five rows of outcome, wickets flag and margin.
std::string SeriesFile(int played, int team, int australia, int england, int draws,
                       const std::array<std::array<int, 3>, 5>& rows) {
    // The keywords stand in a fixed order, each line ends in \r\n, and no end marker follows the
    // rows, unlike in the settings files.
    std::string text = "TOTALGAMEPLAYED " + std::to_string(played) + "\r\nUSERTEAMID " +
                       std::to_string(team) + "\r\nAUSTRALIAWON " + std::to_string(australia) +
                       "\r\nENGLANDWON " + std::to_string(england) + "\r\nDRAW " + std::to_string(draws) +
                       "\r\n";
    for (int row = 0; row < 5; ++row) {
        const auto& r = rows[static_cast<std::size_t>(row)];
        text += "TEST " + std::to_string(row) + " " + std::to_string(r[0]) + " " + std::to_string(r[1]) +
                " " + std::to_string(r[2]) + "\r\n";
    }
    return text;
}

// -999 marks a Test not yet played. Zeros cannot serve for that, because a drawn Test is stored as
// 0, 0, 0.
constexpr std::array<int, 3> kUnplayed{-999, -999, -999};
const std::string kResetFile =
    SeriesFile(0, 0, 0, 0, 0, {kUnplayed, kUnplayed, kUnplayed, kUnplayed, kUnplayed});

// The user's team belongs to the reset as well: it goes back to 0, which the file writes as
// USERTEAMID 0.
void ExpectReset(const ICommonModuleDataBase& data) {
    EXPECT_EQ(data.testSeriesRecord.gamesPlayed, 0);
    EXPECT_EQ(data.testSeriesRecord.australiaWins, 0);
    EXPECT_EQ(data.testSeriesRecord.englandWins, 0);
    EXPECT_EQ(data.testSeriesRecord.draws, 0);
    EXPECT_EQ(data.userTeam, 0);
    for (const SeriesTestResult& result : data.testSeriesRecord.results) {
        EXPECT_EQ(result.outcome, -999);
        EXPECT_EQ(result.wonByWickets, -999);
        EXPECT_EQ(result.margin, -999);
    }
}

TEST(SeriesRecord, AMissingFileIsCreatedWithTheResetRecord) {
    FileRig rig;
    // The answer is 1 although there was nothing to read: the call resets the record, stores it
    // and counts that as success.
    EXPECT_EQ(rig.data->ReadTestMatchSeriesRecords(), 1);
    EXPECT_EQ(rig.Get(kFile), kResetFile);
    ExpectReset(*rig.data);
    EXPECT_TRUE(rig.AllClosed());
}

TEST(SeriesRecord, ASavedRecordReadsBackAfterARestart) {
    FileRig rig;
    rig.data->userTeam = kTeamEngland;
    rig.data->testSeriesRecord.gamesPlayed = 2;
    rig.data->testSeriesRecord.englandWins = 1;
    rig.data->testSeriesRecord.draws = 1;
    // The row is outcome, wickets flag and margin: 1, 1, 5 is a Test won by 5 wickets, and the 0,
    // 0, 0 below is a draw.
    rig.data->testSeriesRecord.results[0] = {1, 1, 5};
    rig.data->testSeriesRecord.results[1] = {0, 0, 0};
    rig.data->SaveTestMatchSeriesRecords();
    // kTeamEngland appears as 3 in the file, and the three Tests without a result are still
    // written, as rows of -999.
    EXPECT_EQ(rig.Get(kFile),
              SeriesFile(2, 3, 0, 1, 1, {{{1, 1, 5}, {0, 0, 0}, kUnplayed, kUnplayed, kUnplayed}}));

    rig.Restart();
    EXPECT_EQ(rig.data->ReadTestMatchSeriesRecords(), 1);
    EXPECT_EQ(rig.data->userTeam, kTeamEngland);
    EXPECT_EQ(rig.data->testSeriesRecord.gamesPlayed, 2);
    EXPECT_EQ(rig.data->testSeriesRecord.englandWins, 1);
    EXPECT_EQ(rig.data->testSeriesRecord.draws, 1);
    EXPECT_EQ(rig.data->testSeriesRecord.results[0].margin, 5);
    // A row of -999 has to come back as such and not be refused as out of range.
    EXPECT_EQ(rig.data->testSeriesRecord.results[2].outcome, -999);
}

// The only row carries index 3 but is the first in the file, so it lands in results[0], and
// results[3] stays unplayed. Code that writes the file must therefore keep the rows in order,
// since the index does not place them.
TEST(SeriesRecord, RowsFillTheResultsInFileOrderWhateverIndexTheyCarry) {
    FileRig rig;
    rig.Put(kFile,
            "TOTALGAMEPLAYED 1\r\nUSERTEAMID 0\r\nAUSTRALIAWON 0\r\nENGLANDWON 1\r\nDRAW 0\r\n"
            "TEST 3 1 1 5\r\n");
    rig.data->ReadTestMatchSeriesRecords();
    EXPECT_EQ(rig.data->testSeriesRecord.results[0].outcome, 1);
    EXPECT_EQ(rig.data->testSeriesRecord.results[0].wonByWickets, 1);
    EXPECT_EQ(rig.data->testSeriesRecord.results[0].margin, 5);
    EXPECT_EQ(rig.data->testSeriesRecord.results[3].outcome, -999);
}

TEST(SeriesRecord, ACompleteSeriesIsResetWhenSaved) {
    // Five Tests make a series. Saving with 4 played stores the record as it stands, while saving
    // with 5 stores the reset one, so a finished series is never read back from its file.
    for (const int played : {4, 5}) {
        SCOPED_TRACE(played);
        FileRig rig;
        rig.data->userTeam = kTeamAustralia;
        rig.data->testSeriesRecord.gamesPlayed = played;
        rig.data->testSeriesRecord.australiaWins = played;
        rig.data->SaveTestMatchSeriesRecords();
        if (played == 5) {
            EXPECT_EQ(rig.Get(kFile), kResetFile);
        } else {
            // The team is 0 here because that is the value of kTeamAustralia, not because of a
            // reset.
            EXPECT_EQ(rig.Get(kFile),
                      SeriesFile(4, 0, 4, 0, 0, {kUnplayed, kUnplayed, kUnplayed, kUnplayed, kUnplayed}));
        }
    }
}

TEST(SeriesRecord, AFailedFirstOpenWritesTheRecordInsteadOfResettingIt) {
    FileRig rig;
    // Only the first open fails, so a later one within the same save can still write the file. One
    // Test has been played, far from a complete series, and the record must survive both in memory
    // and on disk.
    rig.host->FailNextOpens(1);
    rig.data->userTeam = kTeamEngland;
    rig.data->testSeriesRecord.gamesPlayed = 1;
    rig.data->testSeriesRecord.draws = 1;
    rig.data->testSeriesRecord.results[0] = {0, 0, 0};
    rig.data->SaveTestMatchSeriesRecords();
    EXPECT_EQ(rig.data->testSeriesRecord.gamesPlayed, 1);
    EXPECT_EQ(rig.Get(kFile),
              SeriesFile(1, 3, 0, 0, 1, {{{0, 0, 0}, kUnplayed, kUnplayed, kUnplayed, kUnplayed}}));
    EXPECT_TRUE(rig.AllClosed());
}

TEST(SeriesRecord, ValuesOutOfRangeGiveTheResetRecord) {
    const std::array<std::array<int, 3>, 5> played{{{1, 1, 5}, kUnplayed, kUnplayed, kUnplayed, kUnplayed}};
    // Each file has one value out of range: 9 Tests played, team 44, -1 wins for Australia, 6 wins
    // for England. One is enough to drop the whole record, including the valid first row of 1, 1,
    // 5, and the call still answers 1.
    for (const std::string& contents :
         {SeriesFile(9, 0, 0, 0, 0, played), SeriesFile(1, 44, 0, 1, 0, played),
          SeriesFile(1, 0, -1, 1, 0, played), SeriesFile(1, 0, 0, 6, 0, played)}) {
        SCOPED_TRACE(contents);
        FileRig rig;
        rig.Put(kFile, contents);
        EXPECT_EQ(rig.data->ReadTestMatchSeriesRecords(), 1);
        ExpectReset(*rig.data);
    }
}

TEST(SeriesRecord, TheNullMarkerReadsAsNothingAndGarbageAsNothingPlayed) {
    FileRig rig;
    rig.data->userTeam = kTeamIndia;
    rig.data->testSeriesRecord.gamesPlayed = 3;
    // The marker gives 0 as the answer and clears the count of 3 played, but leaves the user's
    // team alone, unlike a full reset.
    rig.Put(kFile, "##\r\n");
    EXPECT_EQ(rig.data->ReadTestMatchSeriesRecords(), 0);
    EXPECT_EQ(rig.data->testSeriesRecord.gamesPlayed, 0);
    EXPECT_EQ(rig.data->userTeam, kTeamIndia);

    // The length is passed because the text holds a zero byte, at which a plain C string would end
    // after one character.
    rig.Put(kFile, std::string("\xfe\x00 TEST TEST 1 2", 16));
    EXPECT_EQ(rig.data->ReadTestMatchSeriesRecords(), 1);
    EXPECT_EQ(rig.data->testSeriesRecord.gamesPlayed, 0);
    EXPECT_EQ(rig.data->userTeam, kTeamIndia);
    EXPECT_TRUE(rig.AllClosed());
}

TEST(SeriesRecord, ResetWritesTheResetRecord) {
    FileRig rig;
    rig.data->userTeam = kTeamEngland;
    rig.data->testSeriesRecord.gamesPlayed = 3;
    // The reset reaches the file at once, with no separate save.
    rig.data->ResetTestMatchSeriesRecords();
    ExpectReset(*rig.data);
    EXPECT_EQ(rig.Get(kFile), kResetFile);
}

}  // namespace
