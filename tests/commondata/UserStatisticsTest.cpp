// The user's career record and its file form, which the game itself never writes or reads.

#include <gtest/gtest.h>

#include <string>

#include "game/shell/UserStatistics.h"
#include "tests/commondata/FileRig.h"

namespace {

// Checks how UserStatistics turns its counters into text and back, using the files held by a
// FileRig. Each test builds its own rig, passes the rig's engine to Init, and then compares the
// file text or the counters with fixed values. Init comes before Save or Load because it supplies
// the engine, and counters are set after it where they must survive, since it zeroes them.
constexpr const char* kFile = "userstats.txt";

/// The file's keywords in file order, as the file form lists them.
constexpr std::array<const char*, 27> kKeywords{"MatchesPlayed",
                                                "MatchesWon",
                                                "MatchesLose",
                                                "MatchesDidNotFinish",
                                                "MatchesTied",
                                                "TossWon",
                                                "TossLose",
                                                "Hundreds",
                                                "Fiftys",
                                                "Fortys",
                                                "Thirtys",
                                                "Zeros",
                                                "BallsFaced",
                                                "BattingAvg",
                                                "Runs",
                                                "Fours",
                                                "Sixes",
                                                "TotalBattingTime",
                                                "BallsBowled",
                                                "Bowled",
                                                "BowlingAvg",
                                                "Caughts",
                                                "LBW",
                                                "RunOuts",
                                                "RunsGiven",
                                                "Wickets",
                                                "TotalBowlingTime"};

// The first half pins the exact text that Save writes. The second half feeds text in through Load
// and expects Save to give back the same bytes.
TEST(UserStatistics, SaveWritesTheTitleAndOneLinePerCounterAndLoadReadsThemAllBack) {
    FileRig rig;
    UserStatistics saved;
    saved.Init(&rig.engine);
    saved.matchesWon = 3;
    saved.runs = 1234;
    saved.totalBowlingTime = -7;
    saved.Save();

    std::string expected = "UserStatistics\r\n";
    for (const char* keyword : kKeywords) {
        // The keyword becomes a std::string so that the comparisons below match text; comparing
        // the raw pointers would not.
        const std::string name = keyword;
        const int value = name == "MatchesWon"         ? 3
                          : name == "Runs"             ? 1234
                          : name == "TotalBowlingTime" ? -7
                                                       : 0;
        expected += name + " " + std::to_string(value) + "\r\n";
    }
    EXPECT_EQ(rig.Get(kFile), expected);

    // Every counter distinct, through a restart.
    std::string distinct = "UserStatistics\r\n";
    // Each value is 100 plus the keyword's position, so Runs at position 14 must load as 114. A
    // line read into the wrong counter then shows up as a wrong number.
    for (std::size_t i = 0; i < kKeywords.size(); ++i) {
        distinct += std::string(kKeywords[i]) + " " + std::to_string(100 + i) + "\r\n";
    }
    rig.Put(kFile, distinct);
    rig.Restart();
    UserStatistics loaded;
    loaded.Init(&rig.engine);
    loaded.Load();
    EXPECT_EQ(loaded.matchesPlayed, 100);
    EXPECT_EQ(loaded.matchesWon, 101);
    EXPECT_EQ(loaded.hundreds, 107);
    EXPECT_EQ(loaded.runs, 114);
    EXPECT_EQ(loaded.sixes, 116);
    EXPECT_EQ(loaded.ballsBowled, 118);
    EXPECT_EQ(loaded.lbw, 122);
    EXPECT_EQ(loaded.totalBowlingTime, 126);
    // The checks above cover eight counters by name. Saving again covers all 27, since any counter
    // that was lost or altered would change the text.
    loaded.Save();
    EXPECT_EQ(rig.Get(kFile), distinct);
    EXPECT_TRUE(rig.AllClosed());
}

TEST(UserStatistics, LoadWithoutAFileCreatesTheNullFileAndChangesNothing) {
    FileRig rig;
    UserStatistics statistics;
    statistics.Init(&rig.engine);
    statistics.runs = 50;
    statistics.Load();
    EXPECT_EQ(rig.Get(kFile), "##\r\n");
    EXPECT_EQ(statistics.runs, 50);
    // The second Load meets the "##" file left by the first one, and that content must not change
    // the counters either.
    statistics.Load();
    EXPECT_EQ(statistics.runs, 50);
    EXPECT_TRUE(rig.AllClosed());
}

TEST(UserStatistics, InitClearsTheCountersAndNeitherInitNorLoadingTheDataTouchesTheFile) {
    FileRig rig;
    UserStatistics statistics;
    // Set before Init on purpose, so that the zeros below prove that Init clears them.
    statistics.ballsBowled = 9;
    statistics.matchesTied = 2;
    statistics.Init(&rig.engine);
    EXPECT_EQ(statistics.ballsBowled, 0);
    EXPECT_EQ(statistics.matchesTied, 0);
    EXPECT_EQ(statistics.engine, &rig.engine);
    EXPECT_FALSE(rig.Get(kFile));
}

}  // namespace
