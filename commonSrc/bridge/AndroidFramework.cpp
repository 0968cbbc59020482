/*
 * Carries calls between the Java host and the native frame driver in both directions. An entry
 * point opens an EntryScope, which publishes its environment, host object and bridge, and then
 * works through `frameWork`. While that scope lives, upcalls look their method up by name through
 * Bind and return a fallback value if the lookup or the call fails. Block reads pass through
 * CopyBlock, which limits the length the host states before any data is copied. Four upcalls take
 * another path, CallCached, which uses the ids and global reference made in the constructor and so
 * does not depend on an entry point being in progress.
 */
#include "commonSrc/bridge/AndroidFramework.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>

#include "commonSrc/bridge/FramedBlock.h"
#include "commonSrc/bridge/JniSupport.h"
#include "commonSrc/bridge/TouchScaling.h"
#include "commonSrc/core/CpuFeatures.h"
#include "commonSrc/core/InputEvent.h"
#include "commonSrc/core/Log.h"
#include "commonSrc/core/PCFrameWork.h"
#include "commonSrc/core/TimeOfDay.h"
#include "commonSrc/render/SurfaceSize.h"

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_4;
constexpr int kNoSound = -1;
// Fallback for fseek, fwrite and the host's fopen; the bridge's own fopen turns it into 0, its "no
// file" value.
constexpr int kNothingDone = -1;

/// File handles of the library are the host's plus one.
constexpr int ToHostHandle(int handle) { return handle - 1; }

// JNI's "A" call functions read the union member that the method signature names, so the helper
// must match the signature letter: this one for I, ObjectValue for L and [ types, BooleanValue for
// Z.
jvalue IntValue(jint value) {
    jvalue v{};
    v.i = value;
    return v;
}

jvalue ObjectValue(jobject value) {
    jvalue v{};
    v.l = value;
    return v;
}

jvalue BooleanValue(bool value) {
    jvalue v{};
    v.z = value ? JNI_TRUE : JNI_FALSE;
    return v;
}

/// Copies the data of one framed block into `dest`: the bytes copied, 0 when the block ends the read.
std::int32_t CopyBlock(JNIEnv* env, jbyteArray block, std::uint8_t* dest, std::int32_t wanted) {
    // `block` must not be null, which callers check first, and `dest` must have room for `wanted`
    // bytes. An array too short for its header counts as the end of the read.
    const jsize size = env->GetArrayLength(block);
    if (ClearJavaException(env) || size < kFramedHeaderBytes) {
        return 0;
    }
    std::array<std::uint8_t, kFramedHeaderBytes> header{};
    env->GetByteArrayRegion(block, 0, kFramedHeaderBytes, reinterpret_cast<jbyte*>(header.data()));
    if (ClearJavaException(env)) {
        return 0;
    }
    // The stated count is only an upper bound. A 12-byte array whose header says 10 has 8 data
    // bytes, so with 100 wanted the copy is min(10, 8, 100) = 8 bytes and stays inside the array.
    const std::int32_t count = FramedCopyCount(FramedHeaderCount(header), size - kFramedHeaderBytes, wanted);
    if (count < 1) {
        return 0;
    }
    env->GetByteArrayRegion(block, kFramedHeaderBytes, count, reinterpret_cast<jbyte*>(dest));
    if (ClearJavaException(env)) {
        return 0;
    }
    return count;
}

}  // namespace

AndroidFramework::AndroidFramework(JNIEnv* env, jobject hostObject, JavaVM* vm) : vm_(vm) {
    if (env != nullptr && hostObject != nullptr) {
        // The `hostObject` argument is a local reference that ends with the JNI call, so keeping
        // the object for CallCached takes a global one. If that fails, hostObject_ is null, and
        // the lookups below give null ids too.
        hostObject_ = env->NewGlobalRef(hostObject);
        ClearJavaException(env);
        enableADScreen_ = FindMethod(env, hostObject_, "enableADScreen", "()V");
        showIngameAD_ = FindMethod(env, hostObject_, "showIngameAD", "()V");
        hideIngameAD_ = FindMethod(env, hostObject_, "hideIngameAD", "()V");
        openLinkInBrowser_ = FindMethod(env, hostObject_, "openLinkInBrowser", "(Ljava/lang/String;)V");
    }
    srand48(static_cast<long>(ReadTimeOfDay().microseconds));
    frameWork = std::make_unique<PCFrameWork>();
}

