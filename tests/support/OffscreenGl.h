#pragma once
// A real OpenGL ES 1.1 context without a window, for drawing the library's frames in tests: Mesa's
// surfaceless EGL platform, software rendering (LIBGL_ALWAYS_SOFTWARE=1 unless the environment says
// otherwise) and a pbuffer surface as the default framebuffer. The context is current on the thread that
// created it while it exists.

#include <EGL/egl.h>

#include <string>

#include "tests/support/PngFile.h"

class OffscreenGl {
public:
    OffscreenGl() = default;
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;
    ~OffscreenGl();

    /// Creates the display, the context and a `width` × `height` surface and makes them current. False,
    /// with the reason in error(), when Mesa cannot.
    bool Create(int width, int height);
    /// Destroys the context and its surface, as a host does when its surface is lost.
    void Destroy();
    /// Replaces the surface by one of the new size, keeping the context and its textures.
    bool Resize(int width, int height);

    [[nodiscard]] bool valid() const { return context_ != EGL_NO_CONTEXT; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const std::string& error() const { return error_; }

    /// The surface's pixels, top row first; empty without a context.
    [[nodiscard]] RgbImage Capture() const;

private:
    bool Fail(const char* step);
    bool MakeSurface(int width, int height);

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    int width_ = 0;
    int height_ = 0;
    std::string error_;
};
