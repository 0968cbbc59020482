// The frame driver and the engine it starts: services, the layout, and the texture rebuild after
// the host re-creates its GL surface.

#include <gtest/gtest.h>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"
#include "commonSrc/core/LogManager.h"
#include "commonSrc/core/PCEngine.h"
#include "commonSrc/core/PCFileManager.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/core/ZPLTimer.h"
#include "commonSrc/render/PC2DImage.h"
#include "commonSrc/render/PCOGLESRenderer.h"
#include "commonSrc/render/Texture.h"
#include "commonSrc/render/TextureManager.h"
#include "game/shell/Game.h"
#include "game/shell/GameClock.h"
#include "tests/support/Rig.h"

namespace {

class FrameDriver : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.Start()) << rig.error();
        // The lookup result is used unchecked, which is sound only because the ASSERT above has
        // already stopped a failed start.
        frameWork = instance_registry::Find(rig.handle())->getPCFramework();
        ASSERT_NE(frameWork, nullptr);
        engine = frameWork->engine.get();
        ASSERT_NE(engine, nullptr);
    }

    /// Runs one frame; true when it was a game tick, which alone moves the game clock.
    bool FrameWasTick() {
        // This relies on host time advancing from frame to frame: a tick that set `currT` to the
        // value it already had would be reported as no tick.
        const std::uint32_t before = currT;
        rig.Frame();
        return currT != before;
    }

    static RigOptions Drawing() {
        RigOptions options;
        options.draw = true;
        return options;
    }

    // `Drawing` is static because it is called while the fixture's own members are still being
    // initialised. The two pointers below are filled in by SetUp and belong to the instance the
    // rig started.
    Rig rig{Drawing()};
    PCFrameWork* frameWork = nullptr;
    Engine* engine = nullptr;
};

TEST_F(FrameDriver, StartsEveryServiceAndAlwaysReportsTheSmallLayout) {
    EXPECT_NE(engine->fileManager, nullptr);
    EXPECT_NE(engine->logManager, nullptr);
    EXPECT_NE(engine->timer, nullptr);
    EXPECT_NE(engine->renderer, nullptr);
    EXPECT_NE(engine->resourceManager, nullptr);
    EXPECT_NE(engine->inputManager, nullptr);
    EXPECT_NE(engine->soundManager, nullptr);
    EXPECT_NE(engine->textureManager, nullptr);
    EXPECT_NE(engine->imageManager2D, nullptr);
    EXPECT_NE(engine->stringManager, nullptr);
    EXPECT_NE(engine->animationManager, nullptr);
    EXPECT_NE(frameWork->game, nullptr);
    EXPECT_EQ(engine->frameDeltaMs, 0);
    // This is the state with no rebuild under way. A new surface sets `reloadFrame` back to 0 and
    // `texturesToReload` to the number of textures.
    EXPECT_EQ(frameWork->reloadFrame, 3);
    EXPECT_EQ(frameWork->texturesToReload, 0);
    EXPECT_EQ(engine->GetDeviceId(), 1U);
    // Setting another id must have no effect, so code that asks for the device always gets the
    // small layout.
    engine->SetDeviceId(0);
    EXPECT_EQ(engine->GetDeviceId(), 1U);
    EXPECT_TRUE(FrameWasTick());
}

TEST_F(FrameDriver, ANewSurfaceRebuildsOneTexturePerFrameFromTheLastAfterTwoFrames) {
    rig.Frame(6);
    TextureManager& textures = *engine->textureManager;
    const int count = textures.size();
    // With no textures the countdown below would have nothing to count and the test would prove
    // little, so it stops here.
    ASSERT_GT(count, 0);
    // Moves the renderer off its starting state. Without this the blend check after the new
    // surface would pass even if nothing had been reset.
    engine->renderer->SetBlendMode(render_mode::kBlendAlpha);

    rig.LoseSurface();
    // The renderer set GL up again, back to its starting states.
    EXPECT_EQ(engine->renderer->blendMode(), render_mode::kBlendOff);
    EXPECT_EQ(frameWork->texturesToReload, count);
    EXPECT_EQ(frameWork->reloadFrame, 0);
    // The two pictures exist only while the rebuild runs. They are gone again after the frame that
    // rebuilds the last texture.
    EXPECT_NE(frameWork->iconImage, nullptr);
    EXPECT_NE(frameWork->resumingImage, nullptr);

    // With 5 textures, frames 1 and 2 leave the count at 5, frame 3 brings it to 4 and frame 7 to
    // 0. None of these 7 frames is a game tick, so game time stands still throughout, and frame 8
    // ticks again.
    for (int frame = 1; frame <= count + 2; ++frame) {
        EXPECT_FALSE(FrameWasTick()) << frame;
        const int rebuilt = frame <= 2 ? 0 : frame - 2;
        EXPECT_EQ(frameWork->texturesToReload, count - rebuilt) << frame;
    }
    EXPECT_EQ(frameWork->iconImage, nullptr);
    EXPECT_EQ(frameWork->resumingImage, nullptr);
    EXPECT_TRUE(FrameWasTick());
    // Every picture that could be read has a texture of the new context again.
    for (int i = 0; i < textures.size(); ++i) {
        if (const Texture* texture = textures.getAt(i);
            texture != nullptr && texture->originalImageWidth > 0) {
            EXPECT_NE(texture->glName, 0U) << texture->fileName;
        }
    }
}

