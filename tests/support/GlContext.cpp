/*
 * Sets up an off-screen EGL context in steps and reads its pixels back through GL. Create takes
 * the process-wide display, chooses a config, makes a context and lets MakeSurface add the pbuffer
 * and make both current; Resize reuses that last step with the existing context. A failing EGL
 * step goes through Fail, which records the reason and tears down what was built, so a context
 * handle is left only after success. The readers turn GL's bottom-up rows into top-down ones and
 * return zeros or nothing without a context.
 */
#include "tests/support/GlContext.h"

#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

GlContext::~GlContext() { Destroy(); }

// Reads the EGL error before Destroy, whose own EGL calls would replace it. Destroy leaves error_
// alone, so the message outlives the context. The result is false so that a caller can return it
// directly.
bool GlContext::Fail(const char* step) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04x)", step,
                  static_cast<unsigned>(eglGetError()));
    error_ = text;
    Destroy();
    return false;
}

namespace {

// One display for the whole process, never terminated: terminating it unloads Mesa's driver, whose
// few allocations of its own then show up as leaks of an unknown module.
EGLDisplay SharedDisplay(std::string& error) {
    // Filled in only after eglInitialize succeeds, so a failed attempt is tried again on the next
    // call, while a success is shared by later contexts.
    static EGLDisplay display = EGL_NO_DISPLAY;
    if (display != EGL_NO_DISPLAY) return display;
    // Software rendering gives the same pictures on every machine.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // Asking with no display returns the client extensions, which can be checked before a display
    // exists.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (extensions == nullptr || std::strstr(extensions, "EGL_MESA_platform_surfaceless") == nullptr) {
        error = "EGL has no surfaceless platform (Mesa's libegl-mesa0 is needed)";
        return EGL_NO_DISPLAY;
    }
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        error = "EGL lacks eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    const EGLDisplay candidate =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (candidate == EGL_NO_DISPLAY || eglInitialize(candidate, &major, &minor) == EGL_FALSE) {
        char text[64];
        std::snprintf(text, sizeof text, "no surfaceless display (EGL error 0x%04x)",
                      static_cast<unsigned>(eglGetError()));
        error = text;
        return EGL_NO_DISPLAY;
    }
    display = candidate;
    return display;
}

}  // namespace

// Starting with Destroy makes a repeated call replace the old context instead of leaking it.
bool GlContext::Create(int width, int height) {
    Destroy();
    error_.clear();
    display_ = SharedDisplay(error_);
    if (display_ == EGL_NO_DISPLAY) return false;

    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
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
    EGLint configs = 0;
    // eglChooseConfig can succeed and still match nothing, so the number of configs is checked as
    // well.
    if (eglChooseConfig(display_, configAttributes, &config_, 1, &configs) == EGL_FALSE || configs < 1) {
        return Fail("eglChooseConfig");
    }
    // The bound API decides which kind of context eglCreateContext makes, so this must come first.
    if (eglBindAPI(EGL_OPENGL_ES_API) == EGL_FALSE) return Fail("eglBindAPI");
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) return Fail("eglCreateContext");
    return MakeSurface(width, height);
}

// Needs display_, config_ and context_ to be set. The size is stored only once the surface is
// current, so width_ and height_ describe a surface that can be drawn to.
bool GlContext::MakeSurface(int width, int height) {
    const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, attributes);
    if (surface_ == EGL_NO_SURFACE) return Fail("eglCreatePbufferSurface");
    if (eglMakeCurrent(display_, surface_, surface_, context_) == EGL_FALSE) return Fail("eglMakeCurrent");
    width_ = width;
    height_ = height;
    return true;
}

bool GlContext::Resize(int width, int height) {
    if (!ok()) return false;
    // These copies are needed because a failure inside MakeSurface runs Destroy, which clears
    // display_. Clearing surface_ keeps that Destroy from releasing the old surface, which is
    // released exactly once below, after it has stopped being current.
    const EGLDisplay display = display_;
    const EGLSurface old = surface_;
    surface_ = EGL_NO_SURFACE;
    const bool made = MakeSurface(width, height);  // destroys the context when it fails
    eglDestroySurface(display, old);
    return made;
}

void GlContext::Destroy() {
    if (display_ == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a surface or context while it is current, so both are unbound first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    // The display is merely forgotten here, since other contexts in the process may share it.
    // Clearing it also makes a second Destroy return at once.
    display_ = EGL_NO_DISPLAY;
    config_ = nullptr;
    context_ = EGL_NO_CONTEXT;
    surface_ = EGL_NO_SURFACE;
    width_ = 0;
    height_ = 0;
}

bool GlContext::Recreate() {
    // The size is copied first because Create calls Destroy, which sets both fields to 0.
    const int width = width_;
    const int height = height_;
    return Create(width, height);
}

std::array<std::uint8_t, 4> GlContext::Pixel(int x, int y) const {
    std::array<std::uint8_t, 4> rgba{};
    if (!ok()) return rgba;
    // GL counts rows from the bottom: in a surface 480 high, y = 0 reads GL row 479.
    glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

std::vector<std::uint8_t> GlContext::Capture() const {
    if (!ok()) return {};
    const auto row = static_cast<std::size_t>(width_) * 4;
    const auto height = static_cast<std::size_t>(height_);
    std::vector<std::uint8_t> bottomUp(row * height);
    glFinish();
    // Alignment 1 means rows without padding, as the buffer size and the row offsets below assume.
    // The setting stays in the context afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL's first row is the bottom one.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (std::size_t y = 0; y < height; ++y) {
        // With three rows, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from row
        // 0.
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row * y));
    }
    return topDown;
}

// Copies three of every four bytes, so pixel 2 moves from offset 8 to offset 6. Without a context
// the picture keeps its 0 × 0 size.
RgbImage GlContext::CaptureRgb() const {
    RgbImage image;
    const std::vector<std::uint8_t> rgba = Capture();
    if (rgba.empty()) return image;
    image.width = width_;
    image.height = height_;
    const std::size_t count = rgba.size() / 4;
    image.pixels.resize(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        image.pixels[i * 3] = rgba[i * 4];
        image.pixels[i * 3 + 1] = rgba[i * 4 + 1];
        image.pixels[i * 3 + 2] = rgba[i * 4 + 2];
    }
    return image;
}
