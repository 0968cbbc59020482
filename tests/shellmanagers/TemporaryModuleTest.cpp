/*
 * Runs the temporary module frame by frame and checks the renderer calls it makes and how it moves
 * the camera. The fixture links a game, a camera and the module to one engine; tests set the
 * game's touch phase, render some frames and read the camera back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "commonSrc/camera/EulerCamera.h"
#include "game/shell/ChangeModuleParams.h"
#include "game/shell/CommonModuleData.h"
#include "game/shell/Game.h"
#include "game/shell/ModuleFactory.h"
#include "game/shell/ModuleId.h"
#include "game/shell/TemporaryModule.h"
#include "tests/shellmanagers/ManagerEngine.h"

namespace {

// module is declared last, so it is destroyed first, while the engine, data and camera it was
// loaded with still exist.
class TemporaryModuleTest : public ::testing::Test {
protected:
    TemporaryModuleTest() {
        data->game = &game;
        engine.currentCamera = &camera;
        module.LoadModule(&engine, data.get());
        // Empties the log, so that a test sees only what rendering adds.
        engine.TakeCalls();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            module.RenderModule();
        }
    }

    ManagerEngine engine;
    Game game{&engine};
    std::unique_ptr<ICommonModuleDataBase> data = GetCommonDataRef();
    EulerCamera camera;
    CTemporaryModule module;
};

TEST_F(TemporaryModuleTest, DrawsTheWholeFrameInItsThreeDimensionalPass) {
    module.RenderModule();
    // Nothing stands between "2d" and "end2d": the flat pass is opened and closed without a quad.
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"begin", "all", "2d", "end2d", "end"}));
    EXPECT_EQ(camera.translation, (Vector3{0, 3 * kFixedOne, 1}));
}

TEST_F(TemporaryModuleTest, TurnsTheCameraADegreeAFrameWhileAFingerRests) {
    game.touchPhase = kTouchPhaseDown;
    Frames(10);
    EXPECT_EQ(camera.rotation.x, 10 * kFixedOne);
    // The axes follow the yaw: ten degrees from looking along +z.
    EXPECT_GT(camera.forward.x, 0);
    game.touchPhase = kTouchPhaseMoved;
    Frames(5);
    game.touchPhase = kTouchPhaseUp;
    Frames(5);
    // Ten frames down add ten degrees; the five moved and five lifted frames add none.
    EXPECT_EQ(camera.rotation.x, 10 * kFixedOne) << "the turn is kept when the finger moves or lifts";
}

TEST_F(TemporaryModuleTest, TurnsAllTheWayRound) {
    game.touchPhase = kTouchPhaseDown;
    Frames(365);
    // The angle wraps at 360, so 365 frames leave 5.
    EXPECT_EQ(camera.rotation.x, 5 * kFixedOne);
}

TEST_F(TemporaryModuleTest, IsModuleSixAndHandsNothingOn) {
    EXPECT_EQ(module.GetSelfID(), kModuleTest);
    for (const int id : {0, 1, 4, 6, 7}) {
        EXPECT_EQ(module.RetrieveChangeParamsFor(id), nullptr);
    }
    IChangeModuleParams params;
    EXPECT_EQ(module.PutChangeParams(kModuleMenu, &params), 0);
    CModuleFactory factory;
    // The factory must build the module under the same id that it reports itself.
    const std::unique_ptr<IProgramModule> made = factory.GetProgramModulePtr(kModuleTest);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetSelfID(), kModuleTest);
}

TEST(TemporaryModuleWithoutCamera, StillDrawsTheFrame) {
    ManagerEngine engine;
    CTemporaryModule module;
    // Neither shared data nor a camera is supplied, and the five calls stay the same.
    module.LoadModule(&engine, nullptr);
    engine.TakeCalls();
    module.RenderModule();
    EXPECT_EQ(engine.TakeCalls(), (CallLog{"begin", "all", "2d", "end2d", "end"}));
}

}  // namespace
