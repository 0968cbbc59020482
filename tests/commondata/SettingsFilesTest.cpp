// The sound, tutorial and hint files: their exact bytes, their defaults, a restart, and files left
// broken by an earlier run.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/SettingsFiles.h"
#include "tests/commondata/FileRig.h"

namespace {

using namespace std::string_literals;

/// One settings file and how the common data reaches it.
struct SettingsFileCase {
    const char* name;
    // Also the exact text that the reader then writes to the new file.
    std::string defaults;  ///< What a reader leaves when there is no file.
    std::function<void(ICommonModuleDataBase&)> read;
    /// The settings in file order.
    std::function<std::vector<std::uint8_t*>(ICommonModuleDataBase&)> values;
};

// The order of the pointers in each list has to follow the order of the lines in the default text,
// since the checks compare the settings by position.
std::vector<SettingsFileCase> SettingsFiles() {
    return {
        {"sound.txt", "soundon 1\r\n@", [](ICommonModuleDataBase& d) { d.ReadSoundStatus(); },
         [](ICommonModuleDataBase& d) { return std::vector<std::uint8_t*>{&d.soundOn}; }},
        {"tutorial.txt", "battingtutorial 1\r\nbowlingtutorial 1\r\n@",
         [](ICommonModuleDataBase& d) { d.ReadTutorialFile(); },
         [](ICommonModuleDataBase& d) {
             return std::vector<std::uint8_t*>{&d.battingTutorialPending, &d.bowlingTutorialPending};
         }},
        {"tickselection.txt", "noball 1\r\ntakerun 1\r\nfacebook 1\r\n@",
         [](ICommonModuleDataBase& d) { d.ReadTickStartUpFile(); },
         [](ICommonModuleDataBase& d) {
             return std::vector<std::uint8_t*>{&d.noBallHint, &d.takeRunHint, &d.facebookHint};
         }},
    };
}

// Widens the bytes to int so that they compare directly with a std::vector<int>. The pointers lead
// into data, which has to outlive the call.
std::vector<int> Values(const SettingsFileCase& file, ICommonModuleDataBase& data) {
    std::vector<int> values;
    for (const std::uint8_t* value : file.values(data)) {
        values.push_back(*value);
    }
    return values;
}

TEST(SettingsFiles, AMissingFileIsCreatedWithItsDefaultsWhichTheSettingsTake) {
    for (const SettingsFileCase& file : SettingsFiles()) {
        SCOPED_TRACE(file.name);
        FileRig rig;
        file.read(*rig.data);
        EXPECT_EQ(rig.Get(file.name), file.defaults);
        // The parentheses build a vector of as many ones as the file has settings, for example 1,
        // 1, 1 for the hints; braces would make a vector of two numbers.
        EXPECT_EQ(Values(file, *rig.data), std::vector<int>(file.values(*rig.data).size(), 1));
        EXPECT_TRUE(rig.AllClosed()) << "the handle of the creation is left open";
    }
}

TEST(SettingsFiles, WrittenSettingsHaveTheExactBytesAndSurviveARestart) {
    FileRig rig;
    rig.data->soundOn = 0;
    rig.data->SaveSoundStatus();
    // These two writers take their values as arguments. The values are mixed, 0 and 1 here and 1,
    // 0, 0 for the hints, so that exchanged lines would show in the text and after the restart.
    WriteTutorialSettings(*rig.files, 0, 1);
    WriteHintSettings(*rig.files, 1, 0, 0);
    EXPECT_EQ(rig.Get("sound.txt"), "soundon 0\r\n@");
    EXPECT_EQ(rig.Get("tutorial.txt"), "battingtutorial 0\r\nbowlingtutorial 1\r\n@");
    EXPECT_EQ(rig.Get("tickselection.txt"), "noball 1\r\ntakerun 0\r\nfacebook 0\r\n@");
    EXPECT_TRUE(rig.AllClosed());

    rig.Restart();
    // Set against the stored 0, so that the 0 checked below can only come from the file.
    rig.data->soundOn = 1;
    rig.data->ReadSoundStatus();
    rig.data->ReadTutorialFile();
    rig.data->ReadTickStartUpFile();
    EXPECT_EQ(rig.data->soundOn, 0);
    EXPECT_EQ(rig.data->battingTutorialPending, 0);
    EXPECT_EQ(rig.data->bowlingTutorialPending, 1);
    EXPECT_EQ(rig.data->noBallHint, 1);
    EXPECT_EQ(rig.data->takeRunHint, 0);
    EXPECT_EQ(rig.data->facebookHint, 0);
    // Files that read cleanly are left as they are.
    EXPECT_EQ(rig.Get("tutorial.txt"), "battingtutorial 0\r\nbowlingtutorial 1\r\n@");
    EXPECT_TRUE(rig.AllClosed());
}

TEST(SettingsFiles, AnyNonZeroValueReadsAsOn) {
    FileRig rig;
    // 7 is stored as 1: the setting is brought down to on or off and does not keep the number from
    // the file.
    rig.Put("sound.txt", "soundon 7\r\n@");
    rig.data->ReadSoundStatus();
    EXPECT_EQ(rig.data->soundOn, 1);
    rig.Put("sound.txt", "soundon 0\r\n@");
    rig.data->ReadSoundStatus();
    EXPECT_EQ(rig.data->soundOn, 0);
}

/// A tutorial file as an earlier run or a damaged disk left it.
struct BrokenFile {
    const char* what;
    std::string contents;
    // The flags expected after the read, which starts from batting 1 and bowling 0.
    int batting;
    int bowling;
};

// Before the read the batting tutorial is offered and the bowling one is not: a setting whose keyword
// is not in its place keeps that, and the file is written again from the settings as they then stand.
TEST(SettingsFiles, ABrokenTutorialFileKeepsTheSettingsItLostAndIsWrittenAgainWhole) {
    // With no end marker both values are still taken, giving 0 and 1. Cut off inside the second
    // keyword, the file yields batting 0 while bowling keeps its old 0. With the keywords swapped
    // neither is in its place, so 1 and 0 stay. The garbage has the s suffix so that its zero byte
    // does not end the text.
    const std::vector<BrokenFile> cases{
        {"no end marker", "battingtutorial 0\r\nbowlingtutorial 1\r\n", 0, 1},
        {"only the end marker", "@", 1, 0},
        {"empty", "", 1, 0},
        {"nothing saved", "##\r\n", 1, 0},
        {"truncated in a keyword", "battingtutorial 0\r\nbowl", 0, 0},
        {"keywords swapped", "bowlingtutorial 1\r\nbattingtutorial 0\r\n@", 1, 0},
        {"garbage", "\x01\xff\x00 zz\t\t\r\r\n\n 9 -"s, 1, 0},
        {"one long token", std::string(600, 'b'), 1, 0},
    };
    for (const BrokenFile& broken : cases) {
        SCOPED_TRACE(broken.what);
        FileRig rig;
        rig.Put("tutorial.txt", broken.contents);
        // The two start out different, so a kept value can be told from one that was filled in
        // with the default of 1.
        rig.data->battingTutorialPending = 1;
        rig.data->bowlingTutorialPending = 0;
        rig.data->ReadTutorialFile();
        EXPECT_EQ(rig.data->battingTutorialPending, broken.batting);
        EXPECT_EQ(rig.data->bowlingTutorialPending, broken.bowling);
        // The rewritten file follows the flags after the read and not the defaults: the truncated
        // case ends as batting 0 and bowling 0.
        EXPECT_EQ(rig.Get("tutorial.txt"), "battingtutorial " + std::to_string(broken.batting) +
                                               "\r\nbowlingtutorial " + std::to_string(broken.bowling) +
                                               "\r\n@");
        EXPECT_TRUE(rig.AllClosed());
    }
}

TEST(SettingsFiles, HintsInAnotherOrderAreNotTakenForEachOther) {
    FileRig rig;
    // The first two lines are exchanged, while facebook stands in its own place with 0. Its hint
    // stays 1 all the same: after the first keyword that does not match, nothing more is taken
    // from this file.
    rig.Put("tickselection.txt", "takerun 0\r\nnoball 0\r\nfacebook 0\r\n@");
    rig.data->noBallHint = 1;
    rig.data->takeRunHint = 1;
    rig.data->facebookHint = 1;
    rig.data->ReadTickStartUpFile();
    EXPECT_EQ(rig.data->noBallHint, 1);
    EXPECT_EQ(rig.data->takeRunHint, 1);
    EXPECT_EQ(rig.data->facebookHint, 1);
    EXPECT_EQ(rig.Get("tickselection.txt"), "noball 1\r\ntakerun 1\r\nfacebook 1\r\n@");
}

TEST(SettingsFiles, AnUnreadableSoundFileLeavesTheSoundAsItWasAndTheFileAlone) {
    // Both held values are tried, so that a fall back to a fixed 0 or 1 would show in one of the
    // two rounds.
    for (const std::uint8_t held : {0, 1}) {
        // The s suffix keeps the three zero bytes; without it the last text would be empty and
        // repeat the first. Unlike a broken tutorial file, none of these is written again.
        for (const std::string& contents : {""s, "##\r\n"s, "soundoff 0"s, "\x00\x00\x00"s}) {
            FileRig rig;
            rig.Put("sound.txt", contents);
            rig.data->soundOn = held;
            rig.data->ReadSoundStatus();
            EXPECT_EQ(rig.data->soundOn, held);
            EXPECT_EQ(rig.Get("sound.txt"), contents);
        }
    }
}

TEST(SettingsFiles, AHostThatStoresNothingLeavesTheSettingsAsTheyWere) {
    FileRig rig;
    // Neither the read nor the creation of a missing file can succeed now. The settings start at 0
    // because the defaults are 1: taking the defaults without a file would show.
    rig.host->RefuseOpens();
    rig.data->soundOn = 0;
    rig.data->battingTutorialPending = 0;
    rig.data->noBallHint = 0;
    rig.data->ReadSoundStatus();
    rig.data->ReadTutorialFile();
    rig.data->ReadTickStartUpFile();
    rig.data->SaveSoundStatus();
    EXPECT_EQ(rig.data->soundOn, 0);
    EXPECT_EQ(rig.data->battingTutorialPending, 0);
    EXPECT_EQ(rig.data->noBallHint, 0);
    EXPECT_FALSE(rig.Get("sound.txt"));
    EXPECT_TRUE(rig.AllClosed());
}

TEST(SettingsFiles, TheMatchModuleReadsTheSameFilesIntoItsOwnFlags) {
    FileRig rig;
    rig.Put("tutorial.txt", "battingtutorial 0\r\nbowlingtutorial 1\r\n@");
    // Both locals start opposite to what the file holds, so each has to be changed by the read.
    // The braces in the call below tie the reader's targets to them, in file order.
    std::uint8_t batting = 1;
    std::uint8_t bowling = 0;
    ReadTutorialSettings(*rig.files, {batting, bowling});
    EXPECT_EQ(batting, 0);
    EXPECT_EQ(bowling, 1);
    EXPECT_EQ(rig.data->battingTutorialPending, 0) << "the common data's own copy is not touched";
}

TEST(SettingsFiles, WithoutAFileManagerNothingHappens) {
    // Nothing gives this object a file manager, so the calls have to return without touching the
    // settings. The batting flag stays 0 and does not take the default of 1 that a missing file
    // would give.
    CCommonModuleData data;
    data.soundOn = 0;
    data.ReadSoundStatus();
    data.SaveSoundStatus();
    data.ReadTutorialFile();
    EXPECT_EQ(data.soundOn, 0);
    EXPECT_EQ(data.battingTutorialPending, 0);
}

}  // namespace

namespace {

TEST(SettingsFiles, ResettingAllSavesLeavesEveryMatchSaveFileHoldingNothing) {
    FileRig rig;
    // Only this one of the nine files exists beforehand, with a match in it: the reset has to
    // replace what is there and create the others.
    rig.Put("seriesmatch.txt", "currentinning 2\r\n@");
    rig.data->ResetAllSaveFiles();
    for (const char* name : {"testmatchdata.txt", "quickonedaymatchdata.txt", "seriesmatch.txt",
                             "passnplaymatch.txt", "onedaypassnplaymatch.txt", "onedaydata.txt",
                             "twenty20data.txt", "powerplaydata.txt", "tournamentdata.txt"}) {
        // The same marker that the series record reads as nothing saved.
        EXPECT_EQ(rig.Get(name), "##\r\n") << name;
    }
    // The files are written one after another, and no save handle may remain set after the last.
    EXPECT_EQ(rig.data->openSaveHandle, kNoFile);
    EXPECT_TRUE(rig.AllClosed());
    EXPECT_FALSE(rig.Get("sound.txt")) << "the settings are not save files";
}

}  // namespace
