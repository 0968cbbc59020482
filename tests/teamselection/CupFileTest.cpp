// The saved cup as the match writes it and the menus read it back into the common data: the stage,
// the standings merged by team, and the next stage drawn after a won knock-out game.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "game/competitions/CupGameResult.h"
#include "game/competitions/CupSaveFile.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/TeamId.h"
#include "tests/menus/MenuRig.h"

namespace {

// Runs the cup's save file in both directions through the common data. Some tests put a text into
// scoredata.txt and have LoadTournamentData read it; others fill Data() and have cup::WriteCupFile
// write the text. Reader and writer share one rule about the stage flag and matchCount: a
// quarter-final saved with 6 games is still to be played, one saved with 7 has been won and leads
// to the semi-final. State in Data() outlives a load, so tests that load more than once overwrite
// the fields they check in between.
const std::string kHeader =
    "stadiumId 2\r\npitchType 0\r\nweatherType 1\r\ngamediff 1\r\ntotalOvr 5\r\nuserTeamId 0\r\n";

// Builds a file for user team 0 in group 0, with the stage flags, the count and the records left
// to the caller. The end marker is the last character, with no line break after it, so a caller
// can make an unfinished file with a single pop_back.
std::string CupFile(int group, int quarter, int semi, int final, int matchCount, const std::string& records) {
    return "groupMatch " + std::to_string(group) + "\r\nquarterFinal " + std::to_string(quarter) +
           "\r\nsemiFinal " + std::to_string(semi) + "\r\nfinal " + std::to_string(final) + "\r\n" + kHeader +
           "matchCount " + std::to_string(matchCount) + "\r\ngroup 0\r\n" + records + "@";
}

class CupFileTest : public MenuTest {
protected:
    // The main menu is reached before a test body uses Menu() or Data(), so whatever the start-up
    // itself loads is done before a test puts its own file in place.
    void SetUp() override { ToMainMenu(); }
};

TEST_F(CupFileTest, AGroupStageIsMergedIntoTheTablesByTeam) {
    // A record is the team, then points, played, won, lost and the net run sum: "group 9 2 2 1 1
    // -300" is team 9 with 2 points from 2 games, 1 won, 1 lost and -300. The records come in the
    // group's order, not by team number.
    Put("scoredata.txt", CupFile(1, 0, 0, 0, 2,
                                 "group 0 4 2 2 0 1250\r\ngroup 9 2 2 1 1 -300\r\ngroup 8 0 2 0 2 -950\r\n"
                                 "group 11 2 2 1 1 0\r\ngroup 13 0 2 0 2 0\r\ngroup 2 0 0 0 0 0\r\n"
                                 "group 6 0 0 0 0 0\r\n"));
    // A value other than five, so that the check below fails if the load leaves the overs alone.
    Data().overs = 20;
    Menu().LoadTournamentData();
    EXPECT_EQ(Data().cupGroupStage, 1);
    EXPECT_EQ(Data().cupQuarterFinal, 0);
    EXPECT_EQ(Data().difficulty, 1);
    EXPECT_EQ(Data().overs, 5) << "every cup match is five overs";
    EXPECT_EQ(Data().userTeam, 0);
    EXPECT_EQ(Data().cupMatchCount, 2);
    EXPECT_EQ(Menu().cup.userGroup, 0);
    EXPECT_EQ(Menu().cupStandings.loadedCupFile.stadium, 2);
    // Rows are indexed by team: the record of team 9 comes second in the file but must land in row
    // 9. Both the plain and the sorted table are filled, and the sorted one is still in team order
    // after a load.
    for (const CupTable* table : {&Data().cupStandings, &Data().cupStandingsSorted}) {
        for (std::int32_t t = 0; t < kTeamCount; ++t) {
            EXPECT_EQ((*table)[static_cast<std::size_t>(t)].teamId, t) << "no record moves a row";
        }
        EXPECT_EQ((*table)[0].points, 4);
        EXPECT_EQ((*table)[0].nrrSum, 1250);
        EXPECT_EQ((*table)[9].lost, 1);
        EXPECT_EQ((*table)[9].nrrSum, -300);
        EXPECT_EQ((*table)[8].played, 2);
    }
}

TEST_F(CupFileTest, AWonQuarterFinalLeadsToADrawnSemiFinal) {
    // Seven games are the six of the group and the quarter-final, so this file says the user has
    // won it. The slots pair up as 0-4, 9-12, 8-10 and 11-3.
    Put("scoredata.txt",
        CupFile(0, 1, 0, 0, 7,
                "qf1 0 0 0 0 0 0\r\nqf2 4 0 0 0 0 0\r\nqf3 9 0 0 0 0 0\r\nqf4 12 0 0 0 0 0\r\n"
                "qf5 8 0 0 0 0 0\r\nqf6 10 0 0 0 0 0\r\nqf7 11 0 0 0 0 0\r\nqf8 3 0 0 0 0 0\r\n"));
    Menu().LoadTournamentData();
    EXPECT_EQ(Data().quarterFinalTeams, (std::array<std::uint8_t, 8>{0, 4, 9, 12, 8, 10, 11, 3}));
    EXPECT_EQ(Data().cupQuarterFinal, 0);
    EXPECT_EQ(Data().cupSemiFinal, 1);
    // The user's win is certain, so team 0 takes the first slot. The other three winners are
    // drawn, so either side of each pair is accepted, but each must stay in the slot of its own
    // pair.
    EXPECT_EQ(Data().semiFinalTeams[0], 0);
    EXPECT_TRUE(Data().semiFinalTeams[1] == 9 || Data().semiFinalTeams[1] == 12);
    EXPECT_TRUE(Data().semiFinalTeams[2] == 8 || Data().semiFinalTeams[2] == 10);
    EXPECT_TRUE(Data().semiFinalTeams[3] == 11 || Data().semiFinalTeams[3] == 3);
}

TEST_F(CupFileTest, ALostQuarterFinalStaysAndAnEmptyOrMissingFileLoadsNothing) {
    // The same records as for the won quarter-final with a count of 6 in place of 7: the game is
    // still to be played, so the stage and its pairs stay as saved.
    Put("scoredata.txt",
        CupFile(0, 1, 0, 0, 6,
                "qf1 0 0 0 0 0 0\r\nqf2 4 0 0 0 0 0\r\nqf3 9 0 0 0 0 0\r\nqf4 12 0 0 0 0 0\r\n"
                "qf5 8 0 0 0 0 0\r\nqf6 10 0 0 0 0 0\r\nqf7 11 0 0 0 0 0\r\nqf8 3 0 0 0 0 0\r\n"));
    Menu().LoadTournamentData();
    EXPECT_EQ(Data().cupQuarterFinal, 1);
    EXPECT_EQ(Data().cupSemiFinal, 0);
    EXPECT_EQ(Data().quarterFinalTeams[1], 4);

    // Cleared by hand so that a stage brought back by the next load would show. The count of 6 is
    // left over from the load above and must survive.
    Data().cupQuarterFinal = 0;
    Put("scoredata.txt", "##\r\n");
    Menu().LoadTournamentData();
    EXPECT_EQ(Data().cupQuarterFinal, 0);
    EXPECT_EQ(Data().cupMatchCount, 6) << "nothing changes";

    // Loading with no file has a side effect: it creates one holding the same "##" text that the
    // reader takes as no saved cup.
    std::filesystem::remove(folder.path() / "scoredata.txt");
    Menu().LoadTournamentData();
    EXPECT_EQ(Get("scoredata.txt"), "##\r\n") << "a missing file is made empty";
    EXPECT_EQ(Data().cupMatchCount, 6);
}

TEST_F(CupFileTest, ADamagedFileLoadsNothingAndTheFinalsTrailingBlanksReadAsWritten) {
    const std::string records = "final1 0 0 0 0 0 0 \r\nfinal2 10 0 0 0 0 0 \r\n";
    // As the match writes it: a blank ends each of the final's records.
    Put("scoredata.txt", CupFile(0, 0, 0, 1, 8, records));
    // Eight games are the group's six, the quarter-final and the semi-final, so the final is still
    // to be played and its stage flag stays set.
    Menu().LoadTournamentData();
    EXPECT_EQ(Data().cupFinal, 1);
    EXPECT_EQ(Data().finalTeams, (std::array<std::uint8_t, 2>{0, 10}));
    EXPECT_EQ(Data().cupMatchCount, 8);

    struct Case {
        const char* what;
        std::string text;
    };
    const std::string group = "group 0 0 0 0 0 0\r\n";
    // Takes off the "@" and nothing else, so the records themselves are complete and the missing
    // marker alone must make the reader refuse the file.
    std::string noEnd = CupFile(0, 0, 0, 1, 8, records);
    noEnd.pop_back();
    // Every case must be refused as a whole, including those whose stage flags and first record
    // would be acceptable by themselves. The count of 2 is too low for a quarter-final, which
    // comes after six group games.
    for (const Case& c : {
             Case{"a count past the final", CupFile(0, 0, 0, 1, 200, records)},
             Case{"a count the stage cannot hold", CupFile(0, 1, 0, 0, 2, records)},
             Case{"a team that does not exist",
                  CupFile(0, 0, 0, 1, 8, "final1 0 0 0 0 0 0 \r\nfinal2 -5 0 0 0 0 0 \r\n")},
             Case{"the user playing itself",
                  CupFile(0, 0, 0, 1, 8, "final1 0 0 0 0 0 0 \r\nfinal2 0 0 0 0 0 0 \r\n")},
             Case{"no stage", CupFile(0, 0, 0, 0, 3, "")},
             Case{"two stages", CupFile(1, 0, 0, 1, 8, records)},
             Case{"no end marker", noEnd},
         }) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same state, so one that loaded by mistake cannot affect the
        // next. Teams 7 and 8 occur in none of the files, so even a partly applied final would
        // show.
        Data().cupFinal = 0;
        Data().cupGroupStage = 0;
        Data().cupQuarterFinal = 0;
        Data().cupMatchCount = 3;
        Data().finalTeams = {7, 8};
        Put("scoredata.txt", c.text);
        Menu().LoadTournamentData();
        EXPECT_EQ(Data().cupFinal + Data().cupGroupStage + Data().cupQuarterFinal + Data().cupSemiFinal, 0);
        EXPECT_EQ(Data().cupMatchCount, 3) << "nothing changes";
        EXPECT_EQ(Data().finalTeams, (std::array<std::uint8_t, 2>{7, 8}));
    }
}

