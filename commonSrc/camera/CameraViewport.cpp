// The one camera operation that goes straight to GL.

#include <GLES/gl.h>

#include "commonSrc/camera/Camera.h"

void Camera::SetViewport(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height) {
    glViewport(x, y, width, height);
}
