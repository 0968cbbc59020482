/*
 * Turns camera shots into a .cam file with separate key lists for rotation, translation and field
 * of view. WriteCam checks the path, then builds a View for each shot through MakeView and
 * converts the translations to fixed point, all before writing. Orientation then derives a
 * quaternion from each view, and Quantise stores its parts in 16 bits. The caller's vector is
 * extended only at the end.
 */
#include "content/formats/CamWriter.h"

#include <algorithm>
#include <cmath>

#include "content/formats/ClipChecks.h"
#include "content/formats/FieldWriter.h"
#include "content/formats/FixedConversion.h"

namespace {

constexpr char kTag[] = "cam";
constexpr std::int16_t kVersion = 1;
constexpr int kMaxFrame = clip_checks::kMaxFrameCount - 1;
constexpr double kQuaternionUnits = 32768.0;
// Compared with squared lengths, so it refuses vectors shorter than about 0.00003.
constexpr double kSmallest = 1e-9;

using Vec = std::array<double, 3>;

Vec Minus(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// Divides by the length, so a caller must first rule out a vector of length zero, as MakeView
// does.
Vec Unit(const Vec& v) {
    const double length = std::sqrt(Dot(v, v));
    return {v[0] / length, v[1] / length, v[2] / length};
}

// The view of a shot: its rows are the camera's right, up and backward axes in world terms (the
// engine's camera looks along its forward axis with right = forward × up), and its translation
// takes the eye to the origin.
struct View {
    std::array<Vec, 3> rows{};
    Vec translation{};
};

bool MakeView(const CamShot& shot, View& view, std::string& error) {
    const Vec sight = Minus(shot.target, shot.eye);
    // Written as a negated "greater than" so that NaN coordinates are refused as well.
    if (!(Dot(sight, sight) > kSmallest))
        return Refuse(error, "shot at frame %d looks at its own eye", shot.frame);
    const Vec forward = Unit(sight);
    const Vec side = Cross(forward, shot.up);
    if (!(Dot(side, side) > kSmallest))
        return Refuse(error, "shot at frame %d: up lies along the line of sight", shot.frame);
    const Vec right = Unit(side);
    // The shot's up need only lie roughly right; this one is square to both other axes, which
    // Orientation relies on.
    const Vec up = Cross(right, forward);
    view.rows = {right, up, Vec{-forward[0], -forward[1], -forward[2]}};
    // The eye taken through the rows, negated; the third term is positive because its row is
    // already -forward. An eye at (0, 0, 5) looking at the origin has forward (0, 0, -1) and gets
    // the translation (0, 0, -5).
    view.translation = {-Dot(right, shot.eye), -Dot(up, shot.eye), Dot(forward, shot.eye)};
    return true;
}

// The camera's orientation q whose rotation has the view's rows as its columns (the view holds
// its transpose), x, y, z, w.
std::array<double, 4> Orientation(const View& view) {
    // r[i][j]: row i, column j of the rotation, that is view.rows[j][i].
    const auto r = [&](int i, int j) {
        return view.rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
    };
    // Each branch finds one component from the diagonal and divides by s, four times that
    // component, to get the others. Choosing by trace and largest diagonal term keeps s well away
    // from zero. A default shot looks along +z: its diagonal is -1, 1, -1 and its trace -1, so the
    // third branch runs with s = 4 and gives y = 1.
    const double trace = r(0, 0) + r(1, 1) + r(2, 2);
    std::array<double, 4> q{};
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(r(2, 1) - r(1, 2)) / s, (r(0, 2) - r(2, 0)) / s, (r(1, 0) - r(0, 1)) / s, 0.25 * s};
    } else if (r(0, 0) > r(1, 1) && r(0, 0) > r(2, 2)) {
        const double s = std::sqrt(1.0 + r(0, 0) - r(1, 1) - r(2, 2)) * 2.0;
        q = {0.25 * s, (r(0, 1) + r(1, 0)) / s, (r(0, 2) + r(2, 0)) / s, (r(2, 1) - r(1, 2)) / s};
    } else if (r(1, 1) > r(2, 2)) {
        const double s = std::sqrt(1.0 + r(1, 1) - r(0, 0) - r(2, 2)) * 2.0;
        q = {(r(0, 1) + r(1, 0)) / s, 0.25 * s, (r(1, 2) + r(2, 1)) / s, (r(0, 2) - r(2, 0)) / s};
    } else {
        const double s = std::sqrt(1.0 + r(2, 2) - r(0, 0) - r(1, 1)) * 2.0;
        q = {(r(0, 2) + r(2, 0)) / s, (r(1, 2) + r(2, 1)) / s, 0.25 * s, (r(1, 0) - r(0, 1)) / s};
    }
    return q;
}