TEST_F(CupFileTest, JunkInTheFileLeavesEveryTeamAndStageValid) {
    // A fixed seed gives the same junk on every run, so a failing round can be repeated by its
    // number.
    std::mt19937 random(20110402);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Even rounds claim a quarter-final and odd rounds a group stage, so that the junk is met
        // in both kinds of file.
        std::string junk = CupFile(round % 2, 1 - round % 2, 0, 0, 6, "");
        junk.pop_back();  // The end marker: the records follow as junk.
        const std::size_t length = 200 + random() % 2000;
        for (std::size_t i = 0; i < length; ++i) {
            // About a quarter of the characters are forced to blanks, which breaks the junk into
            // many short words instead of one long one. The rest are any byte value, zero
            // included.
            junk.push_back(static_cast<char>(random() % 4 == 0 ? ' ' : random() % 256));
        }
        Put("scoredata.txt", junk);
        // Whether a round's file is taken or refused is left open. The checks below must hold
        // either way, and Data() is not reset, so they also cover what earlier rounds left behind.
        Menu().LoadTournamentData();
        for (const CupTable* table : {&Data().cupStandings, &Data().cupStandingsSorted}) {
            for (std::int32_t t = 0; t < kTeamCount; ++t) {
                EXPECT_EQ((*table)[static_cast<std::size_t>(t)].teamId, t);
            }
        }
        for (const std::uint8_t team : Data().quarterFinalTeams) {
            EXPECT_TRUE(IsTeamId(team));
        }
        // Nine is the whole cup: six group games and three knock-out games.
        EXPECT_LE(Data().cupMatchCount, 9);
        EXPECT_LE(Data().difficulty, 2);
        EXPECT_TRUE(Menu().cup.userGroup == 0 || Menu().cup.userGroup == 1);
    }
}

}  // namespace

