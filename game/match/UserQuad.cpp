/*
 * Sends a quad's fixed-point corners to OpenGL ES as two indexed triangles, then turns culling
 * back on, pops the matrix and, if it set a blend mode of its own, puts mode 0 in its place.
 */
#include "game/match/UserQuad.h"

#include <GLES/gl.h>

#include <array>
#include <cstdint>

#include "commonSrc/render/Renderer.h"

namespace {
// Both triangles share the diagonal between corners 1 and 2.
constexpr std::array<std::uint16_t, 6> kTwoTriangles{0, 1, 2, 3, 2, 1};
constexpr std::uint8_t kNoBlend = 0;
}  // namespace

void UserQuad::Render() {
    glPushMatrix();
    glMultMatrixx(localMatrix.Data());
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FIXED, 0, corners.data());
    if (ownBlend && renderer != nullptr) {
        renderer->SetBlendMode(blendMode);
    }
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(kTwoTriangles.size()), GL_UNSIGNED_SHORT,
                   kTwoTriangles.data());
    glEnable(GL_CULL_FACE);
    if (ownBlend && renderer != nullptr) {
        renderer->SetBlendMode(kNoBlend);
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
}
