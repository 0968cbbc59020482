// Key lookup and the bone, pivot, vertex and camera tracks' values between keys, against the
// formats' rules and double-precision arithmetic.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/animation/A3dReader.h"
#include "commonSrc/animation/AnimationDuration.h"
#include "commonSrc/animation/CamReader.h"
#include "commonSrc/animation/InterpolateAngle.h"
#include "commonSrc/animation/KeyLookup.h"
#include "commonSrc/animation/PivotAnimTrack.h"
#include "commonSrc/animation/VertexAnimTrack.h"
#include "commonSrc/animation/ViewRotation.h"
#include "commonSrc/scene/MeshAnimationState.h"
#include "tests/animation/ClipFiles.h"
#include "tests/animation/PoseReference.h"

namespace {

constexpr double kUnit = 65536.0;
Fixed Fx(double v) { return static_cast<Fixed>(std::lround(v * kUnit)); }
double Real(Fixed v) { return v / kUnit; }

struct FrameKey {
    std::uint16_t frame = 0;
};

std::vector<FrameKey> Frames(std::initializer_list<std::uint16_t> frames) {
    std::vector<FrameKey> keys;
    for (std::uint16_t f : frames)
        keys.push_back({f});
    return keys;
}

TEST(KeyLookup, FindsTheKeyInForceWhateverTheCursor) {
    struct Case {
        std::vector<FrameKey> keys;
        std::uint32_t frame;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {Frames({0, 10, 20}), 0, 0},
        {Frames({0, 10, 20}), 5, 0},
        {Frames({0, 10, 20}), 10, 1},
        {Frames({0, 10, 20}), 19, 1},
        {Frames({0, 10, 20}), 20, 2},
        {Frames({0, 10, 20}), 999, 2},
        // Before the first key, and a single key.
        {Frames({4, 10}), 0, 0},
        {Frames({7}), 3, 0},
        {Frames({7}), 30, 0},
        // Keys sharing a frame: the later one is in force.
        {Frames({0, 5, 5, 9}), 5, 2},
        {Frames({0, 5, 5, 9}), 8, 2},
        {Frames({3, 3}), 0, 0},
    };
    for (const Case& c : cases) {
        for (std::size_t cursor = 0; cursor <= c.keys.size() + 1; ++cursor) {
            EXPECT_EQ(FindKey(std::span<const FrameKey>(c.keys), c.frame, cursor), c.expected)
                << "frame " << c.frame << " from cursor " << cursor;
        }
    }
}

TEST(KeyLookup, CursorMovesOnlyWhenAskedTo) {
    const std::vector<FrameKey> keys = Frames({0, 10, 20});
    const std::span<const FrameKey> span(keys);
    KeyCursor<std::uint16_t> cursor;
    EXPECT_EQ(cursor.Lookup(span, 15, true), 1u);
    // Without the flag the cursor's key is given, not the one in force.
    EXPECT_EQ(cursor.Lookup(span, 25, false), 1u);
    EXPECT_EQ(cursor.Lookup(span, 25, true), 2u);
    EXPECT_EQ(cursor.Lookup(std::span<const FrameKey>(), 25, true), KeyCursor<std::uint16_t>::kNoKey);
}

TEST(InterpolateAngle, TurnsTheShortWay) {
    struct Case {
        double from, to, weight, expected;
    };
    for (const Case c :
         {Case{170, -170, 0.5, -180}, Case{10, 350, 0.5, 0}, Case{350, 10, 0.5, 0}, Case{0, 90, 0.25, 22.5},
          Case{90, 0, 0.25, 67.5}, Case{-90, 90, 0.0, -90}, Case{30, 30, 0.7, 30}}) {
        EXPECT_EQ(InterpolateAngle(Fx(c.from), Fx(c.to), Fx(c.weight)), Fx(c.expected))
            << c.from << " to " << c.to << " by " << c.weight;
    }
}

// The bone track read from a file, evaluated as the engine does.
class BoneTrackAtTime : public ::testing::Test {
protected:
    void Load(const A3dClip& clip) {
        clip_ = clip;
        std::string error;
        ASSERT_TRUE(ReadA3d(clip_files::Bytes(clip_), file_, error)) << error;
    }
    Matrix At(std::size_t track, std::uint32_t ms) {
        Matrix m;
        file_.tracks[track].AdvanceFrame(m, ms, file_.durationMs, file_.frameCount, file_.fps);
        return m;
    }
    void ExpectNear(const Matrix& m, const pose_reference::Mat4& expected, double tolerance,
                    std::uint32_t ms) {
        for (std::size_t i = 0; i < 16; ++i)
            EXPECT_NEAR(Real(m.m[i]), expected[i], tolerance) << "entry " << i << " at " << ms << " ms";
    }

