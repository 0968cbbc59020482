#pragma once
// The library's entry points: what the Java host class calls. The exported names are fixed by the
// host class, com.halvorsund.pitchsummitzone.ORV3DAndroidFramework.

#include <jni.h>

extern "C" {

// JNI_OnLoad, which jni.h declares, stores the VM and asks it for a JNI 1.4 environment. It returns
// JNI 1.4, or -1 when the VM has none.

/// Creates an instance for the host object `obj`; returns its handle, 0 when it cannot.
JNIEXPORT jint JNICALL
Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeCreateInstance(JNIEnv* env, jobject obj);
/// Starts the engine and the game; needs the GL context current. 1, or 0 when the engine could not
/// start or the handle is unknown.
JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeInit(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle);
/// Runs one frame at host time `timeMs` (milliseconds). 1, or 0 for an unknown handle.
JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeLoop(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle,
                                                                                            jlong timeMs);
/// Delivers one host event (`HostEventCode`). 1, or 0 for an unknown handle.
JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeHandleEvent(
    JNIEnv* env, jobject obj, jint handle, jint code, jint a, jint b);
/// Releases the game, the engine and the instance; the handle is unknown afterwards.
JNIEXPORT void JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeFree(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle);
}
