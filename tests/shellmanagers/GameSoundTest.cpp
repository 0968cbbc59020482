/*
 * Checks which sounds are loaded, played, paused and faded, by reading the engine's log of sound
 * calls. The fixture initialises the sounds first and drops the loading calls, and Played turns
 * the logged ids back into file names. State kept between calls is what most tests are after:
 * whose turn a clip is, whether the menu music is running, and how far a fade has come. Reading
 * the log also empties it, so each comparison covers only the calls since the last one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/GameSound.h"
#include "game/shell/ModuleId.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

class GameSoundTest : public ::testing::Test {
protected:
    GameSoundTest() {
        sound.Init(&engine);
        engine.TakeCalls();
    }

    /// The file names of the sounds played since the last call, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (const std::string& call : engine.TakeCalls()) {
            // rfind with position 0 matches only at the start of the entry, so stop, pause and
            // volume calls are passed over. The five characters cut off next are "play " itself.
            if (call.rfind("play ", 0) == 0) {
                played.push_back(engine.sounds->names.at(std::stoul(call.substr(5))));
            }
        }
        return played;
    }

    ManagerEngine engine;
    GameSound sound;
};

TEST(GameSoundLoading, LoadsEverySoundOnceWithItsLoopFlagAndFullVolumeForClickAndMusic) {
    ManagerEngine engine;
    GameSound sound;
    sound.Init(&engine);
    const CallLog calls = engine.TakeCalls();
    // The order is part of the check, since the ids in the volume calls follow the load order: 0
    // is the click and 1 the menu music.
    std::vector<std::string> expected{"load click_4.wav", "volume 0 100", "load menu_bg.mp3 loop",
                                      "volume 1 100", "load normal_crowd.wav loop"};
    for (const char* name :
         {"bat_to_ball.wav", "cheer_for_6.wav", "bowled.wav", "itsreallyfantastic.wav",
          "theresnostoppinthatone.wav", "thats4forsure.wav", "gotintopositionearly.wav", "goingoingone.wav",
          "cracking.wav", "youlittlebeauty.wav", "clearlyoutsidegroundwaytogo.wav",
          "aclassiccaseofcalling.wav", "nofootmovement.wav", "bowledhimterrificdelivery.wav",
          "caughtnicelytaken.wav", "notverytimedbybatsman.wav", "andhesgivenhim.wav"}) {
        expected.push_back(std::string("load ") + name);
    }
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(sound.menuMusicPlaying, 0);
    // Setting the loaded music to 100 does not touch the volume that the fades work with, which is
    // still 0.
    EXPECT_EQ(sound.menuVolume, 0);
}

TEST_F(GameSoundTest, CommentaryClipsTakeTurnsStartingWithTheSecond) {
    // Three clips give second, third, first. The turn moves on before the clip is picked, so the
    // first clip comes last.
    for (int i = 0; i < 3; ++i) {
        sound.PlayFourSound();
    }
    EXPECT_EQ(Played(), (std::vector<std::string>{"theresnostoppinthatone.wav", "thats4forsure.wav",
                                                  "itsreallyfantastic.wav"}));
    // These clips count their own turns: after three fours they still begin with their second.
    // There are four, so the fifth play is back at the clip that began.
    for (int i = 0; i < 5; ++i) {
        sound.PlaySixSound();
    }
    EXPECT_EQ(Played(), (std::vector<std::string>{"goingoingone.wav", "cracking.wav", "youlittlebeauty.wav",
                                                  "gotintopositionearly.wav", "goingoingone.wav"}));
    sound.PlayCaughtSound();
    sound.PlayCaughtSound();
    EXPECT_EQ(Played(), (std::vector<std::string>{"notverytimedbybatsman.wav", "caughtnicelytaken.wav"}));
    sound.PlayBowledSound();
    sound.PlayRunOutSound();
    sound.PlayThirdUmpireSound();
    sound.PlayLbwSound();
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"bowledhimterrificdelivery.wav", "aclassiccaseofcalling.wav",
                                        "nofootmovement.wav", "andhesgivenhim.wav"}));
}

TEST_F(GameSoundTest, EffectsAreStoppedBeforeTheyPlayAgain) {
    sound.PlaySoundBatsmanHit();
    // The stop has to come first; in the other order it would silence the sound just started.
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"stop " + std::to_string(sound.batOnBall),
                                           "play " + std::to_string(sound.batOnBall)}));
    // StopAll covers the crowd loop, the bat and the cheer. Neither the menu music nor the
    // commentary is stopped by it.
    sound.StopAll();
    EXPECT_EQ(engine.TakeCalls(),
              (CallLog{"stop " + std::to_string(sound.crowdLoop), "stop " + std::to_string(sound.batOnBall),
                       "stop " + std::to_string(sound.crowdCheer)}));
}

TEST_F(GameSoundTest, TheMenuMusicStartsOnceUntilItIsStopped) {
    sound.PlayMenuSound();
    sound.PlayMenuSound();
    EXPECT_EQ(Played(), (std::vector<std::string>{"menu_bg.mp3"}));
    sound.StopMenuSound();
    sound.StopMenuSound();
    // One entry for two calls: the second finds the music already stopped and does not reach the
    // engine.
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"stop " + std::to_string(sound.menuMusic)}));
    sound.PlayMenuSound();
    EXPECT_EQ(Played(), (std::vector<std::string>{"menu_bg.mp3"}));
}

TEST_F(GameSoundTest, AFadeOutStopsTheMusicOnItsTwentyFourthStep) {
    sound.PlayMenuSound();
    engine.TakeCalls();
    sound.Update();
    EXPECT_EQ(engine.TakeCalls(), CallLog{}) << "an update without a fade does nothing";

    sound.FadeOutMenuSound();
    // Each step takes 4 off the volume, so 23 steps leave 100 - 92 = 8.
    for (int i = 0; i < 23; ++i) {
        sound.Update();
    }
    EXPECT_EQ(sound.menuMusicPlaying, 1);
    EXPECT_EQ(sound.menuVolume, 8);
    sound.Update();
    EXPECT_EQ(sound.menuMusicPlaying, 0);
    EXPECT_EQ(sound.fadingOut, 0);
    const CallLog calls = engine.TakeCalls();
    ASSERT_GE(calls.size(), 2u);
    // The last step still sets the volume to 4 and then stops the music, so the fade never sends a
    // volume of 0.
    EXPECT_EQ(calls[calls.size() - 2], "volume " + std::to_string(sound.menuMusic) + " 4");
    EXPECT_EQ(calls.back(), "stop " + std::to_string(sound.menuMusic));
}

TEST_F(GameSoundTest, AFadeInReachesFullVolumeOnItsTwentyFifthStep) {
    sound.FadeInMenuSound();
    // Starting the fade only sets the volume to 0; no play call is made here.
    EXPECT_EQ(engine.TakeCalls(), CallLog{"volume " + std::to_string(sound.menuMusic) + " 0"});
    // Going from 0 to 100 in 25 steps is four a step on average, the same pace as the fade-out.
    // After 24 the fade must still be marked as running.
    for (int i = 0; i < 24; ++i) {
        sound.Update();
    }
    EXPECT_EQ(sound.fadingIn, 1);
    sound.Update();
    EXPECT_EQ(sound.fadingIn, 0);
    EXPECT_EQ(sound.menuVolume, 100);
}

TEST_F(GameSoundTest, PausesAndResumesByModule) {
    const std::string crowd = std::to_string(sound.crowdLoop);
    const std::string music = std::to_string(sound.menuMusic);
    sound.PauseAll(kModuleMatch);
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"pause " + crowd, "pause " + music}));
    sound.PauseAll(kModuleMenu);
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"pause " + music}));
    sound.PauseAll(kModuleTest);
    EXPECT_EQ(engine.TakeCalls(), CallLog{});
    // Resuming is not the mirror of pausing: the match pauses both the crowd and the music but
    // brings back only the crowd. The menus handle just the music, and the test module neither.
    sound.ResumeAll(kModuleMenu);
    sound.ResumeAll(kModuleMatch);
    sound.ResumeAll(kModuleTest);
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"play " + music, "play " + crowd}));
}

TEST_F(GameSoundTest, TheClickStaysSilent) {
    sound.PlayButtonClickSound();
    EXPECT_EQ(engine.TakeCalls(), CallLog{});
}

TEST(GameSoundWithoutEngine, DoesNothing) {
    GameSound sound;
    sound.Init(nullptr);
    sound.PlayFourSound();
    sound.PlayMenuSound();
    sound.FadeOutMenuSound();
    sound.Update();
    EXPECT_EQ(sound.fourClips[0], GameSound::kNoSound);
    // The playing flag stays 0 after PlayMenuSound, so nothing later takes the music to be
    // running.
    EXPECT_EQ(sound.menuMusicPlaying, 0);
}

}  // namespace
