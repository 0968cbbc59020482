// The match's reads and writes of the hint and tutorial settings.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/competitions/MatchHelpSettings.h"
#include "tests/commondata/FileRig.h"

namespace {

TEST(MatchHelpSettings, AMissingTutorialFileIsCreatedWithBothTutorialsOffered) {
    FileRig rig;
    // Both start at 0, so the ones expected below can only come from the read.
    std::uint8_t batting = 0;
    std::uint8_t bowling = 0;
    match_help::ReadTutorialFile(rig.files.get(), batting, bowling);
    EXPECT_EQ(batting, 1);
    EXPECT_EQ(bowling, 1);
    EXPECT_EQ(rig.Get("tutorial.txt"), "battingtutorial 1\r\nbowlingtutorial 1\r\n@");
    EXPECT_TRUE(rig.AllClosed());
}

TEST(MatchHelpSettings, AnyValueButZeroShowsTheHint) {
    FileRig rig;
    // The 7 must come back as 1: a flag is reduced to 0 or 1 on reading, not copied.
    rig.Put("tickselection.txt", "noball 7\r\ntakerun 0\r\nfacebook 1\r\n@");
    match_help::ReadTickStartUpFile(rig.files.get(), *rig.data);
    EXPECT_EQ(rig.data->noBallHint, 1);
    EXPECT_EQ(rig.data->takeRunHint, 0);
    EXPECT_EQ(rig.data->facebookHint, 1);
}

TEST(MatchHelpSettings, ContinuingWithTheTickBoxCheckedTurnsTheHintOffAndClearsTheBox) {
    FileRig rig;
    rig.data->noBallHint = 1;
    rig.data->takeRunHint = 0;  // the take-run hint screen's tick box was checked
    rig.data->facebookHint = 1;
    std::uint8_t tickBox = 1;
    // The 0 written for takerun is the one already in the data. The call takes the tick box by
    // reference and sets it back to 0, ready for the next hint screen.
    match_help::SaveTickStartUpFile(rig.files.get(), *rig.data, tickBox);
    EXPECT_EQ(tickBox, 0);
    EXPECT_EQ(rig.Get("tickselection.txt"), "noball 1\r\ntakerun 0\r\nfacebook 1\r\n@");

    rig.Restart();
    match_help::ReadTickStartUpFile(rig.files.get(), *rig.data);
    EXPECT_EQ(rig.data->takeRunHint, 0) << "the setting survives a restart";
}

TEST(MatchHelpSettings, ATutorialFileThatDidNotReadWholeIsWrittenAgainWhole) {
    FileRig rig;
    rig.Put("tutorial.txt", "battingtutorial 0\r\n");
    // Batting starts opposite to the file's 0, so the read has to change it. The bowling line and
    // the end marker are missing, so bowling keeps its 0 and the file is rewritten from the two
    // resulting values.
    std::uint8_t batting = 1;
    std::uint8_t bowling = 0;
    match_help::ReadTutorialFile(rig.files.get(), batting, bowling);
    EXPECT_EQ(batting, 0) << "the value that was in place is taken";
    EXPECT_EQ(bowling, 0) << "a missing setting keeps the value it had";
    EXPECT_EQ(rig.Get("tutorial.txt"), "battingtutorial 0\r\nbowlingtutorial 0\r\n@");

    match_help::SaveTutorialFile(rig.files.get(), 0, 0);
    EXPECT_EQ(rig.Get("tutorial.txt"), "battingtutorial 0\r\nbowlingtutorial 0\r\n@");
}

// Unlike a missing file, which offers both tutorials, a file that exists but holds no settings
// leaves the caller's values alone. The zeros passed in are therefore what gets written back.
TEST(MatchHelpSettings, AFileOfOnlyTheEndMarkerLeavesTheTutorialsUnoffered) {
    FileRig rig;
    rig.Put("tutorial.txt", "@");
    std::uint8_t batting = 0;  // as the match's entry sets them before the read
    std::uint8_t bowling = 0;
    match_help::ReadTutorialFile(rig.files.get(), batting, bowling);
    EXPECT_EQ(batting, 0);
    EXPECT_EQ(bowling, 0);
    EXPECT_EQ(rig.Get("tutorial.txt"), "battingtutorial 0\r\nbowlingtutorial 0\r\n@");
}

TEST(MatchHelpSettings, WithoutAFileManagerNothingChangesButTheTickBox) {
    std::uint8_t batting = 0;
    // Different starting values show that each is left as it was, not set to a common default.
    std::uint8_t bowling = 1;
    match_help::ReadTutorialFile(nullptr, batting, bowling);
    EXPECT_EQ(batting, 0);
    EXPECT_EQ(bowling, 1);
    CCommonModuleData data;
    std::uint8_t tickBox = 1;
    match_help::SaveTickStartUpFile(nullptr, data, tickBox);
    // The box is cleared even though nothing could be saved.
    EXPECT_EQ(tickBox, 0);
}

}  // namespace
