#pragma once
// A skinned character: a model whose first mesh carries the skeleton and plays bone animations.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commonSrc/scene/BlendParams.h"
#include "commonSrc/scene/Model.h"

class Bone;

/// A character figure loaded from a skinned .m3d file. Every skeleton query goes to the first
/// mesh; a puppet whose model failed to load has no meshes and answers with null, -1 or 1 as
/// documented, so nothing reaches an absent mesh.
class Puppet : public Model {
public:
    explicit Puppet(Engine* engine);
    ~Puppet() override;

    [[nodiscard]] std::int32_t GetType() const override { return kNodeTypePuppet; }
    std::int32_t Update(std::int32_t frameMs, bool shareMatrix) override;

    /// Starts an animation on the first mesh by file name / id. Returns 1 (also without a mesh).
    std::int32_t EnableAnimation(std::string_view animationName, bool loop);
    std::int32_t EnableAnimation(std::int32_t animationId, bool loop);
    /// Starts a cross-fade on the first mesh. Returns 1.
    std::int32_t EnableAnimation(std::int32_t animationId, const BlendParams& blend);
    /// Does nothing; returns 1.
    std::int32_t EnableAnimation(std::string_view animationName, const BlendParams& blend);
    /// Registers an animation file with the animation manager and lists its name. Returns 1.
    std::int32_t AddAnimation(std::string_view animationName);
    /// Does nothing; returns 1.
    std::int32_t AddAnimation(std::int32_t animationId);
    [[nodiscard]] std::span<const std::string> animationNames() const { return animationNames_; }
    /// Makes the first mesh's states for `count` clips ahead of play (Mesh::ReserveAnimationStates).
    void ReserveAnimationStates(std::size_t count, std::size_t nameLength);

    /// The current bone animation's id, -1 without one.
    [[nodiscard]] std::int32_t GetCurrentAnimId() const;
    /// The skeleton's root, or null.
    [[nodiscard]] Bone* GetRootBone() const;
    /// The bone at a list position (root 0), or null.
    [[nodiscard]] Bone* GetBone(std::int32_t index) const;
    /// The first mesh's bones, root first (borrowed).
    [[nodiscard]] std::vector<Bone*> GetBoneList() const;

    /// Walks along the forward (left) axis in x and z by a 16.16 distance; y is kept.
    void MoveForward(Fixed distance);
    void MoveBackward(Fixed distance);
    void MoveLeft(Fixed distance);
    void MoveRight(Fixed distance);
    /// Set one angle (16.16 degrees, brought once into 0..360) and recompute the facing axes.
    void SetYawAngle(Fixed angle);
    void SetPitchAngle(Fixed angle);
    void SetRollAngle(Fixed angle);

    /// Hangs a model or puppet under the bone with `boneId` of the skeleton, taking ownership.
    /// Returns false, and gives the model back through `model`, when there is no such bone.
    bool AddBone(std::unique_ptr<Model>& model, std::int32_t boneId);
    /// Does nothing.
    void CalculateNormals() {}

    /// A copy for another figure: placement, flags and materials as this one, and a clone of the
    /// first mesh (Mesh::Clone) as its only mesh. The copy owns all it holds.
    [[nodiscard]] std::unique_ptr<Puppet> Clone() const;

private:
    /// Recomputes forward, left and up from yaw, pitch and roll.
    void UpdateFacingAxes();

    std::vector<std::string> animationNames_;
};
