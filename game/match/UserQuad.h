#pragma once
// A quad that draws itself with its own transform.

#include "commonSrc/render/Quad.h"

/// A quad drawn in 3D with its own matrix, both faces, blended with its own mode when blending is
/// on. The match makes one with its content (black, "slash.png") for character shadows; the shadow
/// drawing that would use it draws nothing, so it is never drawn.
class UserQuad : public Quad {
public:
    using Quad::Quad;

    /// Draws the quad's four corners as two triangles under its local matrix.
    void Render() override;
};