AndroidFramework::~AndroidFramework() {
    // Members are destroyed after this body, so the frame driver goes down with this bridge no
    // longer the current host. The test leaves another bridge's registration alone.
    if (CurrentHost() == this) {
        SetCurrentHost(nullptr);
    }
}

void AndroidFramework::releaseHostObject(JNIEnv* env) {
    if (env != nullptr && hostObject_ != nullptr) {
        env->DeleteGlobalRef(hostObject_);
    }
    // Clearing the reference and the ids turns later CallCached calls into no-ops and makes a
    // second release harmless.
    hostObject_ = nullptr;
    enableADScreen_ = showIngameAD_ = hideIngameAD_ = openLinkInBrowser_ = nullptr;
}

AndroidFramework::EntryScope::EntryScope(AndroidFramework& bridge, JNIEnv* env, jobject object)
    : bridge_(bridge),
      previousEnv_(bridge.recentEnv),
      previousObject_(bridge.recentObject),
      previousHost_(CurrentHost()) {
    // The previous values were already saved by the initializers above, before these lines
    // overwrite them. That lets scopes nest: if the host enters the library again during an
    // upcall, the inner scope's end gives the outer call its own environment and object back.
    bridge_.setRecentENV(env);
    bridge_.setRecentJObject(object);
    SetCurrentHost(&bridge_);
}

AndroidFramework::EntryScope::~EntryScope() {
    bridge_.setRecentENV(previousEnv_);
    bridge_.setRecentJObject(previousObject_);
    SetCurrentHost(previousHost_);
}

// Entry points.

int AndroidFramework::init(JNIEnv* env, jobject object) {
    const EntryScope scope(*this, env, object);
    // This upcall needs the scope opened above; without it Bind finds no environment and the size
    // would be 0.
    const int reported = getResourceLoaderBufferSize();
    // A report of 20 MiB is cut to 16 MiB, and a negative one becomes 0. `resourceBufferSize` and
    // the vector's length must stay equal, because the span-returning reads use the former as
    // their copy limit. With 0 those reads return an empty span.
    resourceBufferSize = std::clamp(reported, 0, kMaxResourceBufferSize);
    resourceBuffer.assign(static_cast<std::size_t>(resourceBufferSize), 0);
    LOGD(CpuIsArmWithNeon() ? "ARM NEON Supported" : "ARM NEON Not Supported");
    return frameWork != nullptr ? frameWork->Init() : 0;
}

void AndroidFramework::CountFrame(std::uint64_t timeMs) {
    // A clock that went backwards wraps to a huge difference and so starts a new window too.
    const std::uint64_t elapsed = timeMs - secondStartMs;
    // With a window begun at 5000, frames up to 5999 add to the count. The frame at 6000 closes
    // the window, and is itself the first of the next, hence the restart at 1 and not 0.
    if (elapsed >= kFrameWindowMs) {
        framesLastSecond = framesThisSecond;
        framesThisSecond = 1;
        secondStartMs = timeMs;
    } else {
        ++framesThisSecond;
    }
}

int AndroidFramework::loop(JNIEnv* env, jobject object, std::int64_t timeMs) {
    const EntryScope scope(*this, env, object);
    // Set by notifyCompletion. The test precedes CountFrame, so the frame counters stand still as
    // well once the program has completed.
    if (completed) {
        return 1;
    }
    CountFrame(static_cast<std::uint64_t>(timeMs));
    if (frameWork != nullptr) {
        frameWork->Loop();
    }
    return 1;
}

