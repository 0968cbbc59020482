// The game object's start-up and per-frame tick: title frames, boot screen, module creation, the
// frame clock, the touch edges and taps, the frame counter and allow-exit.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Quad.h"
#include "game/shell/ChangeModuleParams.h"
#include "game/shell/CommonModuleData.h"
#include "game/shell/LoadingRing.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleHandler.h"
#include "game/shell/ModuleId.h"
#include "game/shell/ProgramModule.h"
#include "tests/shell/GameFixture.h"

namespace {

// The background colour is set before the frame begins, which is why its line comes first.
const DrawLog kTitleFrame{"colour 0 0 0 0", "begin", "2d", "image titlescreen_1.png 0 0", "end2d", "end"};

/// A module that logs its update (with the game's tap flag as it sees it) and its passes into the
/// engine's draw log.
class CountingModule : public IProgramModule {
public:
    explicit CountingModule(DrawLog& log) : log_(log) {}
    int _modSpecific_Initialize(int /*param*/, int* /*extra*/) override { return 0; }
    int _modSpecific_LoadModule() override { return 0; }
    void _modSpecific_Reset() override {}
    int _modSpecific_Update(int /*value*/) override {
        // Reads the flag through the shared data during the update itself, so the log shows
        // whether the tap was set before or after the module ran.
        log_.emplace_back(commonData->game->tapped != 0 ? "module update tapped" : "module update");
        return 0;
    }
    void _modSpecific_Render3D() override { log_.emplace_back("module 3d"); }
    void _modSpecific_Render2D() override { log_.emplace_back("module 2d"); }
    int GetSelfID() override { return kModuleMenu; }
    std::unique_ptr<IChangeModuleParams> RetrieveChangeParamsFor(int /*newId*/) override { return nullptr; }
    int PutChangeParams(int /*oldId*/, IChangeModuleParams* /*params*/) override { return 0; }

private:
    DrawLog& log_;
};

class CountingFactory : public IModuleFactoryBase {
public:
    explicit CountingFactory(DrawLog& log) : log_(log) {}
    std::unique_ptr<IProgramModule> GetProgramModulePtr(int id) override {
        // Other ids get null, which the handler treats as a module that doesn't exist.
        return id == kModuleMenu ? std::make_unique<CountingModule>(log_) : nullptr;
    }
    int GetNumModules() override { return kModuleSlots; }
    int GetDefaultModuleNumber() override { return kModuleMenu; }

private:
    DrawLog& log_;
};

class GameTickTest : public GameTest {
protected:
    void SetUp() override { game->Init(); }
    /// Runs the five start-up ticks, then gives the handler a menu that logs what it is asked to do.
    void StartWithCountingMenu() {
        // The fifth tick makes the game's own handler, which must exist before it can be
        // initialised again with the counting factory. What those ticks and the switch drew is
        // then discarded, so a test's log starts empty.
        Ticks(5);
        game->moduleHandler->InitializeModuleHandler(
            &engine, game.get(), std::make_unique<CountingFactory>(engine.drawLog), GetCommonDataRef());
        TakeDraws();
    }
};

TEST_F(GameTickTest, InitPreparesTheShell) {
    EXPECT_EQ(engine.requestedLayouts, (std::vector<unsigned>{1}));
    // The host sees bare names, whereas the game's archiveNames keep them with a "res/" prefix.
    // cricket.dat is selected a second time at the end, so the list is one longer than the archive
    // count.
    EXPECT_EQ(host.selectedArchives,
              (std::vector<std::string>{"extradata.dat", "cricket.dat", "stadium.dat", "effects_vfx.dat",
                                        "multitexture.dat", "", "cricket.dat"}));
    EXPECT_EQ(engine.resourceManager->ArchiveCount(), 6);
    EXPECT_EQ(game->archiveNames[0], "res/cricket.dat");
    EXPECT_EQ(game->archiveNames[2], "");
    EXPECT_EQ(game->archiveNames[4], "res/multitexture.dat");
    EXPECT_EQ(game->archiveNames[5], "");
    EXPECT_EQ(TakeDraws(), (DrawLog{"overlay", "light 0"}));

    const auto nameOf = [](const std::unique_ptr<C2DImage>& image) {
        // The downcast holds because the fake engine's image manager creates nothing but
        // RecordingImage objects.
        return static_cast<const RecordingImage&>(*image).name;
    };
    EXPECT_EQ(nameOf(game->titleImage), "titlescreen_1.png");
    EXPECT_EQ(nameOf(game->backgroundImage), "background.png");
    EXPECT_EQ(nameOf(game->overlayImage), "common_trans_02.png");

    ASSERT_NE(game->loadingRingQuad, nullptr);
    ASSERT_NE(game->loadingQuad2, nullptr);
    ASSERT_NE(game->blankQuad, nullptr);
    for (const Quad* quad : {game->loadingRingQuad.get(), game->loadingQuad2.get()}) {
        EXPECT_TRUE(quad->ownBlend);
        for (const auto& colour : quad->cornerColours) {
            EXPECT_EQ(colour, (Quad::Colour{kFixedOne, kFixedOne, kFixedOne, kFixedOne}));
        }
    }
    EXPECT_EQ(game->renderer, engine.renderer);
    EXPECT_EQ(game->timer, engine.timer);
    EXPECT_EQ(game->clicksDisabled, 1);
    EXPECT_EQ(game->titleShowing, 1);
    EXPECT_EQ(game->allowExit, 1);
}

TEST(GameInit, LayoutFollowsTheScreenWidth) {
    const struct {
        int width;
        // An empty list means that Init must not ask for a layout at all: 800 and 0 match no known
        // width, and the engine's current layout is left alone.
        std::vector<unsigned> layouts;
    } cases[] = {{1024, {0}}, {960, {0}}, {480, {1}}, {800, {}}, {0, {}}};
    for (const auto& c : cases) {
        RecordingHost host;
        FakeEngine engine;
        // The width has to be set before Init, which chooses the layout from it. A new engine for
        // each case keeps requests from piling up in one list.
        engine.fakeRenderer().width = c.width;
        Game game(&engine);
        game.Init();
        EXPECT_EQ(engine.requestedLayouts, c.layouts) << "width " << c.width;
    }
}

TEST_F(GameTickTest, StartUpShowsTitleThenBootScreenThenCreatesTheModules) {
    // Drops the "overlay" and "light 0" lines that Init logged in SetUp.
    TakeDraws();
    for (int tick = 1; tick <= 3; ++tick) {
        game->Tick();
        EXPECT_EQ(TakeDraws(), kTitleFrame) << "tick " << tick;
        EXPECT_EQ(launchCounter, tick);
        EXPECT_EQ(game->allowExit, 1);
    }

    // The fourth tick draws the boot screen: no colour line, and the ring quad on top of the title
    // picture. The modules must not exist yet, so this picture is on show while the next tick
    // creates them.
    game->Tick();
    EXPECT_EQ(TakeDraws(), (DrawLog{"begin", "2d", "image titlescreen_1.png 0 0", "quad 433 293 26 25 0",
                                    "end2d", "end"}));
    EXPECT_EQ(game->moduleHandler, nullptr);
    EXPECT_EQ(game->allowExit, 1);
    EXPECT_EQ(game->started, 1);
    EXPECT_EQ(game->startGate, 0);

    // The fifth tick spends itself on creating the modules and draws nothing, so the boot screen
    // is the last thing drawn during the load.
    game->Tick();
    EXPECT_EQ(TakeDraws(), DrawLog{});
    ASSERT_NE(game->moduleHandler, nullptr);
    EXPECT_EQ(game->allowExit, 0);
    // The game starts in the menus, which load behind the loading screen.
    ASSERT_NE(game->moduleHandler->currentModule, nullptr);
    EXPECT_EQ(game->moduleHandler->currentModule->GetSelfID(), kModuleMenu);

    game->Tick();
    // The angle is 10 because the boot screen drew the ring at 0 and then advanced it; the loading
    // screen carries on from the same quad.
    EXPECT_EQ(TakeDraws(), (DrawLog{"begin", "2d", "quad 433 293 26 25 10", "end2d", "end"}));
    EXPECT_EQ(game->allowExit, 0);
}

TEST_F(GameTickTest, BootScreenByLayoutAndTitle) {
    // Layout 0 moves and enlarges the ring, and a cleared titleShowing swaps the title picture for
    // the background. The two are independent inputs to the same boot screen.
    engine.layout = 0;
    game->titleShowing = 0;
    Ticks(3);
    TakeDraws();
    game->Tick();
    EXPECT_EQ(TakeDraws(),
              (DrawLog{"begin", "2d", "image background.png 0 0", "quad 952 718 43 43 0", "end2d", "end"}));
    // The log above says 0 while the quad now says 10: the ring is turned after it is drawn, ready
    // for the next frame.
    EXPECT_EQ(game->loadingRingQuad->rotationAngles[2], 10 * kFixedOne);
}

TEST(LoadingRing, TurnsTenDegreesAndStartsAgainPast360) {
    // 360 is still a valid result, so 350 gives 360. Past it the angle restarts at 0 and does not
    // wrap: 355 + 10 = 365 gives 0, not 5.
    const struct { int from, to; } cases[] = {{0, 10}, {340, 350}, {350, 360}, {360, 0}, {355, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextLoadingRingAngle(c.from * kFixedOne), c.to * kFixedOne) << "from " << c.from;
    }
}

TEST_F(GameTickTest, ModuleCreationWaitsForASlideToEnd) {
    // Stops right after the boot screen, one tick before the modules would be created.
    Ticks(4);
    game->updateSuspended = 1;
    Ticks(2);
    EXPECT_EQ(game->moduleHandler, nullptr);
    // Exit is already disallowed while creation is still waiting, so allowExit can't be used as a
    // sign that the handler exists.
    EXPECT_EQ(game->allowExit, 0);
    EXPECT_EQ(game->modulesPending, 1);

    game->updateSuspended = 0;
    game->Tick();
    EXPECT_NE(game->moduleHandler, nullptr);
    EXPECT_EQ(game->modulesPending, 0);
}

TEST_F(GameTickTest, RunningFramesUpdateUnlessSuspendedAndAlwaysRender) {
    StartWithCountingMenu();
    game->Tick();
    EXPECT_EQ(TakeDraws(), (DrawLog{"module update", "module 3d", "module 2d"}));
    // Suspension skips the update but not the two render passes, so the module stays on screen.
    game->updateSuspended = 1;
    game->Tick();
    EXPECT_EQ(TakeDraws(), (DrawLog{"module 3d", "module 2d"}));
}

TEST_F(GameTickTest, AClockSetBackGivesAFrameOfNoTimeAndTheNextFramesGoOnFromIt) {
    ManualTimer& clock = engine.fakeTimer();
    clock.nowMs = 50'000'000;
    game->Tick();
    // The steps are one millisecond, one hour and 2^31 ms. The last is the edge case: as a signed
    // 32-bit difference it is the most negative value, so it must still count as backwards.
    for (const std::int64_t back : {std::int64_t{1}, std::int64_t{3'600'000}, std::int64_t{1} << 31}) {
        clock.nowMs += 33;
        game->Tick();
        ASSERT_EQ(engine.frameDeltaMs, 33);
        // In the first round the clock goes from 50,000,033 to 50,000,032. The delta is 0 rather
        // than -1, and the base moves back too, so 50,000,063 then gives 31 and not 30.
        clock.nowMs -= back;
        game->Tick();
        EXPECT_EQ(engine.frameDeltaMs, 0) << back << " ms back";
        clock.nowMs += 31;
        game->Tick();
        EXPECT_EQ(engine.frameDeltaMs, 31) << back << " ms back";
    }
}

TEST_F(GameTickTest, FrameDeltaIsTheClockDifferenceAndTheFirstIsTheWholeClock) {
    ManualTimer& clock = engine.fakeTimer();
    // The fixture reset the game clock to 0, so the first difference is the full reading.
    clock.nowMs = 5'000'123;
    game->Tick();
    EXPECT_EQ(engine.frameDeltaMs, 5'000'123);
    clock.nowMs += 16;
    game->Tick();
    EXPECT_EQ(engine.frameDeltaMs, 16);
    EXPECT_EQ(currT, 5'000'139u);
    // The tick ends with lastT caught up to currT, 5,000,123 + 16, which makes it the base for the
    // next difference.
    EXPECT_EQ(lastT, 5'000'139u);

    // Only the low 32 bits are kept: a clock crossing 2^32 still gives the short frame.
    clock.nowMs = (std::int64_t{1} << 32) - 10;
    game->Tick();
    // The clock is now 2^32 + 23, whose low 32 bits are 23. Unsigned subtraction wraps: 23 - (2^32
    // - 10) is 33 modulo 2^32.
    clock.nowMs += 33;
    game->Tick();
    EXPECT_EQ(engine.frameDeltaMs, 33);

    // After a pause the host resets the clock to the time of day.
    clock.nowMs = 90'000'000;
    // The reset replaces the remembered time. Without it the next delta would be measured from 23
    // and come out as 89,999,977 ms.
    ResetGameClock(89'999'990);
    game->Tick();
    EXPECT_EQ(engine.frameDeltaMs, 10);
}

TEST_F(GameTickTest, EdgeFlagsOutliveTheTitleTicksAndClearFromTheFourth) {
    // Init leaves clicks disabled, and a disabled game drops the touch before any flag is set.
    game->clicksDisabled = 0;
    Touch(kTouchDown, 50, 60);
    // The three title ticks leave the flags alone, so a touch made during them is still pending
    // when the fourth tick runs and clears it.
    Ticks(3);
    EXPECT_EQ(game->touchPressed, 1);
    game->Tick();
    EXPECT_EQ(game->touchPressed, 0);

    const struct {
        TouchAction action;
        // A pointer to member lets one loop check each action against its own flag.
        std::uint8_t Game::*flag;
    } edges[] = {{kTouchDown, &Game::touchPressed},
                 {kTouchUp, &Game::touchReleased},
                 {kTouchMoved, &Game::touchMoved}};
    for (const auto& e : edges) {
        game->clicksDisabled = 0;  // The menus' loading screen disables them.
        Touch(e.action, 10, 10);
        EXPECT_EQ((*game).*(e.flag), 1) << "action " << e.action;
        game->Tick();
        EXPECT_EQ((*game).*(e.flag), 0) << "action " << e.action;
    }
}

TEST_F(GameTickTest, TapNeedsATickThatSawTheFingerDown) {
    StartWithCountingMenu();
    game->clicksDisabled = 0;

    Touch(kTouchDown, 10, 10);
    // This tick is what raises touchActive. A tap is a release that finds it raised, so the finger
    // has to be seen down by a tick first.
    game->Tick();
    EXPECT_EQ(game->touchActive, 1);
    // A small move between down and up does not cancel the tap.
    Touch(kTouchMoved, 12, 10);
    game->Tick();
    EXPECT_EQ(game->tapped, 0);
    Touch(kTouchUp, 12, 10);
    game->Tick();
    EXPECT_EQ(game->tapped, 1);
    EXPECT_EQ(game->releaseEdge, 1);
    EXPECT_EQ(game->touchActive, 0);
    game->Tick();  // Still lifted: the tap lasts one tick.
    EXPECT_EQ(game->tapped, 0);
    EXPECT_EQ(game->releaseEdge, 0);

    // Down and up between two ticks: both edges, but no tap.
    Touch(kTouchDown, 10, 10);
    Touch(kTouchUp, 10, 10);
    EXPECT_EQ(game->touchPressed, 1);
    EXPECT_EQ(game->touchReleased, 1);
    // The phase is already up when this tick looks, and touchActive was never raised, so there is
    // no press to complete.
    game->Tick();
    EXPECT_EQ(game->tapped, 0);
}

TEST_F(GameTickTest, TapIsSeenByTheModuleUpdateOfItsTick) {
    StartWithCountingMenu();
    game->clicksDisabled = 0;
    Touch(kTouchDown, 10, 10);
    game->Tick();
    Touch(kTouchUp, 10, 10);
    game->Tick();
    // The tapped line belongs to the second tick: the flag is worked out before the module
    // updates, so a module reacts to a tap without a frame of delay.
    EXPECT_EQ(TakeDraws(), (DrawLog{"module update", "module 3d", "module 2d", "module update tapped",
                                    "module 3d", "module 2d"}));
}

TEST_F(GameTickTest, FrameCounterCountsTicksPerSecond) {
    ManualTimer& clock = engine.fakeTimer();
    clock.nowMs = 0;
    // Puts the start of the counted second on the same zero as the clock, so the limit falls at
    // exactly 1000 ms.
    game->fpsSecondStart = 0;
    Ticks(3);  // Title ticks count nothing.
    EXPECT_EQ(game->fpsFrameCount, 0);
    // Ten ticks at 99, 198 and so on up to 990 ms stay inside the first second.
    for (int i = 0; i < 10; ++i) {
        clock.nowMs += 99;
        game->Tick();
    }
    EXPECT_EQ(game->fpsFrameCount, 10);  // Last tick at 990 ms.
    clock.nowMs = 1000;
    // At 1000 ms the second is full: the ten counted ticks move to fpsLastCount, and this tick is
    // the first of the new second, so the count restarts at 1, not 0.
    game->Tick();
    EXPECT_EQ(game->fpsLastCount, 10);
    EXPECT_EQ(game->fpsFrameCount, 1);
    EXPECT_EQ(game->fpsSecondStart, 1000u);
}

TEST_F(GameTickTest, BrowserLinksOpenTheConfiguredAddresses) {
    game->GotoBecomeAFanPage();
    game->GotoMoreGamesAppStore();
    EXPECT_EQ(host.openedLinks, (std::vector<std::string>{ORV_FAN_PAGE_URL, ORV_STORE_PAGE_URL}));
}

TEST(GameWithoutServices, StartsAndRunsWithoutCrashing) {
    // The counter is shared by the whole process and this test doesn't use the fixture that resets
    // it. A value left by an earlier test would skip start-up ticks.
    launchCounter = 0;
    Engine bare;  // An engine whose start-up failed before any service was made.
    Game game(&bare);
    game.Init();
    game.GotoBecomeAFanPage();  // No host installed either.
    InputEvent event;
    event.action = kTouchDown;
    game.clicksDisabled = 0;
    // With swipe keys on, the touches below also take the path that presses keys, here without an
    // input manager.
    game.swipeKeysEnabled = 1;
    for (const TouchAction action : {kTouchDown, kTouchMoved, kTouchUp}) {
        event.action = action;
        game.HandleEvent(kInputEventTouch, &event);
    }
    // Eight ticks cover three title frames, the boot screen, module creation on the fifth and
    // three running frames.
    for (int i = 0; i < 8; ++i) {
        game.Tick();
    }
    ASSERT_NE(game.moduleHandler, nullptr);
    ASSERT_NE(game.moduleHandler->currentModule, nullptr);
    EXPECT_EQ(game.moduleHandler->currentModule->GetSelfID(), kModuleMenu);

    // A game with no engine at all has nothing to check afterwards; the calls just have to return.
    Game detached(nullptr);
    detached.Init();
    detached.Tick();
    detached.HandleEvent(kInputEventTouch, &event);
}

}  // namespace
