#pragma once
// The frustum's way to OpenGL ES's projection matrix.

#include "commonSrc/math/Frustum.h"

/// Sends the projections that frustums build, and the cameras' views, to GL: the renderer connects
/// one while it runs, so that a camera's perspective and view reach GL's matrices. Rendering thread
/// only.
class GlProjectionStack final : public ProjectionStack {
public:
    void LoadIdentityProjection() override;
    void MultiplyCurrent(const Matrix& m) override;
    void LoadIdentityModelView() override;
};
