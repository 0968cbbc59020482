// Pivot and vertex clips on a mesh's state: ends, loops, pauses, and which playing position each
// follows in each mode.

#include <gtest/gtest.h>

#include "commonSrc/animation/PivotAnimationController.h"
#include "commonSrc/animation/VertexAnimationController.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "commonSrc/scene/VertexBuffer.h"
#include "tests/animation/ClipFiles.h"

namespace {

// The reader's controller for a file, and the per-mesh controller it made for `meshId`.
template <typename Controller>
std::unique_ptr<AnimationController> MeshController(const std::vector<std::uint8_t>& file,
                                                    std::int16_t meshId) {
    Controller reader;
    EXPECT_EQ(reader.LoadAnimation(file), 1) << reader.loadError;
    for (auto& made : reader.TakeMeshControllers()) {
        if (made->meshId == meshId) return std::move(made);
    }
    ADD_FAILURE() << "no controller for mesh " << meshId;
    return nullptr;
}

// Plays a state as a mesh does: the end handling and the frame's values, then the step.
void Frame(AnimationController& controller, MeshAnimationState& state, std::int32_t ms) {
    if (!state.paused) {
        controller.UpdateState(nullptr, &state, ms);
        controller.Update(nullptr, &state);
    }
    controller.AdvanceFrameNumber(&state, ms);
}

TEST(PivotPlayback, ALoopWrapsItsTimeAndIsOverForThatOneUpdate) {
    // 11 frames at 10 fps: 1100 ms.
    auto slide = MeshController<PivotAnimationController>(clip_files::Bytes(clip_files::ThreeProps()), 5);
    ASSERT_NE(slide, nullptr);
    Vector3 translation, rotation, scale;
    MeshAnimationState state;
    state.pivotTranslation = &translation;
    state.pivotRotation = &rotation;
    state.pivotScale = &scale;
    state.loop = true;
    std::vector<bool> over;
    std::vector<Fixed> x;
    for (int i = 0; i < 4; ++i) {
        Frame(*slide, state, 550);
        over.push_back(state.finished);
        x.push_back(translation.x);
    }
    // Shown at 0, 550, 1100 (wrapped to 0), 550 ms.
    EXPECT_EQ(over, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[2], 0);
    EXPECT_EQ(x[1], x[3]);
    EXPECT_GT(x[1], 0);
    EXPECT_EQ(state.frameCount, 11);
}

TEST(PivotPlayback, APausedStateIsLeftAloneAndAnEndedOneStays) {
    auto slide = MeshController<PivotAnimationController>(clip_files::Bytes(clip_files::ThreeProps()), 5);
    ASSERT_NE(slide, nullptr);
    Vector3 translation;
    MeshAnimationState state;
    state.pivotTranslation = &translation;
    state.paused = true;
    state.accumulatedMs = 700;
    EXPECT_EQ(slide->UpdateState(nullptr, &state, 16), 0);
    EXPECT_EQ(slide->AdvanceFrameNumber(&state, 16), 1);
    EXPECT_EQ(state.accumulatedMs, 700);
    state.paused = false;
    state.accumulatedMs = 1500;
    EXPECT_EQ(slide->UpdateState(nullptr, &state, 16), 1);
    EXPECT_TRUE(state.finished);
    EXPECT_EQ(state.accumulatedMs, 1500);
    state.accumulatedMs = 20;  // a finished clip that does not loop is not looked at again
    slide->UpdateState(nullptr, &state, 16);
    EXPECT_TRUE(state.finished);
}

class VertexPlayback : public ::testing::Test {
protected:
    VertexPlayback() {
        source.colours.assign(3, VertexColour{9, 9, 9, 9});
        source.positions.assign(3, Vector3{});
        render = source;
        state.sourceBuffer = &source;
        state.renderBuffer = &render;
        state.loop = true;
    }
    VertexBuffer source;
    VertexBuffer render;
    MeshAnimationState state;
};

TEST_F(VertexPlayback, ItsLengthIsThePositionTracksAndItStepsByFrame) {
    // Mesh 4: colours to frame 3, positions to frame 8.
    auto glow = MeshController<VertexAnimationController>(clip_files::Bytes(clip_files::Glow()), 4);
    ASSERT_NE(glow, nullptr);
    state.mode = kAnimationModeFrames;
    // Frames 0 to 8 play; the tenth update finds frame 9 and wraps.
    for (int i = 0; i < 10; ++i)
        Frame(*glow, state, 500);
    EXPECT_EQ(state.frameCount, 9);
    EXPECT_TRUE(state.finished);
    EXPECT_EQ(state.currentFrame, 1);
}

TEST_F(VertexPlayback, InTimeModeTheFrameStandsStill) {
    auto glow = MeshController<VertexAnimationController>(clip_files::Bytes(clip_files::Glow()), 4);
    ASSERT_NE(glow, nullptr);
    state.mode = kAnimationModeTime;
    for (int i = 0; i < 5; ++i)
        Frame(*glow, state, 40);
    EXPECT_EQ(state.currentFrame, 0);
    EXPECT_EQ(state.accumulatedMs, 200);
    // Frame 0 is before the colour track's first key (frame 3), whose set holds: vertex 2 dark.
    EXPECT_EQ(render.colours[2], (VertexColour{0, 0, 0, 0}));
    EXPECT_EQ(render.colours[0], (VertexColour{9, 9, 9, 9}));
}

TEST_F(VertexPlayback, EachFrameStartsAgainFromTheLoadedValues) {
    auto glow = MeshController<VertexAnimationController>(clip_files::Bytes(clip_files::Glow()), 4);
    ASSERT_NE(glow, nullptr);
    state.mode = kAnimationModeFrames;
    Frame(*glow, state, 16);
    render.positions[1] = Vector3{7, 7, 7};  // left over from another drawing
    state.currentFrame = 8;
    Frame(*glow, state, 16);
    // Frame 8 shows position set 2: vertex 1 at (-1, 0, 0.25); vertex 2, in no set, as loaded.
    EXPECT_EQ(render.positions[1], (Vector3{-65536, 0, 16384}));
    EXPECT_EQ(render.positions[2], Vector3{});
    // Drawing into the loaded arrays themselves is refused: they stay as loaded.
    state.renderBuffer = &source;
    Frame(*glow, state, 16);
    EXPECT_EQ(source.positions[1], Vector3{});
}

}  // namespace