namespace {

TEST_F(CupFileTest, TheWriterKeepsTheStageAndTheReaderTakesItBack) {
    // A lost quarter-final: the file points at it again, its records slot by slot.
    Data().cupQuarterFinal = 1;
    Data().stadium = 3;
    Data().difficulty = 2;
    Data().overs = 5;
    Data().userTeam = kTeamEngland;
    // The count already includes the lost game. The writer must take it off again and save 6,
    // since a quarter-final saved with 7 would be read back as won.
    Data().cupMatchCount = 7;
    Data().quarterFinalWon = 0;
    Data().quarterFinalTeams = {3, 0, 4, 9, 10, 8, 12, 11};
    Data().cupStandings[3] = {3, 8, 7, 4, 3, 420};
    Data().cupStandings[0] = {0, 10, 7, 5, 2, -75};
    ASSERT_TRUE(cup::WriteCupFile(files, Data()));
    const std::optional<std::string> text = Get("scoredata.txt");
    ASSERT_TRUE(text.has_value());
    // The user's group is written as 1 for team 3, and the records follow the slots of
    // quarterFinalTeams, so team 3 is qf1 and team 0 is qf2, each with its own row of the
    // standings.
    EXPECT_TRUE(text->starts_with(
        "groupMatch 0\r\nquarterFinal 1\r\nsemiFinal 0\r\nfinal 0\r\nstadiumId 3\r\npitchType 0\r\n"
        "weatherType 0\r\ngamediff 2\r\ntotalOvr 5\r\nuserTeamId 3\r\nmatchCount 6\r\ngroup 1\r\n"
        "qf1 3 8 7 4 3 420\r\nqf2 0 10 "))
        << *text;
    EXPECT_TRUE(text->ends_with("qf8 11 0 0 0 0 0\r\n@"));

    // Wiped so that the stage, the count and the standings checked below can come from nowhere but
    // the file.
    Data().cupQuarterFinal = 0;
    Data().cupMatchCount = 0;
    Data().cupStandings = FreshCupTable();
    Menu().LoadTournamentData();
    EXPECT_EQ(Data().cupQuarterFinal, 1);
    EXPECT_EQ(Data().cupMatchCount, 6) << "the lost game is offered again";
    EXPECT_EQ(Data().cupStandings[0].nrrSum, -75);
    EXPECT_EQ(Data().quarterFinalTeams[7], 11);
}

TEST_F(CupFileTest, TheFinalsRecordsEndWithABlankAndAWonFinalEmptiesTheFile) {
    // finalWon is not set, so the nine games include a lost final and the file must say 8.
    Data().cupFinal = 1;
    Data().userTeam = kTeamIndia;
    Data().finalTeams = {4, 0};
    Data().cupMatchCount = 9;
    ASSERT_TRUE(cup::WriteCupFile(files, Data()));
    const std::optional<std::string> lost = Get("scoredata.txt");
    ASSERT_TRUE(lost.has_value());
    EXPECT_NE(lost->find("matchCount 8\r\n"), std::string::npos) << "a lost final is played again";
    EXPECT_TRUE(lost->ends_with("final1 4 0 0 0 0 0 \r\nfinal2 0 0 0 0 0 0 \r\n@"));

    // Nothing else changes between the two writes: this mark alone turns a final to be replayed
    // into a finished cup with nothing to resume.
    Data().finalWon = 1;
    ASSERT_TRUE(cup::WriteCupFile(files, Data()));
    EXPECT_EQ(Get("scoredata.txt"), "##\r\n");
}

TEST_F(CupFileTest, AGroupFileListsTheUsersGroupInItsOrder) {
    Data().cupGroupStage = 1;
    Data().userTeam = kTeamAustralia;
    Data().cupMatchCount = 2;
    Data().cupStandings[9] = {9, 2, 2, 1, 1, -300};
    ASSERT_TRUE(cup::WriteCupFile(files, Data()));
    const std::optional<std::string> text = Get("scoredata.txt");
    ASSERT_TRUE(text.has_value());
    // The first "group 0" is the number of the user's group; the next one is the record of team 0.
    // The seven records keep the group's fixed order, so the user's team 9 stays second.
    EXPECT_TRUE(
        text->ends_with("group 0\r\ngroup 0 0 0 0 0 0\r\ngroup 9 2 2 1 1 -300\r\ngroup 8 0 0 0 0 0\r\n"
                        "group 11 0 0 0 0 0\r\ngroup 13 0 0 0 0 0\r\ngroup 2 0 0 0 0 0\r\n"
                        "group 6 0 0 0 0 0\r\n@"));
}

}  // namespace

