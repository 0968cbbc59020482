/*
 * Opens an off-screen OpenGL ES context and reads its pixels back with the top row first. All
 * contexts share one display, while each has its own context and pbuffer. The constructor picks a
 * config once, and Recreate uses it again for a fresh pair. A failure at any stage leaves context_
 * at EGL_NO_CONTEXT, which is what ok() tests.
 */
#include "tests/render/GlContext.h"

#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <algorithm>

namespace {

/// The surfaceless display, initialised once for the whole program. It is never terminated: that
/// would unload the driver, whose own allocations would then show up as leaks.
EGLDisplay SharedDisplay() {
    // The lambda runs on the first call only, so a failure is remembered too and later calls get
    // EGL_NO_DISPLAY again.
    static const EGLDisplay display = [] {
        // An extension function has to be looked up at run time, and the lookup gives null where
        // it does not exist.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay == nullptr) {
            return EGL_NO_DISPLAY;
        }
        EGLDisplay made = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (made == EGL_NO_DISPLAY || eglInitialize(made, nullptr, nullptr) == EGL_FALSE) {
            return EGL_NO_DISPLAY;
        }
        return made;
    }();
    return display;
}

}  // namespace

GlContext::GlContext(int width, int height) : width_(width), height_(height) {
    display_ = SharedDisplay();
    if (display_ == EGL_NO_DISPLAY) {
        return;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // Name and value pairs closed by EGL_NONE. The colour and depth sizes are minimums, not exact
    // matches.
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_DEPTH_SIZE,
                                 16,
                                 EGL_NONE};
    EGLint count = 0;
    // The call can succeed and still match no config, so the count is checked as well.
    if (eglChooseConfig(display_, attributes, &config_, 1, &count) == EGL_FALSE || count < 1) {
        return;
    }
    CreateContextAndSurface();
}

GlContext::~GlContext() { DestroyContextAndSurface(); }

bool GlContext::CreateContextAndSurface() {
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, contextAttributes);
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width_, EGL_HEIGHT, height_, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, surfaceAttributes);
    // One half may exist when the other fails. Destroying both resets context_, without which ok()
    // would be true for a context that has no surface.
    if (context_ == EGL_NO_CONTEXT || surface_ == EGL_NO_SURFACE ||
        eglMakeCurrent(display_, surface_, surface_, context_) == EGL_FALSE) {
        DestroyContextAndSurface();
        return false;
    }
    return true;
}

void GlContext::DestroyContextAndSurface() {
    if (display_ == EGL_NO_DISPLAY) {
        return;
    }
    // EGL puts off destroying a context or surface while it is current, so both are released
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) {
        eglDestroySurface(display_, surface_);
        // Handles are reset after destruction, so a second call, such as the destructor after a
        // failed Recreate, destroys nothing twice.
        surface_ = EGL_NO_SURFACE;
    }
    if (context_ != EGL_NO_CONTEXT) {
        eglDestroyContext(display_, context_);
        context_ = EGL_NO_CONTEXT;
    }
}

bool GlContext::Recreate() {
    DestroyContextAndSurface();
    return CreateContextAndSurface();
}

std::array<std::uint8_t, 4> GlContext::Pixel(int x, int y) const {
    std::array<std::uint8_t, 4> rgba{};
    // GL counts rows from the bottom: in a surface 320 high, y 0 reads GL row 319.
    glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

std::vector<std::uint8_t> GlContext::Capture() const {
    const auto row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height_));
    // Rows must be packed without gaps to match `row`. An alignment of 8 would pad a 3 pixel row
    // from 12 bytes to 16. The setting stays in force after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height_; ++y) {
        // Turns the picture over row by row: with a height of 3, output row 0 comes from GL row 2.
        std::copy_n(
            bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height_ - 1 - y)),
            row, topDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    return topDown;
}
