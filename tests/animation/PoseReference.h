#pragma once
// A double-precision reading of the bone animation format's definition: the pose of every bone at a
// time and the skinned position of a vertex, computed from the clip the writer was given (not from
// the file), so that a mistake shared by the writer and the reader cannot hide.

#include <array>
#include <vector>

#include "content/formats/A3dWriter.h"

namespace pose_reference {

/// 16 entries in OpenGL's column order, like the engine's matrices.
using Mat4 = std::array<double, 16>;
using Vec3 = std::array<double, 3>;

[[nodiscard]] Mat4 Identity();
[[nodiscard]] Mat4 Multiply(const Mat4& a, const Mat4& b);
[[nodiscard]] Vec3 Transform(const Mat4& m, const Vec3& p);
[[nodiscard]] Mat4 Inverse(const Mat4& rigid);

/// The engine's rotation conventions: Euler angles turn x first, then y, then z (Rz·Ry·Rx); a
/// quaternion (axis·sin(θ/2), cos(θ/2)) turns column vectors by -θ (the transpose of the usual
/// matrix), built from the components as they are, unit or not.
[[nodiscard]] Mat4 FromEuler(const std::array<double, 3>& degrees);
[[nodiscard]] Mat4 FromQuaternion(const std::array<double, 4>& q);

/// The clip's length in ms by the format's integer rule.
[[nodiscard]] int DurationMs(int frameCount, int fps);
/// One track's transform at `ms` in time-based playback: keys chosen by the integer frame
/// ms × frames / duration, rotation and translation blended by the exact time weight (held at 0
/// before the first key), scale the key in force.
[[nodiscard]] Mat4 TrackAt(const A3dClip& clip, const A3dTrack& track, int ms);
/// Every bone's posed matrix (parent's matrix × track transform; untracked bones identity).
/// `parents[b]` is bone b's parent position, -1 for the root.
[[nodiscard]] std::vector<Mat4> Pose(const A3dClip& clip, const std::vector<int>& parents, int ms);
/// Every bone's rest transform: parent's rest × the first keys' rotation and translation.
[[nodiscard]] std::vector<Mat4> Rest(const A3dClip& clip, const std::vector<int>& parents);
/// A vertex at `p` in its first bone's space, bound to bones a and b (b < 0 for none) with a's
/// weight in 65536ths: a.pose·p·w + b.pose·b.rest⁻¹·a.rest·p·(65535 - w).
[[nodiscard]] Vec3 Skin(const std::vector<Mat4>& pose, const std::vector<Mat4>& rest, int a, int b,
                        int weight, const Vec3& p);

}  // namespace pose_reference
