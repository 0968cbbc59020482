// The five entry points and JNI_OnLoad: handles, the frame counter, events and their scaling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/bridge/NativeEntryPoints.h"
#include "commonSrc/core/PCFrameWork.h"
#include "game/shell/Game.h"
#include "game/shell/GameClock.h"
#include "tests/bridge/ScriptedHost.h"
#include "tests/support/FakeJni.h"
#include "tests/support/Rig.h"

namespace {

/// Calls the entry points on a fake JNI, each in its own call frame that must be left clean.
class Host {
public:
    // `host` and `jni` are initialised before this body runs, so the fake VM already exists when
    // it is handed to JNI_OnLoad, and JNI_OnLoad has run before a test can reach an entry point.
    Host() { JNI_OnLoad(jni.vm(), nullptr); }

    jint Create() {
        return Call([&](JNIEnv* env, jobject self) {
            return Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeCreateInstance(env, self);
        });
    }
    jint Init(jint handle) {
        return Call([&](JNIEnv* env, jobject self) {
            return Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeInit(env, self, handle);
        });
    }
    jint Loop(jint handle, jlong timeMs) {
        return Call([&](JNIEnv* env, jobject self) {
            return Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeLoop(env, self, handle,
                                                                                        timeMs);
        });
    }
    jint Event(jint handle, jint code, jint a, jint b) {
        return Call([&](JNIEnv* env, jobject self) {
            return Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeHandleEvent(
                env, self, handle, code, a, b);
        });
    }
    void Free(jint handle) {
        // `nativeFree` returns nothing, so the lambda answers 0 only to fit the `jint` that `Call`
        // expects from its body.
        Call([&](JNIEnv* env, jobject self) {
            Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeFree(env, self, handle);
            return 0;
        });
    }

