/*
 * Turns the JNI calls of the host class into calls on an AndroidFramework found by integer handle.
 * JNI_OnLoad stores the VM first; creation then builds an instance around the host object and puts
 * it in the registry, and the init, loop and event calls look it up afresh each time. Free takes
 * it out of the registry and shuts it down. An unknown handle gives 0, or does nothing on free.
 */
#include "commonSrc/bridge/NativeEntryPoints.h"

#include <memory>
#include <utility>

#include "commonSrc/bridge/AndroidFramework.h"
#include "commonSrc/bridge/InstanceRegistry.h"

namespace {

constexpr jint kJniVersion = JNI_VERSION_1_4;

// Written by JNI_OnLoad, which the VM runs while it loads the library, and read when an instance
// is created.
JavaVM* jVM = nullptr;

}  // namespace

// The exports only reorder their arguments for these.
extern "C" {

static jint _native_create_instance(JNIEnv* env, jobject obj) {
    if (env == nullptr || obj == nullptr) {
        return 0;
    }
    auto bridge = std::make_unique<AndroidFramework>(env, obj, jVM);
    // A bridge that has no host object is destroyed here by its unique_ptr and never gets a
    // handle.
    if (!bridge->hasHostObject()) {
        return 0;
    }
    // The registry takes ownership; the host holds nothing but the returned number.
    return instance_registry::Add(std::move(bridge));
}

static jint _native_init(jint handle, JNIEnv* env, jobject obj) {
    AndroidFramework* bridge = instance_registry::Find(handle);
    return bridge != nullptr ? bridge->init(env, obj) : 0;
}

static jint _native_loop(jint handle, JNIEnv* env, jobject obj, jlong timeMs) {
    AndroidFramework* bridge = instance_registry::Find(handle);
    return bridge != nullptr ? bridge->loop(env, obj, timeMs) : 0;
}

static jint _native_handle_event(jint handle, JNIEnv* env, jobject obj, jint code, jint a, jint b) {
    AndroidFramework* bridge = instance_registry::Find(handle);
    return bridge != nullptr ? bridge->handleEvent(env, obj, code, a, b) : 0;
}

static void _native_free(jint handle, JNIEnv* env, jobject obj) {
    // Ownership comes back out of the registry into this local, so the object lives until the
    // function returns, after both calls below have used it.
    std::unique_ptr<AndroidFramework> bridge = instance_registry::Remove(handle);
    if (bridge == nullptr) {
        return;
    }
    bridge->free(env, obj);
    // Comes after free, which may still need the host object, and before the unique_ptr destroys
    // the bridge, since a destructor is handed no env.
    bridge->releaseHostObject(env);
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    jVM = vm;
    JNIEnv* env = nullptr;
    // The null test short-circuits, so GetEnv is not reached without a VM. Returning JNI_ERR makes
    // the loading of the library fail on the Java side.
    if (vm == nullptr || vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) {
        return JNI_ERR;
    }
    return kJniVersion;
}

JNIEXPORT jint JNICALL
Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeCreateInstance(JNIEnv* env, jobject obj) {
    return _native_create_instance(env, obj);
}

JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeInit(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle) {
    return _native_init(handle, env, obj);
}

JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeLoop(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle,
                                                                                            jlong timeMs) {
    return _native_loop(handle, env, obj, timeMs);
}

JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeHandleEvent(
    JNIEnv* env, jobject obj, jint handle, jint code, jint a, jint b) {
    return _native_handle_event(handle, env, obj, code, a, b);
}

JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeFree(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle) {
    _native_free(handle, env, obj);
}

}  // extern "C"
