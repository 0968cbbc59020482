/*
 * Computes in double precision where a bone clip puts its bones and skinned vertices, as expected
 * values for the animation tests. TrackAt turns one track's keys into a local matrix, Pose chains
 * those matrices through the parent list, Rest does the same with first keys only, and Skin
 * combines both results to place a vertex. Matrices hold row r, column c at 4c + r, and no state
 * is kept between calls. Pose and Rest need a parent's track to come before its children's in the
 * clip.
 */
#include "tests/animation/PoseReference.h"

#include <cmath>

namespace pose_reference {

namespace {

constexpr double kRadiansPerDegree = M_PI / 180.0;

// Flips only the upper 3×3 block; the translation and the bottom row stay as they were in m.
Mat4 Transposed3(const Mat4& m) {
    Mat4 t = m;
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c)
            t[4 * c + r] = m[4 * r + c];
    }
    return t;
}

// The last key whose frame is not after `frame` (key 0 before the second key).
template <typename Key>
std::size_t KeyAt(const std::vector<Key>& keys, int frame) {
    std::size_t i = 0;
    // Going on while the next frame is equal makes the later of two keys on one frame win. With
    // keys at 0, 10 and 20, frame 19 gives index 1. An empty list gives 0, so callers test for
    // empty before indexing.
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame)
        ++i;
    return i;
}

// Truncates to whole ms: frame 5 at 30 fps stands at 166, not 166.67.
int KeyTime(int frame, int fps) { return frame * 1000 / fps; }

// The shorter way from a to b, a fraction w of the way, in [-180, 180).
double TurnBetween(double a, double b, double w) {
    double d = std::fmod(b - a, 360.0);
    // fmod keeps the sign of its first operand, so d can be anywhere in (-360, 360) before this.
    // From 10 to 350, d is 340 and becomes -20; half way is then 0, not 180. An exact half turn
    // goes the positive way.
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    double r = std::fmod(a + d * w + 180.0, 360.0);
    if (r < 0.0) r += 360.0;
    return r - 180.0;
}

}  // namespace

Mat4 Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 m{};
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t r = 0; r < 4; ++r) {
            double sum = 0.0;
            for (std::size_t k = 0; k < 4; ++k)
                sum += a[4 * k + r] * b[4 * c + k];
            m[4 * c + r] = sum;
        }
    }
    return m;
}

Vec3 Transform(const Mat4& m, const Vec3& p) {
    return {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12], m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
            m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
}

// For a rotation the transpose is the inverse, so this holds only for matrices without scale or
// shear.
Mat4 Inverse(const Mat4& rigid) {
    Mat4 inv = Transposed3(rigid);
    inv[3] = inv[7] = inv[11] = 0.0;
    // Cleared first so that the Transform below applies the turned-back rotation alone to the old
    // translation.
    inv[12] = inv[13] = inv[14] = 0.0;
    const Vec3 moved = Transform(inv, {rigid[12], rigid[13], rigid[14]});
    inv[12] = -moved[0];
    inv[13] = -moved[1];
    inv[14] = -moved[2];
    inv[15] = 1.0;
    return inv;
}

Mat4 FromEuler(const std::array<double, 3>& degrees) {
    const double x = degrees[0] * kRadiansPerDegree, y = degrees[1] * kRadiansPerDegree,
                 z = degrees[2] * kRadiansPerDegree;
    Mat4 rx = Identity(), ry = Identity(), rz = Identity();
    rx[5] = std::cos(x), rx[6] = std::sin(x), rx[9] = -std::sin(x), rx[10] = std::cos(x);
    ry[0] = std::cos(y), ry[2] = -std::sin(y), ry[8] = std::sin(y), ry[10] = std::cos(y);
    rz[0] = std::cos(z), rz[1] = std::sin(z), rz[4] = -std::sin(z), rz[5] = std::cos(z);
    // The rightmost factor acts on a column vector first, hence x, then y, then z.
    return Multiply(rz, Multiply(ry, rx));
}

Mat4 FromQuaternion(const std::array<double, 4>& q) {
    const double x = q[0], y = q[1], z = q[2], w = q[3];
    // The usual rotation, row r and column c at 4c + r ...
    Mat4 usual = Identity();
    usual[0] = 1 - 2 * (y * y + z * z);
    usual[4] = 2 * (x * y - z * w);
    usual[8] = 2 * (x * z + y * w);
    usual[1] = 2 * (x * y + z * w);
    usual[5] = 1 - 2 * (x * x + z * z);
    usual[9] = 2 * (y * z - x * w);
    usual[2] = 2 * (x * z - y * w);
    usual[6] = 2 * (y * z + x * w);
    usual[10] = 1 - 2 * (x * x + y * y);
    // ... and the engine's is its transpose.
    return Transposed3(usual);
}

int DurationMs(int frameCount, int fps) {
    // Two truncations, in 16.16 seconds and then in ms, can lose a millisecond: 11 frames at 10
    // fps give 72089 / 65536 s, which becomes 1099 ms, not 1100. The 64-bit type leaves room for
    // the shift and the product.
    const long long seconds = (static_cast<long long>(frameCount) << 16) / fps;
    return static_cast<int>((seconds * 1000) >> 16);
}

