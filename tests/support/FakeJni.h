#pragma once
// A Java VM in miniature for driving the library's JNI bridge in-process: one JNIEnv and one JavaVM
// whose function tables implement the JNI functions the bridge needs, over one host object whose
// methods are those of the host catalogue and are answered by a HostMethods.
//
// It checks its caller as strictly as a VM's checked mode does. Each of the following aborts the
// process with a message that names the fault: a call through any other slot of either table (the
// message names the slot); a reference that was deleted, belongs to a finished entry-point call or has
// the wrong kind for the call; a Call*Method whose return type differs from the method's signature or
// whose object is not the host object; a call other than the exception, release and delete functions
// while an exception is pending; a null or malformed modified-UTF-8 string; use from another thread.
// Everything else that can go wrong in Java (an unknown method, a negative array size, an array region
// out of bounds) leaves a pending exception and a null or zero result, as the VM does.
//
// Local references belong to the innermost open call frame (BeginCall ... EndCall); EndCall frees them
// as the VM does on return to Java and reports whatever the caller left behind. Handles are never
// reused, so a stale reference is always recognised. Not thread-safe: one thread owns the VM.

#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "tests/support/HostCatalogue.h"

/// What an entry-point call left behind when it returned.
struct CallLeftovers {
    int localReferences = 0;       ///< local references the caller did not delete
    int peakLocalReferences = 0;   ///< most local references alive at once during the call
    int pinnedArrays = 0;          ///< GetByteArrayElements without a matching release
    int pinnedStrings = 0;         ///< GetStringUTFChars without a matching release
    std::string pendingException;  ///< "" when none was pending

    /// Whether the call cleaned up after itself, with at most `localCapacity` locals alive at once (the
    /// JNI guarantee without EnsureLocalCapacity is 16).
    [[nodiscard]] bool Clean(int localCapacity = 16) const;
    [[nodiscard]] std::string Describe() const;
};

class FakeJni {
public:
    /// `host` answers the host object's methods; borrowed, it must outlive the FakeJni.
    explicit FakeJni(HostMethods& host);
    FakeJni(const FakeJni&) = delete;
    FakeJni& operator=(const FakeJni&) = delete;
    ~FakeJni();

    [[nodiscard]] JNIEnv* env() { return &env_.env; }
    [[nodiscard]] JavaVM* vm() { return &vm_.vm; }

    /// Opens an entry-point call frame and returns a new local reference to the host object: the `this`
    /// of the native method, valid until the matching EndCall.
    jobject BeginCall();
    /// Closes the innermost frame, freeing its local references, pins and any pending exception, and
    /// reports what was left.
    CallLeftovers EndCall();

    // Controls for tests.

    /// While set, GetEnv answers JNI_EVERSION for every version.
    void RefuseEnvironments(bool refuse) { refuseEnvironments_ = refuse; }
    /// Makes GetMethodID fail for every signature of the named method, as for a host class without it.
    void HideMethod(std::string name) { hiddenMethods_.insert(std::move(name)); }
    void ShowAllMethods() { hiddenMethods_.clear(); }
    /// Makes calls of `method` throw java.io.IOException without reaching the host, as a host method
    /// that fails by throwing; the call answers 0, false or null.
    void ThrowFrom(HostMethod method) { throwingMethods_.insert(method); }
    void StopThrowing() { throwingMethods_.clear(); }

    // Observations.

