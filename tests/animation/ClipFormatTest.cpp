// The generator's animation writers read back through the game's readers. Expected values come from
// the files' own units: angles in 65536ths of a turn, scales in 255ths, quaternions in 1.15.

#include <gtest/gtest.h>

#include <cmath>

#include "commonSrc/animation/A3dReader.h"
#include "commonSrc/animation/AniReader.h"
#include "commonSrc/animation/AnimationDuration.h"
#include "commonSrc/animation/CamReader.h"
#include "commonSrc/animation/PivReader.h"
#include "content/formats/AniWriter.h"
#include "tests/animation/ClipFiles.h"

namespace {

// Rounds to the nearest 16.16 value: 0.25 becomes 16384 and -1.0 becomes -65536.
std::int32_t Fixed16(double v) { return static_cast<std::int32_t>(std::lround(v * 65536.0)); }
// Rounds to a whole 65536th of a turn first and only then scales to 16.16 degrees, so the result
// carries the file's rounding. 170 degrees is 30947.56 units, rounded to 30948, and times 360
// gives 11141280, where a direct conversion would give 11141120.
std::int32_t Degrees16(double degrees) {
    return static_cast<std::int32_t>(std::lround(degrees * 65536.0 / 360.0)) * 360;
}
std::int32_t Scale16(double s) { return static_cast<std::int32_t>(std::lround(s * 255.0)) * 257; }
// 1.0 would round to 32768, one more than a signed 16-bit value holds, so it is capped at 32767
// before doubling. Minus one needs no such cap.
std::int32_t Quaternion16(double c) {
    return static_cast<std::int32_t>(std::min(std::lround(c * 32768.0), 32767L)) * 2;
}

// The order of the truncations matters. For 30 frames at 25 fps, 1966080 / 25 truncates to 78643,
// times 1000 is 78643000, and shifting right by 16 leaves 1199, although the exact length is 1200
// ms.
TEST(ClipDuration, TruncatesTheSixteenSixteenSeconds) {
    struct Case {
        std::uint32_t frames, fps, ms;
    };
    // (frames << 16) / fps truncated, times 1000, shifted back.
    for (const Case c : {Case{30, 30, 1000}, Case{30, 25, 1199}, Case{100, 30, 3333}, Case{10, 3, 3333},
                         Case{30, 15, 2000}, Case{60, 30, 2000}, Case{1, 255, 3}}) {
        EXPECT_EQ(ClipDurationMs(c.frames, c.fps), c.ms) << c.frames << " frames at " << c.fps;
    }
    // A rate of zero must give a length of zero instead of dividing by it.
    EXPECT_EQ(ClipDurationMs(30, 0), 0u);
}

// Compares each track with the clip that was written, using the same rounding as the file, so
// exact equality is expected and no tolerance is needed.
TEST(A3dFormat, QuaternionClipReadsBackInFixedPoint) {
    const A3dClip clip = clip_files::QuaternionArm();
    A3dFile file;
    std::string error;
    // A fatal check, since the track lookups below would index an empty file if reading failed.
    ASSERT_TRUE(ReadA3d(clip_files::Bytes(clip), file, error)) << error;
    EXPECT_EQ(file.kind, 1);
    EXPECT_EQ(file.name, "arm bend");
    EXPECT_EQ(file.fps, 30);
    EXPECT_EQ(file.frameCount, 30);
    EXPECT_EQ(file.durationMs, 1000u);
    ASSERT_TRUE(file.hasQuaternionBlock);
    ASSERT_EQ(file.tracks.size(), 3u);
    for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
        const A3dTrack& in = clip.tracks[t];
        const BoneAnimationTrack& out = file.tracks[t];
        // The index is the track's position in the file, while the bone id is whatever the clip
        // gave it; here the two happen to be equal.
        EXPECT_EQ(out.index, t);
        EXPECT_EQ(out.boneId, in.boneId);
        EXPECT_TRUE(out.eulerKeys.empty());
        ASSERT_EQ(out.quaternionKeys.size(), in.quaternionKeys.size());
        for (std::size_t k = 0; k < in.quaternionKeys.size(); ++k) {
            EXPECT_EQ(out.quaternionKeys[k].frame, in.quaternionKeys[k].frame);
            // The arm turns only about z, so z and w carry the whole rotation and x and y are zero
            // in the source.
            EXPECT_EQ(out.quaternionKeys[k].z, Quaternion16(in.quaternionKeys[k].rotation[2]));
            EXPECT_EQ(out.quaternionKeys[k].w, Quaternion16(in.quaternionKeys[k].rotation[3]));
        }
        ASSERT_EQ(out.translationKeys.size(), in.translationKeys.size());
        // Only the last key is compared: for the root it is the 0.5 move at frame 29, for the
        // other bones their single resting offset.
        EXPECT_EQ(out.translationKeys.back().x, Fixed16(in.translationKeys.back().value[0]));
        EXPECT_EQ(out.translationKeys.back().y, Fixed16(in.translationKeys.back().value[1]));
    }
    // The identity rotation's w of 1.0 is stored as 32767 and read as 65534.
    EXPECT_EQ(file.tracks[0].quaternionKeys[0].w, 65534);
}