Mat4 TrackAt(const A3dClip& clip, const A3dTrack& track, int ms) {
    const int duration = DurationMs(clip.frameCount, clip.fps);
    // Divides by the rounded duration, so frameCount and fps must be positive. With 30 frames in
    // 1000 ms, 966 gives frame 28 and 967 gives 29, the last, where blending stops.
    const int frame = static_cast<int>(static_cast<long long>(ms) * clip.frameCount / duration);
    const bool last = frame >= clip.frameCount - 1;
    // The weight of `ms` after key c of a list, or 0 when there is no key after it.
    const auto weight = [&](const auto& keys, std::size_t c) {
        if (last || c + 1 >= keys.size()) return 0.0;
        const int t0 = KeyTime(keys[c].frame, clip.fps), t1 = KeyTime(keys[c + 1].frame, clip.fps);
        // Two keys at the same ms leave no span to divide by, so the later key counts whole.
        if (t1 == t0) return 1.0;
        // Before the first key the fraction is negative and is held at 0: keys at frames 10 and 20
        // at 30 fps stand at 333 and 666 ms, so 100 ms would give about -0.7.
        return std::max(0.0, static_cast<double>(ms - t0) / (t1 - t0));
    };
    Mat4 m = Identity();
    // Quaternion keys win over Euler keys when a track has both; with neither, the rotation stays
    // identity.
    if (!track.quaternionKeys.empty()) {
        const std::size_t c = KeyAt(track.quaternionKeys, frame);
        const double w = weight(track.quaternionKeys, c);
        std::array<double, 4> q = track.quaternionKeys[c].rotation;
        if (w > 0.0) {
            for (std::size_t i = 0; i < 4; ++i)
                q[i] = (1 - w) * q[i] + w * track.quaternionKeys[c + 1].rotation[i];
        }
        m = FromQuaternion(q);
    } else if (!track.eulerKeys.empty()) {
        const std::size_t c = KeyAt(track.eulerKeys, frame);
        const double w = weight(track.eulerKeys, c);
        std::array<double, 3> a = track.eulerKeys[c].degrees;
        if (w > 0.0) {
            for (std::size_t i = 0; i < 3; ++i)
                a[i] = TurnBetween(a[i], track.eulerKeys[c + 1].degrees[i], w);
        }
        m = FromEuler(a);
    }
    if (!track.translationKeys.empty()) {
        const std::size_t c = KeyAt(track.translationKeys, frame);
        const double w = weight(track.translationKeys, c);
        for (std::size_t i = 0; i < 3; ++i) {
            double t = track.translationKeys[c].value[i];
            if (w > 0.0) t = (1 - w) * t + w * track.translationKeys[c + 1].value[i];
            m[12 + i] = t;
        }
    }
    if (!track.scaleKeys.empty()) {
        // Stored in 255ths: the scale played is the stored number × 257 / 65536.
        const auto& s = track.scaleKeys[KeyAt(track.scaleKeys, frame)].value;
        // Scales the three axis columns and leaves the translation in column 3 alone. A stored 1.0
        // plays as 65535 / 65536, slightly under the exact 1 of a track without scale keys.
        for (std::size_t c = 0; c < 3; ++c) {
            const double played = std::round(s[c] * 255.0) * 257.0 / 65536.0;
            for (std::size_t r = 0; r < 4; ++r)
                m[4 * c + r] *= played;
        }
    }
    return m;
}

std::vector<Mat4> Pose(const A3dClip& clip, const std::vector<int>& parents, int ms) {
    std::vector<Mat4> pose(parents.size(), Identity());
    for (const A3dTrack& track : clip.tracks) {
        const auto bone = static_cast<std::size_t>(track.boneId);
        // Reads the parent's finished matrix, which is still identity if its track comes later or
        // is absent. Bone ids must be valid indices into parents.
        const Mat4 parent = parents[bone] < 0 ? Identity() : pose[static_cast<std::size_t>(parents[bone])];
        pose[bone] = Multiply(parent, TrackAt(clip, track, ms));
    }
    return pose;
}

// Leaves scale keys out, so with unit quaternions each result is rigid, as Inverse needs when Skin
// calls it.
std::vector<Mat4> Rest(const A3dClip& clip, const std::vector<int>& parents) {
    std::vector<Mat4> rest(parents.size(), Identity());
    for (const A3dTrack& track : clip.tracks) {
        Mat4 m = Identity();
        if (!track.quaternionKeys.empty()) {
            m = FromQuaternion(track.quaternionKeys.front().rotation);
        } else if (!track.eulerKeys.empty()) {
            m = FromEuler(track.eulerKeys.front().degrees);
        }
        if (!track.translationKeys.empty()) {
            for (std::size_t i = 0; i < 3; ++i)
                m[12 + i] = track.translationKeys.front().value[i];
        }
        const auto bone = static_cast<std::size_t>(track.boneId);
        const Mat4 parent = parents[bone] < 0 ? Identity() : rest[static_cast<std::size_t>(parents[bone])];
        rest[bone] = Multiply(parent, m);
    }
    return rest;
}

Vec3 Skin(const std::vector<Mat4>& pose, const std::vector<Mat4>& rest, int a, int b, int weight,
          const Vec3& p) {
    const auto ia = static_cast<std::size_t>(a);
    const Vec3 first = Transform(pose[ia], p);
    const double wa = weight / 65536.0;
    // Even a full weight of 65535 is just under 1, so a vertex on one bone lands slightly short of
    // its exact place.
    if (b < 0) return {first[0] * wa, first[1] * wa, first[2] * wa};
    const auto ib = static_cast<std::size_t>(b);
    // p is given in bone a's space, so it goes out through a's rest and back through b's inverse
    // rest before b's pose can move it.
    const Vec3 second = Transform(Multiply(pose[ib], Multiply(Inverse(rest[ib]), rest[ia])), p);
    // The two shares add up to 65535 / 65536, not 1: a weight of 30000 leaves 35535 for the second
    // bone.
    const double wb = (65535 - weight) / 65536.0;
    return {first[0] * wa + second[0] * wb, first[1] * wa + second[1] * wb, first[2] * wa + second[2] * wb};
}

}  // namespace pose_reference