// Without the clamp 1.0 would round to 32768, which 16 signed bits cannot hold; -1.0 fits exactly
// as -32768.
std::int16_t Quantise(double component) {
    // 1.0 lies one step beyond 1.15 and is stored as 32767/32768.
    return static_cast<std::int16_t>(
        std::clamp(std::round(component * kQuaternionUnits), double{INT16_MIN}, double{INT16_MAX}));
}

}  // namespace

bool WriteCam(const CamPath& path, std::vector<std::uint8_t>& out, std::string& error) {
    if (!clip_checks::Name(path.name, "path name", error)) return false;
    // Must come before back() below, which needs at least one shot.
    if (path.shots.empty()) return Refuse(error, "path \"%s\" has no shots", path.name.c_str());
    if (!clip_checks::Frames(path.shots, 0, kMaxFrame, "camera path", error)) return false;
    const int frameCount = path.shots.back().frame + 1;
    // The frame rate also bounds the length: at 30 fps 1966 frames pass (65533.3 ms) and 1967 do
    // not.
    if (!clip_checks::Timing(path.fps, frameCount, error)) return false;

    std::vector<View> views(path.shots.size());
    std::vector<std::array<std::int32_t, 3>> translations(path.shots.size());
    // Counted ahead because the number of field-of-view keys is written before the keys
    // themselves.
    std::size_t fovCount = 0;
    for (std::size_t i = 0; i < path.shots.size(); ++i) {
        const CamShot& shot = path.shots[i];
        if (!MakeView(shot, views[i], error)) return false;
        for (std::size_t c = 0; c < 3; ++c) {
            const auto f = ToFixed(views[i].translation[c]);
            if (!f) return Refuse(error, "shot at frame %d lies beyond the 16.16 range", shot.frame);
            translations[i][c] = *f;
        }
        if (shot.fovDegrees) {
            if (!(*shot.fovDegrees > 0.0 && *shot.fovDegrees < 180.0)) {
                return Refuse(error, "shot at frame %d: field of view %g is outside (0, 180)", shot.frame,
                              *shot.fovDegrees);
            }
            ++fovCount;
        }
    }

    std::vector<std::uint8_t> bytes;
    FieldWriter w(bytes);
    w.Str(kTag);
    w.I16(kVersion);
    w.Str(path.name);
    w.U8(static_cast<std::uint8_t>(path.fps));
    w.U16(static_cast<std::uint16_t>(frameCount));
    w.U8(0);
    w.I32(0);
    w.U16(static_cast<std::uint16_t>(path.shots.size()));
    // Starting from the identity gives the first key a w that is not negative.
    std::array<double, 4> previous{0.0, 0.0, 0.0, 1.0};
    for (std::size_t i = 0; i < path.shots.size(); ++i) {
        std::array<double, 4> q = Orientation(views[i]);
        // q and -q turn alike; the one nearer the last key keeps the blend between them short.
        const double side = q[0] * previous[0] + q[1] * previous[1] + q[2] * previous[2] + q[3] * previous[3];
        if (side < 0.0) q = {-q[0], -q[1], -q[2], -q[3]};
        // Kept after the flip, so each key is compared with the quaternion as written and not as
        // first derived.
        previous = q;
        w.U16(static_cast<std::uint16_t>(path.shots[i].frame));
        for (double c : q)
            w.I16(Quantise(c));
    }
    w.U16(static_cast<std::uint16_t>(path.shots.size()));
    for (std::size_t i = 0; i < path.shots.size(); ++i) {
        w.U16(static_cast<std::uint16_t>(path.shots[i].frame));
        for (std::int32_t c : translations[i])
            w.I32(c);
    }
    w.U16(static_cast<std::uint16_t>(fovCount));
    for (const CamShot& shot : path.shots) {
        if (!shot.fovDegrees) continue;
        w.U16(static_cast<std::uint16_t>(shot.frame));
        const auto fov = ToFixed(*shot.fovDegrees);
        // The angle was checked to lie between 0 and 180, well inside the 16.16 range, so the
        // fallback of 0 is not expected to be used.
        w.I32(fov.value_or(0));
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
    return true;
}
