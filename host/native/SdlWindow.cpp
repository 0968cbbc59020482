// The desktop host's window: an SDL2 window with an OpenGL ES 1.1 context, its events translated for
// the Java side (com.halvorsund.pitchsummitzone.SdlWindow), and read-back of the frame for screenshots.

#include <jni.h>

#include <GLES/gl.h>
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/native/JavaErrors.h"

namespace {

// Must match SdlWindow.java.
enum WindowEventKind : jint {
    // The pointer kinds carry x and y in drawable pixels, kResized carries the new drawable width
    // and height, and the remaining kinds carry two zeros.
    kPointerDown = 0,
    kPointerUp = 1,
    kPointerDrag = 2,
    kBackKey = 3,
    kResized = 4,
    kFocusLost = 5,
    kFocusGained = 6,
    kCloseRequested = 7,
};

constexpr int kBytesPerPixel = 4;

// Allocated by open and owned by the Java side through its handle until close; the members may
// still be null while open is failing.
struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // True between a reported press and its release, so that hovering and stray releases are not
    // reported.
    bool pointerHeld = false;
};

// Java holds the window as a number; this is the one way back to the pointer.
Window* FromHandle(jlong handle) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return reinterpret_cast<Window*>(static_cast<std::intptr_t>(handle));
}

// On a high-DPI display this can be larger than the window size, which is why the two are kept
// apart.
void DrawableSize(const Window& w, int* width, int* height) {
    SDL_GL_GetDrawableSize(w.window, width, height);
}

// Mouse positions come in window coordinates; the game wants surface (drawable) pixels.
void ToDrawable(const Window& w, int x, int y, int* outX, int* outY) {
    // With a window 800 wide and a drawable 1600 wide, x = 300 becomes 300 * 1600 / 800 = 600. The
    // product is taken in 64 bits so that it cannot overflow, and a zero window size leaves the
    // coordinate as it is.
    int windowW = 0;
    int windowH = 0;
    int drawW = 0;
    int drawH = 0;
    SDL_GetWindowSize(w.window, &windowW, &windowH);
    DrawableSize(w, &drawW, &drawH);
    *outX = windowW > 0 ? static_cast<int>(static_cast<std::int64_t>(x) * drawW / windowW) : x;
    *outY = windowH > 0 ? static_cast<int>(static_cast<std::int64_t>(y) * drawH / windowH) : y;
}

// Also takes a half-built window, so open can call it at any failure after the allocation. The
// context goes before the window it belongs to, and the last call balances SDL_InitSubSystem in
// open.
void Destroy(Window* w) {
    if (w->context != nullptr) {
        SDL_GL_DeleteContext(w->context);
    }
    if (w->window != nullptr) {
        SDL_DestroyWindow(w->window);
    }
    delete w;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Appends (kind, a, b) when there is room; returns whether the event was taken.
struct EventWriter {
    std::vector<jint>& out;
    // Counted in jints, not events: a capacity of 8 takes two events, and the third is refused
    // because 6 + 3 > 8.
    std::size_t capacity;
    bool Add(jint kind, jint a, jint b) {
        if (out.size() + 3 > capacity) {
            return false;
        }
        out.insert(out.end(), {kind, a, b});
        return true;
    }
};

// Translates one SDL event; false when it must wait because the buffer is full.
bool Translate(Window& w, const SDL_Event& e, EventWriter& writer) {
    int x = 0;
    int y = 0;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Returning true for an event of no interest removes it from the queue; false would
            // block the events behind it.
            if (e.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            ToDrawable(w, e.button.x, e.button.y, &x, &y);
            if (!writer.Add(kPointerDown, x, y)) {
                return false;
            }
            // Changed only after the event was written. A refused event is translated again at the
            // next poll and must find the same state; a release that cleared the flag too early
            // would then be dropped.
            w.pointerHeld = true;
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !w.pointerHeld) {
                return true;
            }
            ToDrawable(w, e.button.x, e.button.y, &x, &y);
            if (!writer.Add(kPointerUp, x, y)) {
                return false;
            }
            w.pointerHeld = false;
            return true;
        case SDL_MOUSEMOTION:
            if (!w.pointerHeld) {
                return true;
            }
            ToDrawable(w, e.motion.x, e.motion.y, &x, &y);
            return writer.Add(kPointerDrag, x, y);
        case SDL_KEYDOWN:
            // A key held down counts as one press.
            if (e.key.repeat != 0) {
                return true;
            }
            if (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK) {
                return true;
            }
            return writer.Add(kBackKey, 0, 0);
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Asks for the drawable size because the event itself carries window
                    // coordinates.
                    DrawableSize(w, &x, &y);
                    return writer.Add(kResized, x, y);
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return writer.Add(kFocusLost, 0, 0);
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return writer.Add(kFocusGained, 0, 0);
                case SDL_WINDOWEVENT_CLOSE:
                    return writer.Add(kCloseRequested, 0, 0);
                default:
                    return true;
            }
        case SDL_QUIT:
            // SDL also sends this after the last window is closed, so Java can receive two close
            // requests for one click.
            return writer.Add(kCloseRequested, 0, 0);
        default:
            return true;
    }
}

}  // namespace

