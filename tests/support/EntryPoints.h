/*
 * Declares the five JNI functions through which a host drives the library: create an instance,
 * initialise it, loop and deliver events with its handle, then free it.
 */
#pragma once
// The library's exported entry points, as the host class declares its native methods. The instance
// handle is the int that nativeCreateInstance returns.

#include <jni.h>

extern "C" {
// The Java runtime finds a native method by this exported name, built from package, class and
// method, so renaming any part breaks the binding. The extern "C" block keeps C++ from mangling
// it.
JNIEXPORT jint JNICALL
Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeCreateInstance(JNIEnv* env, jobject obj);
JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeInit(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle);
// The time is a jlong, 64 bits wide, so milliseconds do not wrap as they would in a jint.
JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeLoop(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle,
                                                                                            jlong timeMs);
JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeHandleEvent(
    JNIEnv* env, jobject obj, jint handle, jint code, jint a, jint b);
JNIEXPORT jint JNICALL Java_com_halvorsund_pitchsummitzone_ORV3DAndroidFramework_nativeFree(JNIEnv* env,
                                                                                            jobject obj,
                                                                                            jint handle);
}