void AndroidFramework::DeliverTouch(int action, int a, int b) {
    // Host coordinates are surface pixels and are scaled by the size last stored by a surface-size
    // event in handleEvent. If either axis yields no value, the whole touch is dropped, so the
    // game does not get half a position.
    const std::optional<std::int32_t> x = ScaleToVirtual(a, _pc_ren_screen_width, kVirtualScreenWidth);
    const std::optional<std::int32_t> y = ScaleToVirtual(b, _pc_ren_screen_height, kVirtualScreenHeight);
    if (frameWork == nullptr || !x || !y) {
        return;
    }
    InputEvent event;
    event.type = kInputEventTouch;
    event.x = *x;
    event.y = *y;
    event.action = action;
    frameWork->HandleTouch(event);
}

void AndroidFramework::ResetGameClock() {
    constexpr std::uint64_t kMsPerSecond = 1000;
    constexpr std::int32_t kMicrosecondsPerMs = 1000;
    const TimeOfDay now = ReadTimeOfDay();
    // The seconds are widened before multiplying, so the product is formed in 64 bits; 5 s and
    // 250999 microseconds give 5250 ms. The cast below keeps the low 32 bits, a value that wraps
    // about every 49.7 days.
    const std::uint64_t ms = static_cast<std::uint64_t>(now.seconds) * kMsPerSecond +
                             static_cast<std::uint64_t>(now.microseconds / kMicrosecondsPerMs);
    if (frameWork != nullptr) {
        frameWork->ResetGameClock(static_cast<std::uint32_t>(ms));
    }
}

int AndroidFramework::handleEvent(JNIEnv* env, jobject object, int code, int a, int b) {
    const EntryScope scope(*this, env, object);
    switch (code) {
        case kHostPointerDown:
            LOGD("Mouse Down");
            DeliverTouch(kTouchDown, a, b);
            break;
        case kHostPointerUp:
            LOGD("Mouse Up");
            DeliverTouch(kTouchUp, a, b);
            break;
        case kHostPointerDrag:
            LOGD("Mouse Drag");
            DeliverTouch(kTouchMoved, a, b);
            break;
        case kHostKey:
            // The back key ends the program only while the frame driver allows it; otherwise the
            // press is swallowed, and the return value is 1 either way.
            if (a == kHostBackKey && frameWork != nullptr && frameWork->ExitAllowed()) {
                notifyCompletion();
            }
            break;
        case kHostResume:
            ResetGameClock();
            break;
        case kHostSurfaceSize:
        case kHostSurfaceSizeToo:
            // Only stored here; the next DeliverTouch picks the new size up for its scaling.
            _pc_ren_screen_width = static_cast<float>(a);
            _pc_ren_screen_height = static_cast<float>(b);
            break;
        case kHostSurfaceCreated:
            if (frameWork != nullptr) {
                frameWork->renderSurfaceCreated();
            }
            break;
        default:
            break;
    }
    return 1;
}

int AndroidFramework::free(JNIEnv* env, jobject object) {
    const EntryScope scope(*this, env, object);
    if (frameWork != nullptr) {
        frameWork->Free();
    }
    return 1;
}

// Instance-bound upcalls.

AndroidFramework::Bound AndroidFramework::Bind(const char* name, const char* signature) const {
    // The environment and object are captured with the id, so a caller uses the same pair for the
    // call as for the lookup. The id is looked up afresh on each call, and a null id is the one
    // sign of failure that callers need to test.
    Bound bound{recentEnv, recentObject, nullptr};
    if (recentEnv != nullptr && recentObject != nullptr) {
        bound.id = FindMethod(recentEnv, recentObject, name, signature);
        if (bound.id == nullptr) {
            LOGD("Method not found");
        }
    }
    return bound;
}

int AndroidFramework::CallInt(const char* name, const char* signature, const jvalue* args, int missing) {
    const Bound bound = Bind(name, signature);
    if (bound.id == nullptr) {
        return missing;
    }
    // After a Java exception the returned number has no meaning, so it is used only once the check
    // below finds none. `args` may be null for a method without parameters.
    const jint result = bound.env->CallIntMethodA(bound.object, bound.id, args);
    return ClearJavaException(bound.env) ? missing : result;
}

