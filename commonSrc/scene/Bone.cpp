/*
 * Builds a joint from file values, filling the inherited id and name.
 */
#include "commonSrc/scene/Bone.h"

#include <utility>

Bone::Bone(std::int16_t boneId, std::string boneName, std::int16_t extra0, std::int16_t extra1)
    : fileExtras{extra0, extra1} {
    id = boneId;
    name = std::move(boneName);
}

Bone::~Bone() = default;
