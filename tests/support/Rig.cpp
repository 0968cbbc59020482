/*
 * Drives the library through its JNI entry points and turns a test's taps, drags and frames into
 * calls on it. The entry-point calls go through Enter, which wraps each in a fake JNI call frame,
 * tells the observer and checks what was left behind. CreateInstance obtains the handle that the
 * later calls pass on, so it has to succeed before frames, events, Init or Free; Running turns an
 * earlier call into a test failure. Frame moves the clock, which the library also reads, and the
 * gestures put frames between their events so that the game loop runs in each state.
 */
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

#include "commonSrc/bridge/NativeEntryPoints.h"

namespace {

// The bridge scales surface pixels to the virtual screen in single precision, truncating.
int ToVirtual(int surface, int surfaceSize, int virtualSize) {
    // On a 960 pixel surface and 480 virtual pixels, surface pixel 101 gives 50.5 and so 50.
    return static_cast<int>(static_cast<float>(surface) *
                            (static_cast<float>(virtualSize) / static_cast<float>(surfaceSize)));
}

// Inverts ToVirtual by trying surface pixels around the exact quotient, because truncation can put
// the right one above it. With a surface of 1000 and a virtual size of 480, value 1 gives guess 2,
// but 2 maps to 0.96 and so to 0; candidate 3 maps to 1.44 and is returned.
int ToSurface(int virtualValue, int surfaceSize, int virtualSize) {
    const int guess = static_cast<int>(static_cast<std::int64_t>(virtualValue) * surfaceSize / virtualSize);
    for (int candidate = guess - 1; candidate <= guess + 2; ++candidate) {
        // Without the lower bound, candidate -1 could truncate to virtual 0 and be returned as a
        // pixel off the surface.
        if (candidate >= 0 && ToVirtual(candidate, surfaceSize, virtualSize) == virtualValue)
            return candidate;
    }
    return guess;  // a surface smaller than the virtual screen cannot reach every virtual pixel
}

}  // namespace

// The host and the clock are built from options_, since the parameter has already been moved from.
// This relies on options_ being declared first in the class, and host_ before jni_.
Rig::Rig(RigOptions options)
    : options_(std::move(options)),
      host_(options_.host),
      jni_(host_),
      clock_(options_.seed),
      width_(options_.width),
      height_(options_.height) {}

Rig::~Rig() {
    // Free reports a test failure when nothing is running, so a rig that never started or was
    // already freed must skip it.
    if (created_) Free();
}

template <typename Call>
jint Rig::Enter(const char* name, Call call) {
    const jobject self = jni_.BeginCall();
    if (options_.observer != nullptr) options_.observer->Entering(name, *this);
    const jint result = call(jni_.env(), self);
    if (options_.observer != nullptr) options_.observer->Left(name, *this);
    const CallLeftovers leftovers = jni_.EndCall();
    if (!leftovers.Clean()) {
        // Counted even when checkCalls is off, so a test can let such calls pass and still inspect
        // uncleanCalls().
        ++uncleanCalls_;
        if (options_.checkCalls) ADD_FAILURE() << name << " returned leaving " << leftovers.Describe();
    }
    return result;
}

// Each early return leaves its reason in error_; the last one relies on CreateInstance having set
// it.
bool Rig::Start() {
    if (options_.draw && !gl_.Create(width_, height_)) {
        error_ = "no drawing context: " + gl_.error();
        return false;
    }
    const jint version = OnLoad();
    if (version != JNI_VERSION_1_4) {
        error_ = "JNI_OnLoad answered " + std::to_string(version);
        return false;
    }
    CreateInstance();
    if (!created_) return false;
    Event(kEventWidth, width_, height_);
    Event(kEventHeight, width_, height_);
    Event(kEventSurfaceCreated, 0, 0);
    Init();
    return true;
}

jint Rig::OnLoad() {
    return Enter("JNI_OnLoad", [this](JNIEnv*, jobject) { return JNI_OnLoad(jni_.vm(), nullptr); });
}

jint Rig::CreateInstance() {
    handle_ = Enter("nativeCreateInstance", [](JNIEnv* env, jobject self) {
        return Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeCreateInstance(env, self);
    });
    created_ = handle_ != 0;
    if (!created_) error_ = "nativeCreateInstance answered 0";
    return handle_;
}