TEST(A3dFormat, EulerClipKeepsAnglesScalesAndTags) {
    const A3dClip clip = clip_files::EulerArm();
    A3dFile file;
    std::string error;
    ASSERT_TRUE(ReadA3d(clip_files::Bytes(clip), file, error)) << error;
    EXPECT_FALSE(file.hasQuaternionBlock);
    EXPECT_EQ(file.durationMs, 1199u);
    const BoneAnimationTrack& elbow = file.tracks[1];
    ASSERT_EQ(elbow.eulerKeys.size(), 3u);
    // Euler keys keep the file's 65536ths of a turn, so they are multiplied by 360 to meet the
    // 16.16 degrees of the helper. Key 1 must read as -30948, not as its unsigned equivalent
    // 34588.
    EXPECT_EQ(elbow.eulerKeys[0].z * 360, Degrees16(170.0));
    EXPECT_EQ(elbow.eulerKeys[1].z * 360, Degrees16(-170.0));
    EXPECT_EQ(elbow.eulerKeys[2].y * 360, Degrees16(20.0));
    ASSERT_EQ(file.tracks[0].scaleKeys.size(), 1u);
    EXPECT_EQ(file.tracks[0].scaleKeys[0].x, Scale16(1.0));
    // The literal pins the value independently of Scale16, so an error in the helper can't hide
    // one in the reader.
    EXPECT_EQ(file.tracks[0].scaleKeys[0].x, 65535);
    ASSERT_EQ(file.tags.size(), 1u);
    EXPECT_EQ(file.tags[0].frame, 12u);
    EXPECT_EQ(file.tags[0].name, "throw");
}

TEST(PivFormat, EveryMeshRecordReadsBack) {
    const PivClip clip = clip_files::ThreeProps();
    PivFile file;
    std::string error;
    ASSERT_TRUE(ReadPiv(clip_files::Bytes(clip), file, error)) << error;
    EXPECT_EQ(file.kind, 4);
    // 11 frames at 10 fps give 1099 ms, not 1100: 720896 / 10 truncates to 72089, and 72089000
    // shifted right by 16 is 1099.
    EXPECT_EQ(file.durationMs, ClipDurationMs(11, 10));
    ASSERT_EQ(file.meshes.size(), 3u);
    // Records are matched by position, and the ids run 5, 9, 2, so this also requires that the
    // file order is kept and not sorted by id.
    for (std::size_t m = 0; m < clip.meshes.size(); ++m) {
        const PivMesh& in = clip.meshes[m];
        const PivMeshRecord& out = file.meshes[m];
        EXPECT_EQ(out.meshId, in.meshId);
        EXPECT_EQ(out.track.frameCount, 11);
        ASSERT_EQ(out.track.KeyCount(), in.keys.size());
        for (std::size_t k = 0; k < in.keys.size(); ++k) {
            EXPECT_EQ(out.track.frames[k], in.keys[k].frame);
            EXPECT_EQ(out.track.translations[k].x, Fixed16(in.keys[k].translation[0]));
            EXPECT_EQ(out.track.translations[k].z, Fixed16(in.keys[k].translation[2]));
            // Unlike the Euler keys of a bone track, these rotations are already in 16.16 degrees,
            // so no factor of 360 is applied here.
            EXPECT_EQ(out.track.rotations[k].y, Degrees16(in.keys[k].rotationDegrees[1]));
            EXPECT_EQ(out.track.rotations[k].z, Degrees16(in.keys[k].rotationDegrees[2]));
            EXPECT_EQ(out.track.scales[k].x, Scale16(in.keys[k].scale[0]));
            EXPECT_EQ(out.track.scales[k].z, Scale16(in.keys[k].scale[2]));
        }
    }
}

