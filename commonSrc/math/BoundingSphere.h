#pragma once
// A mesh's or a player's bounding sphere, handed to the camera's frustum test.

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Vector3.h"

/// A centre and a radius, both 16.16 metres.
struct BoundingSphere {
    Vector3 centre{};
    Fixed radius = 0;
};
