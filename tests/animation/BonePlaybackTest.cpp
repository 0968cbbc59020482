// Bone clips posing and skinning a figure, against a double-precision reading of the format, and
// the rules of playback: loops, ends, pauses, frame stepping, events and what malformed bindings
// leave alone.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/scene/Bone.h"
#include "tests/animation/ClipFiles.h"
#include "tests/animation/SkinnedFigure.h"

namespace {

using pose_reference::Vec3;

void ExpectSkinnedLikeReference(const SkinnedFigure& figure, const A3dClip& clip, int ms, double tolerance) {
    const auto pose = pose_reference::Pose(clip, figure.parents(), ms);
    const auto rest = pose_reference::Rest(clip, figure.parents());
    for (std::size_t v = 0; v < figure.vertices().size(); ++v) {
        const FigureVertex& in = figure.vertices()[v];
        const Vec3 expected =
            pose_reference::Skin(pose, rest, in.firstBone, in.secondBone, in.weight, in.position);
        const Vec3 got = figure.Position(v);
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[c], expected[c], tolerance)
                << "vertex " << v << " axis " << c << " at " << ms << " ms";
        }
    }
}

TEST(BoneSkinning, QuaternionClipMatchesDoublePrecision) {
    const A3dClip clip = clip_files::QuaternionArm();
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip), false));
    int ms = 0;
    for (const int step : {0, 16, 33, 50, 90, 120, 200, 251, 17, 300, 66}) {
        figure.Frame(step);
        ExpectSkinnedLikeReference(figure, clip, ms, 1e-3);
        ms += step;
    }
}

TEST(BoneSkinning, EulerClipMatchesDoublePrecisionWithinTheSineTable) {
    const A3dClip clip = clip_files::EulerArm();
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip), false));
    // Angles are looked up in 4096 steps a turn: each of the two bones' turns may be off by one step,
    // which moves a point a metre and a half out by about 2.3 mm.
    int ms = 0;
    for (const int step : {0, 40, 40, 200, 333, 100, 400}) {
        figure.Frame(step);
        ExpectSkinnedLikeReference(figure, clip, ms, 6e-3);
        ms += step;
    }
}

TEST(BoneSkinning, SingleBoneVerticesFollowTheirBoneScaledByTheFullWeight) {
    // A whole weight is 65535, and the 16.16 multiply halves both operands first, so a vertex on one
    // bone follows it scaled by 32767/32768: 300 m out it falls 9 mm short, well beyond rounding.
    SkinnedFigure figure({{{0.0, 100.0, 0.0}, 0, -1, 65535}}, 1);
    A3dClip clip;
    clip.frameCount = 10;
    A3dTrack track;
    track.translationKeys = {{0, {300.0, 0.0, 0.0}}};
    clip.tracks = {track};
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip)));
    figure.Frame(0);
    EXPECT_NEAR(figure.Position(0)[0], 300.0 * 32767.0 / 32768.0, 5e-4);
    EXPECT_NEAR(figure.Position(0)[1], 100.0 * 32767.0 / 32768.0, 5e-4);
}

TEST(BonePlayback, LoopingClipIsOverForTheOneUpdateAtWhichItWraps) {
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip_files::QuaternionArm()), true));
    std::vector<bool> over;
    std::vector<std::int32_t> times;
    for (int i = 0; i < 7; ++i) {
        figure.Frame(250);
        over.push_back(figure.state.finished);
        times.push_back(figure.state.accumulatedMs);
    }
    // 1000 ms long: the update at 1000 ms wraps to 0 and reports the end, the next plays on.
    EXPECT_EQ(over, (std::vector<bool>{false, false, false, false, true, false, false}));
    EXPECT_EQ(times, (std::vector<std::int32_t>{250, 500, 750, 1000, 250, 500, 750}));
    EXPECT_EQ(figure.state.frameCount, 30);
    EXPECT_EQ(figure.state.frameRate, 30);
}

TEST(BonePlayback, ClipThatDoesNotLoopStaysOnItsLastPose) {
    const A3dClip clip = clip_files::QuaternionArm();
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip), false));
    for (int i = 0; i < 6; ++i)
        figure.Frame(300);
    EXPECT_TRUE(figure.state.finished);
    const Vec3 end = figure.Position(4);
    figure.Frame(300);
    EXPECT_TRUE(figure.state.finished);
    EXPECT_EQ(figure.Position(4), end);
    ExpectSkinnedLikeReference(figure, clip, 1000, 1e-3);
}

