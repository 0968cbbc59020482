#pragma once
// The in-process test host: runs the library through its real entry points, as the Java host does,
// with a fake JNI (FakeJni.h) over a fake host object (FakeHost.h), a controlled clock (RigClock.h) and,
// when asked, real drawing on Mesa (GlContext.h).
//
//     Rig rig({.draw = true, .seed = 7});
//     ASSERT_TRUE(rig.Start()) << rig.error();  // JNI_OnLoad, create, sizes 10/11, surface 12, init
//     rig.Frame(300);                           // each frame steps the clock, then calls nativeLoop
//     rig.Tap({240, 160});                      // down, a frame, up, a frame; 480×320 virtual pixels
//     rig.Screenshot("menu.png");
//     EXPECT_EQ(rig.host().CountOf(HostMethod::kPlaySound), 1);
//     rig.Free();                               // or let the destructor do it
//
// Every entry-point call runs in a call frame of the fake JNI; a call that leaves local references,
// pinned arrays or strings or a pending exception behind, or holds more than 16 local references at once,
// fails the running test (RigOptions::checkCalls). JNI misuse aborts at once with a message (FakeJni.h).
//
// Drawing: with `draw` the library draws into a 960×640 (by default) pbuffer of a software-rendered
// OpenGL ES 1.1 context, and Screenshot() saves it as a PNG. Without it there is no GL context at all, for
// speed: GL calls then go to the GL dispatcher's no-op functions, which draw nothing, return 0 and write no
// results (glGenTextures leaves its names as they were), so tests without drawing must not depend on what
// GL answers.
//
// The library keeps process-wide state (the VM, the bridge, the game's title-frame counter), so run one
// Rig per test program, or at least one at a time.

#include <jni.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "tests/support/FakeHost.h"
#include "tests/support/FakeJni.h"
#include "tests/support/GlContext.h"
#include "tests/support/RigClock.h"

/// Told of each entry-point call as it starts and as it returns, inside the call frame of the fake JNI
/// (the benchmarks time and count what the library does there).
class Rig;
class CallObserver {
public:
    virtual ~CallObserver() = default;
    virtual void Entering(const char* name, const Rig& rig) = 0;
    virtual void Left(const char* name, const Rig& rig) = 0;
};

struct RigOptions {
    /// Draw on Mesa (and allow screenshots), or run without any GL context.
    bool draw = false;
    /// The host surface, in pixels.
    int width = 960;
    int height = 640;
    /// The clock's seed: the same seed replays the same run.
    std::uint64_t seed = 1;
    HostOptions host;
    /// Fail the running test when an entry point leaves references, pins or an exception behind.
    bool checkCalls = true;
    /// Borrowed; null for none.
    CallObserver* observer = nullptr;
};

/// Pixels of the 480×320 virtual screen, or of the host surface.
enum class Space : std::uint8_t { kVirtual, kSurface };

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

/// The host's event codes (nativeHandleEvent).
enum HostEvent : jint {
    kEventDown = 0,
    kEventUp = 1,
    kEventDrag = 2,
    kEventKey = 4,
    kEventResume = 8,
    kEventWidth = 10,
    kEventHeight = 11,
    kEventSurfaceCreated = 12,
};

class Rig {
public:
    static constexpr int kVirtualWidth = 480;
    static constexpr int kVirtualHeight = 320;

    explicit Rig(RigOptions options = {});
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    /// Frees the library if it is still running.
    ~Rig();

    /// Starts the library as a host does: the drawing context (when drawing), JNI_OnLoad,
    /// nativeCreateInstance, events 10 and 11 with the surface size, event 12, nativeInit. False, with
    /// the reason in error(), when a step fails.
    bool Start();

    // The steps of Start, for tests of the start-up itself.
    jint OnLoad();
    jint CreateInstance();
    jint Init();

    /// Runs `count` frames: each steps the clock and calls nativeLoop with its millisecond time.
    void Frame(int count = 1);
    /// Calls nativeHandleEvent.
    jint Event(jint code, jint a, jint b);

    void Down(ScreenPoint point, Space space = Space::kVirtual);
    void Up(ScreenPoint point, Space space = Space::kVirtual);
    void Move(ScreenPoint point, Space space = Space::kVirtual);
    /// A down, one frame, an up at the same point and one more frame, so the game sees a tap.
    void Tap(ScreenPoint point, Space space = Space::kVirtual);
    /// A down at the first point, a move to each later point and an up at the last, with a frame after
    /// each.
    void Drag(std::span<const ScreenPoint> path, Space space = Space::kVirtual);
    /// Event 4 with a key code (13 asks the game to end).
    void Key(jint code);
    /// Loses the GL context as a host does when paused: destroys it, makes a new one, sends event 12.
    void LoseSurface();
    /// Gives the surface a new size and sends events 10 and 11.
    void Resize(int width, int height);

    /// The drawn frame, top row first; empty without drawing.
    [[nodiscard]] RgbImage Capture() const { return gl_.CaptureRgb(); }
    /// Saves the drawn frame as a PNG; false without drawing or when the file cannot be written.
    bool Screenshot(const std::filesystem::path& path) const;

    /// Calls nativeFree.
    void Free();

    /// The surface pixel at which a virtual-screen coordinate arrives at the game as `virtualX`.
    [[nodiscard]] int SurfaceX(int virtualX) const;
    [[nodiscard]] int SurfaceY(int virtualY) const;

    [[nodiscard]] FakeHost& host() { return host_; }
    [[nodiscard]] FakeJni& jni() { return jni_; }
    [[nodiscard]] RigClock& clock() { return clock_; }
    [[nodiscard]] bool created() const { return created_; }
    [[nodiscard]] jint handle() const { return handle_; }
    [[nodiscard]] int frames() const { return frames_; }
    [[nodiscard]] const std::string& error() const { return error_; }
    /// Entry-point calls that left something behind (see RigOptions::checkCalls).
    [[nodiscard]] int uncleanCalls() const { return uncleanCalls_; }

private:
    template <typename Call>
    jint Enter(const char* name, Call call);
    [[nodiscard]] ScreenPoint ToSurface(ScreenPoint point, Space space) const;
    bool Running(const char* action);

    RigOptions options_;
    FakeHost host_;
    FakeJni jni_;
    RigClock clock_;
    GlContext gl_;
    int width_;
    int height_;
    jint handle_ = 0;
    bool created_ = false;
    int frames_ = 0;
    int uncleanCalls_ = 0;
    std::string error_;
};
