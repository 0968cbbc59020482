#pragma once
// A real OpenGL ES 1.1 context without a window, for drawing the library's frames in tests and tools:
// Mesa's surfaceless EGL platform, software rendering (LIBGL_ALWAYS_SOFTWARE=1 unless the environment
// says otherwise) and an RGBA pbuffer with a 16-bit depth buffer as the default framebuffer. The context
// is current on the thread that created it while it exists.

#include <EGL/egl.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/PngFile.h"

class GlContext {
public:
    /// No context until Create().
    GlContext() = default;
    /// Creates a `width` × `height` context at once; ok() tells whether that worked.
    GlContext(int width, int height) { Create(width, height); }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    /// Creates the display, the context and a `width` × `height` surface and makes them current. False,
    /// with the reason in error(), when Mesa cannot.
    bool Create(int width, int height);
    /// Destroys the context and its surface, as a host does when its surface is lost.
    void Destroy();
    /// Destroys the context and its surface and makes a fresh pair of the same size current: every GL
    /// object is lost.
    bool Recreate();
    /// Replaces the surface by one of the new size, keeping the context and its textures.
    bool Resize(int width, int height);

    [[nodiscard]] bool ok() const { return context_ != EGL_NO_CONTEXT; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const std::string& error() const { return error_; }

    /// The RGBA bytes of the pixel at (x, y), y counted from the top row; zeros without a context.
    [[nodiscard]] std::array<std::uint8_t, 4> Pixel(int x, int y) const;
    /// Every pixel as RGBA bytes, top row first; empty without a context.
    [[nodiscard]] std::vector<std::uint8_t> Capture() const;
    /// The same pixels as an RGB picture, alpha dropped.
    [[nodiscard]] RgbImage CaptureRgb() const;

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