bool AndroidFramework::CallBoolean(const char* name, const char* signature, const jvalue* args,
                                   bool missing) {
    const Bound bound = Bind(name, signature);
    if (bound.id == nullptr) {
        return missing;
    }
    const jboolean result = bound.env->CallBooleanMethodA(bound.object, bound.id, args);
    // A jboolean is an 8-bit integer, so it is compared with JNI_FALSE to get a proper bool.
    return ClearJavaException(bound.env) ? missing : result != JNI_FALSE;
}

void AndroidFramework::CallVoid(const char* name, const char* signature, const jvalue* args) {
    const Bound bound = Bind(name, signature);
    if (bound.id == nullptr) {
        return;
    }
    bound.env->CallVoidMethodA(bound.object, bound.id, args);
    ClearJavaException(bound.env);
}

int AndroidFramework::ReadFramed(const char* name, const char* signature, const int* handle,
                                 std::uint8_t* dest, int length) {
    if (dest == nullptr || length <= 0) {
        return 0;
    }
    const Bound bound = Bind(name, signature);
    if (bound.id == nullptr) {
        return 0;
    }
    JNIEnv* env = bound.env;
    std::int32_t total = 0;
    // A short block does not end the read. For 10 bytes, a first block of 6 leads to a second
    // request for 4. The loop stops early on an exception, a null reply or a block without data,
    // and the bytes gathered so far are still returned.
    while (total < length) {
        std::array<jvalue, 2> args{};
        std::size_t next = 0;
        if (handle != nullptr) {
            // With a handle the arguments are handle, then length; without one the length moves to
            // the first slot. Library handle 3 goes out as 2.
            args[next++] = IntValue(ToHostHandle(*handle));
        }
        args[next] = IntValue(length - total);
        // Scoped to one pass, so each reply array is released before the next is requested and a
        // long read does not pile up local references.
        const LocalRef<jobject> reply(env, env->CallObjectMethodA(bound.object, bound.id, args.data()));
        if (ClearJavaException(env) || !reply) {
            break;
        }
        const std::int32_t copied =
            CopyBlock(env, static_cast<jbyteArray>(reply.get()), dest + total, length - total);
        if (copied < 1) {
            break;
        }
        total += copied;
    }
    return total;
}

int AndroidFramework::getResourceLoaderBufferSize() {
    return CallInt("getDefaultResourceLoaderMaxBufferSize", "()I", nullptr, 0);
}

int AndroidFramework::getResourceSize() { return CallInt("getDefaultResourceSize", "()I", nullptr, 0); }

bool AndroidFramework::selectResourceLoader(const char* name) {
    if (name == nullptr || recentEnv == nullptr) {
        return false;
    }
    const LocalRef<jstring> text(recentEnv, NewJavaString(recentEnv, name));
    if (!text) {
        return false;
    }
    // `text` has to outlive the call below, since the jvalue holds the bare reference without
    // owning it.
    const jvalue args[] = {ObjectValue(text.get())};
    return CallBoolean("selectResourceLoader", "(Ljava/lang/String;)Z", args, false);
}

bool AndroidFramework::resetResource() { return CallBoolean("resetResource", "()Z", nullptr, false); }

bool AndroidFramework::skipResourceBytes(int count) {
    const jvalue args[] = {IntValue(count)};
    return CallBoolean("skipResourceBytes", "(I)Z", args, false);
}

int AndroidFramework::readFromResource(std::uint8_t* dest, int length) {
    return ReadFramed("readResource", "(I)[B", nullptr, dest, length);
}

std::span<const std::uint8_t> AndroidFramework::readFromResource(int count) {
    // Limits the copy to the buffer; the host is still asked for `count` itself.
    const int wanted = std::min(count, resourceBufferSize);
    const Bound bound = Bind("readResource", "(I)[B");
    if (bound.id == nullptr || wanted <= 0) {
        return {};
    }
    const jvalue args[] = {IntValue(count)};
    const LocalRef<jobject> reply(bound.env, bound.env->CallObjectMethodA(bound.object, bound.id, args));
    if (ClearJavaException(bound.env) || !reply) {
        return {};
    }
    const std::int32_t copied =
        CopyBlock(bound.env, static_cast<jbyteArray>(reply.get()), resourceBuffer.data(), wanted);
    // The span points into the shared `resourceBuffer`, so its contents last only until the next
    // span-returning read or init. Copy the bytes out if they are needed longer.
    return {resourceBuffer.data(), static_cast<std::size_t>(copied)};
}