TEST(AniFormat, SectionsOfOneMeshShareAnEntry) {
    AniFile file;
    std::string error;
    ASSERT_TRUE(ReadAni(clip_files::Bytes(clip_files::Glow()), file, error)) << error;
    EXPECT_EQ(file.kind, 2);
    // The file's flags are the union of its meshes' flags: 1 for texture coordinates, 2 for
    // colours, 4 for positions.
    EXPECT_EQ(file.sectionFlags, 7);
    // Mesh 1 has texture and colour tracks, mesh 4 colour and position, mesh 7 position only.
    ASSERT_EQ(file.meshes.size(), 3u);
    EXPECT_EQ(file.meshes[0].meshId, 1);
    EXPECT_EQ(file.meshes[0].sectionFlags, 1 | 2);
    EXPECT_EQ(file.meshes[1].meshId, 4);
    EXPECT_EQ(file.meshes[1].sectionFlags, 2 | 4);
    EXPECT_EQ(file.meshes[2].meshId, 7);
    EXPECT_EQ(file.meshes[2].sectionFlags, 4);
    // A section the mesh lacks is a null pointer, so users must test the pointer or the flag
    // before following it.
    EXPECT_EQ(file.meshes[2].colours, nullptr);

    const UVAnimTrack& scroll = *file.meshes[0].texCoords;
    ASSERT_EQ(scroll.sets.size(), 2u);
    EXPECT_EQ(scroll.sets[1].vertices, (std::vector<std::int16_t>{0, 2}));
    // Texture coordinates are stored in 255ths: 0.4 gives 102 and 0.2 gives 51.
    EXPECT_EQ(scroll.sets[1].values[0], (VertexUV{102, 51}));
    // The length is the last key's frame plus one, here 10 + 1; the colour track below ends at
    // frame 20 and so has 21 frames.
    EXPECT_EQ(scroll.frameCount, 11);

    const RGBAnimTrack& flash = *file.meshes[0].colours;
    EXPECT_EQ(flash.sets[0].values[0], (VertexColour{255, 0, 0, 255}));
    EXPECT_EQ(flash.frames, (std::vector<std::int16_t>{0, 10, 20}));
    EXPECT_EQ(flash.setNumbers, (std::vector<std::int16_t>{1, 2, 0}));
    EXPECT_EQ(flash.interpolate, (std::vector<std::uint8_t>{1, 0, 0}));
    EXPECT_EQ(flash.frameCount, 21);

    const PositionAnimTrack& lift = *file.meshes[1].positions;
    EXPECT_EQ(lift.sets[1].values[1], (Vector3{Fixed16(-1.0), 0, Fixed16(0.25)}));
}

