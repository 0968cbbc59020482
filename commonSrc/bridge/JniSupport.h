#pragma once
// Small helpers over JNI for the bridge: pending exceptions, local references and strings.

#include <jni.h>

/// Clears a pending Java exception, so that the next JNI call is allowed. True when there was one:
/// the call before it failed.
bool ClearJavaException(JNIEnv* env);

/// Deletes a local reference when it goes out of scope.
template <typename Reference>
class LocalRef {
public:
    LocalRef(JNIEnv* env, Reference reference) : env_(env), reference_(reference) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() {
        if (reference_ != nullptr) {
            env_->DeleteLocalRef(reference_);
        }
    }
    [[nodiscard]] Reference get() const { return reference_; }
    explicit operator bool() const { return reference_ != nullptr; }

private:
    JNIEnv* env_ = nullptr;
    Reference reference_ = nullptr;
};

/// A new Java string from a zero-terminated modified-UTF-8 string; null (with no exception pending)
/// for a null or invalid text or when the VM cannot make it.
jstring NewJavaString(JNIEnv* env, const char* text);

/// The id of the named method of `object`'s class; null, with no exception pending, when there is
/// none.
jmethodID FindMethod(JNIEnv* env, jobject object, const char* name, const char* signature);