namespace {

TEST_F(CupFileTest, ANewCupForgetsTheRoundsTheLastOnePassed) {
    Put("scoredata.txt", CupFile(0, 1, 0, 0, 6, ""));
    Menu().LoadTournamentData();
    // Set by hand to stand for a cup that went through its rounds. A mark that outlived the reset
    // would make the new cup look as if it had already passed a round.
    Menu().cupStandings.quarterFinalPassed = 1;
    Menu().cupStandings.semiFinalPassed = 1;
    Menu().cupStandings.finalResultScreenShown = 1;
    Menu().cupStandings.groupQualified = 1;
    Menu().ResetTournamentData();
    const CupStandingsMarks& marks = Menu().cupStandings;
    EXPECT_EQ(marks.quarterFinalPassed + marks.semiFinalPassed + marks.finalResultScreenShown +
                  marks.groupQualified + marks.resultScreenShown,
              0);
    // A new cup has played 0 games, so -1 cannot be mistaken for a count read from a file.
    EXPECT_EQ(marks.loadedCupFile.matchCount, -1);
    EXPECT_EQ(Data().cupQuarterFinal, 0);
}

}  // namespace

namespace {

TEST_F(CupFileTest, AStandingTooLargeToCountOnIsDamageAndTheNextGameScoresSafely) {
    const std::string others =
        "group 9 2 2 1 1 -300\r\ngroup 8 0 2 0 2 -950\r\ngroup 11 2 2 1 1 0\r\n"
        "group 13 0 2 0 2 0\r\ngroup 2 0 0 0 0 0\r\ngroup 6 0 0 0 0 0\r\n";
    // Each of the five counts of the user's record at the largest number a file can hold, then just
    // within what a cup can count.
    for (int field = 1; field <= 5; ++field) {
        // The eleven-digit values lie outside a 32-bit integer, whose largest value is
        // 2,147,483,647. One hundred million fits with ample room for the games still to be added.
        for (const char* value : {"99999999999", "-99999999999", "100000000"}) {
            SCOPED_TRACE(std::to_string(field) + " as " + value);
            std::array<std::string, 6> record{"0", "4", "2", "2", "0", "1250"};
            record[static_cast<std::size_t>(field)] = value;
            std::string line = "group";
            for (const std::string& v : record) {
                line += " " + v;
            }
            // Stage and count start at zero, so a refused file is recognised by the stage staying
            // 0.
            Data().cupGroupStage = 0;
            Data().cupMatchCount = 0;
            Data().cupStandings = FreshCupTable();
            line.append("\r\n").append(others);
            Put("scoredata.txt", CupFile(1, 0, 0, 0, 2, line));
            Menu().LoadTournamentData();
            // Wrapped in a string so that the characters are compared and not the pointers.
            const bool counted = std::string(value) == "100000000";
            EXPECT_EQ(Data().cupGroupStage, counted ? 1 : 0) << "only a count a cup can reach is taken";
            // The user's game won, the fixtures before the next played: nothing overflows.
            Data().cupGroupStage = 1;
            // The stage is set by hand above because scoring does nothing outside a stage, and a
            // refused file has left it at 0. Both outcomes of the load are therefore scored.
            Data().groupMatchTeams = {0, 9};
            cup::ScoreCupGame(Data(), cup::PlayedGame{2, 1900, -1900}, [] { return std::uint64_t{3}; });
            EXPECT_GT(Data().cupStandings[0].points, 0);
            // The win adds 1900 - (-1900) = 3800, so a sum loaded as 100,000,000 ends at
            // 100,003,800, exactly the limit. After a refused file the sum starts from 0.
            EXPECT_LE(Data().cupStandings[0].nrrSum, 100'000'000 + 3800);
        }
    }
}

}  // namespace