TEST_F(FrameDriver, ASecondNewSurfaceDuringARebuildStartsItAgain) {
    rig.Frame(6);
    rig.LoseSurface();
    // Two waiting frames and two rebuilding ones, so the second surface arrives part of the way
    // through. Textures already rebuilt belong to the lost context, which is why the count has to
    // return to the full number and not carry on.
    rig.Frame(4);
    rig.LoseSurface();
    EXPECT_EQ(frameWork->texturesToReload, engine->textureManager->size());
    EXPECT_EQ(frameWork->reloadFrame, 0);
    int frames = 0;
    // The limit turns a rebuild that never finishes into a failed frame count instead of a test
    // that hangs.
    while (frameWork->texturesToReload > 0 && frames < 1000) {
        rig.Frame();
        ++frames;
    }
    // The full price is paid again: two waiting frames plus one for each texture.
    EXPECT_EQ(frames, engine->textureManager->size() + 2);
    EXPECT_TRUE(FrameWasTick());
}

TEST_F(FrameDriver, FreeDuringARebuildReleasesEverything) {
    rig.Frame(6);
    rig.LoseSurface();
    // The third frame is the first that rebuilds a texture, so `Free` arrives in the middle of the
    // work.
    rig.Frame(3);
    rig.Free();
    // `frameWork` and `engine` belonged to the freed instance, so the checks after `Free` go
    // through the rig alone.
    EXPECT_EQ(rig.jni().GlobalReferences(), 0);
    EXPECT_EQ(rig.uncleanCalls(), 0);
}

TEST(FrameDriverParts, ANewSurfaceWithNoTexturesOnlySetsUpGlAgain) {
    PCFrameWork frameWork;
    frameWork.engine = std::make_unique<PCEngine>();
    ASSERT_EQ(frameWork.engine->Init(), 1);
    // The engine has to be created and initialised first, because the game is given a raw pointer
    // to it.
    frameWork.game = std::make_unique<Game>(frameWork.engine.get());
    frameWork.engine->renderer->SetBlendMode(render_mode::kBlendAlpha);
    frameWork.renderSurfaceCreated();
    EXPECT_EQ(frameWork.engine->renderer->blendMode(), render_mode::kBlendOff);
    // With nothing to rebuild, the countdown must not start and its pictures must not be loaded,
    // while GL is still set up again.
    EXPECT_EQ(frameWork.texturesToReload, 0);
    EXPECT_EQ(frameWork.iconImage, nullptr);
    frameWork.Free();
    EXPECT_EQ(frameWork.engine, nullptr);
    EXPECT_EQ(frameWork.game, nullptr);
}

TEST(FrameDriverParts, WithoutAnEngineNothingHappens) {
    PCFrameWork frameWork;
    // Each call has to notice the missing engine by itself. `Free` runs twice to show that it also
    // accepts a framework that is already empty.
    frameWork.renderSurfaceCreated();
    frameWork.Loop();
    EXPECT_FALSE(frameWork.ExitAllowed());
    frameWork.Free();
    frameWork.Free();
}

TEST(Engine, ShutdownReleasesWhatAFailedStartCreatedAndIsIdempotent) {
    PCEngine engine;
    // What `Init` leaves when the renderer cannot start.
    engine.fileManager = new PCFileManager();
    // The engine owns these raw pointers and `Shutdown` releases them. The services not set here
    // were never created, so it has to cope with gaps.
    engine.logManager = new LogManager(&engine);
    engine.timer = new ZPLTimer();
    engine.renderer = new PCOGLESRenderer(&engine);
    engine.Shutdown();
    EXPECT_EQ(engine.fileManager, nullptr);
    EXPECT_EQ(engine.logManager, nullptr);
    EXPECT_EQ(engine.timer, nullptr);
    EXPECT_EQ(engine.renderer, nullptr);
    // Works only because the first call set the pointers to null; otherwise the same objects would
    // be released twice.
    engine.Shutdown();
}

TEST(Engine, ShutdownReleasesEveryService) {
    PCEngine engine;
    // Unlike the test above, every service exists here, so this covers the release of a complete
    // engine.
    ASSERT_EQ(engine.Init(), 1);
    engine.Shutdown();
    EXPECT_EQ(engine.fileManager, nullptr);
    EXPECT_EQ(engine.renderer, nullptr);
    EXPECT_EQ(engine.textureManager, nullptr);
    EXPECT_EQ(engine.imageManager2D, nullptr);
    EXPECT_EQ(engine.stringManager, nullptr);
    EXPECT_EQ(engine.animationManager, nullptr);
    EXPECT_EQ(engine.soundManager, nullptr);
    EXPECT_EQ(engine.inputManager, nullptr);
    EXPECT_EQ(engine.resourceManager, nullptr);
}

}  // namespace