    A3dClip clip_;
    A3dFile file_;
};

TEST_F(BoneTrackAtTime, BlendsQuaternionsAndTranslationsLikeDoubleMaths) {
    Load(clip_files::QuaternionArm());
    for (std::uint32_t ms = 0; ms <= 1000; ms += 37) {
        for (std::size_t t = 0; t < clip_.tracks.size(); ++t) {
            ExpectNear(At(t, ms), pose_reference::TrackAt(clip_, clip_.tracks[t], static_cast<int>(ms)), 5e-4,
                       ms);
        }
    }
}

TEST_F(BoneTrackAtTime, BlendsEulerAnglesTheShortWayRound) {
    Load(clip_files::EulerArm());
    // The sine table has 4096 steps a turn: entries may be off by that much of a radian.
    const double tableStep = 2.0 * M_PI / 4096.0;
    for (std::uint32_t ms = 0; ms <= 1199; ms += 41) {
        ExpectNear(At(1, ms), pose_reference::TrackAt(clip_, clip_.tracks[1], static_cast<int>(ms)),
                   2.5 * tableStep, ms);
    }
}

TEST_F(BoneTrackAtTime, LastFrameShowsTheLastKeysUnblended) {
    Load(clip_files::QuaternionArm());
    // 30 frames in 1000 ms: from 967 ms on the frame is 29, the last.
    const Matrix last = At(1, 967);
    Matrix keys;
    file_.tracks[1].AdvanceFrame(keys, 29, file_.frameCount);
    EXPECT_EQ(last.m, keys.m);
    const QuaternionKeyFrame& key = file_.tracks[1].quaternionKeys.back();
    const Quaternion q = Quaternion::FromComponents(key.x, key.y, key.z, key.w);
    Matrix expected;
    expected.SetRotation(&q);
    // The transform is scaled by the track's scale, 1.0 without scale keys: a 16.16 multiply that
    // drops each entry's lowest bit.
    for (std::size_t i : {0u, 1u, 4u, 5u})
        EXPECT_EQ(last.m[i], FixedMul(expected.m[i], kFixedOne)) << i;
}

TEST_F(BoneTrackAtTime, BeforeTheFirstKeyTheFirstKeyHolds) {
    A3dClip clip = clip_files::QuaternionArm();
    // Keys from frame 10 on: at 0 ms the weight would run backwards from key 0.
    clip.tracks[0].translationKeys = {{10, {1.0, 2.0, 3.0}}, {20, {5.0, 2.0, 3.0}}};
    Load(clip);
    for (std::uint32_t ms : {0u, 100u, 333u}) {
        const Matrix m = At(0, ms);
        EXPECT_NEAR(Real(m.m[12]), 1.0, 1e-4) << ms;
    }
}

TEST_F(BoneTrackAtTime, KeysAtOneTimeGiveTheLaterKey) {
    A3dClip clip = clip_files::QuaternionArm();
    clip.tracks[0].translationKeys = {{5, {1.0, 0.0, 0.0}}, {9, {2.0, 0.0, 0.0}}, {20, {3.0, 0.0, 0.0}}};
    Load(clip);
    // Two keys on one frame cannot be written, but the reader takes them: move the second to 5.
    file_.tracks[0].translationKeys[1].frame = 5;
    file_.tracks[0].TimeKeys(file_.fps);
    // At 166 ms the frame is still 4, yet both keys stand at 166 ms: no weight can be formed.
    EXPECT_EQ(At(0, 166).m[12], Fx(2.0));
    EXPECT_EQ(At(0, 100).m[12], Fx(1.0));
}

TEST(PivotTrack, FollowsTheTimeBetweenKeys) {
    PivotAnimTrack track;
    track.frameCount = 11;
    track.frames = {0, 10};
    track.translations = {{0, 0, 0}, {Fx(10.0), 0, 0}};
    track.rotations = {{Fx(350.0), Fx(10.0), 0}, {Fx(10.0), Fx(350.0), Fx(90.0)}};
    track.scales = {{kFixedOne, kFixedOne, kFixedOne}, {Fx(3.0), kFixedOne, kFixedOne}};
    Vector3 translation, rotation, scale;
    MeshAnimationState state;
    state.pivotTranslation = &translation;
    state.pivotRotation = &rotation;
    state.pivotScale = &scale;
    const auto duration = static_cast<std::int32_t>(ClipDurationMs(11, 10));

    state.accumulatedMs = 500;
    track.AdvanceFrame(&state, duration, 10);
    EXPECT_EQ(translation.x, Fx(5.0));
    EXPECT_EQ(rotation.x, 0);  // 350 to 10: through 0
    EXPECT_EQ(rotation.y, 0);  // 10 to 350: through 0 as well
    EXPECT_EQ(rotation.z, Fx(45.0));
    EXPECT_EQ(scale.x, Fx(2.0));

    state.accumulatedMs = 250;
    track.AdvanceFrame(&state, duration, 10);
    EXPECT_EQ(rotation.z, Fx(22.5));

    // At 0 ms, before it (a time moved back) and from the end on, keys are shown as they are.
    for (const std::int32_t ms : {0, -40}) {
        state.accumulatedMs = ms;
        track.AdvanceFrame(&state, duration, 10);
        EXPECT_EQ(translation.x, 0) << ms;
        EXPECT_EQ(rotation.x, Fx(350.0)) << ms;
    }
    state.accumulatedMs = duration;
    track.AdvanceFrame(&state, duration, 10);
    EXPECT_EQ(translation.x, Fx(10.0));

    // By frame, rotations blend as plain numbers.
    state.currentFrame = 5;
    track.AdvanceFrame(&state);
    EXPECT_EQ(translation.x, Fx(5.0));
    EXPECT_EQ(rotation.x, Fx(180.0));
    state.currentFrame = -3;
    track.AdvanceFrame(&state);
    EXPECT_EQ(translation.x, 0);
}

TEST(PivotTrack, KeysAfterTimeZeroHoldTheFirstKey) {
    PivotAnimTrack track;
    track.frameCount = 20;
    track.frames = {8, 16};
    track.translations = {{Fx(1.0), 0, 0}, {Fx(3.0), 0, 0}};
    track.rotations = {{}, {}};
    track.scales = {{}, {}};
    Vector3 translation;
    MeshAnimationState state;
    state.pivotTranslation = &translation;
    state.accumulatedMs = 100;  // frame 1 at 10 fps, before key 0 at 800 ms
    track.AdvanceFrame(&state, static_cast<std::int32_t>(ClipDurationMs(20, 10)), 10);
    EXPECT_EQ(translation.x, Fx(1.0));
    state.accumulatedMs = 1200;
    track.AdvanceFrame(&state, static_cast<std::int32_t>(ClipDurationMs(20, 10)), 10);
    EXPECT_EQ(translation.x, Fx(2.0));
}

// A texture track over four loaded vertices.
class VertexTrackFrames : public ::testing::Test {
protected:
    VertexTrackFrames() {
        track.sets = {{1, {0, 1}, {{10, 20}, {30, 40}}}, {2, {1, 2}, {{50, 60}, {70, 80}}}};
        track.frameCount = 11;
        buffer.texCoords.assign(4, VertexUV{0, 0});
        state.renderBuffer = &buffer;
    }
    std::vector<VertexUV> At(std::int32_t frame) {
        buffer.texCoords.assign(loaded.begin(), loaded.end());
        state.currentFrame = frame;
        track.AdvanceFrame(&state);
        return buffer.texCoords;
    }

