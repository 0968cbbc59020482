#pragma once
// One joint of a character skeleton.

#include <array>
#include <cstdint>
#include <string>

#include "commonSrc/math/Matrix.h"
#include "commonSrc/scene/Node.h"

/// A skeleton joint. Its id is the bone id of the model file and its name the file's bone name.
/// The local matrix is the posed transform in model space that the bone animation writes each
/// frame; `restTransform` is the absolute rest pose, also written by the bone animation. The bones
/// of a skinned mesh form a tree owned by its root (Mesh).
class Bone final : public Node {
public:
    Bone() = default;
    Bone(std::int16_t boneId, std::string boneName, std::int16_t extra0, std::int16_t extra1);
    ~Bone() override;

    [[nodiscard]] std::int32_t GetType() const override { return kNodeTypeBone; }

    Matrix restTransform;  ///< Absolute rest transform: the parent's rest transform times the first keys.
    std::array<std::int16_t, 2> fileExtras{};  ///< Two values stored after the name in the file; unused.
};