extern "C" {

// Returns the handle of a new window, or 0 with a Java exception pending. Its context is made
// current on the calling thread, where the GL calls then have to be made.
JNIEXPORT jlong JNICALL Java_com_halvorsund_pitchsummitzone_SdlWindow_open(JNIEnv* env, jclass, jstring title,
                                                                           jint width, jint height) {
    // The ES profile goes through EGL, which also serves the library's GLES 1 calls.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ThrowSdlError(env, "cannot open a window (no display?)");
        return 0;
    }
    // SDL falls back on drivers that show nothing; take them only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && driver != nullptr &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        // Sets SDL's error text because no SDL call has failed here, and ThrowSdlError takes its
        // reason from there.
        SDL_SetError("only the '%s' video driver is available", driver);
        ThrowSdlError(env, "no display to open a window on");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 0;
    }
    // These attributes take effect only if they are set before the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // From here on, failures go through Destroy, which also shuts the video subsystem down; the
    // earlier ones had to do that themselves.
    auto* w = new Window;
    const char* utf = env->GetStringUTFChars(title, nullptr);
    if (utf == nullptr) {
        Destroy(w);
        return 0;
    }
    w->window = SDL_CreateWindow(utf, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    env->ReleaseStringUTFChars(title, utf);
    if (w->window == nullptr) {
        // Thrown before Destroy, whose SDL calls could replace the error text.
        ThrowSdlError(env, "cannot open a window");
        Destroy(w);
        return 0;
    }
    w->context = SDL_GL_CreateContext(w->window);
    if (w->context == nullptr || SDL_GL_MakeCurrent(w->window, w->context) != 0) {
        ThrowSdlError(env, "cannot create an OpenGL ES 1.1 context");
        Destroy(w);
        return 0;
    }
    // The host paces the frames itself.
    SDL_GL_SetSwapInterval(0);
    return static_cast<jlong>(reinterpret_cast<std::intptr_t>(w));
}

// Fills the array with triples of kind, a and b and returns the number of events, not of ints. A
// full array loses nothing, as the rest stays queued.
JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_SdlWindow_poll(JNIEnv* env, jclass, jlong handle,
                                                                          jintArray events) {
    Window& w = *FromHandle(handle);
    std::vector<jint> out;
    EventWriter writer{out, static_cast<std::size_t>(env->GetArrayLength(events))};
    SDL_PumpEvents();
    SDL_Event e;
    // Peek first, so that an event that finds no room stays queued for the next poll.
    while (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (!Translate(w, e, writer)) {
            break;
        }
        // Removes the event that was just peeked and translated.
        SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    env->SetIntArrayRegion(events, 0, static_cast<jsize>(out.size()), out.data());
    return static_cast<jint>(out.size() / 3);
}

// The array needs room for two ints: width, then height.
JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlWindow_drawableSize(JNIEnv* env, jclass,
                                                                                  jlong handle,
                                                                                  jintArray size) {
    jint wh[2] = {0, 0};
    DrawableSize(*FromHandle(handle), &wh[0], &wh[1]);
    env->SetIntArrayRegion(size, 0, 2, wh);
}

JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlWindow_swap(JNIEnv*, jclass, jlong handle) {
    SDL_GL_SwapWindow(FromHandle(handle)->window);
}

// Returns the frame as RGBA bytes with the top row first. Call it before swap, since the back
// buffer's content may be undefined afterwards.
JNIEXPORT jbyteArray JNICALL Java_com_halvorsund_pitchsummitzone_SdlWindow_readPixels(JNIEnv* env, jclass,
                                                                                      jlong handle) {
    int width = 0;
    int height = 0;
    DrawableSize(*FromHandle(handle), &width, &height);
    // A window without any area gives an empty array, so null is left to mean a failed allocation.
    if (width <= 0 || height <= 0) {
        return env->NewByteArray(0);
    }
    const std::size_t row = static_cast<std::size_t>(width) * kBytesPerPixel;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    // Rows are packed without padding, which the row offsets below rely on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jbyteArray result = env->NewByteArray(static_cast<jsize>(pixels.size()));
    if (result == nullptr) {
        return nullptr;
    }
    // GL rows run from the bottom up.
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output row 0 comes from GL row 2, row 1 from row 1 and row 2 from
        // row 0.
        const std::uint8_t* source = pixels.data() + row * static_cast<std::size_t>(height - 1 - y);
        env->SetByteArrayRegion(result, static_cast<jsize>(row * static_cast<std::size_t>(y)),
                                static_cast<jsize>(row), reinterpret_cast<const jbyte*>(source));
    }
    return result;
}

JNIEXPORT jstring JNICALL Java_com_halvorsund_pitchsummitzone_SdlWindow_glVersion(JNIEnv* env, jclass,
                                                                                  jlong) {
    // glGetString gives null when no context is current; Java then gets an empty string.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return env->NewStringUTF(version != nullptr ? version : "");
}

// Frees the window, so the handle must not be used again, not even for a second close.
JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_SdlWindow_close(JNIEnv*, jclass, jlong handle) {
    Destroy(FromHandle(handle));
}

}  // extern "C"