TEST(BonePlayback, PausedFigureKeepsItsPoseAndTime) {
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip_files::QuaternionArm())));
    figure.Frame(100);
    figure.Frame(100);
    const Vec3 held = figure.Position(5);
    figure.state.paused = true;
    for (int i = 0; i < 3; ++i)
        figure.Frame(100);
    EXPECT_EQ(figure.state.accumulatedMs, 200);
    EXPECT_EQ(figure.Position(5), held);
    figure.state.paused = false;
    figure.Frame(100);
    EXPECT_EQ(figure.state.accumulatedMs, 300);
}

TEST(BonePlayback, FrameSteppingMovesOneFramePerUpdateWhateverTheTime) {
    const A3dClip clip = clip_files::QuaternionArm();
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip), true, kAnimationModeFrames));
    figure.Frame(500);
    figure.Frame(500);
    EXPECT_EQ(figure.state.currentFrame, 2);
    EXPECT_EQ(figure.state.accumulatedMs, 0);
    // Frame 2 shows the keys in force at frame 2 (no blending in frame stepping): at frame 0 both.
    figure.Frame(7);
    Matrix keys;
    figure.controller.tracks[0].AdvanceFrame(keys, 2, 30);
    Matrix expected;  // the root hangs from the identity
    expected.PostMultiply(keys);
    EXPECT_EQ(figure.mesh.bones[0]->localMatrix.m, expected.m);
}

TEST(BonePlayback, TimeBelowZeroHoldsTheStart) {
    const A3dClip clip = clip_files::QuaternionArm();
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip), false));
    figure.state.accumulatedMs = -40;
    figure.Frame(0);
    EXPECT_FALSE(figure.state.finished);
    EXPECT_EQ(figure.state.accumulatedMs, 0);
    ExpectSkinnedLikeReference(figure, clip, 0, 1e-3);
}

TEST(BonePlayback, UntrackedBonesStayAsTheyAre) {
    // Bone 3 has no track: its pose and rest stay the identity, and a vertex half on it is skinned
    // from that identity.
    SkinnedFigure figure({{{0.0, 0.5, 0.0}, 2, 3, 32768}, {{0.25, 0.0, 0.0}, 3, -1, 65535}}, 4);
    const A3dClip clip = clip_files::QuaternionArm();
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip)));
    figure.Frame(400);
    figure.Frame(0);  // poses at 400 ms
    EXPECT_EQ(figure.mesh.bones[3]->localMatrix.m, Matrix{}.m);
    EXPECT_EQ(figure.mesh.bones[3]->restTransform.m, Matrix{}.m);
    ExpectSkinnedLikeReference(figure, clip, 400, 1e-3);
}

TEST(BonePlayback, BindingsToMissingBonesAreLeftAlone) {
    SkinnedFigure figure(
        {{{0.5, 0.0, 0.0}, 7, -1, 65535}, {{0.0, 0.5, 0.0}, 0, 9, 100}, {{0.0, 1.0, 0.0}, 1, -1, 65535}}, 3);
    A3dClip clip = clip_files::QuaternionArm();
    clip.tracks[2].boneId = 40;  // a bone the figure lacks
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip)));
    figure.Frame(300);
    figure.Frame(0);  // poses at 300 ms
    EXPECT_EQ(figure.Position(0), (Vec3{0.5, 0.0, 0.0}));
    EXPECT_EQ(figure.Position(1), (Vec3{0.0, 0.5, 0.0}));
    // The vertex on bone 1 moves as though the track of the missing bone were not there.
    clip.tracks.pop_back();
    const auto pose = pose_reference::Pose(clip, figure.parents(), 300);
    const Vec3 expected = pose_reference::Transform(pose[1], {0.0, 1.0, 0.0});
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(figure.Position(2)[c], expected[c] * 65535 / 65536, 1e-3) << c;
}

TEST(BonePlayback, SkinningNeverWritesIntoTheLoadedVertices) {
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip_files::QuaternionArm())));
    const std::vector<Vector3> loaded = figure.mesh.sourceBuffer()->positions;
    figure.state.renderBuffer = figure.mesh.sourceBuffer();
    figure.Frame(300);
    EXPECT_EQ(figure.mesh.sourceBuffer()->positions, loaded);
}

struct Raised {
    std::vector<std::string> names;
};

void Record(void* context, const Event& event) { static_cast<Raised*>(context)->names.push_back(event.data); }

