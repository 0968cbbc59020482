#pragma once
// The eight corners of a mesh's bounds, handed to the camera's frustum test.

#include <array>

#include "commonSrc/math/Vector3.h"

/// Eight corner points in 16.16, filled by the mesh code; the order of the corners does not matter
/// to the frustum test.
struct BoundingBox {
    std::array<Vector3, 8> corners{};
};
