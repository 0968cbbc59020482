/*
 * Carries out projection-stack operations as OpenGL ES calls; the selected matrix mode decides
 * what MultiplyCurrent changes.
 */
#include "commonSrc/render/GlProjectionStack.h"

#include <GLES/gl.h>

void GlProjectionStack::LoadIdentityProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
}

void GlProjectionStack::MultiplyCurrent(const Matrix& m) { glMultMatrixx(m.Data()); }

void GlProjectionStack::LoadIdentityModelView() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