TEST(BoneEvents, TimeBasedPlayRaisesOneEventPerStart) {
    A3dClip clip = clip_files::QuaternionArm();
    clip.tags = {{5, "step"}, {20, "land"}};
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip)));
    Raised raised;
    figure.controller.eventHandlers = {{Record, &raised, "land"}, {Record, &raised, "step"}};
    ASSERT_EQ(figure.controller.events.size(), 2u);
    EXPECT_EQ(figure.controller.events[0]->event.type, BoneAnimationEvent::kType);
    EXPECT_EQ(figure.controller.events[0]->frameNumber, 5);
    for (int i = 0; i < 12; ++i)
        figure.Frame(100);
    EXPECT_EQ(raised.names, (std::vector<std::string>{"step"}));
    figure.controller.RearmEventTrigger();
    figure.Frame(100);
    EXPECT_EQ(raised.names, (std::vector<std::string>{"step", "step"}));
}

TEST(BoneEvents, FrameSteppingRaisesAnEventOnItsFrame) {
    A3dClip clip = clip_files::QuaternionArm();
    clip.tags = {{2, "step"}, {3, "nobody"}};
    SkinnedFigure figure;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip), true, kAnimationModeFrames));
    Raised raised;
    figure.controller.eventHandlers = {{Record, &raised, "step"}};
    for (int i = 0; i < 5; ++i)
        figure.Frame(16);
    EXPECT_EQ(raised.names, (std::vector<std::string>{"step"}));
}

TEST(BoneSkinning, CouplerTableSumsItsInfluences) {
    const A3dClip clip = clip_files::QuaternionArm();
    SkinnedFigure figure;
    // Vertex 0 held by bones 1 and 2 at 0.25 and 0.75, each with its own offset; vertex 1 by none.
    CouplerVertex held;
    held.influenceCount = 2;
    held.bones = {1, 2, 0, 0};
    held.weights = {16384, 49152, 0, 0};
    held.offsets = {Vector3{0, 65536, 0}, Vector3{32768, 0, 0}, Vector3{}, Vector3{}};
    figure.mesh.couplerTable = {held, CouplerVertex{}};
    figure.state.couplerTable = figure.mesh.couplerTable;
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip)));
    figure.Frame(500);
    figure.Frame(0);  // poses at 500 ms
    const auto pose = pose_reference::Pose(clip, figure.parents(), 500);
    const Vec3 a = pose_reference::Transform(pose[1], {0.0, 1.0, 0.0});
    const Vec3 b = pose_reference::Transform(pose[2], {0.5, 0.0, 0.0});
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(figure.Position(0)[c], 0.25 * a[c] + 0.75 * b[c], 1e-3) << c;
    EXPECT_EQ(figure.Position(1), (Vec3{0.0, 0.0, 0.0}));
}

TEST(BoneSkinning, NormalsFollowTheTurnedFaces) {
    // One triangle in the x-y plane on the root, facing +z; the root turns about y by a quarter.
    SkinnedFigure figure(
        {{{0.0, 0.0, 0.0}, 0, -1, 65535}, {{1.0, 0.0, 0.0}, 0, -1, 65535}, {{0.0, 1.0, 0.0}, 0, -1, 65535}},
        1);
    figure.mesh.indices = {0, 1, 2};
    figure.mesh.hasNormals = true;
    figure.mesh.sourceBuffer()->normals.assign(3, Vector3{0, 0, 65536});
    figure.mesh.renderBuffer()->normals.assign(3, Vector3{0, 0, 65536});
    A3dClip clip;
    clip.frameCount = 10;
    A3dTrack track;
    track.quaternionKeys = {{0, {0.0, std::sqrt(0.5), 0.0, std::sqrt(0.5)}}};
    clip.tracks = {track};
    ASSERT_TRUE(figure.Play(clip_files::Bytes(clip)));
    figure.Frame(0);
    // The engine's quaternions turn by -θ: the face's +z normal turns to -x.
    const pose_reference::Vec3 expected = pose_reference::Transform(
        pose_reference::FromQuaternion({0.0, std::sqrt(0.5), 0.0, std::sqrt(0.5)}), {0, 0, 1});
    for (std::size_t v = 0; v < 3; ++v) {
        const Vector3& n = figure.mesh.renderBuffer()->normals[v];
        EXPECT_NEAR(n.x / 65536.0, expected[0], 1e-3);
        EXPECT_NEAR(n.y / 65536.0, expected[1], 1e-3);
        EXPECT_NEAR(n.z / 65536.0, expected[2], 1e-3);
    }
}

}  // namespace