std::span<const std::uint8_t> AndroidFramework::readFromResource(int a, int b) {
    const Bound bound = Bind("readDefaultResource", "(II)[B");
    if (bound.id == nullptr || resourceBufferSize <= 0) {
        return {};
    }
    const jvalue args[] = {IntValue(a), IntValue(b)};
    const LocalRef<jobject> reply(bound.env, bound.env->CallObjectMethodA(bound.object, bound.id, args));
    if (ClearJavaException(bound.env) || !reply) {
        return {};
    }
    // There is no byte count among the known arguments, so the buffer size alone is the limit on
    // the copy.
    const std::int32_t copied =
        CopyBlock(bound.env, static_cast<jbyteArray>(reply.get()), resourceBuffer.data(), resourceBufferSize);
    return {resourceBuffer.data(), static_cast<std::size_t>(copied)};
}

int AndroidFramework::fopen(const char* name, int mode) {
    if (name == nullptr || recentEnv == nullptr) {
        return 0;
    }
    const LocalRef<jstring> text(recentEnv, NewJavaString(recentEnv, name));
    if (!text) {
        return 0;
    }
    const jvalue args[] = {ObjectValue(text.get()), IntValue(mode)};
    const int hostHandle = CallInt("fopen", "(Ljava/lang/String;I)I", args, kNothingDone);
    // Any failure the host reports becomes "no file"; handles beyond the range of int cannot exist.
    if (hostHandle < 0 || hostHandle == std::numeric_limits<int>::max()) {
        return 0;
    }
    // Host handle 0 is valid and becomes 1, which leaves 0 free to mean "no file". The largest int
    // was refused above because adding 1 would overflow.
    return hostHandle + 1;
}

void AndroidFramework::fclose(int handle) {
    const jvalue args[] = {IntValue(ToHostHandle(handle))};
    CallVoid("fclose", "(I)V", args);
}

int AndroidFramework::fseek(int handle, int offset, int whence) {
    const jvalue args[] = {IntValue(ToHostHandle(handle)), IntValue(offset), IntValue(whence)};
    return CallInt("fseek", "(III)I", args, kNothingDone);
}

int AndroidFramework::fread(int handle, char* dest, int length) {
    return ReadFramed("fread", "(II)[B", &handle, reinterpret_cast<std::uint8_t*>(dest), length);
}

int AndroidFramework::fwrite(int handle, const char* src, int length) {
    // A null `src` is accepted for a length of 0; an empty array is then sent, and the host still
    // gets the call.
    if (recentEnv == nullptr || length < 0 || (src == nullptr && length > 0)) {
        return kNothingDone;
    }
    JNIEnv* env = recentEnv;
    const LocalRef<jbyteArray> bytes(env, env->NewByteArray(length));
    if (ClearJavaException(env) || !bytes) {
        return kNothingDone;
    }
    if (length > 0) {
        env->SetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<const jbyte*>(src));
        if (ClearJavaException(env)) {
            return kNothingDone;
        }
    }
    const jvalue args[] = {IntValue(ToHostHandle(handle)), ObjectValue(bytes.get()), IntValue(length)};
    return CallInt("fwrite", "(I[BI)I", args, kNothingDone);
}

