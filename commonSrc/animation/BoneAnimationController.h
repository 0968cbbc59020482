#pragma once
// A skeletal animation (.a3d) and how it poses, skins and blends the meshes that play it.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "commonSrc/animation/A3dReader.h"
#include "commonSrc/animation/AffineMath.h"
#include "commonSrc/animation/AnimationController.h"
#include "commonSrc/animation/BoneAnimationTrack.h"
#include "commonSrc/animation/PairSkinning.h"
#include "commonSrc/math/Matrix.h"

class Bone;
class VertexBuffer;

/// One bone animation, serving every skinned mesh that plays it. Each frame a mesh asks it, in this
/// order, to pose the bones for the state's position (`UpdateState`), to skin the vertices into the
/// render buffer (`Update`) and to move the position on (`AdvanceFrameNumber`).
///
/// Posing writes each tracked bone's local matrix (parent's matrix times the track's transform;
/// tracks come parents first) and leaves untracked bones as they are. Tracks naming bones the mesh
/// lacks and vertices naming missing bones are skipped. Time is held at 0 from below: a negative
/// accumulated time is clamped, and positions before the first key show the first key. Per-frame
/// work allocates nothing once a mesh of a given size has been skinned.
class BoneAnimationController final : public AnimationController {
public:
    explicit BoneAnimationController(Engine* owner = nullptr);
    ~BoneAnimationController() override;

    using AnimationController::Update;

    /// Reads a .a3d file (see `ReadA3d`). Returns 1, or 0 with `loadError` set and nothing kept.
    std::int32_t LoadAnimation(std::span<const std::uint8_t> file) override;
    /// Poses the bones; hands over to `UpdateStateWithBlending` while the state's blend runs.
    std::int32_t UpdateState(Mesh* mesh, MeshAnimationState* state, std::int32_t frameMs) override;
    /// Skins the mesh's vertices into the state's render buffer.
    std::int32_t Update(Mesh* mesh, MeshAnimationState* state) override;
    /// Keeps the event; raised when the animation passes its frame.
    std::int32_t AddEvent(std::unique_ptr<AnimationEvent> event) override;
    void RearmEventTrigger() override { eventFired = false; }

    /// The end of the animation for a state: 1 for a paused state (nothing else happens), else 0
    /// after finishing or wrapping it.
    std::int32_t PreUpdateState(MeshAnimationState* state);
    /// Raises the events due at the state's position.
    std::int32_t CheckEvents(MeshAnimationState* state);
    /// Every tracked bone's rest transform: its parent's rest transform times the first keys.
    std::int32_t CalculateInitialState(Mesh* mesh, MeshAnimationState* state);
    /// Skins from the mesh's up-to-four-bone coupler table.
    std::int32_t UpdateMultipleBones(Mesh* mesh, MeshAnimationState* state);
    /// One step of a cross-fade into the state's blend target. 0 when it has none.
    std::int32_t UpdateStateWithBlending(Mesh* mesh, MeshAnimationState* state, std::int32_t frameMs);

    std::uint32_t duration = 0;  ///< ms.
    std::uint8_t fps = 0;
    std::uint16_t frameCount = 0;
    /// Set when a time-based event fires; cleared by `RearmEventTrigger`.
    bool eventFired = false;
    std::vector<BoneAnimationTrack> tracks;  ///< One per animated bone, file order.
    std::vector<BoneTag> tags;
    Matrix scratch;                                       ///< The transform being built during an update.
    std::vector<std::unique_ptr<AnimationEvent>> events;  ///< One per tag.

private:
    /// The current frame of a state in time mode: its time × frame count / duration.
    [[nodiscard]] std::uint32_t FrameAtTime(const MeshAnimationState& state) const;
    /// Skins from the mesh's two-bone skin table.
    void SkinPairs(const MeshAnimationState& state);

    static constexpr std::uint16_t kNoPair = SkinnedBone::kNoPairKey;
    /// Makes the transform of the part on `second` of the vertices whose first bone is `first`.
    void FillPair(std::span<Bone* const> bones, std::size_t first, std::size_t second);

    /// Per first bone: the rest-to-rest matrix of its last pair, with the rests it was made from. A
    /// pair's transform, made each pass from the second bone's pose and this, does not depend on
    /// which pairs were met before it.
    struct PairRest {
        std::uint16_t restsOf = kNoPair;  ///< The second bone `restToRest` was made for.
        Matrix firstRest;
        Matrix secondRest;
        Matrix restToRest;  ///< inverse(secondRest) × firstRest.
    };
    /// Per bone of the mesh being skinned, reset every pass: whether the mesh has it, its pose ready
    /// for many points, and, as a first bone, the last pair met.
    std::vector<SkinnedBone> skinBones_;
    std::vector<PairRest> pairRests_;
    /// Per track: the last rest transform worked out, with the parent rest and first keys it came from.
    struct RestCache {
        bool valid = false;
        Matrix parentRest;
        std::array<Fixed, 8> firstKeys{};
        Matrix rest;
    };
    std::vector<RestCache> restCache_;
    /// Per vertex of the mesh being skinned: its normal's sums before normalising.
    std::vector<std::array<double, 3>> normalSums_;
};