jint Rig::Init() {
    if (!Running("nativeInit")) return 0;
    return Enter("nativeInit", [this](JNIEnv* env, jobject self) {
        return Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeInit(env, self, handle_);
    });
}

bool Rig::Running(const char* action) {
    if (created_) return true;
    ADD_FAILURE() << action << " without a running instance of the library";
    return false;
}

// The step comes before the reading, so a residue forced between frames applies to the new time,
// and readings the library takes during nativeLoop agree with the time it is handed.
void Rig::Frame(int count) {
    if (!Running("nativeLoop")) return;
    for (int i = 0; i < count; ++i) {
        clock_.Step();
        const jlong timeMs = clock_.ReadMs();
        Enter("nativeLoop", [this, timeMs](JNIEnv* env, jobject self) {
            return Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeLoop(env, self, handle_,
                                                                                        timeMs);
        });
        ++frames_;
    }
}

jint Rig::Event(jint code, jint a, jint b) {
    if (!Running("nativeHandleEvent")) return 0;
    return Enter("nativeHandleEvent", [this, code, a, b](JNIEnv* env, jobject self) {
        return Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeHandleEvent(env, self, handle_,
                                                                                           code, a, b);
    });
}

// The leading :: is needed because the plain name would find the member ToSurface, which hides the
// free function here.
int Rig::SurfaceX(int virtualX) const { return ::ToSurface(virtualX, width_, kVirtualWidth); }
int Rig::SurfaceY(int virtualY) const { return ::ToSurface(virtualY, height_, kVirtualHeight); }

ScreenPoint Rig::ToSurface(ScreenPoint point, Space space) const {
    if (space == Space::kSurface) return point;
    return ScreenPoint{SurfaceX(point.x), SurfaceY(point.y)};
}

void Rig::Down(ScreenPoint point, Space space) {
    const ScreenPoint at = ToSurface(point, space);
    Event(kEventDown, at.x, at.y);
}

void Rig::Up(ScreenPoint point, Space space) {
    const ScreenPoint at = ToSurface(point, space);
    Event(kEventUp, at.x, at.y);
}

void Rig::Move(ScreenPoint point, Space space) {
    const ScreenPoint at = ToSurface(point, space);
    Event(kEventDrag, at.x, at.y);
}

void Rig::Tap(ScreenPoint point, Space space) {
    Down(point, space);
    Frame();
    Up(point, space);
    Frame();
}

// A path of three points gives down, move, move, up and four frames; a single point gives the same
// calls as Tap.
void Rig::Drag(std::span<const ScreenPoint> path, Space space) {
    if (path.empty()) return;
    Down(path.front(), space);
    Frame();
    for (const ScreenPoint& point : path.subspan(1)) {
        Move(point, space);
        Frame();
    }
    Up(path.back(), space);
    Frame();
}

void Rig::Key(jint code) { Event(kEventKey, code, 0); }

void Rig::LoseSurface() {
    if (options_.draw) {
        gl_.Destroy();
        if (!gl_.Create(width_, height_))
            ADD_FAILURE() << "cannot re-create the drawing context: " << gl_.error();
    }
    Event(kEventSurfaceCreated, 0, 0);
}

// The new size is stored first because later virtual points are converted with it.
void Rig::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    if (options_.draw && !gl_.Resize(width, height)) {
        ADD_FAILURE() << "cannot resize the drawing surface: " << gl_.error();
    }
    Event(kEventWidth, width, height);
    Event(kEventHeight, width, height);
}

bool Rig::Screenshot(const std::filesystem::path& path) const {
    if (!gl_.ok()) {
        ADD_FAILURE() << "a screenshot needs RigOptions::draw";
        return false;
    }
    return WritePng(path, gl_.CaptureRgb());
}

void Rig::Free() {
    if (!Running("nativeFree")) return;
    // nativeFree returns nothing, so the lambda supplies a 0 to fit Enter, which passes on a jint.
    Enter("nativeFree", [this](JNIEnv* env, jobject self) {
        Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeFree(env, self, handle_);
        return jint{0};
    });
    // Cleared so that the destructor does not free the instance a second time.
    created_ = false;
    handle_ = 0;
}
