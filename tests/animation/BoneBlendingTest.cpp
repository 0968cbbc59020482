// Cross-fades between two bone clips on a mesh: a continuous mix at a fixed weight, and a timed fade
// that hands the mesh over to the clip it fades into.

#include <gtest/gtest.h>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/scene/Bone.h"
#include "tests/animation/ArchiveFixture.h"
#include "tests/animation/ClipFiles.h"
#include "tests/animation/SkinnedFigure.h"

namespace {

// One bone standing still at x = `x`.
std::vector<std::uint8_t> StandAt(double x) {
    A3dClip clip;
    clip.frameCount = 30;
    A3dTrack track;
    track.quaternionKeys = {{0, {0, 0, 0, 1}}};
    track.translationKeys = {{0, {x, 0.0, 0.0}}};
    clip.tracks = {track};
    return clip_files::Bytes(clip);
}

class BoneBlending : public ArchiveFixture {
protected:
    BoneBlending() {
        // The target is registered by name, as the game registers everything: the mesh finds it
        // through its resource id.
        Serve({{11, "stand.a3d", StandAt(0.0)}, {12, "step.a3d", StandAt(2.0)}});
        EXPECT_EQ(manager.AddAnimation("stand.a3d"), 1);
        EXPECT_EQ(manager.AddAnimation("step.a3d"), 1);
        figure.mesh.engine = &engine;
        figure.mesh.SetAnimationMode(kAnimationModeTime);
        figure.mesh.EnableAnimation("stand.a3d", true);
    }

    [[nodiscard]] double RootX() const { return figure.mesh.bones[0]->localMatrix.m[12] / 65536.0; }

    SkinnedFigure figure{{{{0.0, 0.0, 0.0}, 0, -1, 65535}}, 1};
};

TEST_F(BoneBlending, AContinuousMixPosesBetweenTheTwoClips) {
    BlendParams blend;
    blend.mode = 2;
    blend.weight = kFixedOne / 4;
    figure.mesh.EnableAnimation(12, blend);
    figure.mesh.Update(16);
    EXPECT_NEAR(RootX(), 0.5, 1e-3);
    // The clip faded into plays along; the mesh's own clip stays current.
    MeshAnimationState* current = figure.mesh.GetCurrentAnimationState(kAnimationBone);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name, "stand.a3d");
    EXPECT_EQ(current->blendTarget->accumulatedMs, 16);
}

TEST_F(BoneBlending, ATimedFadeHandsTheMeshToItsTarget) {
    BlendParams blend;
    blend.mode = 1;
    blend.lengthFrames = 4;
    blend.lengthMs = 400;
    blend.targetStartFrame = 2;
    figure.mesh.EnableAnimation(12, blend);
    std::vector<double> xs;
    for (int i = 0; i < 3; ++i) {
        figure.mesh.Update(100);
        xs.push_back(RootX());
    }
    // By time: 300, 200 and 100 ms still to run of 400.
    EXPECT_NEAR(xs[0], 2.0 * 0.25, 2e-3);
    EXPECT_NEAR(xs[1], 2.0 * 0.50, 2e-3);
    EXPECT_NEAR(xs[2], 2.0 * 0.75, 2e-3);
    figure.mesh.Update(100);
    MeshAnimationState* current = figure.mesh.GetCurrentAnimationState(kAnimationBone);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animationId, 12);
    EXPECT_EQ(current->blend.mode, 0);
    EXPECT_NEAR(RootX(), 2.0, 1e-3);
}

TEST_F(BoneBlending, AFadeIntoAnUnknownClipIsDropped) {
    BlendParams blend;
    blend.mode = 2;
    figure.mesh.EnableAnimation(99, blend);
    figure.mesh.Update(16);
    EXPECT_NEAR(RootX(), 0.0, 1e-4);
    EXPECT_EQ(figure.mesh.GetCurrentAnimationState(kAnimationBone)->blend.mode, 0);
}

}  // namespace
