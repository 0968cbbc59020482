/*
 * Checks that PCSoundManager passes its commands to the current host in order, and what it answers
 * when no host is installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/core/PCSoundManager.h"
#include "tests/core/MemoryFileHost.h"

namespace {

TEST(SoundManager, PassesTheLoopFlagAndTheHostsId) {
    MemoryFileHost host;
    PCSoundManager sounds(nullptr);
    // The two loads differ only in the third argument, which the host logs as loop or once. The
    // result 7 is the id this host gives for every load.
    EXPECT_EQ(sounds.Load(std::string("menu_bg.mp3"), true, true, true), 7);
    EXPECT_EQ(sounds.Load(std::string("menu_bg.mp3"), true, false, true), 7);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"LoadSound menu_bg.mp3 loop", "LoadSound menu_bg.mp3 once"}));
}

TEST(SoundManager, ForwardsEachCommandAndResumeReplays) {
    MemoryFileHost host;
    PCSoundManager sounds(nullptr);
    sounds.Play(3);
    sounds.Pause(3);
    sounds.Resume(3);
    sounds.Stop(3);
    sounds.Release(3);
    sounds.PauseAll();
    sounds.ResumeAll();
    sounds.StopAllSounds();
    // Nine commands give eight log entries, because setting the volume adds none. Resume shows up
    // as a second PlaySound.
    sounds.SetVolume(3, 10);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"PlaySound 3", "PauseSound 3", "PlaySound 3",
                                                    "StopSound 3", "ReleaseSound 3", "PauseAllSounds",
                                                    "ResumeAllSounds", "StopAllSounds"}));
}

TEST(SoundManager, AnswersWhatThisPlatformCannotDo) {
    PCSoundManager sounds(nullptr);
    EXPECT_EQ(sounds.Load(std::string("crowd.mp3"), true, true, true), -1);  // no host
    // Loading by number instead of by name gives the same failure value.
    EXPECT_EQ(sounds.Load(12, true, true, true), -1);
    EXPECT_EQ(sounds.GetState(3), -1);
    EXPECT_EQ(sounds.Seek(3, 100), 1);
    EXPECT_EQ(sounds.Seek(3, 100, 0), 1);
    EXPECT_EQ(sounds.Update(), 0);
    sounds.Play(3);  // no host: nothing happens
}

}  // namespace
