#pragma once
// Reporting SDL failures to the Java side of the host as exceptions.

#include <jni.h>

#include <string>

#include <SDL.h>

/// Raises java.io.IOException with "`what`: <SDL's last error>" in `env`; the caller returns at once.
inline void ThrowSdlError(JNIEnv* env, const char* what) {
    std::string message = std::string(what) + ": " + SDL_GetError();
    jclass type = env->FindClass("java/io/IOException");
    if (type != nullptr) {
        env->ThrowNew(type, message.c_str());
    }
}