    [[nodiscard]] int LocalReferences() const;
    [[nodiscard]] int GlobalReferences() const;
    [[nodiscard]] int PinnedArrays() const { return static_cast<int>(arrayPins_.size()); }
    [[nodiscard]] int PinnedStrings() const { return static_cast<int>(stringPins_.size()); }
    /// Live Java objects other than the host object and its class.
    [[nodiscard]] int LiveObjects() const;
    [[nodiscard]] bool ExceptionPending() const { return pendingException_ != 0; }
    /// The pending exception as "class: message", or "".
    [[nodiscard]] std::string PendingException() const;
    /// GetMethodID calls so far, found or not.
    [[nodiscard]] int MethodLookups() const { return methodLookups_; }
    /// The method ids that GetMethodID hands out are the catalogue entries' addresses.
    [[nodiscard]] static const HostMethodEntry* MethodOf(jmethodID id);
    /// Whether one of the JNI functions that make objects or call the host is running: what is
    /// allocated meanwhile is the host's doing, not the library's.
    [[nodiscard]] static bool InHostSide();

private:
    struct Env {
        JNIEnv env;
        FakeJni* owner;
    };
    struct Vm {
        JavaVM vm;
        FakeJni* owner;
    };
    enum class ObjectKind : std::uint8_t { kHost, kClass, kString, kByteArray, kThrowable };
    struct Object {
        ObjectKind kind = ObjectKind::kString;
        std::string text;  ///< a string's bytes; a throwable's "class: message"
        std::vector<jbyte> bytes;
        int holds = 0;  ///< references and pins keeping it alive
    };
    enum class RefKind : std::uint8_t { kLocal, kGlobal };
    struct Ref {
        std::uint64_t object = 0;
        RefKind kind = RefKind::kLocal;
        std::size_t frame = 0;
    };
    struct ArrayPin {
        std::uint64_t object = 0;
        std::unique_ptr<jbyte[]> copy;
        std::size_t frame = 0;
    };
    struct StringPin {
        std::uint64_t object = 0;
        std::unique_ptr<char[]> copy;
        std::size_t frame = 0;
    };
    struct Frame {
        int live = 0;  ///< local references alive, not counting `self`
        int peak = 0;
        std::uintptr_t self = 0;  ///< the call's reference to the host object
    };

    static FakeJni& Of(JNIEnv* env, const char* function);
    static FakeJni& Of(JavaVM* vm, const char* function);
    static jmethodID IdOf(const HostMethodEntry& entry);

    void FillTables();
    void CheckThread(const char* function) const;
    void CheckNoException(const char* function) const;

    std::uint64_t NewObject(Object object);
    jobject NewRef(std::uint64_t object, RefKind kind);
    void DropRef(std::uintptr_t handle);
    void Release(std::uint64_t object);
    Ref& RefOf(jobject handle, const char* function);
    Object& ObjectOf(jobject handle, const char* function);
    Object& ObjectOf(jobject handle, ObjectKind kind, const char* function);
    void Throw(std::string_view className, std::string_view message);

    HostValue ToHostValue(const jvalue& value, JavaType type, const char* function);
    jvalue FromHostValue(const HostValue& value, const HostMethodEntry& entry);
    jvalue Invoke(jobject target, jmethodID id, JavaType expected, const std::vector<jvalue>& arguments,
                  const char* function);

    struct Slots;  // the implemented functions of both tables
    friend struct Slots;

    HostMethods* host_;
    JNINativeInterface_ functions_{};
    JNIInvokeInterface_ invokeFunctions_{};
    Env env_{};
    Vm vm_{};
    std::thread::id owner_;

    std::unordered_map<std::uint64_t, Object> objects_;
    std::unordered_map<std::uintptr_t, Ref> refs_;
    std::unordered_map<const jbyte*, ArrayPin> arrayPins_;
    std::unordered_map<const char*, StringPin> stringPins_;
    std::vector<Frame> frames_;  ///< frame 0 is the outermost, open for the FakeJni's life
    std::uint64_t nextObject_ = 1;
    std::uintptr_t nextHandle_ = 1;
    std::uint64_t hostObject_ = 0;
    std::uint64_t hostClass_ = 0;
    std::uint64_t pendingException_ = 0;  ///< an object id, 0 when none

    bool refuseEnvironments_ = false;
    std::set<std::string, std::less<>> hiddenMethods_;
    std::set<HostMethod> throwingMethods_;
    int methodLookups_ = 0;
};
