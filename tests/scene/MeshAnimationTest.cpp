// The mesh's animation states and the order in which it drives their controllers each frame. A
// recording controller stands in for the animation files, so only the mesh's own rules are tested.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commonSrc/animation/AnimationController.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Mesh.h"

namespace {

// Drives a small Mesh through enabling, disabling, blending and updating, and checks the animation
// states it keeps. RecordingController takes the place of a real controller: it appends a line to
// a shared list for each call, so the order of the mesh's calls can be compared as text, and its
// skinning step leaves a mark in the render buffer. Tests without an animation manager set the
// current index and controller by hand, because enabling alone makes nothing current there. The
// list and the controllers are declared before the mesh, which holds the controllers by plain
// pointer, so they outlive it.
class RecordingController final : public AnimationController {
public:
    explicit RecordingController(std::vector<std::string>& calls, std::string tag)
        : calls_(calls), tag_(std::move(tag)) {}

    using AnimationController::Update;

    // The state's time is recorded as it stands when the pose is asked for, which shows whether
    // the mesh advances it before or after.
    int UpdateState(Mesh* /*mesh*/, MeshAnimationState* state, int frameMs) override {
        calls_.push_back(tag_ + " pose " + std::to_string(frameMs) + " at " +
                         std::to_string(state->accumulatedMs));
        return 1;
    }
    int Update(Mesh* /*mesh*/, MeshAnimationState* state) override {
        calls_.push_back(tag_ + " skin");
        // The mark shows which buffer was deformed. The state's render buffer must already be set
        // and hold at least one position.
        state->renderBuffer->positions[0].x = 0x7777;
        return 1;
    }

private:
    // The list is held by reference, so several controllers can write into one sequence. It must
    // outlive them.
    std::vector<std::string>& calls_;
    std::string tag_;
};

// The mesh has no engine, so no common buffer is in play and enabling an animation gives it its
// own render buffer. vertexCount is set by hand to match the single position.
std::unique_ptr<Mesh> OneVertexMesh() {
    auto mesh = std::make_unique<Mesh>();
    auto buffer = std::make_unique<VertexBuffer>();
    buffer->positions = {Vector3{1, 2, 3}};
    mesh->vertexCount = 1;
    mesh->SetSourceBuffer(std::move(buffer));
    return mesh;
}

TEST(MeshAnimation, EnablingTwiceRestartsOneStateAndKeepsItsLoopFlag) {
    auto mesh = OneVertexMesh();
    // No manager knows the file: the mesh answers 0 and keeps the state for a later enabling.
    EXPECT_EQ(mesh->EnableAnimation("walk.a3d", false), 0);
    ASSERT_EQ(mesh->animationStates().size(), 1u);
    MeshAnimationState& state = *mesh->animationStates()[0];
    EXPECT_EQ(state.name, "walk.a3d");
    EXPECT_TRUE(state.active);
    EXPECT_EQ(state.kind, 0);  // no manager knows the file: nothing becomes current
    EXPECT_EQ(mesh->currentBone, -1);
    // These three fields are made dirty so that the second enabling has something to reset.
    state.currentFrame = 9;
    state.accumulatedMs = 300;
    state.finished = true;
    // The second call asks for looping, but the state found by name keeps the flag from its first
    // enabling: it is restarted, not set up anew.
    EXPECT_EQ(mesh->EnableAnimation("walk.a3d", true), 0);
    EXPECT_EQ(mesh->animationStates().size(), 1u);
    EXPECT_EQ(state.currentFrame, 0);
    EXPECT_EQ(state.accumulatedMs, 0);
    EXPECT_FALSE(state.finished);
    EXPECT_FALSE(state.loop);
    // The first enabling gave the mesh a render buffer of its own.
    EXPECT_TRUE(mesh->hasOwnRenderBuffer());
    // The state points at the mesh's render buffer, the one its controllers will write to.
    EXPECT_EQ(state.renderBuffer, mesh->renderBuffer());
}

TEST(MeshAnimation, DisableOfAnUnknownAnimationChangesNothing) {
    auto mesh = OneVertexMesh();
    // A state enabled by number has no file name of its own and takes the mesh's name, as checked
    // below.
    mesh->EnableAnimation(12, true);
    EXPECT_EQ(mesh->DisableAnimation(13), 0);
    EXPECT_EQ(mesh->DisableAnimation("other"), 0);
    EXPECT_TRUE(mesh->animationStates()[0]->active);
    EXPECT_EQ(mesh->animationStates()[0]->name, mesh->name);
    // Disabling returns 1 for a match and only clears the active mark. The state stays in the list
    // and can be enabled again.
    EXPECT_EQ(mesh->DisableAnimation(12), 1);
    EXPECT_FALSE(mesh->animationStates()[0]->active);
}

// The mode is kept by the mesh as well as by the states, so it can be set before there are any; a
// state made later starts with it.
TEST(MeshAnimation, ModeWithoutStatesOnlyAffectsLaterStates) {
    auto mesh = OneVertexMesh();
    EXPECT_EQ(mesh->SetAnimationMode(kAnimationModeTime), 1);
    EXPECT_TRUE(mesh->animationStates().empty());
    mesh->EnableAnimation("run.a3d", true);
    EXPECT_EQ(mesh->animationStates()[0]->mode, kAnimationModeTime);
}

TEST(MeshAnimation, UpdatePosesThenSkinsThenAdvancesInKindOrder) {
    std::vector<std::string> calls;
    RecordingController bone(calls, "bone");
    RecordingController pivot(calls, "pivot");
    auto mesh = OneVertexMesh();
    mesh->SetAnimationMode(kAnimationModeTime);
    // The pivot state is enabled first and gets index 0, the bone state index 1. The bone is still
    // driven first below, so the order comes from the kind and not from the list.
    mesh->EnableAnimation("spin.piv", true);
    mesh->EnableAnimation("walk.a3d", true);
    mesh->currentPivot = 0;
    mesh->pivotController = &pivot;
    mesh->currentBone = 1;
    mesh->boneController = &bone;
    mesh->Update(40);
    // All poses are worked out before any skinning. "at 0" shows that a frame's 40 ms are added
    // only after posing, so the first pose is at the start of the clip.
    EXPECT_EQ(calls, (std::vector<std::string>{"bone pose 40 at 0", "pivot pose 40 at 0", "bone skin",
                                               "pivot skin"}));
    EXPECT_EQ(mesh->animationStates()[1]->accumulatedMs, 40);
    EXPECT_EQ(mesh->animationStates()[0]->accumulatedMs, 40);
    EXPECT_EQ(mesh->renderBuffer()->positions[0].x, 0x7777);
    // Skinning writes to the render buffer alone. The source must keep its loaded positions, or
    // the next frame would deform a shape already deformed.
    EXPECT_EQ(mesh->sourceBuffer()->positions[0].x, 1);
    // The argument is a kind, not an index: 1 gives the bone state and 4 the pivot state. Kind 2
    // has no current state here and 8 is answered with null too.
    EXPECT_EQ(mesh->GetCurrentAnimationState(1), mesh->animationStates()[1].get());
    EXPECT_EQ(mesh->GetCurrentAnimationState(4), mesh->animationStates()[0].get());
    EXPECT_EQ(mesh->GetCurrentAnimationState(2), nullptr);
    EXPECT_EQ(mesh->GetCurrentAnimationState(8), nullptr);
}

TEST(MeshAnimation, PausedStateKeepsItsTimeAndWritesNothing) {
    std::vector<std::string> calls;
    RecordingController bone(calls, "bone");
    auto mesh = OneVertexMesh();
    mesh->SetAnimationMode(kAnimationModeTime);
    mesh->EnableAnimation("walk.a3d", true);
    mesh->currentBone = 0;
    mesh->boneController = &bone;
    MeshAnimationState& state = *mesh->animationStates()[0];
    state.accumulatedMs = 120;
    state.paused = true;
    // Three frames pass while paused: no pose, no skinning and no time added.
    for (int frame = 0; frame < 3; ++frame)
        mesh->Update(33);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(state.accumulatedMs, 120);
    EXPECT_EQ(mesh->renderBuffer()->positions[0].x, 1);
    state.paused = false;
    mesh->Update(33);
    // Time goes on from where it stopped, 120 + 33 = 153. The 99 ms spent paused are not made up.
    EXPECT_EQ(state.accumulatedMs, 153);
}

TEST(MeshAnimation, UnusableCurrentStatesAreSkipped) {
    std::vector<std::string> calls;
    RecordingController bone(calls, "bone");
    auto mesh = OneVertexMesh();
    mesh->EnableAnimation("walk.a3d", true);
    mesh->boneController = &bone;
    // With a single state only index 0 is usable: -1 means none, 1 is just past the end and 7 is
    // far outside.
    for (const std::int32_t index : {-1, 1, 7}) {
        mesh->currentBone = index;
        mesh->Update(16);
    }
    mesh->currentBone = 0;
    // The index is now good, so the inactive mark alone must stop the update; after it, the null
    // controller alone must do so.
    mesh->animationStates()[0]->active = false;
    mesh->Update(16);
    mesh->boneController = nullptr;
    mesh->animationStates()[0]->active = true;
    mesh->Update(16);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(mesh->animationStates()[0]->currentFrame, 0);
}

TEST(MeshAnimation, CrossFadeTargetsASecondStateWithoutMovingTheCurrentOne) {
    auto mesh = OneVertexMesh();
    // No bone state: a plain, looping enabling, which no manager knows here.
    EXPECT_EQ(mesh->EnableAnimation(5, BlendParams{}), 0);
    ASSERT_EQ(mesh->animationStates().size(), 1u);
    EXPECT_TRUE(mesh->animationStates()[0]->loop);
    // Making state 0 current by hand gives the next call its source.
    mesh->currentBone = 0;
    BlendParams blend;
    blend.mode = 1;
    blend.lengthFrames = 8;
    blend.lengthMs = 250;
    blend.targetStartFrame = 3;
    mesh->EnableAnimation(6, blend);
    ASSERT_EQ(mesh->animationStates().size(), 2u);
    const MeshAnimationState& source = *mesh->animationStates()[0];
    const MeshAnimationState& target = *mesh->animationStates()[1];
    // The current index stays on the source during the fade. The second state is reached through
    // blendTarget.
    EXPECT_EQ(mesh->currentBone, 0);
    EXPECT_EQ(source.blendTarget, &target);
    // The countdowns start at the full length, 8 frames and 250 ms, while the target starts at
    // frame 3 as asked.
    EXPECT_EQ(source.blend.remainingFrames, 8);
    EXPECT_EQ(source.blend.remainingMs, 250);
    EXPECT_EQ(target.currentFrame, 3);
    EXPECT_FALSE(target.loop);
}

TEST(MeshAnimation, CopyOfAStateBorrowsTheMeshTables) {
    auto mesh = OneVertexMesh();
    mesh->skinTable = {SkinVertex{}};
    // Id and parent are both 0, which makes this bone a root.
    ASSERT_TRUE(mesh->BuildBoneHierarchy(std::vector<BoneRecord>{{0, 0, "root", {}}}));
    mesh->localMatrix[12] = 99;
    const auto state = mesh->CopyAnimationState();
    EXPECT_EQ(state->vertexCount, 1);
    EXPECT_EQ(state->matrix[12], 99);
    // Equal addresses mean that the state looks at the mesh's table instead of holding a copy.
    // Such a state must not be used after the mesh is gone or its table has been rebuilt.
    EXPECT_EQ(state->skinTable.data(), mesh->skinTable.data());
    ASSERT_EQ(state->bones.size(), 1u);
    EXPECT_EQ(state->bones[0], mesh->GetBone(0));
    EXPECT_EQ(state->pivotScale, &mesh->pivotScale);
    EXPECT_TRUE(state->active);
    // Called without a mesh, this gives a state with defaults only: id -1, time mode and a blend
    // weight of one half.
    const auto bare = Mesh::AddAnimation("unused");
    EXPECT_EQ(bare->animationId, -1);
    EXPECT_EQ(bare->mode, kAnimationModeTime);
    EXPECT_EQ(bare->blend.weight, kFixedOne / 2);
}

TEST(MeshAnimation, WithTheCommonBufferTheLoadedDataIsDeformedThereAndTheSourceStays) {
    std::vector<std::string> calls;
    RecordingController bone(calls, "bone");
    Engine engine;
    Renderer renderer(&engine);
    // The renderer is put into the engine, and its common buffer made, before the mesh exists, so
    // that enabling finds the buffer and gives the mesh none of its own.
    engine.renderer = &renderer;
    renderer.UseCommonRenderBuffer(4);
    auto mesh = std::make_unique<Mesh>(&engine);
    auto buffer = std::make_unique<VertexBuffer>();
    buffer->positions = {Vector3{1, 2, 3}, Vector3{4, 5, 6}};
    buffer->colours = {VertexColour{1, 2, 3, 4}, VertexColour{5, 6, 7, 8}};
    mesh->vertexCount = 2;
    mesh->SetSourceBuffer(std::move(buffer));
    mesh->EnableAnimation("walk.a3d", true);
    EXPECT_FALSE(mesh->hasOwnRenderBuffer());
    mesh->currentBone = 0;
    mesh->boneController = &bone;
    // The renderer runs the buffer update itself when it draws a mesh with the common buffer.
    mesh->Update(16);
    // Update only poses here. Skinning waits for UpdateVertexBuffer, because a buffer shared by
    // meshes can hold one mesh's data at a time.
    EXPECT_EQ(calls, (std::vector<std::string>{"bone pose 16 at 0"}));
    mesh->UpdateVertexBuffer();
    const VertexBuffer& common = *renderer.commonBuffer();
    EXPECT_EQ(mesh->animationStates()[0]->renderBuffer, &common);
    EXPECT_EQ(common.positions[0].x, 0x7777);
    // The controller touched vertex 0 alone, so vertex 1 shows that the source was copied into the
    // common buffer, colours included, before it was deformed there.
    EXPECT_EQ(common.positions[1], (Vector3{4, 5, 6}));
    EXPECT_EQ(common.colours[1], (VertexColour{5, 6, 7, 8}));
    EXPECT_EQ(mesh->sourceBuffer()->positions[0].x, 1);
}

}  // namespace
