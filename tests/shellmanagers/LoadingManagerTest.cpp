/*
 * Drives the loading manager through whole menu and match loads and releases, and checks the
 * progress, the order of operations and what is left behind. Each call of InitializeLoadingManager
 * does one step, so the helpers call it repeatedly and note the percentage after each. The fake
 * modules log what they are asked to do, while images, sounds and textures are tracked by the
 * engine. A release sets the progress back to 0, after which the same module can be loaded again.
 * The figures for the toss are real model files written in memory, told apart by the texture name
 * inside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"
#include "content/formats/M3dWriter.h"
#include "game/shell/CommonModuleData.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/ImageManager.h"
#include "game/shell/LoadingManager.h"
#include "tests/shellmanagers/LoadableModules.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

// A one-triangle figure whose only material names `texture`, so that a test can tell which file a
// figure was loaded from.
std::vector<std::uint8_t> FigureFile(const std::string& texture) {
    M3dModel model;
    M3dMesh mesh;
    mesh.name = "body";
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.triangles = {{0, 1, 2}};
    model.meshes = {mesh};
    model.materials = {M3dMaterial{0, {1, 1, 1, 1}, texture}};
    std::vector<std::uint8_t> bytes;
    std::string error;
    // A failed write is reported but does not stop the test, which goes on with whatever bytes
    // there are.
    EXPECT_TRUE(WriteM3d(model, bytes, error)) << error;
    return bytes;
}

// The texture count of the cache slot holding `name`; 0 when none does.
int CountOf(const TextureManager& textures, const std::string& name) {
    for (int i = 0; i < textures.size(); ++i) {
        // A cache slot may be empty, so the pointer is checked before its name is read.
        if (textures.getAt(i) != nullptr && textures.getAt(i)->fileName == name) {
            return textures.countAt(i);
        }
    }
    return 0;
}

class LoadingManagerTest : public ::testing::Test {
protected:
    LoadingManagerTest() {
        // Only the figures are served, no kit pictures. The kit tests therefore go by a texture's
        // file name and its count, not by its contents.
        engine.UseArchive({{1, "bowler_qv_fair.m3d", FigureFile("fair.png")},
                           {2, "bowler_qv_dusky.m3d", FigureFile("dusky.png")},
                           {3, "bowler_qv_dark.m3d", FigureFile("dark.png")},
                           {4, "umpire_qv.m3d", FigureFile("umpire.png")},
                           {5, "coin_toss.m3d", FigureFile("coin.png")}});
        data->engine = &engine;
        data->game = &game;
        data->imageManager = std::make_unique<ImageManager>(&engine);
        data->gameSound = std::make_unique<GameSound>();
        // Loading the sounds needs the engine and fills its log, which is why the log is emptied
        // at the end of the set-up.
        data->gameSound->Init(&engine);
        data->soundOn = 1;
        engine.TakeCalls();
    }

    /// The progress after each of `count` menu loading steps.
    std::vector<std::int32_t> MenuSteps(int count) {
        std::vector<std::int32_t> progress;
        for (int i = 0; i < count; ++i) {
            // One call is one step, and the percentage is read straight after it, so the list
            // shows every value a loading page could draw.
            manager.InitializeLoadingManager(kModuleMenu, &menu);
            progress.push_back(manager.progressPercent);
        }
        return progress;
    }

    std::vector<std::int32_t> MatchSteps(int count) {
        std::vector<std::int32_t> progress;
        for (int i = 0; i < count; ++i) {
            manager.InitializeLoadingManager(kModuleMatch, &match);
            progress.push_back(manager.progressPercent);
        }
        return progress;
    }

    /// Loads the match to the end.
    void LoadMatch() {
        // The limit of 30 ends a load that never finishes, and the check below then reports it. A
        // manager already at 100 is not stepped at all.
        for (int i = 0; i < 30 && manager.progressPercent < 100; ++i) {
            manager.InitializeLoadingManager(kModuleMatch, &match);
        }
        ASSERT_EQ(manager.progressPercent, 100);
    }

    [[nodiscard]] bool Saved(const char* what) const {
        // Looks through the whole log, so a test that loads more than once must clear it to ask
        // about the latest release alone.
        return std::count(match.calls.begin(), match.calls.end(), what) > 0;
    }

    [[nodiscard]] std::string MusicPlays() const {
        return "play " + std::to_string(data->gameSound->menuMusic);
    }

    // The order matters at the end of a test: members are destroyed from the last to the first, so
    // the modules and managers go while the engine they were given still exists.
    ManagerEngine engine;
    Game game{&engine};
    std::unique_ptr<ICommonModuleDataBase> data = GetCommonDataRef();
    LoadingManager manager{&engine, data.get()};
    FakeMenu menu;
    FakeMatch match;
};

TEST_F(LoadingManagerTest, AFirstMenuLoadSetsUpAndRisesToAHundredWhereItStays) {
    // The first value, 10, is the set-up step that happens only once; the six loading steps
    // follow.
    EXPECT_EQ(MenuSteps(7), (std::vector<std::int32_t>{10, 28, 42, 56, 70, 84, 100}));
    EXPECT_EQ(MenuSteps(40), std::vector<std::int32_t>(40, 100)) << "no wrap back to 28";
    EXPECT_EQ(menu.menuImageIds, (std::array<std::int16_t, 4>{1000, 1001, 1002, 1003}));
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"scrollers", "init scrollers"}));
    // Both the module and the manager remember that the set-up is done. The next test relies on
    // this to skip it.
    EXPECT_EQ(menu.menuFirstLoad, 0);
    EXPECT_EQ(manager.firstLoad, 0);
    // The images were loaded in the first step after the set-up.
    EXPECT_TRUE(data->imageManager->IsGroupLoaded(kImageGroupMenu));
    EXPECT_EQ(engine.images.alive, 4);
    // The music was started again at full volume.
    const CallLog calls = engine.TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "volume " + std::to_string(data->gameSound->menuMusic) + " 100"),
              calls.end());
    // One play in 47 steps: neither the later loading steps nor the calls made at 100 start the
    // music again.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), MusicPlays()), 1);
    EXPECT_EQ(data->gameSound->menuMusicPlaying, 1);
}

TEST_F(LoadingManagerTest, ALaterMenuLoadRunsItsSixStepsAndRegistersNothing) {
    MenuSteps(7);
    manager.ReleaseLoadingManager(kModuleMenu, &menu);
    EXPECT_EQ(manager.progressPercent, 0);
    EXPECT_FALSE(data->imageManager->IsGroupLoaded(kImageGroupMenu));
    EXPECT_EQ(engine.images.alive, 0);
    // The log still holds the scroller calls of the first load, so it is cleared to show that the
    // second makes none.
    menu.calls.clear();
    engine.TakeCalls();
    // Six steps reach 100 without the 10 of the set-up, and the seventh stays there.
    EXPECT_EQ(MenuSteps(7), (std::vector<std::int32_t>{28, 42, 56, 70, 84, 100, 100}));
    // The release dropped the names with the images, and a later load does not add them back.
    EXPECT_TRUE(data->imageManager->RegisteredNames(kImageGroupMenu).empty());
    EXPECT_TRUE(menu.calls.empty());
    const CallLog calls = engine.TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), MusicPlays()), 0);
}

TEST_F(LoadingManagerTest, WithoutSoundTheMenusStartNoMusic) {
    data->soundOn = 0;
    MenuSteps(7);
    const CallLog calls = engine.TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), MusicPlays()), 0);
}

TEST_F(LoadingManagerTest, TheMenuReleaseLetsGoOfEverythingAndCanRunAgain) {
    MenuSteps(7);
    // The fake gives the cup image up once and then reports that it has none, so the second
    // release runs with nothing left to free.
    menu.holdsCupImage = true;
    manager.ReleaseLoadingManager(kModuleMenu, &menu);
    manager.ReleaseLoadingManager(kModuleMenu, &menu);
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"scrollers", "init scrollers", "cup image",
                                                    "release objects", "cup image", "release objects"}));
    EXPECT_EQ(engine.images.alive, 0);
    EXPECT_EQ(manager.step, 0);
}

TEST_F(LoadingManagerTest, AMatchReachesTwentyOnlyOnceItsAnimationsAndImagesAreIn) {
    match.animationCalls = 4;
    match.imageCalls = 2;
    // Four animation steps and two image steps each take a call of their own, and the 20 appears
    // with the sixth.
    EXPECT_EQ(MatchSteps(6), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 20}));
    // The fakes count these fields down as they are called, so the value can still be set halfway
    // through a load.
    match.commonDataCalls = 1;
    EXPECT_EQ(MatchSteps(6), (std::vector<std::int32_t>{20, 85, 90, 95, 100, 100}));
    EXPECT_EQ(manager.step, 5);
    EXPECT_EQ(MatchSteps(10), std::vector<std::int32_t>(10, 100));
    // Ten more calls at 100 must not create the statistics again, which would replace those of a
    // running match.
    EXPECT_EQ(std::count(match.calls.begin(), match.calls.end(), "statistics"), 1);
    EXPECT_EQ(match.calls.front(), "animations");
}

TEST_F(LoadingManagerTest, TheMatchStopsTheMenuMusicOnceItsAnimationsAreIn) {
    data->gameSound->PlayMenuSound();
    match.animationCalls = 2;
    // Two animation calls are needed. The music plays on after the first and stops with the one
    // that completes them.
    MatchSteps(1);
    EXPECT_EQ(data->gameSound->menuMusicPlaying, 1);
    MatchSteps(1);
    EXPECT_EQ(data->gameSound->menuMusicPlaying, 0);
}

TEST_F(LoadingManagerTest, TheTossCaptainsWearTheirSidesSkinsAndKits) {
    data->battingTeam = 4;  // India
    data->bowlingTeam = 0;  // Australia
    LoadMatch();
    Puppet* bowling = match.tossPlayers[kTossBowlingCaptain].get();
    Puppet* batting = match.tossPlayers[kTossBattingCaptain].get();
    ASSERT_NE(bowling, nullptr);
    ASSERT_NE(batting, nullptr);
    ASSERT_EQ(bowling->materialCount(), 1u);
    // textureName is the name written in the model file and shows which figure was loaded. The
    // file name of the texture itself shows what the figure wears now.
    EXPECT_EQ(bowling->GetMaterial(0)->textureName, "fair.png");
    EXPECT_EQ(bowling->GetMaterial(0)->texture->fileName, "bowler_dress_qv_australia.png");
    EXPECT_EQ(batting->GetMaterial(0)->textureName, "dusky.png");
    EXPECT_EQ(batting->GetMaterial(0)->texture->fileName, "bowler_dress_qv_india.png");
    // The figures' own textures were given back for the kits.
    EXPECT_EQ(CountOf(*engine.textures, "fair.png"), 0);
    EXPECT_EQ(CountOf(*engine.textures, "bowler_dress_qv_india.png"), 1);
    ASSERT_NE(match.tossPlayers[kTossUmpire], nullptr);
    EXPECT_EQ(match.tossPlayers[kTossUmpire]->GetMaterial(0)->textureName, "umpire.png");
    EXPECT_EQ(match.tossPlayers[kTossCoin]->GetMaterial(0)->textureName, "coin.png");

    // Released with the match: the kits go with the figures.
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    // The release empties every slot, so the texture counts below drop to 0 without the match
    // itself being destroyed.
    for (const auto& figure : match.tossPlayers) {
        EXPECT_EQ(figure, nullptr);
    }
    EXPECT_EQ(CountOf(*engine.textures, "bowler_dress_qv_india.png"), 0);
    EXPECT_EQ(CountOf(*engine.textures, "umpire.png"), 0);
}

TEST_F(LoadingManagerTest, InATestMatchBothCaptainsWearTheSweater) {
    // Both sides take the dark figure. Although the teams differ, the test match gives both the
    // same sweater in place of a team kit.
    data->battingTeam = 12;
    data->bowlingTeam = 6;
    data->testMatch = 1;
    LoadMatch();
    for (const std::size_t slot : {kTossBowlingCaptain, kTossBattingCaptain}) {
        EXPECT_EQ(match.tossPlayers[slot]->GetMaterial(0)->textureName, "dark.png");
        EXPECT_EQ(match.tossPlayers[slot]->GetMaterial(0)->texture->fileName,
                  "bowler_dress_test_side_b_sweater.png");
    }
}

TEST_F(LoadingManagerTest, AnUnknownTeamTakesTheFairFigureInItsOwnTexture) {
    data->battingTeam = 200;
    // 14 is the first number past the table of 0 to 13. With no kit for such a team, the figure
    // keeps the texture its file names.
    data->bowlingTeam = 14;
    LoadMatch();
    EXPECT_EQ(match.tossPlayers[kTossBowlingCaptain]->GetMaterial(0)->textureName, "fair.png");
    EXPECT_EQ(match.tossPlayers[kTossBowlingCaptain]->GetMaterial(0)->texture->fileName, "fair.png");
}

TEST_F(LoadingManagerTest, LeavingALoadedMatchSavesItOnceHoweverOftenItIsReleased) {
    data->quickMatch = 1;
    data->oneDayMode = 1;
    game.swipeKeysEnabled = 1;
    LoadMatch();
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    // The second release finds the progress at 0, so it does not save again, though it still goes
    // through the unloading.
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_EQ(std::count(match.calls.begin(), match.calls.end(), "save match"), 1);
    EXPECT_FALSE(Saved("save series"));
    EXPECT_EQ(game.swipeKeysEnabled, 0);
    EXPECT_EQ(data->quickMatch, 0);
    EXPECT_EQ(data->oneDayMode, 0);
    EXPECT_EQ(manager.progressPercent, 0);
    // The match release sets this back to 1, whereas a menu load leaves it at 0.
    EXPECT_EQ(manager.firstLoad, 1);
    EXPECT_EQ(match.imagesPending, 1);
    // Unloading is repeated on every release, so the module's unload functions must cope with
    // having nothing loaded.
    EXPECT_EQ(std::count(match.calls.begin(), match.calls.end(), "unload common data"), 2);
}

TEST_F(LoadingManagerTest, AMatchLeftBeforeItHasLoadedIsNotSaved) {
    // A resumed match is restored only once its loading is done; a save before that would write
    // over the saved match with the blank scorecard of the loading.
    data->quickMatch = 1;
    // Twelve steps get as far as creating the statistics but not to 100, which the two checks
    // below make certain before the release.
    MatchSteps(12);
    ASSERT_LT(manager.progressPercent, 100);
    ASSERT_TRUE(Saved("statistics"));
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_FALSE(Saved("save match"));
    // Only the save is skipped; the characters are unloaded as usual.
    EXPECT_TRUE(Saved("characters"));
}

TEST_F(LoadingManagerTest, AResumedMatchLeftBeforeItsRestoreIsNotSaved) {
    // Loaded, but the loading page has not yet read the saved match back: the scorecard is blank.
    data->quickMatch = 1;
    data->resumeFlag2 = 1;
    // The save is held back when a resume was asked for and is still pending. The last part of
    // this test shows that the pending flag alone does not hold it back.
    match.resumePending = 1;
    LoadMatch();
    ASSERT_EQ(manager.progressPercent, 100);
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_FALSE(Saved("save match"));

    // Restored: leaving it saves it.
    match.resumePending = 0;
    // The fakes' counters are used up by the first load, so each of their steps now finishes at
    // its first call.
    LoadMatch();
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_TRUE(Saved("save match"));

    // A new match whose entry flag nobody clears, as no restore is asked for, saves too.
    match.calls.clear();
    data->quickMatch = 1;
    data->resumeFlag2 = 0;
    match.resumePending = 1;
    LoadMatch();
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_TRUE(Saved("save match"));
}

TEST_F(LoadingManagerTest, TutorialsAndTheOneDayScreensSaveNothingWhileASeriesSavesItsResumeFirst) {
    // The three parts share one match and one log. The first two expect no save at all, so the log
    // need not be cleared until the third.
    data->battingTutorialRequest = 1;
    LoadMatch();
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_FALSE(Saved("save match"));

    data->battingTutorialRequest = 0;
    data->oneDayScreens = 1;
    LoadMatch();
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_FALSE(Saved("save match"));

    data->oneDayScreens = 0;
    data->testSeriesMode = 1;
    LoadMatch();
    // Cleared after loading, so that the search below sees only what the release does.
    match.calls.clear();
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    const auto series = std::find(match.calls.begin(), match.calls.end(), "save series");
    ASSERT_NE(series, match.calls.end());
    // The two saves must be neighbours and in this order; a search for each by itself would miss a
    // swap.
    EXPECT_EQ(*(series + 1), "save match");
    EXPECT_EQ(data->testSeriesMode, 0);
}

TEST_F(LoadingManagerTest, ACupMatchLeftForTheNextRoundKeepsItsOtherModes) {
    data->cupMode = 1;
    data->oneDayMode = 1;
    data->powerPlayMode = 1;
    // With this value the release clears the cup and power play modes but leaves the one-day mode
    // set. The quick match released earlier in these tests had its one-day mode cleared.
    match.requestedParam = 11;
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_EQ(data->cupMode, 0);
    EXPECT_EQ(data->oneDayMode, 1);
    EXPECT_EQ(data->powerPlayMode, 0);
}

TEST_F(LoadingManagerTest, TheMatchReleaseUnloadsItsImages) {
    data->imageManager->AddNewImage("background.tga", kImageGroupMatch);
    data->imageManager->LoadImageGroups(kImageGroupMatch);
    ASSERT_EQ(engine.images.alive, 1);
    manager.ReleaseLoadingManager(kModuleMatch, &match);
    EXPECT_EQ(engine.images.alive, 0);
    // The whole list is compared, so the order of the release is fixed too. No save is in it
    // because the match was never loaded to 100.
    EXPECT_EQ(match.calls, (std::vector<std::string>{"quads", "tutorial", "texture", "characters",
                                                     "delete statistics", "unload common data"}));
}

// The id passed in and the id the module reports must both fit. Otherwise the call returns before
// it touches the module or the progress.
TEST_F(LoadingManagerTest, OtherIdsAbsentModulesAndMismatchedIdsDoNothing) {
    manager.InitializeLoadingManager(kModuleTest, &menu);
    manager.InitializeLoadingManager(kModuleMenu, nullptr);
    manager.InitializeLoadingManager(kModuleMatch, &menu);
    manager.ReleaseLoadingManager(kModuleMatch, &menu);
    // The same menu now reports another id, so even a matching first argument is refused.
    menu.selfId = kModuleTest;
    manager.InitializeLoadingManager(kModuleMenu, &menu);
    EXPECT_TRUE(menu.calls.empty());
    EXPECT_EQ(manager.progressPercent, 0);
    // Still 1, so a later proper call would begin with the set-up.
    EXPECT_EQ(manager.firstLoad, 1);
}

TEST(TossBowlerModels, FollowTheTeamsSkinTone) {
    const char* const fair = "bowler_qv_fair.m3d";
    const char* const dusky = "bowler_qv_dusky.m3d";
    const char* const dark = "bowler_qv_dark.m3d";
    // The position in this list is the team number, 0 to 13.
    const std::array<const char*, 14> byTeam{fair, dusky, dusky, fair, dusky, fair, dark,
                                             fair, fair,  dusky, fair, dusky, dark, dark};
    for (int team = 0; team < 14; ++team) {
        EXPECT_STREQ(TossBowlerModelFor(team), byTeam[static_cast<std::size_t>(team)]) << team;
    }
    // Numbers below and above the table fall back to the fair figure instead of reading outside
    // it.
    EXPECT_STREQ(TossBowlerModelFor(-1), fair);
    EXPECT_STREQ(TossBowlerModelFor(99), fair);
}

}  // namespace
