/*
 * Turns key poses into solved frames, and those into thinned tracks for the bones. Keys gather
 * through Key, directly or by way of At and Sample, and their order is not checked until Build.
 * Frames blends the keys with PoseAt and solves the result frame by frame; Build then reduces the
 * rotations and translations of a bone separately with Thinned. Rotation errors are measured on
 * the matrices from EngineTurn, so they count what the engine's blend would show. Write runs Build
 * and then the file writer.
 */
#include "content/clips/ClipBuilder.h"

#include <algorithm>
#include <cmath>

#include "commonSrc/animation/FileRefusal.h"

namespace {

// Turns a difference between unit axes into metres: the 0.003 tolerance allows 0.006 on an axis,
// about a third of a degree.
constexpr double kLever = 0.5;
// Keys further apart than this turn would let the engine's unnormalised blend shrink the bone
// visibly between them.
constexpr double kLargestStepDegrees = 8.0;

// The conjugate, w last; EngineTurn conjugates once more, so the bone ends up with the turn of
// `q`.
glm::dvec4 Stored(const glm::dquat& q) { return {-q.x, -q.y, -q.z, q.w}; }

// Compares the axes of both matrices and takes the worst. A blended quaternion is not unit, so the
// shrinking it causes counts as error too.
double TurnError(const glm::dvec4& a, const glm::dvec4& b) {
    const glm::dmat3 ma = EngineTurn(a);
    const glm::dmat3 mb = EngineTurn(b);
    double worst = 0.0;
    for (int c = 0; c < 3; ++c)
        worst = std::max(worst, glm::length(ma[c] - mb[c]));
    return worst * kLever;
}

double AngleDegrees(const glm::dvec4& a, const glm::dvec4& b) {
    // The absolute value makes q and -q the same turn, and the clamp keeps rounding from pushing
    // acos out of its range.
    const double d = std::clamp(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 0.0, 1.0);
    return 2.0 * std::acos(d) * 180.0 / 3.14159265358979323846;
}

// The frames to key so that straight-line blending between neighbours follows `values` within
// `tolerance` by `error`, and `allowed` holds between neighbours.
template <typename Value, typename Error, typename Allowed>
std::vector<int> Thinned(const std::vector<Value>& values, double tolerance, Error error, Allowed allowed) {
    std::vector<int> keys{0};
    const int last = static_cast<int>(values.size()) - 1;
    int start = 0;
    while (start < last) {
        // The next frame is accepted without a test, so the loop moves on even where one frame
        // turns further than `allowed` permits; such a stretch is keyed at every frame.
        int end = start + 1;
        // Reach as far as the blend from `start` holds every frame on the way.
        for (int candidate = start + 2; candidate <= last; ++candidate) {
            bool holds =
                allowed(values[static_cast<std::size_t>(start)], values[static_cast<std::size_t>(candidate)]);
            for (int f = start + 1; holds && f < candidate; ++f) {
                const double t = static_cast<double>(f - start) / (candidate - start);
                // Left unnormalised on purpose: a blend from frame 0 to 4 gives frame 1 three
                // quarters of the first value and a quarter of the second.
                const Value blended = values[static_cast<std::size_t>(start)] * (1.0 - t) +
                                      values[static_cast<std::size_t>(candidate)] * t;
                holds = error(blended, values[static_cast<std::size_t>(f)]) <= tolerance;
            }
            if (!holds) break;
            end = candidate;
        }
        keys.push_back(end);
        start = end;
    }
    return keys;
}

std::array<double, 3> ToArray(const glm::dvec3& v) { return {v.x, v.y, v.z}; }

}  // namespace

// For a stored (0, 0, 0.707, 0.707) the first column is (0, -1, 0): x goes to -y, a quarter turn
// the opposite way.
glm::dmat3 EngineTurn(const glm::dvec4& q) {
    // As Matrix::SetRotation(Quaternion*) fills it, column by column.
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    return glm::dmat3(glm::dvec3(1.0 - 2.0 * (y * y + z * z), 2.0 * (x * y - w * z), 2.0 * (x * z + w * y)),
                      glm::dvec3(2.0 * (x * y + w * z), 1.0 - 2.0 * (x * x + z * z), 2.0 * (y * z - w * x)),
                      glm::dvec3(2.0 * (x * z - w * y), 2.0 * (y * z + w * x), 1.0 - 2.0 * (x * x + y * y)));
}

// The skeleton is held by reference and must outlive the builder; the limbs are copied, so a
// temporary will do.
ClipBuilder::ClipBuilder(const Skeleton& skeleton, const RigLimbs& limbs, std::string name, int fps)
    : skeleton_(skeleton), limbs_(limbs), name_(std::move(name)), fps_(fps) {}

ClipBuilder& ClipBuilder::Key(int frame, const Pose& pose, Ease ease) {
    keys_.push_back({frame, pose, ease});
    return *this;
}

