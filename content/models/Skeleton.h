#pragma once
// A figure's skeleton as the generator authors it: named bones, each with its parent and the place
// of its joint when the figure stands in its binding pose. In that pose every bone is turned by
// nothing, so a bone's space is the figure's space moved to its joint: a vertex bound to a bone is
// stored as its offset from the joint, and a clip's rotation of a bone is a turn about its joint
// measured in its parent's space.
//
// Figures stand on y = 0, face +z with their left side towards +x, and are measured in metres.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "content/formats/M3dWriter.h"

struct RigBone {
    std::string name;
    int parent = -1;     ///< Position of the parent bone; -1 for the root only.
    glm::dvec3 joint{};  ///< Where the joint is in the binding pose.
};

class Skeleton {
public:
    /// Appends a bone; `parent` must already be in the skeleton (-1 for the first bone). Returns the
    /// new bone's position.
    int Add(std::string name, int parent, glm::dvec3 joint);

    [[nodiscard]] const std::vector<RigBone>& bones() const { return bones_; }
    [[nodiscard]] int size() const { return static_cast<int>(bones_.size()); }
    [[nodiscard]] const RigBone& operator[](int bone) const { return bones_[static_cast<std::size_t>(bone)]; }
    /// The bone's position, or -1 when there is none of that name.
    [[nodiscard]] int Find(std::string_view name) const;
    /// The joint's offset from its parent's joint (the root's from the origin): a clip's constant
    /// translation of the bone.
    [[nodiscard]] glm::dvec3 Offset(int bone) const;
    /// Whether `bone` is `ancestor` or lies below it.
    [[nodiscard]] bool IsWithin(int bone, int ancestor) const;

    /// The bone table of a model file: ids are the positions, the root's parent -1.
    [[nodiscard]] std::vector<M3dBone> ModelBones() const;

private:
    std::vector<RigBone> bones_;
};
