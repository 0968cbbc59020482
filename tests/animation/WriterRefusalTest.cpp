// The generator's animation writers refuse, with a reason and without writing, what their formats
// or the engine's arithmetic cannot hold.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/animation/ClipFiles.h"

namespace {

// Runs each animation writer against a table of spoiled clips. A test picks a known-good clip and
// its writer, and pairs a label with a small edit that breaks one rule. ExpectRefused first proves
// the good clip can be written, then applies each edit to a fresh copy and checks the refusal, the
// reason and the untouched output.
template <typename Clip>
struct Refused {
    const char* what;
    std::function<void(Clip&)> spoil;
};

template <typename Clip>
void ExpectRefused(const Clip& good, bool (*write)(const Clip&, std::vector<std::uint8_t>&, std::string&),
                   const std::vector<Refused<Clip>>& cases) {
    // The unspoiled clip must be accepted first, or the refusals below would prove nothing. A
    // failed ASSERT leaves only this helper, so a later ExpectRefused call in the same test still
    // runs.
    std::vector<std::uint8_t> out{7, 7};
    std::string error;
    ASSERT_TRUE(write(good, out, error)) << error;
    for (const Refused<Clip>& c : cases) {
        // Copying afresh keeps one row's damage out of the next.
        Clip clip = good;
        c.spoil(clip);
        // The two sevens are a marker: a writer that cleared, appended to or part-filled the
        // output before refusing would change them.
        std::vector<std::uint8_t> kept{7, 7};
        // Without this, the reason left by the previous row could pass for this row's.
        error.clear();
        EXPECT_FALSE(write(clip, kept, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(kept, (std::vector<std::uint8_t>{7, 7})) << c.what;
    }
}

TEST(AnimationWriters, BoneClipsOutsideTheFormatAreRefused) {
    ExpectRefused<A3dClip>(
        clip_files::QuaternionArm(), WriteA3d,
        {
            {"frame rate 0", [](A3dClip& c) { c.fps = 0; }},
            {"frame rate 256", [](A3dClip& c) { c.fps = 256; }},
            {"no frames", [](A3dClip& c) { c.frameCount = 0; }},
            {"32768 frames", [](A3dClip& c) { c.frameCount = 32768; }},
            {"66 seconds", [](A3dClip& c) { c.frameCount = 1980; }},
            {"keys not rising", [](A3dClip& c) { c.tracks[1].quaternionKeys[1].frame = 0; }},
            {"key past frame 65535", [](A3dClip& c) { c.tracks[0].translationKeys[1].frame = 70000; }},
            {"quaternion beyond 1", [](A3dClip& c) { c.tracks[0].quaternionKeys[0].rotation[3] = 1.5; }},
            {"translation beyond 16.16", [](A3dClip& c) { c.tracks[0].translationKeys[0].value[0] = 40000; }},
            {"scale beyond 128",
             [](A3dClip& c) {
                 // Only the first factor, 200, passes 128; the pivot table tries the negative side
                 // with -129.
                 c.tracks[0].scaleKeys = {{0, {200, 1, 1}}};
             }},
            {"bone id -1", [](A3dClip& c) { c.tracks[2].boneId = -1; }},
            {"Euler and quaternions in one clip",
             [](A3dClip& c) {
                 // Emptied first, so this track holds Euler keys alone and the clash is with the
                 // clip's other tracks.
                 c.tracks[2].quaternionKeys.clear();
                 c.tracks[2].eulerKeys = {{0, {0, 0, 10}}};
             }},
            {"name over 255 bytes", [](A3dClip& c) { c.name.assign(256, 'a'); }},
            {"tag name over 255 bytes",
             [](A3dClip& c) {
                 c.tags = {{3, std::string(300, 't')}};
             }},
        });
    // A second base clip, because the angle rows edit eulerKeys[0] in place and so need a track
    // that already has one. Exactly 180 is refused, so the upper bound is exclusive.
    ExpectRefused<A3dClip>(
        clip_files::EulerArm(), WriteA3d,
        {
            {"angle of 180", [](A3dClip& c) { c.tracks[1].eulerKeys[0].degrees[2] = 180.0; }},
            {"angle below -180", [](A3dClip& c) { c.tracks[1].eulerKeys[0].degrees[0] = -181.0; }},
            {"both rotation kinds in a track",
             [](A3dClip& c) {
                 // The identity rotation is within range, so its value gives no cause for refusal;
                 // the mix does.
                 c.tracks[0].quaternionKeys = {{0, {0, 0, 0, 1}}};
             }},
        });
}

TEST(AnimationWriters, PivotClipsOutsideTheFormatAreRefused) {
    // The edits index the fixture directly, so it needs three meshes and three keys on the second.
    // Setting keys[2].frame to 5 breaks the order only while keys[1].frame is 5 or more.
    ExpectRefused<PivClip>(
        clip_files::ThreeProps(), WritePiv,
        {
            {"frame rate 0", [](PivClip& c) { c.fps = 0; }},
            {"mesh id not 16-bit", [](PivClip& c) { c.meshes[0].meshId = 40000; }},
            {"negative key frame", [](PivClip& c) { c.meshes[1].keys[0].frame = -1; }},
            {"keys not rising", [](PivClip& c) { c.meshes[1].keys[2].frame = 5; }},
            {"angle of 180", [](PivClip& c) { c.meshes[0].keys[0].rotationDegrees[1] = 180; }},
            {"scale beyond 128", [](PivClip& c) { c.meshes[0].keys[0].scale[0] = -129; }},
            {"translation beyond 16.16", [](PivClip& c) { c.meshes[2].keys[0].translation[1] = 1e6; }},
        });
}

TEST(AnimationWriters, VertexClipsOutsideTheFormatAreRefused) {
    // The duplicate row relies on colours[0] being for mesh 1, and the fading row on keys[1] being
    // the last key, with none after it to blend towards.
    ExpectRefused<AniClip>(
        clip_files::Glow(), WriteAni,
        {
            {"frame rate 0", [](AniClip& c) { c.fps = 0; }},
            {"two colour tracks for one mesh", [](AniClip& c) { c.colours[1].meshId = 1; }},
            {"vertex beyond 32767", [](AniClip& c) { c.positions[0].sets[0][0].vertex = 40000; }},
            {"a key showing a missing set", [](AniClip& c) { c.texCoords[0].keys[1].set = 3; }},
            {"a fading last key", [](AniClip& c) { c.texCoords[0].keys[1].interpolate = true; }},
            {"colour beyond 1", [](AniClip& c) { c.colours[0].sets[0][0].rgba[0] = 1.2; }},
            {"texture coordinate below 0", [](AniClip& c) { c.texCoords[0].sets[0][0].uv[1] = -0.1; }},
            {"key frame 40000", [](AniClip& c) { c.colours[1].keys[0].frame = 40000; }},
        });
}

TEST(AnimationWriters, CameraPathsOutsideTheFormatAreRefused) {
    ExpectRefused<CamPath>(
        clip_files::Orbit(), WriteCam,
        {
            {"no shots", [](CamPath& p) { p.shots.clear(); }},
            {"frame rate 0", [](CamPath& p) { p.fps = 0; }},
            {"shots not rising", [](CamPath& p) { p.shots[2].frame = 30; }},
            {"an eye on its target", [](CamPath& p) { p.shots[1].target = p.shots[1].eye; }},
            {"up along the line of sight",
             [](CamPath& p) {
                 // This must stay parallel to the first shot's line from eye to target; if Orbit's
                 // first shot moves, change it too. Parallel vectors have a zero cross product,
                 // which leaves the camera no sideways axis.
                 p.shots[0].up = {0, -2, 20};
             }},
            {"a field of view of 180", [](CamPath& p) { p.shots[0].fovDegrees = 180.0; }},
            {"an eye beyond 16.16",
             [](CamPath& p) {
                 // Signed 16.16 stops just short of 32768, so 40000 cannot be stored.
                 p.shots[1].eye = {40000, 0, 0};
             }},
        });
}

}  // namespace
