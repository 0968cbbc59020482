// The last-played files of quick match and pass-and-play.

#include <gtest/gtest.h>

#include <string>

#include "tests/commondata/FileRig.h"

namespace {

// Saves, reads and resets the record of which kind of match was last played, with one file for
// quick match and another for pass-and-play. The mode flags on the common data pick the file, and
// the Test flag is what gets written or restored. Each case runs on its own rig with its own
// folder, so files do not leak between cases.
constexpr const char* kQuickFile = "lastplayedquickmatch.txt";
constexpr const char* kPassFile = "lastplayedpassnplaymatch.txt";

std::string LastPlayed(const std::string& kind) {
    return "lastplayedquickmatch\r\n" + kind + "\r\nlastplayedpassnplaymatch\r\n" + kind + "\r\n@";
}

TEST(LastPlayedGame, EachModeWritesItsOwnFileWithTheKindOnBothLines) {
    FileRig rig;
    rig.data->quickMatch = 1;
    rig.data->SaveLastPlayedGame();
    EXPECT_EQ(rig.Get(kQuickFile), LastPlayed("OneDay"));
    EXPECT_FALSE(rig.Get(kPassFile));

    rig.data->quickMatch = 0;
    rig.data->passAndPlay = 1;
    rig.data->testMatch = 1;
    rig.data->SaveLastPlayedGame();
    EXPECT_EQ(rig.Get(kPassFile), LastPlayed("Test"));
    EXPECT_EQ(rig.Get(kQuickFile), LastPlayed("OneDay"));
    EXPECT_TRUE(rig.AllClosed());
}

// Pass-and-play is switched on together with each mode flag, so the mode has to win over it for
// the saved file to survive. The last entry has no flag and covers a save with neither mode set.
TEST(LastPlayedGame, TheCupTheSeriesAndPowerPlayLeaveASavedTwoPlayerTestAlone) {
    struct Mode {
        const char* name;
        std::uint8_t ICommonModuleDataBase::*flag;
    };
    for (const Mode mode :
         {Mode{"cup", &ICommonModuleDataBase::cupMode},
          Mode{"series", &ICommonModuleDataBase::testSeriesMode},
          Mode{"power play", &ICommonModuleDataBase::powerPlayMode}, Mode{"none", nullptr}}) {
        SCOPED_TRACE(mode.name);
        FileRig rig;
        rig.Put(kPassFile, LastPlayed("Test"));
        rig.data->passAndPlay = mode.flag != nullptr ? 1 : 0;
        if (mode.flag != nullptr) {
            (*rig.data).*mode.flag = 1;
        }
        rig.data->SaveLastPlayedGame();
        EXPECT_EQ(rig.Get(kPassFile), LastPlayed("Test"));
        EXPECT_FALSE(rig.Get(kQuickFile));
    }
}

TEST(LastPlayedGame, ReadingSetsOrClearsTheTestFlagFromTheModesLine) {
    struct Case {
        const char* what;
        bool quickMatch;
        std::string contents;
        std::uint8_t testBefore;
        bool read;
        std::uint8_t testAfter;
    };
    // Only the null marker makes the read report false; an unknown kind or an empty file reports
    // true yet leaves the flag as it was. In the first four cases the flag starts opposite to the
    // expected result, so a read that did nothing would show.
    const Case cases[] = {
        {"quick match, Test", true, LastPlayed("Test"), 0, true, 1},
        {"quick match, one-day", true, LastPlayed("OneDay"), 1, true, 0},
        {"pass-and-play, Test", false, LastPlayed("Test"), 0, true, 1},
        {"pass-and-play, one-day", false, LastPlayed("OneDay"), 1, true, 0},
        {"nothing saved", true, "##\r\n", 1, false, 1},
        {"an unknown kind", true, LastPlayed("T20"), 1, true, 1},
        {"empty", false, "", 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileRig rig;
        rig.Put(c.quickMatch ? kQuickFile : kPassFile, c.contents);
        rig.data->quickMatch = c.quickMatch ? 1 : 0;
        rig.data->passAndPlay = c.quickMatch ? 0 : 1;
        rig.data->testMatch = c.testBefore;
        EXPECT_EQ(rig.data->ReadLastPlayedGame(), c.read);
        EXPECT_EQ(rig.data->testMatch, c.testAfter);
        EXPECT_TRUE(rig.AllClosed());
    }
}

TEST(LastPlayedGame, AMissingFileReadsAsNothingAndIsNotCreated) {
    FileRig rig;
    rig.data->quickMatch = 1;
    rig.data->testMatch = 1;
    EXPECT_FALSE(rig.data->ReadLastPlayedGame());
    EXPECT_EQ(rig.data->testMatch, 1);
    EXPECT_FALSE(rig.Get(kQuickFile));

    rig.data->quickMatch = 0;
    // The file exists this time, so the false result comes from the mode flags.
    rig.Put(kQuickFile, LastPlayed("Test"));
    EXPECT_FALSE(rig.data->ReadLastPlayedGame()) << "neither mode is set";
}

TEST(LastPlayedGame, ResetWritesTheNullMarkerAndSurvivesARestart) {
    FileRig rig;
    rig.data->passAndPlay = 1;
    rig.data->testMatch = 1;
    rig.data->SaveLastPlayedGame();
    rig.data->ResetLastPlayedGame();
    EXPECT_EQ(rig.Get(kPassFile), "##\r\n");
    EXPECT_EQ(rig.data->openSaveHandle, kNoFile);
    EXPECT_TRUE(rig.AllClosed());

    // A restart builds new common data over the same folder, so the mode has to be set again
    // before reading.
    rig.Restart();
    rig.data->passAndPlay = 1;
    EXPECT_FALSE(rig.data->ReadLastPlayedGame());
}

}  // namespace
