/*
 * Wraps JNI steps that can fail so that each reports failure by its return value and leaves no
 * exception pending, which most JNI calls require.
 */
#include "commonSrc/bridge/JniSupport.h"

#include "commonSrc/bridge/ModifiedUtf8.h"

bool ClearJavaException(JNIEnv* env) {
    if (env->ExceptionCheck() == JNI_FALSE) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

jstring NewJavaString(JNIEnv* env, const char* text) {
    // NewStringUTF expects modified UTF-8 and need not check it, so other text is refused
    // beforehand.
    if (text == nullptr || !IsModifiedUtf8(text)) {
        return nullptr;
    }
    jstring string = env->NewStringUTF(text);
    if (ClearJavaException(env)) {
        return nullptr;
    }
    return string;
}

jmethodID FindMethod(JNIEnv* env, jobject object, const char* name, const char* signature) {
    if (env == nullptr || object == nullptr) {
        return nullptr;
    }
    // GetObjectClass returns a new local reference, released on every path out.
    const LocalRef<jclass> type(env, env->GetObjectClass(object));
    if (ClearJavaException(env) || !type) {
        return nullptr;
    }
    // A missing method leaves NoSuchMethodError pending.
    jmethodID method = env->GetMethodID(type.get(), name, signature);
    if (ClearJavaException(env)) {
        return nullptr;
    }
    return method;
}
