#pragma once
// A surfaceless Mesa EGL context with OpenGL ES 1.1 over a pbuffer, for drawing tests that read
// the pixels back.

#include <EGL/egl.h>

#include <array>
#include <cstdint>
#include <vector>

class GlContext {
public:
    /// Creates and makes current a context over a `width` x `height` RGBA pbuffer with a depth
    /// buffer. `ok()` tells whether that worked.
    GlContext(int width, int height);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    [[nodiscard]] bool ok() const { return context_ != EGL_NO_CONTEXT; }
    /// Destroys the context and its surface and makes a fresh pair current: every GL object is lost.
    bool Recreate();
    /// The RGBA bytes of the pixel at (x, y), y counted from the top row.
    [[nodiscard]] std::array<std::uint8_t, 4> Pixel(int x, int y) const;
    /// Every pixel as RGBA bytes, top row first.
    [[nodiscard]] std::vector<std::uint8_t> Capture() const;
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

private:
    bool CreateContextAndSurface();
    void DestroyContextAndSurface();

    int width_ = 0;
    int height_ = 0;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLConfig config_ = nullptr;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
};
