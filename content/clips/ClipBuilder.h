#pragma once
// A bone clip written as a few key poses: the builder solves the pose of every frame (blending
// the keys by their easing and bending the limbs to their goals), then keeps, for each bone, just
// the keys that the engine's own interpolation needs to follow those frames closely, and writes
// them as the game's clip.
//
// Every clip keys every bone of its skeleton, in the skeleton's order (parents first), with
// quaternion rotations (stored conjugated, the way the engine reads them, and kept in one
// hemisphere from key to key so that its blend takes the short way), translations, and one scale
// key of 1.

#include <functional>
#include <string>
#include <vector>

#include "content/clips/Easing.h"
#include "content/clips/Pose.h"
#include "content/clips/PoseSolver.h"
#include "content/formats/A3dWriter.h"
#include "content/models/Skeleton.h"

class ClipBuilder {
public:
    ClipBuilder(const Skeleton& skeleton, const RigLimbs& limbs, std::string name, int fps = 30);

    /// Adds a key pose at `frame`, reached from the key before with `ease`. Keys must come in
    /// rising frame order, the first at frame 0; the clip's last frame is the last key's.
    ClipBuilder& Key(int frame, const Pose& pose, Ease ease = Ease::kInOut);
    /// Key at the frame nearest to `ms` milliseconds of the clip.
    ClipBuilder& At(int ms, const Pose& pose, Ease ease = Ease::kInOut);
    /// The frame nearest to `ms` milliseconds.
    [[nodiscard]] int FrameOf(int ms) const;
    /// Keys the pose that `poseAt` gives for the time (ms) of every `everyFrames`th frame from the
    /// one at `fromMs` up to, not including, the one at `toMs`: a cycle or a path followed closely.
    ClipBuilder& Sample(int fromMs, int toMs, int everyFrames, const std::function<Pose(double ms)>& poseAt,
                        Ease ease = Ease::kLinear);
    /// A named moment of the clip, such as the ball's release.
    ClipBuilder& Tag(int frame, std::string name);

    /// The pose of every frame, solved.
    [[nodiscard]] std::vector<SolvedPose> Frames() const;
    /// The clip, keys thinned to what the engine needs. False with `error` set for keys out of
    /// order or a clip the format cannot hold.
    bool Build(A3dClip& clip, std::string& error) const;
    /// Build, then the file's bytes.
    bool Write(std::vector<std::uint8_t>& out, std::string& error) const;

    /// How far a thinned rotation may stray, as metres of movement at half a metre from the joint,
    /// and a thinned translation in metres.
    static constexpr double kTurnTolerance = 0.003;
    static constexpr double kMoveTolerance = 0.0015;

private:
    struct KeyPose {
        int frame = 0;
        Pose pose;
        Ease ease = Ease::kInOut;
    };
    [[nodiscard]] Pose PoseAt(int frame) const;

    const Skeleton& skeleton_;
    RigLimbs limbs_;
    std::string name_;
    int fps_ = 30;
    std::vector<KeyPose> keys_;
    std::vector<A3dTag> tags_;
};

/// The 3 × 3 matrix that the engine builds from a stored quaternion x, y, z, w, unit or not, as
/// the columns of a GL-order matrix: the turn by the conjugate of a unit quaternion.
[[nodiscard]] glm::dmat3 EngineTurn(const glm::dvec4& stored);
