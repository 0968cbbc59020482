#pragma once
// What a camera path drives: the cinematic camera implements it.

#include "commonSrc/math/Fixed.h"
#include "commonSrc/math/Matrix.h"

/// The camera a path controller is attached to. The controller hands it each frame's view matrix
/// and, when the path has a field of view, the perspective to build; the camera keeps its own clip
/// distances. Called on the rendering thread.
class CameraPathTarget {
public:
    CameraPathTarget() = default;
    CameraPathTarget(const CameraPathTarget&) = delete;
    CameraPathTarget& operator=(const CameraPathTarget&) = delete;

    /// Replaces the camera's view matrix.
    virtual void TakePathView(const Matrix& view) = 0;
    /// Builds the camera's perspective for a `width` × `height` view (16.16) and a vertical field
    /// of view (16.16 degrees) with its present near and far distances.
    virtual void TakePathPerspective(Fixed width, Fixed height, Fixed fieldOfView) = 0;

protected:
    ~CameraPathTarget() = default;
};
