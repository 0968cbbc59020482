#pragma once
// The frustum's way to OpenGL ES's projection matrix.

#include "commonSrc/math/Frustum.h"

/// Sends the projections that frustums build to GL: the renderer connects one while it runs, so
/// that a camera's perspective reaches the projection matrix. Rendering thread only.
class GlProjectionStack final : public ProjectionStack {
public:
    void LoadIdentityProjection() override;
    void MultiplyCurrent(const Matrix& m) override;
};