TEST(AniFormat, EveryMeshIdOfAFileFindsItsOwnEntry) {
    // More distinct mesh ids than a byte can tell apart, some negative, the position section
    // naming them in the opposite order; ids 256 apart must not share an entry.
    AniClip clip;
    clip.name = "crowd";
    constexpr int kMeshes = 300;
    // Alternating signs give 0, -1, 2, -3 and so on. All 300 ids are distinct, yet pairs such as 2
    // and 258 have the same low byte.
    const auto meshIdOf = [](int i) { return i % 2 == 0 ? i : -i; };
    for (int i = 0; i < kMeshes; ++i) {
        AniTrack<AniColourEntry> colour;
        colour.meshId = meshIdOf(i);
        // The vertex number and, below, the y offset are derived from the mesh's index, so each
        // entry shows which mesh its data came from.
        colour.sets = {{{i % 7, {1, 0, 0, 1}}}};
        colour.keys = {{0, 1, false}};
        clip.colours.push_back(colour);
        AniTrack<AniPositionEntry> position;
        // Runs backwards through the same ids: at i = 0 it writes id -299 with y = 299. Matching
        // sections by position instead of by id would therefore pair the wrong data.
        position.meshId = meshIdOf(kMeshes - 1 - i);
        position.sets = {{{0, {0.0, static_cast<double>(kMeshes - 1 - i), 0.0}}}};
        position.keys = {{0, 1, false}};
        clip.positions.push_back(position);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(WriteAni(clip, bytes, error)) << error;
    AniFile file;
    ASSERT_TRUE(ReadAni(bytes, file, error)) << error;
    // 300 entries, not 600: each colour track and the position track of the same id must be
    // merged.
    ASSERT_EQ(file.meshes.size(), static_cast<std::size_t>(kMeshes));
    for (int i = 0; i < kMeshes; ++i) {
        const AniMeshTracks& mesh = file.meshes[static_cast<std::size_t>(i)];
        // Entries are expected in the order the colour section introduces the ids, although the
        // position section names them in reverse.
        ASSERT_EQ(mesh.meshId, meshIdOf(i)) << i;
        ASSERT_EQ(mesh.sectionFlags, 2 | 4) << i;
        ASSERT_NE(mesh.colours, nullptr);
        ASSERT_NE(mesh.positions, nullptr);
        EXPECT_EQ(mesh.colours->sets[0].vertices[0], i % 7) << i;
        EXPECT_EQ(mesh.positions->sets[0].values[0].y, Fixed16(i)) << i;
    }
}

// The path itself has no frame count, so the length has to be derived from its keys.
TEST(CamFormat, PathLengthComesFromTheTranslationKeys) {
    const CamPath path = clip_files::Orbit();
    CamFile file;
    std::string error;
    ASSERT_TRUE(ReadCam(clip_files::Bytes(path), file, error)) << error;
    EXPECT_EQ(file.fps, 30);
    // Translation keys at frames 0 and 59 make 60 frames: 2000 ms at 30 fps.
    EXPECT_EQ(file.frameCount, 60);
    EXPECT_EQ(file.durationMs, 2000u);
    ASSERT_EQ(file.track.rotationKeys.size(), 3u);
    ASSERT_EQ(file.track.translationKeys.size(), 3u);
    // The shot at frame 30 has no lens angle, so it adds a rotation and a translation key but no
    // fov key.
    ASSERT_EQ(file.track.fovKeys.size(), 2u);
    EXPECT_EQ(file.track.fovKeys[0].frame, 0);
    EXPECT_EQ(file.track.fovKeys[0].fov, Fixed16(35.0));
    EXPECT_EQ(file.track.fovKeys[1].frame, 59);
    // The first shot looks from (0, 2, -10) at (0, 1, 0); the view's z translation is forward · eye.
    const double length = std::sqrt(1.0 + 100.0);
    // The unnormalised forward is (0, -1, 10), so the product is -2 - 100 = -102, and dividing by
    // the square root of 101 gives about -10.149.
    const double forwardDotEye = (0.0 * 0.0 + (-1.0) * 2.0 + 10.0 * -10.0) / length;
    // One 16.16 unit of slack, because the expected value is worked out in double precision.
    EXPECT_NEAR(file.track.translationKeys[0].z / 65536.0, forwardDotEye, 1.0 / 65536.0);
}

}  // namespace
