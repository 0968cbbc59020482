#pragma once
// Small clips of every animation kind, written by the generator's writers, for the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "content/formats/A3dWriter.h"
#include "content/formats/AniWriter.h"
#include "content/formats/CamWriter.h"
#include "content/formats/PivWriter.h"

namespace clip_files {

/// A three-bone arm bending over 30 frames at 30 fps, quaternion rotations: each bone turns about
/// z, the root also moves along x.
A3dClip QuaternionArm();
/// The same motion with Euler rotations, plus a scale key and a tag.
A3dClip EulerArm();
/// Two pivot meshes (ids 5 and 9) and a third (id 2) with one key.
PivClip ThreeProps();
/// A texture track on mesh 1 and colour and position tracks on mesh 1 and 4.
AniClip Glow();
/// A path of three shots circling the origin at 30 fps.
CamPath Orbit();

/// The file bytes of a clip; the test fails when the writer refuses it.
std::vector<std::uint8_t> Bytes(const A3dClip& clip);
std::vector<std::uint8_t> Bytes(const PivClip& clip);
std::vector<std::uint8_t> Bytes(const AniClip& clip);
std::vector<std::uint8_t> Bytes(const CamPath& path);

}  // namespace clip_files