bool AndroidFramework::readFile(const char* name, std::vector<std::uint8_t>& data) {
    data.clear();
    if (name == nullptr || recentEnv == nullptr) {
        return false;
    }
    JNIEnv* env = recentEnv;
    const LocalRef<jstring> text(env, NewJavaString(env, name));
    const Bound bound = Bind("readFile", "(Ljava/lang/String;)[B");
    if (!text || bound.id == nullptr) {
        LOGD("Method bool readFile(String) not found");
        return false;
    }
    const jvalue args[] = {ObjectValue(text.get())};
    const LocalRef<jobject> reply(env, env->CallObjectMethodA(bound.object, bound.id, args));
    if (ClearJavaException(env) || !reply) {
        return false;
    }
    // Unlike the resource and fread replies, this array has no count in front: every byte is file
    // content. An empty array is a success with empty `data`.
    const auto array = static_cast<jbyteArray>(reply.get());
    const jsize size = env->GetArrayLength(array);
    if (ClearJavaException(env) || size < 0) {
        return false;
    }
    data.resize(static_cast<std::size_t>(size));
    env->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(data.data()));
    if (ClearJavaException(env)) {
        // The vector was already resized, so it is emptied again to keep the rule that failure
        // leaves no data.
        data.clear();
        return false;
    }
    return true;
}

int AndroidFramework::LoadSound(const char* name, bool loop) {
    if (name == nullptr || recentEnv == nullptr) {
        return kNoSound;
    }
    const LocalRef<jstring> text(recentEnv, NewJavaString(recentEnv, name));
    if (!text) {
        return kNoSound;
    }
    // The order and types here must follow the signature below: string, then Z for the loop flag.
    const jvalue args[] = {ObjectValue(text.get()), BooleanValue(loop)};
    return CallInt("LoadSound", "(Ljava/lang/String;Z)I", args, kNoSound);
}

void AndroidFramework::PlaySound(int id) {
    const jvalue args[] = {IntValue(id)};
    CallVoid("PlaySound", "(I)V", args);
}

void AndroidFramework::PauseSound(int id) {
    const jvalue args[] = {IntValue(id)};
    CallVoid("PauseSound", "(I)V", args);
}

void AndroidFramework::StopSound(int id) {
    const jvalue args[] = {IntValue(id)};
    CallVoid("StopSound", "(I)V", args);
}

void AndroidFramework::ReleaseSound(int id) {
    const jvalue args[] = {IntValue(id)};
    CallVoid("ReleaseSound", "(I)V", args);
}

void AndroidFramework::PauseAllSounds() { CallVoid("PauseAllSounds", "()V", nullptr); }

void AndroidFramework::ResumeAllSounds() { CallVoid("ResumeAllSounds", "()V", nullptr); }

void AndroidFramework::StopAllSounds() { CallVoid("StopAllSounds", "()V", nullptr); }

void AndroidFramework::enableIAD() { CallVoid("enableIAD", "()V", nullptr); }

void AndroidFramework::disableIAD() { CallVoid("disableIAD", "()V", nullptr); }

void AndroidFramework::notifyCompletion() {
    // Set before the upcall, so that loop stops running frames even if the host lacks the method
    // or no entry point is in progress.
    completed = true;
    CallVoid("notifyCompletion", "()V", nullptr);
}

// Cached upcalls.

void AndroidFramework::CallCached(jmethodID method, const char* text) {
    if (vm_ == nullptr || hostObject_ == nullptr || method == nullptr) {
        return;
    }
    JNIEnv* env = nullptr;
    // GetEnv gives an environment only on a thread already attached to the VM. On another thread
    // the call is dropped; the thread is not attached here.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK || env == nullptr) {
        return;
    }
    // A null text selects the form without arguments, so the method's signature must be ()V here
    // and take one string in the other branch.
    if (text == nullptr) {
        env->CallVoidMethodA(hostObject_, method, nullptr);
    } else {
        const LocalRef<jstring> string(env, NewJavaString(env, text));
        if (!string) {
            return;
        }
        const jvalue args[] = {ObjectValue(string.get())};
        env->CallVoidMethodA(hostObject_, method, args);
    }
    ClearJavaException(env);
}

void AndroidFramework::enableADScreen() { CallCached(enableADScreen_, nullptr); }

void AndroidFramework::showIngameAD() { CallCached(showIngameAD_, nullptr); }

void AndroidFramework::hideIngameAD() { CallCached(hideIngameAD_, nullptr); }

void AndroidFramework::openLinkInBrowser(const char* url) {
    // A null url must stop here: CallCached would take it as "no arguments" and call a method that
    // expects a string without one.
    if (url != nullptr) {
        CallCached(openLinkInBrowser_, url);
    }
}