    // Declared before `jni`, which is built from it: members are initialised in declaration order,
    // so swapping the two would hand the fake an object that does not exist yet.
    ScriptedHost host;
    FakeJni jni{host};

private:
    template <typename Body>
    jint Call(Body body) {
        // The frame is opened before the body and closed before the result is returned, so
        // whatever the entry point leaves behind is charged to this one call. The check is an
        // EXPECT because the ASSERT macros need a function that returns void.
        const jobject self = jni.BeginCall();
        const jint result = body(jni.env(), self);
        const CallLeftovers leftovers = jni.EndCall();
        EXPECT_TRUE(leftovers.Clean()) << leftovers.Describe();
        return result;
    }
};

Game* GameOf(jint handle) {
    // Null has two meanings here: the handle is unknown, or the instance is live but its game has
    // not been started. A test that cares about the difference must check the handle in another
    // way, for instance by `Loop` answering 1.
    AndroidFramework* bridge = instance_registry::Find(handle);
    return bridge != nullptr ? bridge->getPCFramework()->game.get() : nullptr;
}

TEST(OnLoad, AsksForJni14AndFailsWithoutIt) {
    ScriptedHost host;
    FakeJni jni(host);
    // The literal is JNI_VERSION_1_4, with major version 1 in the upper sixteen bits and minor
    // version 4 in the lower ones.
    EXPECT_EQ(JNI_OnLoad(jni.vm(), nullptr), 0x00010004);
    // The same fake has just succeeded, so the refused environment is all that can change the
    // answer. The -1 is JNI's general error code, and a null VM has to give it too instead of
    // being dereferenced.
    jni.RefuseEnvironments(true);
    EXPECT_EQ(JNI_OnLoad(jni.vm(), nullptr), -1);
    EXPECT_EQ(JNI_OnLoad(nullptr, nullptr), -1);
}

TEST(Handles, AreSmallDistinctTokensThatDieWithFree) {
    Host host;
    const jint first = host.Create();
    const jint second = host.Create();
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    // One global reference per live instance, and none held by JNI_OnLoad itself, or the count
    // would be above 2.
    EXPECT_EQ(host.jni.GlobalReferences(), 2);

    host.Free(first);
    EXPECT_EQ(instance_registry::Find(first), nullptr);
    // From here the first handle is dead. Each entry point has to look it up, find nothing and
    // answer 0, and a second `Free` must do nothing.
    EXPECT_EQ(host.Loop(first, 1000), 0);
    EXPECT_EQ(host.Event(first, kHostPointerDown, 1, 1), 0);
    EXPECT_EQ(host.Init(first), 0);
    host.Free(first);
    // The second instance still answers 1, so the calls on the dead handle did not disturb it.
    EXPECT_EQ(host.Loop(second, 1000), 1);
    host.Free(second);
    EXPECT_EQ(host.jni.GlobalReferences(), 0);
}

TEST(Handles, UnknownOnesAreIgnored) {
    Host host;
    // Zero, a negative value and a number that was never handed out take the same path. The empty
    // call list below shows that none of them reached the host object either.
    for (const jint unknown : {0, -1, 987654}) {
        EXPECT_EQ(host.Init(unknown), 0);
        EXPECT_EQ(host.Loop(unknown, 5), 0);
        EXPECT_EQ(host.Event(unknown, kHostKey, kHostBackKey, 0), 0);
        host.Free(unknown);
    }
    EXPECT_TRUE(host.host.calls.empty());
}

TEST(Handles, CachedMethodsMissingAtCreationAreSkipped) {
    Host host;
    host.jni.HideMethod("openLinkInBrowser");
    const jint handle = host.Create();
    // The method is visible again before the upcall is made. A lookup at call time would now
    // succeed and be recorded, so an empty record shows that the method was looked up when the
    // instance was created.
    host.jni.ShowAllMethods();
    // The upcall is made directly on the bridge and not through `Host::Call`, so the test opens
    // and closes the call frame itself.
    host.jni.BeginCall();
    instance_registry::Find(handle)->openLinkInBrowser("https://example.org/");
    EXPECT_TRUE(host.jni.EndCall().Clean());
    EXPECT_TRUE(host.host.CallsOf(HostMethod::kOpenLinkInBrowser).empty());
    host.Free(handle);
}

TEST(FrameCounter, CountsFramesPerSecondOfHostTimeAndRestartsWhenTheClockGoesBack) {
    Host host;
    const jint handle = host.Create();
    AndroidFramework* bridge = instance_registry::Find(handle);
    struct Step {
        jlong timeMs;
        std::int32_t thisSecond;
        std::int32_t lastSecond;
        std::uint64_t windowStart;
    };
    // Each step builds on the one before, so their order matters. At 5999 the window is 999 ms old
    // and the third frame still belongs to it. At 6000 it is 1000 ms old: the 3 moves to the last
    // second and this frame is the first of a new window. The final -1 is held as the largest
    // unsigned 64-bit value and also opens a new window, which closes the previous one with 2
    // frames.
    const Step steps[] = {
        {5000, 1, 0, 5000}, {5500, 2, 0, 5000},
        {5999, 3, 0, 5000}, {6000, 1, 3, 6000},
        {4000, 1, 1, 4000},  // backwards: a new window on this frame
        {4001, 2, 1, 4000}, {-1, 1, 2, static_cast<std::uint64_t>(-1)},
    };
    for (const Step& step : steps) {
        // `Init` is not called in this test: `Loop` answers 1 and counts frames for a live handle
        // even without a game.
        EXPECT_EQ(host.Loop(handle, step.timeMs), 1);
        EXPECT_EQ(bridge->framesThisSecond, step.thisSecond) << step.timeMs;
        EXPECT_EQ(bridge->framesLastSecond, step.lastSecond) << step.timeMs;
        EXPECT_EQ(bridge->secondStartMs, step.windowStart) << step.timeMs;
    }
    host.Free(handle);
}

TEST(Events, BeforeInitAreDroppedAndInitThenStartsTheGame) {
    Host host;
    const jint handle = host.Create();
    // The answer is 1 because the handle is live. It does not say that the event reached a game,
    // and at this point there is none.
    EXPECT_EQ(host.Event(handle, kHostPointerDown, 100, 100), 1);
    EXPECT_EQ(host.Event(handle, kHostPointerUp, 100, 100), 1);
    EXPECT_EQ(host.Event(handle, kHostKey, kHostBackKey, 0), 1);
    EXPECT_EQ(host.Event(handle, kHostSurfaceCreated, 0, 0), 1);
    EXPECT_EQ(host.Event(handle, kHostResume, 0, 0), 1);
    EXPECT_EQ(host.Loop(handle, 10), 1);
    EXPECT_EQ(GameOf(handle), nullptr);
    // The back key sent above must not be taken as the end of a game that never started.
    EXPECT_TRUE(host.host.CallsOf(HostMethod::kNotifyCompletion).empty());

    EXPECT_EQ(host.Init(handle), 1);
    Game* game = GameOf(handle);
    ASSERT_NE(game, nullptr);
    // A pointer event that had been queued instead of dropped would show up here, once the game
    // exists.
    EXPECT_EQ(game->touchPhase, kTouchPhaseNone);
    EXPECT_EQ(game->touchPressed, 0);
    // A second start keeps the running game.
    EXPECT_EQ(host.Init(handle), 1);
    // The address is unchanged, so pointers into the game taken before a repeated `Init` stay
    // valid.
    EXPECT_EQ(GameOf(handle), game);
    host.Free(handle);
    // Neither `Init` may take a global reference that `Free` does not give back.
    EXPECT_EQ(host.jni.GlobalReferences(), 0);
}

class RunningGame : public ::testing::Test {
protected:
    void SetUp() override {
        // The handle exists only after a successful start. A fatal failure in SetUp makes
        // GoogleTest skip the test body, so tests can use `bridge` and `game` without checking
        // them.
        ASSERT_TRUE(rig.Start()) << rig.error();
        bridge = instance_registry::Find(rig.handle());
        ASSERT_NE(bridge, nullptr);
        game = bridge->getPCFramework()->game.get();
        ASSERT_NE(game, nullptr);
        // Set explicitly so that the touch checks do not depend on the value the start of the game
        // leaves here.
        game->clicksDisabled = 0;
    }

