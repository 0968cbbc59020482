/*
 * Builds small clips of four kinds in memory from fixed values and turns any of them into file
 * bytes. Each builder returns a fresh clip by value and shares no state, so a test can keep the
 * clip as its source of expected values and pass the same object to Bytes. The Bytes overloads
 * choose the writer by clip type and go through one template that checks the writer's result.
 * Tests repeat some of these numbers as literals, so a changed key or id here must be matched
 * there.
 */
#include "tests/animation/ClipFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace clip_files {

namespace {

// The unit quaternion of a turn about z by `degrees`.
std::array<double, 4> AboutZ(double degrees) {
    // A quaternion holds half the turn, hence 360 rather than 180: 90 degrees gives pi/4, so z and
    // w are both about 0.7071.
    const double half = degrees * M_PI / 360.0;
    return {0.0, 0.0, std::sin(half), std::cos(half)};
}

template <typename Clip>
std::vector<std::uint8_t> Write(const Clip& clip,
                                bool (*writer)(const Clip&, std::vector<std::uint8_t>&, std::string&)) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value; after a refusal the caller still receives whatever is in the vector.
    EXPECT_TRUE(writer(clip, bytes, error)) << error;
    return bytes;
}

}  // namespace

A3dClip QuaternionArm() {
    A3dClip clip;
    clip.name = "arm bend";
    clip.fps = 30;
    clip.frameCount = 30;
    A3dTrack root;
    root.boneId = 0;
    root.quaternionKeys = {{0, AboutZ(0.0)}, {15, AboutZ(20.0)}, {29, AboutZ(-10.0)}};
    root.translationKeys = {{0, {0.0, 0.0, 0.0}}, {29, {0.5, 0.0, 0.0}}};
    A3dTrack elbow;
    elbow.boneId = 1;
    elbow.quaternionKeys = {{0, AboutZ(0.0)}, {10, AboutZ(45.0)}, {29, AboutZ(90.0)}};
    elbow.translationKeys = {{0, {0.0, 1.0, 0.0}}};
    A3dTrack wrist;
    wrist.boneId = 2;
    wrist.quaternionKeys = {{0, AboutZ(10.0)}, {29, AboutZ(-30.0)}};
    wrist.translationKeys = {{0, {0.0, 0.75, 0.0}}};
    clip.tracks = {root, elbow, wrist};
    return clip;
}

A3dClip EulerArm() {
    A3dClip clip;
    clip.name = "arm wave";
    clip.fps = 25;
    clip.frameCount = 30;
    A3dTrack root;
    root.boneId = 0;
    root.eulerKeys = {{0, {0.0, 0.0, 0.0}}, {29, {0.0, 0.0, 30.0}}};
    root.translationKeys = {{0, {0.0, 0.0, 0.0}}};
    root.scaleKeys = {{0, {1.0, 1.0, 1.0}}};
    A3dTrack elbow;
    elbow.boneId = 1;
    // The first two z angles are 340 apart as numbers but only 20 degrees apart across the half
    // turn, and the second is negative, so the sign must survive the file.
    elbow.eulerKeys = {{0, {0.0, 0.0, 170.0}}, {12, {0.0, 0.0, -170.0}}, {29, {10.0, 20.0, 0.0}}};
    elbow.translationKeys = {{0, {0.0, 1.0, 0.0}}};
    clip.tracks = {root, elbow};
    clip.tags = {{12, "throw"}};
    return clip;
}

PivClip ThreeProps() {
    PivClip clip;
    clip.name = "stumps";
    clip.fps = 10;
    // Frames count from 0, so the last keys at frame 10 need a count of 11.
    clip.frameCount = 11;
    PivMesh first;
    first.meshId = 5;
    first.keys = {{0, {0.0, 0.0, 0.0}, {0.0, 0.0, -10.0}, {1.0, 1.0, 1.0}},
                  {10, {10.0, 0.0, -2.0}, {0.0, 90.0, 10.0}, {2.0, 1.0, 0.5}}};
    PivMesh second;
    second.meshId = 9;
    second.keys = {{0, {1.0, 2.0, 3.0}, {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}},
                   {5, {1.0, 2.0, 4.0}, {45.0, 0.0, 0.0}, {1.0, 1.0, 1.0}},
                   {10, {1.0, 2.0, 5.0}, {90.0, 0.0, 0.0}, {1.0, 1.0, 1.0}}};
    PivMesh third;
    third.meshId = 2;
    third.keys = {{0, {0.0, 0.5, 0.0}, {0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}}};
    clip.meshes = {first, second, third};
    return clip;
}

AniClip Glow() {
    AniClip clip;
    clip.name = "crowd";
    clip.fps = 15;
    AniTrack<AniTexCoordEntry> scroll;
    scroll.meshId = 1;
    scroll.name = "scroll";
    // The second set lists vertices 0 and 2 and skips 1, so vertex numbers can't be inferred from
    // position in the set.
    scroll.sets = {{{0, {0.0, 0.0}}, {1, {1.0, 1.0}}}, {{0, {0.4, 0.2}}, {2, {1.0, 0.0}}}};
    scroll.keys = {{0, 1, false}, {10, 2, false}};
    AniTrack<AniColourEntry> flash;
    flash.meshId = 1;
    flash.name = "flash";
    flash.sets = {{{0, {1.0, 0.0, 0.0, 1.0}}, {1, {0.0, 1.0, 0.0, 1.0}}}, {{0, {0.0, 0.0, 1.0, 1.0}}}};
    // A key is frame, set number, interpolate flag. Set numbers count from 1, so the 0 at frame 20
    // names neither of the two sets.
    flash.keys = {{0, 1, true}, {10, 2, false}, {20, 0, false}};
    AniTrack<AniColourEntry> fade;
    fade.meshId = 4;
    fade.name = "fade";
    fade.sets = {{{2, {0.0, 0.0, 0.0, 0.0}}}};
    fade.keys = {{3, 1, false}};
    AniTrack<AniPositionEntry> lift;
    lift.meshId = 4;
    lift.name = "lift";
    lift.sets = {{{0, {0.0, 1.5, 0.0}}}, {{0, {0.0, 3.0, 0.0}}, {1, {-1.0, 0.0, 0.25}}}};
    lift.keys = {{0, 1, true}, {8, 2, false}};
    AniTrack<AniPositionEntry> sink;
    sink.meshId = 7;
    sink.name = "sink";
    sink.sets = {{{0, {0.0, -1.0, 0.0}}}};
    sink.keys = {{0, 1, false}};
    clip.texCoords = {scroll};
    clip.colours = {flash, fade};
    clip.positions = {lift, sink};
    return clip;
}

CamPath Orbit() {
    CamPath path;
    path.name = "orbit";
    path.fps = 30;
    // The middle shot has no lens angle, so three shots yield only two such keys.
    path.shots = {{0, {0.0, 2.0, -10.0}, {0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}, 35.0},
                  {30, {10.0, 2.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}, std::nullopt},
                  {59, {0.0, 4.0, 10.0}, {0.0, 1.0, 0.0}, {0.0, 1.0, 0.0}, 20.0}};
    return path;
}

std::vector<std::uint8_t> Bytes(const A3dClip& clip) { return Write(clip, WriteA3d); }
std::vector<std::uint8_t> Bytes(const PivClip& clip) { return Write(clip, WritePiv); }
std::vector<std::uint8_t> Bytes(const AniClip& clip) { return Write(clip, WriteAni); }
std::vector<std::uint8_t> Bytes(const CamPath& path) { return Write(path, WriteCam); }

}  // namespace clip_files