ClipBuilder& ClipBuilder::At(int ms, const Pose& pose, Ease ease) { return Key(FrameOf(ms), pose, ease); }

// Rounds to the nearest frame: 420 ms at 60 fps is 25.2, so frame 25. Keys too close together can
// land on one frame, which Build refuses.
int ClipBuilder::FrameOf(int ms) const { return static_cast<int>(std::lround(ms * fps_ / 1000.0)); }

ClipBuilder& ClipBuilder::Sample(int fromMs, int toMs, int everyFrames,
                                 const std::function<Pose(double ms)>& poseAt, Ease ease) {
    // The pose is asked for at the frame's own time, not at `fromMs` plus steps. The end frame
    // stays free for a following key, and a step below 1 becomes 1 so that the loop ends.
    for (int f = FrameOf(fromMs); f < FrameOf(toMs); f += std::max(everyFrames, 1))
        Key(f, poseAt(f * 1000.0 / fps_), ease);
    return *this;
}

ClipBuilder& ClipBuilder::Tag(int frame, std::string name) {
    tags_.push_back({static_cast<std::uint32_t>(frame), std::move(name)});
    return *this;
}

// Finds the first key at or after `frame` and blends towards it with that key's ease. Needs rising
// keys, since their distance is the divisor. A clip with one key falls through to the last line.
Pose ClipBuilder::PoseAt(int frame) const {
    for (std::size_t k = 1; k < keys_.size(); ++k) {
        if (frame <= keys_[k].frame) {
            const KeyPose& a = keys_[k - 1];
            const KeyPose& b = keys_[k];
            const double t = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
            return Blend(a.pose, b.pose, Eased(b.ease, t));
        }
    }
    return keys_.back().pose;
}

std::vector<SolvedPose> ClipBuilder::Frames() const {
    std::vector<SolvedPose> frames;
    if (keys_.empty()) return frames;
    for (int f = 0; f <= keys_.back().frame; ++f)
        frames.push_back(Solve(skeleton_, limbs_, PoseAt(f)));
    return frames;
}

bool ClipBuilder::Build(A3dClip& clip, std::string& error) const {
    if (keys_.empty() || keys_.front().frame != 0)
        return Refuse(error, "clip %s: the first key must be at frame 0", name_.c_str());
    for (std::size_t k = 1; k < keys_.size(); ++k) {
        if (keys_[k].frame <= keys_[k - 1].frame)
            return Refuse(error, "clip %s: key frames must rise", name_.c_str());
    }
    const std::vector<SolvedPose> frames = Frames();
    // Cleared only after the checks, so refused keys leave the caller's clip as it was.
    clip = {};
    clip.name = name_;
    clip.fps = fps_;
    clip.frameCount = static_cast<int>(frames.size());
    clip.tags = tags_;
    for (int b = 0; b < skeleton_.size(); ++b) {
        const auto bone = static_cast<std::size_t>(b);
        std::vector<glm::dvec4> turns;
        std::vector<glm::dvec3> moves;
        for (const SolvedPose& f : frames) {
            // The first frame is flipped to w of at least 0, later ones to agree with the frame
            // before; the turn itself stays the same.
            glm::dvec4 q = Stored(f.local[bone]);
            // One hemisphere: the engine blends the stored numbers as they are.
            if (turns.empty() ? q.w < 0.0 : glm::dot(q, turns.back()) < 0.0) q = -q;
            turns.push_back(q);
            moves.push_back(f.translation[bone]);
        }
        A3dTrack track;
        track.boneId = b;
        // A bone that holds still keeps just its first and last frames.
        const auto turnKeys =
            Thinned(turns, kTurnTolerance, TurnError, [](const glm::dvec4& from, const glm::dvec4& to) {
                return AngleDegrees(from, to) <= kLargestStepDegrees;
            });
        for (int f : turnKeys) {
            const glm::dvec4 q = glm::normalize(turns[static_cast<std::size_t>(f)]);
            track.quaternionKeys.push_back({f, {q.x, q.y, q.z, q.w}});
        }
        // Points blend in a straight line without shrinking, so only the tolerance limits the
        // reach.
        const auto moveKeys = Thinned(
            moves, kMoveTolerance,
            [](const glm::dvec3& from, const glm::dvec3& to) { return glm::length(from - to); },
            [](const glm::dvec3&, const glm::dvec3&) { return true; });
        for (int f : moveKeys)
            track.translationKeys.push_back({f, ToArray(moves[static_cast<std::size_t>(f)])});
        track.scaleKeys.push_back({0, {1.0, 1.0, 1.0}});
        clip.tracks.push_back(std::move(track));
    }
    return true;
}

bool ClipBuilder::Write(std::vector<std::uint8_t>& out, std::string& error) const {
    A3dClip clip;
    return Build(clip, error) && WriteA3d(clip, out, error);
}