    Rig rig;
    // Both pointers are borrowed: the instance behind the rig's handle owns the objects, and they
    // must not be used after it is freed.
    AndroidFramework* bridge = nullptr;
    Game* game = nullptr;
};

TEST_F(RunningGame, PointerEventsArriveScaledToTheVirtualScreen) {
    rig.Event(kHostSurfaceSize, 1280, 720);
    rig.Event(kHostSurfaceSizeToo, 1280, 720);
    // Host pixels map to a virtual screen of 480 by 320: 640 * 480 / 1280 = 240 and 360 * 320 /
    // 720 = 160.
    rig.Event(kHostPointerDown, 640, 360);
    EXPECT_EQ(game->touchX, 240);
    EXPECT_EQ(game->touchY, 160);
    EXPECT_EQ(game->touchPhase, kTouchPhaseDown);
    rig.Event(kHostPointerDrag, 1279, 719);
    // The last pixel checks the rounding: 1279 * 480 / 1280 is 479.6 and must be cut to 479, since
    // 480 would lie outside the virtual screen. A drag is stored in its own pair of fields, apart
    // from the position of the press.
    EXPECT_EQ(game->touchMoveX, 479);
    EXPECT_EQ(game->touchMoveY, 319);
    EXPECT_EQ(game->touchPhase, kTouchPhaseMoved);
    rig.Event(kHostPointerUp, 0, 0);
    EXPECT_EQ(game->touchX, 0);
    EXPECT_EQ(game->touchPhase, kTouchPhaseUp);
}

TEST_F(RunningGame, WithoutASurfaceSizePointerEventsAreDropped) {
    // The surface size is the divisor of the scaling, so with a zero size there is no position to
    // compute and the event must not reach the game.
    rig.Event(kHostSurfaceSize, 0, 0);
    rig.Event(kHostPointerDown, 10, 10);
    EXPECT_EQ(game->touchPhase, kTouchPhaseNone);
    EXPECT_EQ(game->touchPressed, 0);
    rig.Event(kHostSurfaceSize, 960, 640);
}

TEST_F(RunningGame, TheBackKeyEndsTheGameOnlyWhileItAllowsExit) {
    game->allowExit = 0;
    rig.Key(kHostBackKey);
    EXPECT_FALSE(bridge->completed);
    game->allowExit = 1;
    // Exit is allowed by now, so only the key code can hold the game back. The first press tested
    // the opposite case, the right key without permission.
    rig.Key(kHostBackKey - 1);
    EXPECT_FALSE(bridge->completed);
    EXPECT_EQ(rig.host().CountOf(HostMethod::kNotifyCompletion), 0);

    rig.Key(kHostBackKey);
    EXPECT_TRUE(bridge->completed);
    EXPECT_EQ(rig.host().CountOf(HostMethod::kNotifyCompletion), 1);

    // No more frames run once completed; events are still delivered.
    const std::uint32_t before = currT;
    rig.Frame(3);
    // `currT` moves with each game tick, so its standing still over three frames shows that the
    // game did not run.
    EXPECT_EQ(currT, before);
    rig.Down({100, 50});
    EXPECT_EQ(game->touchPhase, kTouchPhaseDown);
}

TEST_F(RunningGame, ResumeResetsTheGameClockToNow) {
    rig.Frame(2);
    rig.clock().Jump(5000);
    rig.Event(kHostResume, 0, 0);
    const auto now = static_cast<std::uint32_t>(rig.clock().ReadMs());
    // Both times must be moved. If only `currT` were set, the 5000 ms spent away would appear as
    // elapsed time between the two.
    EXPECT_EQ(currT, now);
    EXPECT_EQ(lastT, now);
}

}  // namespace