    UVAnimTrack track;
    VertexBuffer buffer;
    MeshAnimationState state;
    const std::vector<VertexUV> loaded{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
};

TEST_F(VertexTrackFrames, EachKeyShowsItsSetOverTheLoadedValues) {
    track.frames = {0, 10};
    track.setNumbers = {1, 2};
    track.interpolate = {0, 0};
    for (std::int32_t frame : {0, 5, 9})
        EXPECT_EQ(At(frame), (std::vector<VertexUV>{{10, 20}, {30, 40}, {3, 3}, {4, 4}})) << frame;
    for (std::int32_t frame : {10, 30})
        EXPECT_EQ(At(frame), (std::vector<VertexUV>{{1, 1}, {50, 60}, {70, 80}, {4, 4}})) << frame;
}

TEST_F(VertexTrackFrames, AFadeMovesFromOneSetTowardsTheNext) {
    track.frames = {0, 10};
    track.setNumbers = {1, 2};
    track.interpolate = {1, 0};
    // Half way: vertex 1 is in both sets (average), vertex 0 only in the first (back towards its
    // loaded value), vertex 2 only in the second (from its loaded value), vertex 3 in neither.
    EXPECT_EQ(At(5), (std::vector<VertexUV>{{5, 10}, {40, 50}, {36, 41}, {4, 4}}));
}

TEST_F(VertexTrackFrames, BeforeTheFirstKeyItsSetHoldsStill) {
    track.frames = {4, 10};
    track.setNumbers = {1, 2};
    track.interpolate = {1, 0};
    EXPECT_EQ(At(1), (std::vector<VertexUV>{{10, 20}, {30, 40}, {3, 3}, {4, 4}}));
}

TEST(VertexTrack, ColourEntriesLandAsBytesInMemoryOrder) {
    RGBAnimTrack track;
    track.sets = {{1, {0}, {VertexColour{255, 0, 0, 255}}}};
    track.frames = {0};
    track.setNumbers = {1};
    track.interpolate = {0};
    track.frameCount = 1;
    VertexBuffer buffer;
    buffer.colours.assign(2, VertexColour{9, 9, 9, 9});
    MeshAnimationState state;
    state.renderBuffer = &buffer;
    track.AdvanceFrame(&state);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(buffer.colours.data());
    EXPECT_EQ((std::vector<std::uint8_t>(bytes, bytes + 8)),
              (std::vector<std::uint8_t>{255, 0, 0, 255, 9, 9, 9, 9}));
}

// The written orbit path, read back and played: at each shot the view takes the eye to the origin
// and the target straight ahead, down the eye's -z axis.
TEST(CameraTrack, ShotsViewTheirTargetsFromTheirEyes) {
    const CamPath path = clip_files::Orbit();
    CamFile file;
    std::string error;
    ASSERT_TRUE(ReadCam(clip_files::Bytes(path), file, error)) << error;
    for (const CamShot& shot : path.shots) {
        const std::int32_t ms = shot.frame * 1000 / path.fps;
        Matrix view;
        Fixed fov = 0;
        file.track.GetFrame(view, fov, ms, file.frameCount, static_cast<std::int32_t>(file.durationMs),
                            file.fps);
        const auto eye = view.PostMultiply(Vector3{Fx(shot.eye[0]), Fx(shot.eye[1]), Fx(shot.eye[2])});
        const auto target =
            view.PostMultiply(Vector3{Fx(shot.target[0]), Fx(shot.target[1]), Fx(shot.target[2])});
        const double distance = std::hypot(shot.target[0] - shot.eye[0], shot.target[1] - shot.eye[1],
                                           shot.target[2] - shot.eye[2]);
        SCOPED_TRACE(shot.frame);
        EXPECT_NEAR(Real(eye.x), 0.0, 2e-3);
        EXPECT_NEAR(Real(eye.y), 0.0, 2e-3);
        EXPECT_NEAR(Real(eye.z), 0.0, 2e-3);
        EXPECT_NEAR(Real(target.x), 0.0, 2e-3);
        EXPECT_NEAR(Real(target.y), 0.0, 2e-3);
        EXPECT_NEAR(Real(target.z), -distance, 2e-3);
        // Up stays up: the eye's y axis points along the world's up as far as the line of sight allows.
        EXPECT_GT(view.m[5], 0);
    }
    // Between the fields of view of frames 0 and 59, by time.
    Matrix view;
    Fixed fov = 0;
    file.track.GetFrame(view, fov, 1000, file.frameCount, static_cast<std::int32_t>(file.durationMs),
                        file.fps);
    EXPECT_NEAR(Real(fov), 35.0 + (20.0 - 35.0) * 1000.0 / 1966.0, 1e-3);
}

TEST(CameraTrack, ByFrameKeysOnOneFrameGiveTheLaterKey) {
    CameraAnimationTrack track;
    track.translationKeys = {{0, Fx(1.0), 0, 0}, {6, Fx(2.0), 0, 0}, {6, Fx(7.0), 0, 0}, {12, Fx(9.0), 0, 0}};
    track.fovKeys = {{4, Fx(30.0)}, {8, Fx(50.0)}};
    Matrix view;
    Fixed fov = 0;
    track.GetFrame(view, fov, 6, 13);
    EXPECT_EQ(view.m[12], Fx(7.0));
    EXPECT_EQ(fov, Fx(40.0));
    track.GetFrame(view, fov, 3, 13);
    EXPECT_EQ(view.m[12], Fx(1.5));
    EXPECT_EQ(fov, Fx(30.0));  // before the first field-of-view key
    track.GetFrame(view, fov, 40, 13);
    EXPECT_EQ(view.m[12], Fx(9.0));
}

TEST(CameraTrack, ByTimeKeysOnOneFrameGiveTheLaterKeyAndTheFirstHoldsBeforeThem) {
    // At 30 fps frame 6 stands at 200 ms, where two keys of each list stand: quarter turns about y
    // and about x, translations 2 and 7. Before 200 ms the first key holds; from 200 ms the later
    // one counts, whole; neither divides by the zero span between them.
    CameraAnimationTrack track;
    const Fixed half = Fx(std::sqrt(0.5));
    const Quaternion aboutY = Quaternion::FromComponents(0, half, 0, half);
    const Quaternion aboutX = Quaternion::FromComponents(half, 0, 0, half);
    track.rotationKeys = {{6, 0, half, 0, half}, {6, half, 0, 0, half}, {12, 0, 0, 0, kFixedOne}};
    track.translationKeys = {{6, Fx(2.0), 0, 0}, {6, Fx(7.0), 0, 0}, {12, Fx(9.0), 0, 0}};
    const struct {
        std::int32_t ms{};
        Quaternion rotation;
        Fixed translation{};
    } cases[] = {{100, aboutY, Fx(2.0)}, {200, aboutX, Fx(7.0)}};
    for (const auto& c : cases) {
        Matrix expected;
        CreateMatrixFromQuaternion(c.rotation, expected.m);
        Matrix view;
        Fixed fov = Fx(35.0);
        track.GetFrame(view, fov, c.ms, 13, 433, 30);
        SCOPED_TRACE(c.ms);
        for (const std::size_t i : {0u, 1u, 2u, 4u, 5u, 6u, 8u, 9u, 10u})
            EXPECT_EQ(view.m[i], expected.m[i]) << i;
        EXPECT_EQ(view.m[12], c.translation);
        EXPECT_EQ(fov, Fx(35.0));  // no field-of-view keys: left as it was
    }
}

}  // namespace
